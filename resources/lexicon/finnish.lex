// Our own Finnish closed-class words with exact English glosses, merged in front of the
// dictionary. "headword | class | translation"; "headword | only" drops the dictionary's senses.
// Classes: n noun, pn proper noun, v verb, adj adjective, adv adverb, other (or a digit).

// Personal pronouns in every case
// "i" in lower case as the rules compare it; the final repairs write "I".
minä | other | i
minä | only
minun | other | my
minua | other | me
minut | other | me
minussa | other | in me
minusta | other | about me
minuun | other | into me
minulla | other | with me
minulta | other | from me
minulle | other | to me
minuna | other | as me
minuksi | other | into me
sinä | other | you
sinä | only
sinun | other | your
sinua | other | you
sinut | other | you
sinussa | other | in you
sinusta | other | about you
sinuun | other | into you
sinulla | other | with you
sinulta | other | from you
sinulle | other | to you
sinuna | other | as you
sinuksi | other | into you
hän | other | he
hän | only
hänen | other | his
häntä | other | him
hänet | other | him
hänessä | other | in him
hänestä | other | about him
häneen | other | into him
hänellä | other | with him
häneltä | other | from him
hänelle | other | to him
hänenä | other | as him
häneksi | other | into him
me | other | we
me | only
meidän | other | our
meitä | other | us
meidät | other | us
meissä | other | in us
meistä | other | about us
meihin | other | into us
meillä | other | with us
meiltä | other | from us
meille | other | to us
meinä | other | as us
meiksi | other | into us
te | other | you
te | only
teidän | other | your
teitä | other | you
teidät | other | you
teissä | other | in you
teistä | other | about you
teihin | other | into you
teillä | other | with you
teiltä | other | from you
teille | other | to you
teinä | other | as you
teiksi | other | into you
he | other | they
he | only
heidän | other | their
heitä | other | them
heidät | other | them
heissä | other | in them
heistä | other | about them
heihin | other | into them
heillä | other | with them
heiltä | other | from them
heille | other | to them
heinä | other | as them
heiksi | other | into them
se | other | it
se | only
sen | other | its
sitä | other | it
siinä | other | in it
siitä | other | about it
siihen | other | into it
sillä | other | with it
siltä | other | from it
sille | other | to it
ne | other | they
ne | only
niiden | other | their
niitä | other | them
niissä | other | in them
niistä | other | about them
niihin | other | into them
niillä | other | with them
niiltä | other | from them
niille | other | to them
itse | other | self
// Demonstrative and interrogative pronouns
tämä | other | this
tämä | only
tämän | other | this
tätä | other | this
tässä | other | here
tästä | other | from here
tähän | other | here
nämä | other | these
näiden | other | these
näitä | other | these
tuo | other | that
tuon | other | that
tuota | other | that
nuo | other | those
noiden | other | those
noita | other | those
kuka | other | who
kuka | only
kenen | other | whose
ketä | other | whom
kenet | other | whom
kenelle | other | to whom
mikä | other | what
mikä | only
// "mitkä", the plural of "mikä", stayed Finnish ("Mitkä talot ovat isoja?").
mitkä | other | what
mitkä | only
minkä | other | which
mitä | other | what
missä | adv | where
mistä | adv | from where
mihin | adv | where
joka | other | which
joka | only
jonka | other | whose
jota | other | which
jossa | other | where
josta | other | from which
johon | other | into which
jotka | other | which
joiden | other | whose
joita | other | which
kaikki | other | all
jokainen | other | every
joku | other | somebody
jokin | other | something
kukaan | other | anybody
mikään | other | anything
muu | other | other
// The verb olla
olla | v | be
olla | only
olen | v | am
olet | v | are
on | v | is
on | only
olemme | v | are
olette | v | are
ovat | v | are
oli | v | was
olin | v | was
olit | v | were
olimme | v | were
olitte | v | were
olivat | v | were
ollut | v | been
olleet | v | been
ollaan | v | are
oltiin | v | were
olisi | v | would be
// The negative verb: "no", the gloss the negation rules compare (they code it as the negation
// and build "does not", "is not", "has not" around the verb; the final repairs turn a "no" left
// over into "not"); the merged "ei ole" and "eivät ole" as the rules compare them.
en | other | no
et | other | no
ei | other | no
ei | only
emme | other | no
ette | other | no
eivät | other | no
ei ole | other | is not
eivät ole | other | are not
// Auxiliaries and modals
voida | v | can
voin | v | can
voit | v | can
voi | v | can
voimme | v | can
voitte | v | can
voivat | v | can
voisi | v | could
täytyy | v | must
pitää | v | must
saattaa | v | may
saa | v | may
tehdä | v | do
teki | v | did
tekee | v | does
// Conjunctions
ja | other | and
ja | only
tai | other | or
tai | only
mutta | other | but
vaan | other | but
sekä | other | and
että | other | that
että | only
kun | other | when
jos | other | if
koska | other | because
vaikka | other | although
eli | other | or
joten | other | so
kuin | other | than
niin | adv | so
// Postpositions and prepositions
kanssa | other | with
jälkeen | other | after
ennen | other | before
ilman | other | without
kautta | other | through
vuoksi | other | because of
takia | other | because of
aikana | other | during
alla | other | under
yli | other | over
ympäri | other | around
vastaan | other | against
luona | other | at
lähellä | other | near
edessä | other | in front of
takana | other | behind
välissä | other | between
// Numbers. From two on they are adjectives: the plural rules make the noun after a number
// plural when the number's code is that of an adjective ("two houses", "ten books").
nolla | other | zero
yksi | other | one
kaksi | adj | two
kolme | adj | three
neljä | adj | four
viisi | adj | five
kuusi | adj | six
seitsemän | adj | seven
kahdeksan | adj | eight
yhdeksän | adj | nine
kymmenen | adj | ten
sata | adj | hundred
tuhat | adj | thousand
miljoona | other | million
ensimmäinen | other | first
toinen | other | second
kolmas | other | third
// Months and days, in lower case as the rules compare them (the final repairs add the capitals)
tammikuu | n | january
helmikuu | n | february
maaliskuu | n | march
huhtikuu | n | april
toukokuu | n | may
kesäkuu | n | june
heinäkuu | n | july
elokuu | n | august
syyskuu | n | september
lokakuu | n | october
marraskuu | n | november
joulukuu | n | december
maanantai | n | monday
tiistai | n | tuesday
keskiviikko | n | wednesday
torstai | n | thursday
perjantai | n | friday
lauantai | n | saturday
sunnuntai | n | sunday
// Frequent adverbs
myös | adv | also
vielä | adv | still
jo | adv | already
nyt | adv | now
eilen | adv | yesterday
tänään | adv | today
huomenna | adv | tomorrow
aina | adv | always
usein | adv | often
ehkä | adv | perhaps
kyllä | other | yes

