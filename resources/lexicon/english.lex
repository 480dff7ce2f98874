// Our own English closed-class words with exact Finnish glosses, merged in front of the
// dictionary. "headword | class | translation"; "headword | only" drops the dictionary's senses.
// Classes: n noun, pn proper noun, v verb, adj adjective, adv adverb, other (or a digit).

// Personal pronouns in every case
i | other | minä
i | only
me | other | minut
me | only
my | other | minun
mine | other | minun
myself | other | itse
you | other | sinä
you | only
your | other | sinun
yours | other | sinun
yourself | other | itse
he | other | hän
he | only
him | other | hänet
his | other | hänen
his | only
himself | other | itse
she | other | hän
she | only
her | other | hänen
her | only
hers | other | hänen
herself | other | itse
it | other | se
it | only
its | other | sen
itself | other | itse
we | other | me
we | only
us | other | meidät
us | only
our | other | meidän
ours | other | meidän
ourselves | other | itse
they | other | he
they | only
them | other | heidät
their | other | heidän
theirs | other | heidän
themselves | other | itse
// Determiners and pronouns
the | other | se
the | only
a | other | eräs
a | only
an | other | eräs
an | only
this | other | tämä
this | only
these | other | nämä
// "that" reaches the chain as the conjunction "että": the rules take it up at the sentence
// start ("se"), before "was" ("se") and at a negative imperative ("ettei").
that | other | että
that | only
those | other | nuo
who | other | kuka
who | only
whom | other | kenet
whose | other | kenen
what | other | mikä
what | only
which | other | mikä
which | only
where | adv | missä
when | adv | milloin
why | adv | miksi
how | adv | miten
all | other | kaikki
every | other | jokainen
each | other | jokainen
some | other | jokin
any | other | mikään
other | other | muu
// Be, have and do
be | v | olla
be | only
am | other | olen
am | only
is | other | on
is | only
are | other | ovat
are | only
was | other | oli
was | only
were | other | olivat
were | only
been | v | ollut
been | only
being | v | oleminen
have | v | olla
has | v | on
has | only
had | v | oli
do | v | tehdä
do | only
does | v | tehdä
does | only
did | v | tehdä
did | only
done | v | tehty
// Modals
can | v | voida
// could, should and would stay out of the dictionary: the word rules give them as
// auxiliaries (voisi, pitäisi, olisi), which a dictionary hit would pre-empt.
could | only
may | v | saattaa
might | v | saattaa
must | v | täytyä
must | only
shall | v | aikoa
shall | only
should | only
will | v | tulla
would | only
not | other | ei
not | only
// Prepositions
about | other | noin
above | other | yllä
across | other | poikki
after | other | jälkeen
against | other | vastaan
along | other | pitkin
among | other | keskellä
around | other | ympäri
at | other | luona
at | only
before | other | ennen
behind | other | takana
below | other | alla
beside | other | vieressä
between | other | välissä
by | other | toimesta
by | only
during | other | aikana
for | other | varten
for | only
from | other | alkaen
from | only
in | other | sisällä
into | other | sisään
near | other | lähellä
of | other | jonkin
of | only
off | other | pois
on | other | päällä
onto | other | päälle
out | other | ulos
over | other | yli
since | other | lähtien
through | other | läpi
to | other | jollekin
to | only
towards | other | kohti
under | other | alla
until | other | asti
up | other | ylös
with | other | kanssa
with | only
without | other | ilman
// Conjunctions
and | other | ja
and | only
or | other | tai
or | only
but | other | mutta
but | only
if | other | jos
if | only
because | other | koska
although | other | vaikka
than | other | kuin
so | adv | niin
as | other | kuin
// Numbers. The number words are the numeral alone: the dictionary's nouns ("kakkonen",
// "viitonen", "huntti") made a numeral on a line without a verb take the noun sense
// ("They had two dogs." gave "kakkosia koiria").
zero | other | nolla
one | other | yksi
one | only
two | other | kaksi
two | only
three | other | kolme
three | only
four | other | neljä
four | only
five | other | viisi
five | only
six | other | kuusi
six | only
seven | other | seitsemän
seven | only
eight | other | kahdeksan
eight | only
nine | other | yhdeksän
nine | only
ten | other | kymmenen
ten | only
eleven | other | yksitoista
eleven | only
twelve | other | kaksitoista
twelve | only
twenty | other | kaksikymmentä
twenty | only
hundred | other | sata
hundred | only
thousand | other | tuhat
thousand | only
million | other | miljoona
first | other | ensimmäinen
second | other | toinen
third | other | kolmas
// Months and days
january | n | tammikuu
february | n | helmikuu
march | n | maaliskuu
april | n | huhtikuu
may | n | toukokuu
june | n | kesäkuu
july | n | heinäkuu
august | n | elokuu
september | n | syyskuu
october | n | lokakuu
november | n | marraskuu
december | n | joulukuu
monday | n | maanantai
tuesday | n | tiistai
wednesday | n | keskiviikko
thursday | n | torstai
friday | n | perjantai
saturday | n | lauantai
sunday | n | sunnuntai
// Frequent adverbs
also | adv | myös
still | adv | vielä
already | adv | jo
now | adv | nyt
// "here" is the place adverb alone: the dictionary's "tässä" read as a nominal took the
// accusative ending after a verb ("He works here." gave "tässän").
here | adv | täällä
here | only
// "well" is the manner adverb alone: after a verb the look-up took a noun ("She sings well." gave
// a fragment of the noun's article, and with the noun "kaivo" it gave "laulaa kaivon").
well | adv | hyvin
well | only
// The day adverbs are the adverb alone: the dictionary's nouns and adjectives ("eilinen",
// "huominen", "tämä päivä") took the nominal choice on a line without a verb ("I saw him
// yesterday." gave "eilinen", "The meeting is tomorrow." an inflected "huominen").
yesterday | adv | eilen
yesterday | only
today | adv | tänään
today | only
tomorrow | adv | huomenna
tomorrow | only
always | adv | aina
often | adv | usein
never | adv | ei koskaan
perhaps | adv | ehkä
yes | other | kyllä
no | other | ei

