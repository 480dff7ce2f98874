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
// Numbers
zero | other | nolla
one | other | yksi
two | other | kaksi
three | other | kolme
four | other | neljä
five | other | viisi
six | other | kuusi
seven | other | seitsemän
eight | other | kahdeksan
nine | other | yhdeksän
ten | other | kymmenen
eleven | other | yksitoista
twelve | other | kaksitoista
twenty | other | kaksikymmentä
hundred | other | sata
thousand | other | tuhat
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
yesterday | adv | eilen
today | adv | tänään
tomorrow | adv | huomenna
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
work | v | tehdä työtä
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