// Frequent words where the ranking signals still choose wrong, each with the reason.
// Not in the dictionary.
sisko | n | sister
bussi | n | bus
// "flesh" covers more definitions than "meat".
liha | n | meat
// "tale" comes first and round-trips as well.
tarina | n | story
// "sphere" comes first and round-trips as well.
pallo | n | ball
// "doctor" does not round-trip (the English dictionary knows only "tohtori").
lääkäri | n | doctor
// "bell" comes first and round-trips as well.
kello | n | clock
// "lofty" comes first and round-trips as well.
korkea | adj | high
// "pure" covers more definitions than "clean".
puhdas | adj | clean
// The name is far more frequent in running text than the chess term ("Hei Matti!").
matti | pn | Matti

// Frequent words whose dictionary articles put a rare sense first: the everyday sense leads.
mennä | v | go
saada | v | get
aika | n | time
aika | adv | quite
maailma | n | world
ihminen | n | person
maa | n | country

// Compound parts that the unknown-word splits join (katon|korjaus, helsinkiläis|nuoret)
katto | n | roof
korjaus | n | repair
nuoret | n | young people

// Verbal nouns in -minen that the suffix rules keep only when their English ends in "ing"
// ("ostamista", "laulamiseen"): the dictionary lacks them.
ostaminen | n | buying
laulaminen | n | singing
syöminen | n | eating
pelaaminen | n | playing
nukkuminen | n | sleeping

// Glosses the first Finnish-to-English stage compares: "toimia" as "function" (its noun
// readings "action" and "task" are chosen from it); "alkaen" as "while starting", which the
// later stages compare and turn into "starting" or "starting at".
toimia | v | function
alkaen | other | while starting

// The inflection rules fix only the conditional "miettisi" (would consider): the dictionary lacks
// the verb itself.
miettiä | v | consider

// Senses the proper-name and word-sense rules of the first Finnish-to-English stage compare:
// "satu" as "story" (also a woman's name), "kela" first as "coil" (at a sentence's start the
// social insurance institution), "edestä" as "in front of" (after a clause "in total").
satu | n | story
kela | n | coil
edestä | other | in front of
// "uusia" (to renew): the verb's forms are missing from the dictionary; the perfect "uusinut" is
// also written whole by the inflection rules.
uusia | v | renew

// Hyphenated words: "mm-kisat" reads its tail "kisat" (the games, a plural the dictionary
// lacks); "tv-ohjelmat" is the plural of a headword written with its hyphen.
kisat | n | games
tv-ohjelma | n | TV programme

// Places whose -lainen derivatives the unknown-word handling builds from the place's translation
// (turkulaiset, porilaisten, oululainen): the dictionary lacks them.
turku | pn | Turku
pori | pn | Pori
oulu | pn | Oulu
tampere | pn | Tampere
kuopio | pn | Kuopio
// "klo" (the abbreviation of "kello") as "at": a clock time after it reads "at 07:00", and the
// rule that writes the time empties this "at" (FreeDict lacks the word).
klo | other | at

// juosta keeps "ks" in its present and past stems (juoksee, juoksi), which no stem rule rebuilds.
juoksee | v | run