// Frequent words where the ranking signals still choose wrong, each with the reason.
// Both "taulukko" and "pöytä" round-trip; the source lists the arithmetic table first.
table | n | pöytä
// The electrical bus "väylä" round-trips through its own entry and comes first.
bus | n | bussi
// A dress's "laahus" covers more definitions than "juna".
train | n | juna
// "kirjain" stands in both senses, so it covers more definitions than "kirje".
letter | n | kirje
// "virta" (a flow) round-trips and comes first.
river | n | joki
// The television noise "lumisade" covers as many definitions as "lumi".
snow | n | lumi
// The dictionary knows only the speech sound "äänne".
phone | n | puhelin
// The dictionary knows only "tohtori".
doctor | n | lääkäri
// The verb article opens with rinsing and washing away.
wash | v | pestä
// "alhainen" stands in more senses than "matala".
low | adj | matala
// The everyday "sairas" stands only in colloquial senses.
sick | adj | sairas
// "vilkas" (lively) round-trips and comes first.
busy | adj | kiireinen
// "tutkia" (to research) leads every verb sense; a student studies: "opiskella".
study | v | opiskella
// "cup of tea" leads with the idiom "juttu" (not my cup of tea); the tea itself is the sense
// a reader means ("I would like a cup of tea").
cup of tea | n | kupillinen teetä
// A headword for the minutes of a meeting would shadow the plural of minute ("ten minutes").
minutes | only

// Frequent words whose dictionary articles put a rare sense first: the everyday sense leads.
house | n | talo
home | n | koti
room | n | huone
door | n | ovi
street | n | katu
city | n | kaupunki
country | n | maa
world | n | maailma
school | n | koulu
man | n | mies
woman | n | nainen
child | n | lapsi
people | n | ihmiset
person | n | ihminen
friend | n | ystävä
family | n | perhe
mother | n | äiti
father | n | isä
girl | n | tyttö
boy | n | poika
year | n | vuosi
time | n | aika
day | n | päivä
night | n | yö
morning | n | aamu
evening | n | ilta
week | n | viikko
month | n | kuukausi
life | n | elämä
thing | n | asia
way | n | tie
hand | n | käsi
eye | n | silmä
head | n | pää
name | n | nimi
word | n | sana
language | n | kieli
question | n | kysymys
answer | n | vastaus
water | n | vesi
food | n | ruoka
money | n | raha
tree | n | puu
book | n | kirja
car | n | auto
dog | n | koira
cat | n | kissa
work | n | työ
// the verb as a Finnish reader says it: tekee töitä (he works), teen töitä
work | v | tehdä töitä
love | n | rakkaus
love | v | rakastaa
drink | v | juoda
drink | n | juoma
go | v | mennä
come | v | tulla
see | v | nähdä
look | v | katsoa
hear | v | kuulla
make | v | tehdä
take | v | ottaa
get | v | saada
give | v | antaa
say | v | sanoa
tell | v | kertoa
ask | v | kysyä
speak | v | puhua
know | v | tietää
think | v | ajatella
understand | v | ymmärtää
want | v | haluta
like | v | pitää
need | v | tarvita
live | v | asua
eat | v | syödä
sleep | v | nukkua
read | v | lukea
write | v | kirjoittaa
help | v | auttaa
run | v | juosta
walk | v | kävellä
drive | v | ajaa
buy | v | ostaa
sell | v | myydä
pay | v | maksaa
find | v | löytää
begin | v | alkaa
start | v | aloittaa
open | v | avata
close | v | sulkea
sit | v | istua
stand | v | seistä
put | v | panna
play | v | leikkiä
meet | v | tavata
learn | v | oppia
use | v | käyttää
try | v | yrittää
call | v | soittaa
keep | v | pitää
leave | v | lähteä
feel | v | tuntea
good | adj | hyvä
bad | adj | huono
big | adj | iso
small | adj | pieni
new | adj | uusi
old | adj | vanha
long | adj | pitkä
short | adj | lyhyt
young | adj | nuori
high | adj | korkea
beautiful | adj | kaunis
happy | adj | iloinen
cold | adj | kylmä
hot | adj | kuuma
warm | adj | lämmin
easy | adj | helppo
difficult | adj | vaikea
important | adj | tärkeä
right | adj | oikea
wrong | adj | väärä