// Glosses the later Finnish-to-English stages compare, where the dictionary gives another sense
// first or lacks the word. The same gloss serves every rule that compares it.
// "tapaa" (the partitive of "tapa") reads as "way" in the set phrases that compare it.
tapa | n | way
// A common noun that is also a surname and place name: the rules tell the two apart by the
// gloss "collision" (the dictionary's first sense is "crash").
kolari | n | collision
// Postpositions and adverbs in their postposition sense first ("alle" under, not "less").
alle | other | under
läpi | other | through
seassa | other | among
vierellä | other | alongside
edelle | other | ahead
parissa | other | with
keskelle | other | to the middle of
muistoksi | other | in memory of
käsissä | other | in the hands
nimissä | other | in the name of
luo | other | place
ääressä | other | beside
äärestä | other | beside
kuluttua | other | after
ulottuvilla | other | within reach
tilalle | other | to the place
läheltä | other | from nearby
välillä | other | between
kesken | other | between
mukaan | other | along with
kohden | other | towards
kohti | other | towards
täynnä | adj | full
välinen | adj | between
// Nouns whose everyday sense the rules compare ("amount" for "määrä", "feeling" for "tunne" ...).
määrä | n | amount
tunne | n | feeling
toimi | n | action
usko | n | belief
kasvatti | n | foster child
täyskäännös | n | about-turn
syys | n | autumn
niemi | n | peninsula
lupa | n | permit
kuva | n | picture
asema | n | station
lasta | n | child
prosentti | n | per cent
prosenttia | n | per cent
// Verbs: "vaikuttaa" as "impact on", "laskea" as "calculate" (before a number the rules make it
// "drop"), "näyttää" as "show"; "perua" as "cancel" (the dictionary's only gloss is broken).
vaikuttaa | v | impact on
laskea | v | calculate
näyttää | v | show
perua | v | cancel
// Verb forms the rules compare as typed: a form found through the inflection analysis has its
// source word replaced by the verb's headword, so these need headwords of their own.
sai | v | got
pidä | v | hold
koske | v | touch
tapaa | v | meet
katkoi | v | break
// Adverbs and adjectives: "lisää" as "more" (not the verb "add"), "kovin" as "very" (the
// analysis gives "hard"), "edelleen" as "still", "entistä" as "former", the comparatives whose
// "than" phrases the rules build.
lisää | adv | more
kovin | adv | very
edelleen | adv | still
entistä | adj | former
keski | adj | middle
syyllinen | adj | guilty
// "syyllinen" read as a noun (after "on", at a sentence's end) is "guilty" too, not "culprit":
// the rule for "guilty party of" compares "guilty".
syyllinen | n | guilty
suurempi | adj | bigger
parempi | adj | better
pienempi | adj | smaller
// The name rule for "kaakkuri" compares the bird's gloss in lower case; the dictionary writes
// the bird's name with capitals.
kaakkuri | n | red-throated diver
// "lisäksi" as "in addition" (the dictionary gives "additionally"), the phrase the rules put a
// comma after.
lisäksi | adv | in addition
// Negation groups the tokenizer joins into one token, with the modal English the rules compare:
// a verb after a gloss ending in "cannot" stays in its dictionary form ("ei voi tulla" ->
// "cannot come"); "must not" before a verb keeps the verb as typed, before anything else the
// rules make it "does not get" ("ei saa rahaa"); "could not" and "should not" as the rules
// build them from a separate negation.
ei voi | other | cannot
en voi | other | cannot
emme voi | other | cannot
eivätkä voi | other | and cannot
emmekä voi | other | and cannot
ei voida | other | cannot
ei pysty | other | cannot
ei osaa | other | cannot
eivät osaa | other | cannot
ei voisi | other | could not
ei saa | other | must not
eivät saa | other | must not
ei pitäisi | other | should not
// The negated forms of "olla" the tokenizer joins into one token, as the rules compare them:
// before a past participle they turn "is not" into "has not been" and "are not" into "have not
// been"; "has not been" and "have not been" as they build the negated perfect themselves.
en ole | other | am not
et ole | other | are not
emme ole | other | are not
ei olekaan | other | is not
eihän ole | other | is not
eikä ole | other | and is not
ettei ole | other | that is not
ei ole enää | other | is no longer
ei ollut | other | was not
en ollut | other | was not
et ollut | other | were not
emme ollut | other | were not
eivät olleet | other | were not
ei ole ollut | other | has not been
en ole ollut | other | have not been
et ole ollut | other | have not been
emme ole ollut | other | have not been
// "olisi" is "would be": its negated forms likewise.
ei olisi | other | would not be
en olisi | other | would not be
et olisi | other | would not be
emme olisi | other | would not be
eivät olisi | other | would not be
ei olisi ollut | other | would not have been
// Negation groups with "enää", "ikinä", "edes" and "lainkaan" the tokenizer joins into one token.
ei enää | other | no longer
en enää | other | no longer
eivät enää | other | no longer
eikä enää | other | and no longer
ei ikinä | other | never
ei edes | other | not even
ettei edes | other | that not even
ei lainkaan | other | not at all
// Negated verbs the tokenizer joins into one token: the whole negated verb phrase, which the
// rules take as complete when it opens with "does not" or "do not".
ei kannata | other | is not worth
ei kannata lähteä | other | is not worth going
ei liity | other | is not related
ei lähde | other | does not leave
ettei lähde | other | that does not leave
ei kuulu | other | does not belong
ei nuku | other | does not sleep
ei näe | other | does not see
ei usko | other | does not believe
eivät tunne | other | do not know
eivät toimi | other | do not work
eivät joudu | other | do not have to
ei kerrota | other | is not told
ei aleta | other | is not started
eihän anneta | other | is not given
eipä näy | other | is not seen
eikä näy | other | and is not seen
// The negative imperative: "don't", which the rules turn into "have not" before a perfect and
// into "do not" where they spell the negation out.
älä | other | don't
älkää | other | don't
// "joissa" as the relative "in which" (the dictionary gives it no sense of its own); "ellet" as
// "unless you"; the abbreviation "esim." as "for example", the phrase the rules close with a code
// of its own.
joissa | other | in which
ellet | other | unless you
esim. | other | for example
// Verbs with a particle the tokenizer joins into one token: the English phrasal verb, in the
// tense and person the Finnish form has (a joined form is its own headword, so the inflection
// analysis never gives it a tense).
kiivetä yli | v | climb over
saada aikaan | v | bring about
saa aikaan | v | brings about
piti kiinni | v | held on to
pitää kiinni | v | hold on to
pitämään kiinni | v | hold on to
pitänyt kiinni | v | held on to
antamaan anteeksi | v | forgive
anna anteeksi | v | forgive
pyytää anteeksi | v | apologise
pyysi anteeksi | v | apologised
pyytänyt anteeksi | v | apologised
pyytellä anteeksi | v | apologise
lähteä käyntiin | v | get started
lähtenyt käyntiin | v | got started
hyökkäsi kimppuun | v | attacked
käydä kimppuun | v | attack
käymään kimppuun | v | attack
käy kimppuun | v | attacks
kävi kimppuun | v | attacked
kävisi kimppuun | v | would attack
käyneen kimppuun | v | attacked
käydään kimppuun | v | is attacked
poistuu käytöstä | v | goes out of use
sytyttää palamaan | v | set on fire
sytytti palamaan | v | set on fire
sytyttivät palamaan | v | set on fire
sytytti tuleen | v | set on fire
ottaa vastaan | v | receive
ottamaan vastaan | v | receive
ottavat vastaan | v | receive
otti vastaan | v | received
ottaneet vastaan | v | received
otetaan vastaan | v | is received
tulisi toimeen | v | would get along
tulla toimeen | v | get along
sulkea pois | v | rule out
sulkemaan pois | v | rule out
sulkeneet pois | v | ruled out
ottaa käyttöön | v | introduce
otti käyttöön | v | introduced
päästä eroon | v | get rid of
kertoa lisää | v | tell more
tuli voimaan | v | came into force
tulee voimaan | v | comes into force
otti haltuun | v | took over
otti haltuunsa | v | took over
ottaa haltuunsa | v | take over
sai haltuunsa | v | got hold of
sai kiinni | v | caught
saada kiinni | v | catch
ottaa kiinni | v | catch
otti kiinni | v | caught
otettiin kiinni | v | was caught
jäi kiinni | v | got caught
jäädä kiinni | v | get caught
teen itse | v | do it myself
teet itse | v | do it yourself
teemme itse | v | do it ourselves
voidaan ottaa | v | can be taken
heitellä kivillä | v | throw stones at
meni mönkään | v | went wrong
meni pieleen | v | went wrong
mennä pieleen | v | go wrong
mennyt pieleen | v | gone wrong
pukea päälleen | v | put on
kytkeä irti | v | disconnect
ajoi päälle | v | ran over
ajaa päälle | v | run over
pitää paikka | v | hold true
pitää paikkansa | v | hold true
käyttää hyväkseen | v | exploit
käyttänyt hyväkseen | v | exploited
käytti hyväkseen | v | exploited
käytti hyväksi | v | exploited
käyttänyt hyväksi | v | exploited
saada hallintaan | v | bring under control
jättää kesken | v | leave unfinished
asettua ehdolle | v | stand for election
asettui ehdolle | v | stood for election
saa turpaan | v | gets beaten up
tulee vastaan | v | comes across
pitää käytössä | v | keep in use
päästä mukaan | v | get in
lähteä mukaan | v | come along
lähtee mukaan | v | comes along
lähteneet mukaan | v | joined
ottaa mukaan | v | take along
ottamaan mukaan | v | take along
otti kantaa | v | took a stand
ottaa kantaa | v | take a stand
kantaa vastuuta | v | take responsibility
ajoi takaa | v | chased
ajoivat takaa | v | chased
ajamaan takaa | v | chase
ottavat yhteen | v | clash
pitää yllä | v | maintain
lensi yli | v | flew over
nouse esiin | v | emerge
käymme läpi | v | go through
käydä läpi | v | go through
käydään läpi | v | is gone through
pitää huolta | v | take care
pitävät huolta | v | take care
maksamaan takaisin | v | pay back
löivät ällikällä | v | astonished
lähteä pois | v | leave
jättää väliin | v | skip
jätti väliin | v | skipped
jätti pois | v | left out
// "sataa lunta" in the English base form, from which the -ing and past forms are built
// ("is snowing", "snowed"; the third person "snows" gave "snowsing").
sataa lunta | v | snow
kysyy neuvoa | v | asks for advice
marssi ulos | v | marched out
päästää vapaaksi | v | release
nostin ylös | v | lifted up
pidä päiväkirjaa | v | keep a diary
istua linnassa | v | be in prison
saa kenkää | v | gets fired
meni naimisiin | v | got married
menivät naimisiin | v | got married
pitää hengissä | v | keep alive
puukotti hengiltä | v | stabbed to death
taistella vastaan | v | fight back
todistaa vastaan | v | testify against
pitivät enemmän | v | preferred
puhua ääneen | v | speak aloud
käymme käsiksi | v | tackle
tullut ilmi | v | come to light
tuli ilmi | v | came to light
osoittivat mieltään | v | demonstrated
käyvät sotaa | v | wage war
päästiin sopuun | v | reached an agreement
juoksi karkuun | v | ran away
ottaa huomioon | v | take into account
ampua alas | v | shoot down
ampui alas | v | shot down
// The perfects and modal groups the tokenizer joins: the English auxiliaries the rules compare.
olen ollut | v | have been
olet ollut | v | have been
olemme ollut | v | have been
ovat olleet | v | have been
ollaan oltu | v | have been
oliko ollut | v | had been
olisi ollut | v | would have been
saattaa olla | v | may be
voi olla | v | may be
// Other groups the tokenizer joins.
vuoden alusta | adv | from the beginning of the year
vuoden lopussa | adv | at the end of the year
koko ajan | adv | all the time
pian jälkeen | adv | soon after
mikä tahansa | other | anything
sekä että | other | both and
muita parempia | adj | better than others
muita huonempia | adj | worse than others
aina asti | other | all the way to
miten käy | other | what happens
osaatko ulkoa | other | do you know by heart
tekeekö mieli | other | do you feel like
// Groups the tokenizer joins by rules of its own: the perfects and modals with the auxiliaries
// the rules compare ("has been" as they build the perfect of "is"), the rest as set phrases.
on ollut | v | has been
oli ollut | v | had been
olisi voinut | v | could have
olisi voinut päästä | v | could have got
olisi pitänyt | v | should have
on pakko | v | must
on oltava | v | must be
pitää olla | v | must be
on saatu | v | has been obtained
ovat kesken | v | are unfinished
on ikävää | v | is a pity
laittaa kiinni | v | close
piti puheen | v | gave a speech
pitää puheen | v | give a speech
pelastaa hengen | v | save the life
kaataa vettä | v | pour water
vetää mukaan | v | involve
tekee töitä | v | works
jättää välistä | v | skip
päästä pakoon | v | escape
nostaa syytteen | v | press charges
otti mukaan | v | took along
päästiin eteenpäin | v | made progress
mihin tahansa | other | anywhere
mitä käy | other | what happens
// The listed postpositions that the dictionary lacks or gives a noun's sense first ("takaa" the
// partitive of "taka", "rinnalla" on the chest, "joukossa" in the group): the postposition's
// English first, since after a genitive ("talon takaa") that is what a reader needs. Where a
// later rule compares a gloss, the gloss is the one it compares: "varassa" as "with the help of";
// "myötä" is "with", since "along with" after a genitive is made "according to"; "varaan" is
// "upon", since "on" is read as the verb.
alkupuolella | other | early in
avulla | other | with the help of
eduksi | other | in favour of
eteen | other | in front of
johdolla | other | under the leadership of
joukkoon | other | among
joukossa | other | among
joukosta | other | from among
jäljessä | other | behind
keskellä | other | in the middle of
keskeltä | other | from the middle of
luokse | other | to
luota | other | away from
lähelle | other | near
mukaisesti | other | in accordance with
mukaisia | other | in accordance with
myöten | other | along
myötä | other | with
osalta | other | as regards
perässä | other | after
perästä | other | after
perään | other | after
puolella | other | on the side of
puolelle | other | to the side of
puolelta | other | from the side of
puolestaan | other | in turn
päälle | other | onto
päältä | other | off
päätteeksi | other | at the end of
rinnalla | other | alongside
rinnalle | other | alongside
seasta | other | from among
sekaan | other | among
seurauksena | other | as a result of
sijaan | other | instead of
sijasta | other | instead of
sisälle | other | inside
sisältä | other | from inside
taakse | other | behind
takaa | other | from behind
tilalla | other | in place of
tähden | other | for the sake of
ulkopuolelle | other | outside
ulkopuolelta | other | from outside
varaan | other | upon
varassa | other | with the help of
vastuulla | other | in the charge of
viereen | other | next to
vierestä | other | from beside
väliin | other | between
välityksellä | other | through
yhteydessä | other | in connection with
ylle | other | over
yltä | other | off
ympärille | other | around
ympäriltä | other | from around
// "vuodessa" (the inessive of "vuosi") is "in a year", which the rules compare after a number
// ("50 % vuodessa"); without it the word is read as the inessive of "vuode" (bed) or a form of
// "vuotaa" (leak).
vuodessa | adv | in a year
// "katketa" (to break off, of a connection or a line): the dictionary lacks the verb, so
// "yhteys katkesi" stayed Finnish.
katketa | v | break off
// Common words the dictionary lacks, met in real program messages ("komento" command, "kansio"
// folder, "ohjelmisto" software, "tunnistaa" recognise): without a headword they stay Finnish,
// and their case forms are cut to fragments by the last resorts. "eikä" is "and not" (the
// negation rules read it by its Finnish form).
komento | n | command
kansio | n | folder
merkistö | n | character set
ohjelmisto | n | software
skripti | n | script
parametri | n | parameter
romppu | n | CD
opastesivu | n | manual page
tulostus | n | printing
purku | n | unpacking
luonti | n | creation
viittaus | n | reference
käynnistys | n | start-up
minimointi | n | minimisation
avainsana | n | keyword
binääritiedosto | n | binary file
data | n | data
avaaminen | n | opening
muokkaaminen | n | editing
seuraaminen | n | following
myöhempi | adj | later
fyysinen | adj | physical
rekursiivinen | adj | recursive
turmeltunut | adj | corrupted
tunnistaa | v | recognise
käynnistää | v | start
selvittää | v | find out
noudattaa | v | follow
varmentaa | v | verify
eikä | other | and not
// "näet" (the second person of "nähdä") is a headword of the dictionary as the interjection "you
// see", which gave "Sinä näet talon." "You you see house.": left out, the verb's own analysis reads
// it ("you" + "see").
näet | only
// The greeting "Mitä kuuluu?" ("How are you?"): its words one by one gave "What is belonging?".
mitä kuuluu | other | how are you
// Being at work and going to or from it: the plural case forms of "työ" read one by one gave
// "in the works" ("Hän on töissä." "He is in the works.").
töissä | adv | at work
töihin | adv | to work
töistä | adv | from work
// "poissa" (away, absent): the dictionary lacks it, and the analysis read the inessive of the
// river name "Po" ("Kun te olitte poissa" gave "When you were in Po").
poissa | adv | away
// Frequent adverbs the dictionary lacks: "kotoisin" (from, by birth: "Olen kotoisin Suomesta." gave
// "I am I localized from Finland."), the directions left and right ("Käänny vasemmalle." gave
// "Turn the vasemmalle."), and the question of the time ("Paljonko kello on?" gave "How much clock
// is?").
kotoisin | adv | originally
vasemmalle | adv | to the left
oikealle | adv | to the right
vasemmalla | adv | on the left
oikealla | adv | on the right
paljonko kello on | other | what time is it
// The other case forms of the relative "joka" and of "mikä", which stayed Finnish ("..., joilla
// junat eivät kulje." gave "with the joilla not kulje").
jolla | other | with which
jolta | other | from which
jolle | other | to which
joista | other | of which
joihin | other | into which
joilla | other | with which
joilta | other | from which
joille | other | to which
millä | other | with what
miltä | other | from what
mille | other | to what
// "auki" (open) is in neither dictionary, and "Ikkuna on auki." kept the Finnish word: the
// adjective of the English predicate ("Window is open.").
auki | adj | open
// When: a month in the inessive and a day in the essive take no article ("Hän syntyi
// toukokuussa." gave "born in the May", "Tule maanantaina." "Come as Monday").
tammikuussa | adv | in january
helmikuussa | adv | in february
maaliskuussa | adv | in march
huhtikuussa | adv | in april
toukokuussa | adv | in may
kesäkuussa | adv | in june
heinäkuussa | adv | in july
elokuussa | adv | in august
syyskuussa | adv | in september
lokakuussa | adv | in october
marraskuussa | adv | in november
joulukuussa | adv | in december
maanantaina | adv | on monday
tiistaina | adv | on tuesday
keskiviikkona | adv | on wednesday
torstaina | adv | on thursday
perjantaina | adv | on friday
lauantaina | adv | on saturday
sunnuntaina | adv | on sunday
// The currency: the dictionary lacks "euro" ("Hinta on 25 euroa." gave "Price is 25 euroa.").
euro | n | euro
// "suure" (a physical quantity) is a headword of the dictionary that every case form of the
// adjective "suuri" meets once its ending is cut (suuren, suuret, suuressa): left out, those forms
// read as "suuri". The noun's own forms double its e (suureen, suureessa).
suure | only
// "kirjo" (a spectrum) is a headword of the dictionary whose plural forms are those of "kirja"
// (kirjoja, kirjoista, kirjoihin): left in, every plural of the book read as "spectrums".
kirjo | only
// The question of the time with "mitä" ("Mitä kello on?" gave "What is a clock?"), as the one with
// "paljonko".
mitä kello on | other | what time is it
// Time adverbials of "viime" (last), "ensi" (next) and "tämä" (this) with a week, a month or a year:
// English says them with no preposition or article ("Viime viikolla satoi." gave "By the last week
// rained.", "Viime vuonna ..." gave "During the last year ...").
viime viikolla | adv | last week
ensi viikolla | adv | next week
tällä viikolla | adv | this week
viime kuussa | adv | last month
ensi kuussa | adv | next month
tässä kuussa | adv | this month
viime vuonna | adv | last year
ensi vuonna | adv | next year
tänä vuonna | adv | this year
// Frequent word forms of real Finnish prose (resources/corpus/forms.txt, reviewed in
// tests/data/frequent_forms.txt): the everyday sense where the dictionary gives a rare or
// domain sense first, or lacks the word. Each group says what the reader got before.
// A rare headword whose forms coincide with those of a frequent word: left out, the forms read as
// the frequent word. "vuotta" (years) read as the partitive of "vuo" (a flux); "uuteen" (into a
// new) as "uute" (an extract); "suuria" (big ones) as "suura" (a sura of the Koran); "kuoren"
// (of a shell) as "kuore" (the fish smelt); "ehtoon" (into a condition) as "ehtoo" (evening);
// "sanoja" (words) as the agent noun "sanoja" (a sayer).
vuo | only
uute | only
suura | only
kuore | only
ehtoo | only
sanoja | only
// Nouns whose first dictionary sense is a rare or legal one: "asiakirja" gave "deed", "asetus"
// "decree", "paketti" "parcel", "kieli" "tongue", "luettelo" "catalogue", "korkeus" "altitude",
// "suuruus" "greatness", "näyttö" "monitor", "kuvio" "pattern figure", "syöttö" "assist" (of a
// ball game), "palkki" "beam" (the bar of a window), "vaihto" "interchange", "kokous"
// "assembly", "akku" "accumulator", "pyörä" "wheel" (the bicycle of everyday speech).
asiakirja | n | document
asetus | n | setting
paketti | n | package
kieli | n | language
luettelo | n | list
korkeus | n | height
suuruus | n | size
näyttö | n | screen
kuvio | n | pattern
syöttö | n | input
palkki | n | bar
vaihto | n | change
kokous | n | meeting
akku | n | battery
pyörä | n | bicycle
sivu | n | page
tieto | n | information
dia | n | slide
// Verbal nouns: "lisääminen" gave "augmentation", "luominen" "mole" (read as "luomi").
lisääminen | n | adding
luominen | n | creating
// Adjectives: "oikea" gave "court", "pitkä" "icing", "alkuperäinen" the fragment "perual",
// "yleinen" "universal", "vastaava" "answering", "ehdollinen" "suspended", "kelvollinen"
// "suitable", "valinnainen" "elective", "lähin" "immediate". "pitkä" keeps only "long": the
// dictionary's noun "icing" won even after "on" ("Tie on pitkä." gave "Road is icing.").
oikea | adj | right
pitkä | adj | long
pitkä | only
alkuperäinen | adj | original
yleinen | adj | general
vastaava | adj | corresponding
ehdollinen | adj | conditional
kelvollinen | adj | valid
valinnainen | adj | optional
lukuisa | adj | numerous
lähin | adj | nearest
sisältävä | adj | containing
tarvittava | adj | necessary
// "koko" before a noun is "whole" ("Koko perhe oli kotona." gave "Size family ..."), as a
// determiner like "kaikki"; its case forms are the noun "size" ("koon" gave "coda", and with the
// determiner first the case forms would read "whole"), and "kokoon" is "together".
koko | other | whole
koko | n | size
kokoa | n | size
koon | n | size
koossa | n | size
koosta | n | size
kokoon | adv | together
// Verbs whose first sense is a rare one: "säätää" gave "impose", "esiintyä" "impersonate",
// "esittää" "propose", "päivittää" "upgrade", "korvata" "compensate", "napsauttaa" "snap" (of a
// mouse button), "tulostaa" "output", "säilyä" "abide", "ladata" "charge", "muotoilla" "shape".
säätää | v | adjust
esiintyä | v | occur
esittää | v | present
päivittää | v | update
korvata | v | replace
napsauttaa | v | click
kaksoisnapsauttaa | v | double-click
tulostaa | v | print
säilyä | v | remain
ladata | v | load
muotoilla | v | format
// Words the dictionary lacks, which stayed Finnish.
etäisyys | n | distance
fontti | n | font
käyrä | n | curve
muuntaa | v | convert
laajentaa | v | extend
päivittyä | v | update
tasata | v | align
tasaus | n | alignment
napsautus | n | click
kaksoisnapsautus | n | double-click
suodatus | n | filtering
tallennus | n | saving
tarkkuus | n | accuracy
tehoste | n | effect
täyttö | n | fill
suojaus | n | protection
tarkistus | n | check
lataus | n | loading
määritys | n | definition
ruudukko | n | grid
rivitys | n | wrapping
lihavointi | n | bold
oikoluku | n | proofreading
sektori | n | sector
liukuvärjäys | n | gradient
täydennys | n | completion
diaesitys | n | slide show
ankkuroida | v | anchor
pyöristää | v | round
kohdistin | n | cursor
vierityspalkki | n | scroll bar
alatunniste | n | footer
ylätunniste | n | header
kuvateksti | n | caption
valintaikkuna | n | dialog
ohjausobjekti | n | control
kohdevalikko | n | context menu
leikepöytä | n | clipboard
työkalu | n | tool
työkalupalkki | n | toolbar
tilarivi | n | status bar
pikanäppäin | n | shortcut key
valintaruutu | n | check box
luetteloruutu | n | list box
alaosa | n | bottom
riippuvuus | n | dependency
// Adverbs and adverbial forms the dictionary lacks or reads as a noun's case: "esille" gave "to
// the e-flats", "saatavilla" "on the receivables", "kerrallaan" "with his time", "erikseen" "to
// various", "ensin" "before", "täysin" "fullest".
alaspäin | adv | downwards
ylöspäin | adv | upwards
taaksepäin | adv | backwards
esille | adv | into view
saatavilla | adj | available
käytettävissä | adj | available
nähtävissä | adj | visible
muokattavissa | adj | editable
näkyvissä | adj | visible
näkyvillä | adj | visible
näkyviin | adv | into view
näkyville | adv | into view
kerrallaan | adv | at a time
kerralla | adv | at once
// With an attribute "kerralla" is the occasion ("seuraavalla kerralla" gave "by following at
// once"), as the time adverbials with "viime" and "ensi".
seuraavalla kerralla | adv | next time
tällä kerralla | adv | this time
ensimmäisellä kerralla | adv | the first time
viime kerralla | adv | last time
erikseen | adv | separately
ensin | adv | first
aiemmin | adv | earlier
täysin | adv | completely
ohjelmallisesti | adv | programmatically
vaakasuunnassa | adv | horizontally
pystysuunnassa | adv | vertically
alempana | adv | below
oletuksena | adv | by default
toisistaan | adv | from each other
yhteen | adv | together
vasemmalta | adv | from the left
oikealta | adv | from the right
voimassa | adj | in force
myöhään | adv | late
onnistuneesti | adv | successfully
ajoissa | adv | in time
jumissa | adj | stuck
// Postpositions and conjunctions the dictionary lacks: they stayed Finnish or gave a noun;
// "päällä" gave "on", which the rules then read as the Finnish verb ("Valo on päällä." gave "Light
// is is.").
mikäli | other | if
muttei | other | but not
kera | other | with
perusteella | other | on the basis of
nähden | other | relative to
verran | other | by
asemesta | other | instead of
riippumatta | other | regardless of
riippuen | other | depending on
päällä | other | on top of
lukien | other | including
// Cases of pronouns: "kunkin" gave "when", "joko" "does" (read as "jo" with a clitic),
// "kaikille" and "kaikissa" the echo ("kaiku"), "saman" "mayed by", "jonkin" and "jotkin"
// "already", "mitään" "what", "näistä" was left half Finnish.
joko | other | either
kukin | other | each
kunkin | other | each
kullekin | other | to each
kutakin | other | each
kussakin | other | in each
kaikille | other | to all
kaikissa | other | in all
kaikilla | other | all
saman | other | same
samaan | other | same
samassa | other | same
jonkin | other | some
jotkin | other | some
jotkut | other | some
jotain | other | something
jotakin | other | something
joitakin | other | some
joitain | other | some
mitään | other | anything
yhtään | other | any
näistä | other | of these
molemmissa | other | in both
// "aueta" (to open, of itself: "Ikkuna aukeaa."): the dictionary lacks the verb, and the analysis
// does not rebuild its strong-grade present "aukea-" from it.
aueta | v | open
aukeaa | v | open
// The clock-time ablative of a number from one to twelve says when ("Herään seitsemältä." gave
// "I awake the seitsemältä."): the hour's numeral with "at", as "klo" with a time reads.
yhdeltä | adv | at one
kahdelta | adv | at two
kolmelta | adv | at three
neljältä | adv | at four
viideltä | adv | at five
kuudelta | adv | at six
seitsemältä | adv | at seven
kahdeksalta | adv | at eight
yhdeksältä | adv | at nine
kymmeneltä | adv | at ten
yhdeltätoista | adv | at eleven
kahdeltatoista | adv | at twelve
// "läppäri" (a laptop, everyday speech): the dictionary lacks it.
läppäri | n | laptop
// Compounds of "tieto" where English says "data", not "information".
tietokenttä | n | data field
tietotyyppi | n | data type
tietoalue | n | data range
tietolähde | n | data source
// Compounds of "oletus" (an assumption): in the settings of a program, the default.
oletusarvo | n | default value
oletusasetus | n | default setting
// "tahansa" after an interrogative pronoun makes it free choice ("minkä tahansa tiedoston" gave
// "which tahansa file").
minkä tahansa | other | any
mitä tahansa | other | anything
kuka tahansa | other | anyone
missä tahansa | adv | anywhere
mihin tahansa | adv | anywhere
milloin tahansa | adv | at any time
// "alkio" of a list, a set or a screen (an element) is far more frequent in running text than the
// embryo of biology.
alkio | n | element
// "muotoiltu" (formatted): the English rules write the past of "format" without its doubled t.
muotoiltu | adj | formatted
// "käytetty" gave "used second-hand", the dictionary's sense of a bought thing.
käytetty | adj | used
// "kahta", the partitive of "kaksi", stayed Finnish.
kahta | adj | two
// The case forms of "vasen" (left) on its stem "vasemma-" read as a comparative ("vasemman" gave
// "lefter", "vasempaan" "to lefter").
vasemman | adj | left
vasempaan | adj | left
vasemmassa | adj | left
vasemmasta | adj | left
vasenta | adj | left
// Words of position the dictionary lacks or reads through "ala" (a field): "yläreunan" stayed
// Finnish, "alareuna" gave "field border", "alavalikko" "field menu".
yläreuna | n | top edge
alareuna | n | bottom edge
alavalikko | n | submenu
yläpuolelle | other | above
yläpuolella | other | above
// "verrata" (to compare): the dictionary lacks it.
verrata | v | compare
yhtenä | adv | as one
// The participle "valittu" (selected) in its weak grade: "valitun", "valittujen", "valittuja",
// "valituissa" read as forms of "valittaa" (to complain) and gave "complained".
valitun | adj | selected
valittujen | adj | selected
valittuja | adj | selected
valituissa | adj | selected
valittaessa | adv | when selected
// Imperatives the analysis reads as another word: "poista" (remove) as "pois" (away) with a case
// ending; "sulje" (close), the weak grade of "sulkea", stayed Finnish.
poista | v | remove
sulje | v | close
// "muotoilu" (formatting) gave "design"; "paikkamerkki" (a placeholder) "place sign";
// "kakkospainike" (the secondary, right mouse button) "number two button"; "valittavissa"
// (available to choose) "can be complained".
muotoilu | n | formatting
paikkamerkki | n | placeholder
kakkospainike | n | right button
valittavissa | adj | available
// "työkalut" (tools) is a headword of the dictionary of its own, as "outfit".
työkalut | n | tools
// "tällä" (with this, on this) stayed Finnish.
tällä | other | with this
// Compounds of the user interface that read part by part: "alilomake" gave "under form",
// "päälomake" "head form", "kirjanmerkki" "book sign", "komentosarja" "command series",
// "luettelomerkki" "list sign", "yhdistelmäruutu" "combination square".
alilomake | n | subform
päälomake | n | main form
kirjanmerkki | n | bookmark
komentosarja | n | script
luettelomerkki | n | bullet
yhdistelmäruutu | n | combo box
// "arkki" (a sheet of paper or of a spreadsheet) gave "ark"; "useimmat" (most) gave "often".
arkki | n | sheet
useimmat | adj | most
// The two verbs whose dictionary glosses open with the infinitive's "to", which the rules read as
// the preposition ("Hän laittaa ruokaa." gave "He food to place.", "laittaa" also giving the
// misspelt "to laod" first): the gloss without it.
laittaa | v | put
kiehauttaa | v | bring to a boil
// Words of the real-text prose of tests/real_text/ that stayed Finnish: the dictionary lacks them.
ulkoasu | n | appearance
vierekkäinen | adj | adjacent
rekisteri | n | register
päällimmäinen | adj | topmost
tyydyttämätön | adj | unsatisfied
harhautunut | adj | stray
moniselitteinen | adj | ambiguous
supistua | v | shrink
säilytys | n | storage
binääritila | n | binary mode
jäädyttää | v | freeze
kursori | n | cursor
keskeytys | n | interruption
keskeytysmerkki | n | interrupt character
keskeyttää | v | interrupt
manuaali | n | manual
manuaalisivu | n | manual page
päiväys | n | date
etäjärjestelmä | n | remote system
sijoittelu | n | placement
pyöristys | n | rounding
otsake | n | heading
erillinen | adj | separate
koodaus | n | encoding
prosessori | n | processor
proseduuri | n | procedure
laitteisto | n | hardware
laitteistokiihdytys | n | hardware acceleration
merkkipari | n | character pair
supistus | n | shrinking
tiivistämätön | adj | uncompressed
toimettomuus | n | inactivity
esto | n | block
installointi | n | installation
liiallinen | adj | excessive
kattava | adj | comprehensive
kerroin | n | coefficient
epämieluisa | adj | undesirable
hassu | adj | funny
luetelma | n | list
useimmiten | adv | mostly
suositeltava | adj | recommended
yksikäsitteinen | adj | unambiguous
vakiintunut | adj | established
yhteensopimaton | adj | incompatible
valintaikkunatiedosto | n | dialog file
// "sammua" (of a fire or a light: go out): the dictionary runs two senses into one gloss, "go out
// die" ("Tuli sammui." gave "Fire went out die.").
sammua | v | go out
// The largest Finnish towns that the dictionary lacks, kept as names: without a headword their
// case forms were split as compounds ("Jyväskylässä" gave "in the Jyväs Village"). Salo is left
// out: it is a common noun too.
espoo | pn | Espoo
vantaa | pn | Vantaa
jyväskylä | pn | Jyväskylä
kouvola | pn | Kouvola
joensuu | pn | Joensuu
lappeenranta | pn | Lappeenranta
hämeenlinna | pn | Hämeenlinna
vaasa | pn | Vaasa
seinäjoki | pn | Seinäjoki
rovaniemi | pn | Rovaniemi

// "sulkeutua" (to close, of a shop or a door; the intransitive of "sulkea") is not in the
// dictionary: "Kaupat sulkeutuvat kello yhdeksän." kept the verb Finnish.
sulkeutua | v | close

// "ranta" is any shore, of a lake, a river or the sea; the dictionary gives only "beach" ("Joen
// rannalla on talo." gave "River beach ...", "Talo on joen rannalla." "on the river beach").
ranta | n | shore

// Frequent words of real Finnish manuals and help pages that the dictionary lacks, left Finnish
// as typed: verbs of what a program does with a file or an option ("se ohittaa em. tiedoston",
// "valinta sivuutetaan", "selittää"), the comparative of "usea" as "usea" itself stands, a word of
// quantity ("useampi kuin yksi": more than one; "useammin": more often; the plural "useampia",
// several, as the analysis would read it through "useampi": more), and "etuala" beside
// "tausta" (the foreground and the background of a colour setting).
ohittaa | v | skip
sivuuttaa | v | ignore
selittää | v | explain
useampi | other | more
useampia | other | several
useammin | adv | more often
etuala | n | foreground
// The tokenizer joins "ei enää" into one token and the "ole" after it too, as it joins "ei ole
// enää": "riippuvuusongelmia ei enää ole" kept "ei enää ole" Finnish. "No longer" as "ei ole
// enää" has it ("Hän ei enää ole täällä." gave "He is not any longer here."); the first person
// too, which the analysis cut to "e" ("En enää ole väsynyt." gave "E tired.").
ei enää ole | other | is no longer
eivät enää ole | other | are no longer
en enää ole | other | am no longer
// "tahansa" after a question word makes it free choice ("mistä tahansa": from anywhere); the word
// alone is no headword, so "voivat alkaa mistä tahansa" kept it Finnish.
mistä tahansa | adv | from anywhere
missä tahansa | adv | anywhere
milloin tahansa | adv | at any time
kuka tahansa | other | anyone
mitä tahansa | other | anything
// "tehdä ruokaa" is the dictionary's idiom for cooking, the verb with its partitive object ("Tytöt
// tekevät ruokaa." gave "The girls do food."). The forms the word-group look-up meets whole: the
// infinitive and the third persons of the present, whose subject is written; a past form as a
// group loses its tense, and a first person its subject, so they keep the verb's own analysis.
tehdä ruokaa | v | cook
tekee ruokaa | v | cook
tekevät ruokaa | v | cook
// "kotona" is where one is, "at home"; the dictionary's "home" is the adverb of going there, which
// "kotiin" gives ("Koko perhe oli kotona." gave "The whole family was home.", "Hän työskentelee
// kotona." "works home").
kotona | adv | at home
// "eri mieltä" and "samaa mieltä" are one opinion, said with "olla": "olen eri mieltä" is "I am of a
// different opinion" (with a later "vastaan": "... against you"), "olemme samaa mieltä" "we are of
// the same opinion"; word by word they gave "a various mind" and "same mind".
eri mieltä | other | of a different opinion
samaa mieltä | other | of the same opinion
// "panna" is first the everyday verb "put" ("Hän pani kirjan pöydälle."); the dictionary's index
// line opens with the noun "excommunication", which the analysis of "pani" took.
panna | v | put
// "nimeltä" is the fixed adverb "named, by the name of" ("tiedosto nimeltä raportti.txt" is "a file
// named raportti.txt"); as the ablative of "nimi" it gave "from the name".
nimeltä | adv | named