// "nice" is far more often the adjective than the French city: the city's proper-noun sense
// made the look-up's nominal choice after "is" give "Nizza".
nice | only
nice | adj | kiva
nice | adj | mukava
// Headwords that the English-source word pass rewrites a source word into
ministry of defence | n | puolustusministeriö
america | pn | Amerikka
// Glosses that the English-to-Finnish chain compares: "too" closing a clause becomes "myös",
// "Bill" with a capital "lakiehdotus", and the surname Bush reads as the noun "pensas" (the verb
// sense "hakata" took the look-up of the bare word).
too | adv | liian
bill | n | lasku
bush | only
bush | n | pensas
// The affix analysis reads "wolves" as "wolf": the dictionary has only the verb "ahmia"
wolf | n | susi
// The second segment of the chain compares these glosses: "which" is "mikä", which becomes
// "joka" before has/have/was/were and "mitkä" before a plural noun (the lines above, changed in
// place: the gloss must come first); the future "will" is "tulla", reduced to the plain verb;
// "majority" before "of" is "enemmistö" (the dictionary leads with "täysi-ikäisyys"); "far" as
// the adverb "kaukana" becomes "paljon" before a comparative.
majority | n | enemmistö
far | adv | kaukana

// "late" is first the adverb "myöhään" ("He came home late."; the dictionary gives only "myöhä",
// which is no word), then the predicate "myöhässä" ("You are late.", "The train is late."; the
// dictionary's "myöhäinen" came first there) and the attribute "myöhäinen". The rest of the
// dictionary's senses ("edesmennyt", "viime") go.
late | adv | myöhään
late | adj | myöhässä
late | adj | myöhäinen
late | only
// The clock times are adverbials of time, as "kello yhdeksän" stands in Finnish, not nouns that
// take the case of "at" ("at nine o'clock" gave "kello yhdeksänillä").
one o'clock | adv | kello yksi
one o'clock | only
two o'clock | adv | kello kaksi
two o'clock | only
three o'clock | adv | kello kolme
three o'clock | only
four o'clock | adv | kello neljä
four o'clock | only
five o'clock | adv | kello viisi
five o'clock | only
six o'clock | adv | kello kuusi
six o'clock | only
seven o'clock | adv | kello seitsemän
seven o'clock | only
eight o'clock | adv | kello kahdeksan
eight o'clock | only
nine o'clock | adv | kello yhdeksän
nine o'clock | only
ten o'clock | adv | kello kymmenen
ten o'clock | only
eleven o'clock | adv | kello yksitoista
eleven o'clock | only
twelve o'clock | adv | kello kaksitoista
twelve o'clock | only

// Phrase headwords that took over ordinary words: the phrase search takes the longest headword
// that the sentence's words begin, so an idiom whose words are also an everyday sentence's
// replaced them there ("I do not know." gave "Tahdon ei tiedä.", "Do you see the house?"
// "katsos", "The cat is under the table." "pimeästi"). Left out, each with what it took over;
// the longer headwords that begin with them ("i don't know", "in bed with") are still found.
// A pronoun and a verb: "I do not", "I see a dog", "I mean it", "I wish you", "I told you the
// way", "You see the house", "You know him", "You bet on", "You wish to go", "You tell me the
// story", "They say that", "It figures in", "I see you", "I can see you".
i do | only
i see | only
i mean | only
i wish | only
i told you | only
you see | only
you know | only
you bet | only
you wish | only
you tell me | only
they say | only
it figures | only
see you | only
// A possessive and a noun: "My foot hurts", "My bad knee", "Your mother is here", "Your
// servant"; "That is my car" ("eli", the adverb "that is").
my foot | only
my ass | only
my bad | only
your mother | only
your servant | only
that is | only
// A verb and the next word: "went to the shop" ("käydä", and "to" lost its illative), "came to
// the house", "came from Finland", "came at five" ("hyökätä"), "come in the car", "I have it", "He got it from", "I like
// that car", "He is all alone", "I will do it", "What do you do in the evening?", "do one thing".
go to | only
come to | only
come from | only
come at | only
come in | only
have it | only
got it | only
like that | only
is all | only
will do | only
do in | only
do one | only
// A preposition and its noun: "on the table" ("esillä"), "under the table" ("pimeästi"),
// "on the house" ("ilmaiseksi"), "life on earth" ("ihme"), "in the world" ("ihme"), "in bed"
// (the bare noun "sänky"), "at one o'clock" ("yhtä"), "in two days" ("kahtia"), "for one
// hour" ("ainakin"), "at that time" ("-kin"), "with this car", "out there" ("hullu"), "to go
// home" ("jäljellä"), "to come" ("tuleva").
on the table | only
under the table | only
on the house | only
on earth | only
in the world | only
in bed | only
at one | only
in two | only
for one | only
at that | only
with this | only
out there | only
to go | only
to come | only
// "on time" opened with the instalment sense "vähittäismaksulla" ("The trains run on time").
on time | adv | ajallaan
on time | only
// A verb and its preposition as a phrasal verb, where the plain verb and preposition are the
// everyday reading: "I sleep in the bed" ("nukkua pommiin"), "I sleep on the floor" ("nukkua yön
// yli"), "The children sit in the garden" ("vierailla"), "We stand by the window" ("katsoa
// vierestä"), "We go by bus" ("kutsua").
sleep in | only
sleep on | only
sit in | only
stand by | only
go by | only
// A noun that stands for a form of an everyday verb: the third person "He works here" ("kone"),
// "He looks tired" ("ulkonäkö"), and the pasts "We sat" (the abbreviation "la"), "She felt
// tired" ("huopa"), "He fell" ("kaataa"), "He spoke" ("pinna"), "I found it" ("perustaa"); the
// verb's own look-up takes over.
works | only
looks | only
sat | only
felt | only
fell | only
spoke | only
found | only

// Countries whose name a reader means more often than the common word of the same spelling: the
// data build keeps a capitalised proper noun out of a headword with common senses ("Father" out
// of "father"), so these names stand here. The name comes first; after an article the look-up
// takes the noun ("the china" is "posliiniastia").
china | pn | Kiina
turkey | pn | Turkki
guinea | pn | Guinea
// "Finnish" has no article of its own in the dictionary (only under "Suomic"), so the capitalised
// word was kept as typed ("Do you speak Finnish?"); the language as a proper noun, as "English" has it.
finnish | pn | suomi

// "best friend" gave the colloquial "bestis", which took the possessive suffix as a noun of its
// own ("You are my best friend." gave "minun besttiini"): left out, so "best" (paras) and
// "friend" (ystävä) are translated as a phrase of adjective and noun.
best friend | only

// "give me" led with "saisinko" (may I have), which took the place of every form of give before
// "me" ("He gave me a book." gave "Hän sais kirjan.", "Give me the book." "Sais kirjan."): left
// out, so "give" is "antaa" and "me" the allative after it (Hän antoi minulle kirjan).
give me | only

// "plane" gave the geometric "taso" first ("The plane is late." gave "Taso on myöhässä."): a
// reader of everyday English means the aircraft; the level stays a later sense.
plane | n | lentokone

// "meeting" gave "tapaaminen" (an encounter of two people) first ("What time does the meeting
// start?" gave "tapaaminen"): a reader of a calendar or a program message means the arranged
// gathering; the encounter stays a later sense.
meeting | n | kokous

// "rose" gave the colour adjective "ruusunpunainen" first ("The flower is a rose." gave "Kukka on
// ruusunpunainen."): a reader means the flower; the colour stays a later sense.
rose | n | ruusu

// "i know" gave the one word "tiedän" for the pronoun and the verb, which took the place of
// "know" before every object ("I know him." gave "Tiedän hänet."): left out, so "know" is the
// verb of its own that the rules choose by its object (tunnen hänet, tiedän sen) and "I" is
// dropped before it as before every other verb.
i know | only

// "all" as an object took the dictionary's noun "kaikkensa" (one's all), which the object's case
// made "kaikkensan" ("select all" gave "valitse kaikkensan"): the curated "kaikki" is the whole
// entry, the pronoun that stands for everything as an object too (valitse kaikki).
all | only

// "switch" held an adjective sense whose gloss is the English word itself, which the class choice
// took after a plural noun and which stayed in the Finnish ("The small flags switch the language"
// gave "liput switch kieli"): the verb of changing one thing for another and the device are the
// whole entry.
switch | v | vaihtaa
switch | n | kytkin
switch | only

// "lower" had only the verb (laskea), so "the lower one" after a preposition gave the verb's stem
// with a case ending ("laskeelle yksi"): the comparative adjective of "low" as well, beside the
// verb.
lower | adj | alempi
lower | v | laskea
