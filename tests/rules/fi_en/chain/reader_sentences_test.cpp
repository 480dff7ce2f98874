// Short everyday sentences through the whole Finnish-to-English chain on the generated data, as
// a reader meets them: the subject written once, the negated perfect of the first person, the
// verb of a negative imperative, a noun that merely looks like a pronoun's form, and no blank
// before the closing mark.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// A verb whose person ending gives the subject takes no second copy of the subject pronoun
// the Finnish pronoun already wrote; without the pronoun the ending still gives it.
TEST(ReaderSentencesTest, TheSubjectPronounIsWrittenOnce) {
    ExpectRows({
        {"Sin\xE4 annat kirjan.", {"you give"}, {"you you"}},
        {"Sin\xE4 tied\xE4t sen.", {"you know it"}, {"you you"}},
        {"Sin\xE4 menet kotiin.", {"you go"}, {"you you"}},
        {"Te menette kotiin.", {"you go"}, {"you you"}},
        {"Sin\xE4 annoit kirjan.", {"you gave"}, {"you you"}},
        {"Sin\xE4 luit kirjan.", {"you read"}, {"you you"}},
        {"Annat kirjan.", {"you give"}, {"you you"}},
        {"Annoit kirjan.", {"you gave"}, {"you you"}},
        {"Min\xE4 annan kirjan.", {"i give"}, {"i i "}},
    });
}

// A first- or second-person form of "olla" carries its subject: the pronoun before it is
// stepped over, and the English gave the verb alone ("Am here.").
TEST(ReaderSentencesTest, AFormOfOllaOpeningASentenceHasItsSubject) {
    ExpectRows({
        {"Olen t\xE4\xE4ll\xE4.", {"i am here"}, {}},
        {"Min\xE4 olen t\xE4\xE4ll\xE4.", {"i am here"}, {"i i "}},
        {"Olen v\xE4synyt.", {"i am tired"}, {}},
        {"Olet kotona.", {"you are"}, {}},
        {"Te olette t\xE4\xE4ll\xE4.", {"you are here"}, {}},
        {"Olemme Suomessa.", {"we are", "finland"}, {}},
        {"Olin kotona.", {"i was"}, {}},
        {"Olimme kotona.", {"we were"}, {}},
        // a pronoun kept apart by a mark is translated itself, once
        {"(Min\xE4) olen t\xE4\xE4ll\xE4.", {"(i) am here"}, {"i i"}},
        {"H\xE4n on t\xE4\xE4ll\xE4.", {"he is here"}, {}},
    });
}

// "tulet" is the plural of "tuli" (fire) and the second person of "tulla": after "sin\xE4" or
// "te" the verb is read first.
TEST(ReaderSentencesTest, APersonEndingInTAfterSinaIsTheVerb) {
    ExpectRows({
        {"Sin\xE4 tulet huomenna.", {"you come tomorrow"}, {"fire"}},
        {"Te tulette huomenna.", {"you come tomorrow"}, {"fire"}},
        {"Sin\xE4 menet kotiin.", {"you go home"}, {}},
        {"Min\xE4 n\xE4" "en tulet.", {"i see", "fires"}, {}},
        // "n\xE4et" is also the dictionary's interjection "you see"
        {"Sin\xE4 n\xE4" "et talon.", {"you see"}, {"you you"}},
        {"N\xE4" "et talon.", {"you see"}, {}},
    });
}

// The negation verb carries the person too ("En tied\xE4." gave "No know."); right before a
// participle it is the negated past ("ei tullut": "did not come", not "has not come" whatever the
// person), and the past of "voida" is "could not" ("has not can come").
TEST(ReaderSentencesTest, TheNegationVerbGivesItsPersonAndTense) {
    ExpectRows({
        {"En tied\xE4.", {"i do not know"}, {"no know"}},
        {"Et tied\xE4.", {"you do not know"}, {}},
        {"Emme tied\xE4 sit\xE4.", {"we do not know it"}, {}},
        {"Min\xE4 en tied\xE4.", {"i do not know"}, {"i i "}},
        {"En tullut.", {"i did not come"}, {}},
        {"Emme tulleet.", {"we did not come"}, {}},
        {"H\xE4n ei tullut kotiin.", {"he did not come home"}, {"has not"}},
        {"He eiv\xE4t tulleet.", {"they did not come"}, {"has not"}},
        {"Poika ei sy\xF6nyt.", {"did not eat"}, {}},
        // the perfect keeps "has not", the first person "have not"
        {"H\xE4n ei ole tullut.", {"he has not come"}, {}},
        {"Min\xE4 en ole mennyt.", {"i have not gone"}, {}},
        {"En voi tulla.", {"i cannot come"}, {}},
        {"Emme ole kotona.", {"we are not"}, {}},
        {"H\xE4n ei voinut tulla.", {"he could not come"}, {"can", " to come"}},
        {"He eiv\xE4t voineet tulla.", {"they could not come"}, {"has not"}},
        {"Emme voineet nukkua.", {"we could not sleep"}, {" to sleep"}},
    });
}

// The perfect the tokenizer joins into one token ("olen ollut", "on ollut", "ovat olleet") is
// finite: its subject is written once and keeps its person, and the group takes no "to", no
// "is ...ing" and no object pronoun behind it; a personal pronoun opening the sentence is the
// subject, not a consumed slot.
TEST(ReaderSentencesTest, AJoinedPerfectKeepsItsSubjectAndPerson) {
    ExpectRows({
        {"Olen ollut t\xE4\xE4ll\xE4.", {"i have been here."}, {"has"}},
        {"Min\xE4 olen ollut t\xE4\xE4ll\xE4.", {"i have been here."}, {"has", "having", " to "}},
        {"Olet ollut hyv\xE4.", {"you have been good."}, {"has"}},
        {"Sin\xE4 olet ollut t\xE4\xE4ll\xE4.", {"you have been here."}, {"you here", "having"}},
        {"H\xE4n on ollut sairas.", {"he has been sick."}, {" to "}},
        {"He ovat olleet t\xE4\xE4ll\xE4.", {"they have been here."}, {"has", "having"}},
        {"Poika on ollut kotona.", {"has been at home"}, {}},
        {"Olen n\xE4hnyt sen.", {"i have seen it."}, {}},
        {"Me olemme k\xE4yneet Ruotsissa.", {"we have visited sweden."}, {}},
        {"Emme ole k\xE4yneet Ruotsissa.", {"we have not visited sweden."}, {"has not"}},
        {"H\xE4n voi olla kotona.", {"he may be at home."}, {}},
        // the participle written apart ("olleet" has a headword of its own): no "to"
        {"Olemme olleet kotona.", {"we have been at home."}, {" to "}},
        {"Te olette olleet t\xE4\xE4ll\xE4.", {"you have been here."}, {" to "}},
        {"Pojat olivat olleet kotona.", {"boys had been at home."}, {" to ", "is been", "had has"}},
        {"Me olemme olleet Ruotsissa.", {"we have been in sweden."}, {" to "}},
    });
}

// An adessive pronoun with "on" or "oli" is the subject of "have": "Minulla on" is "I have".
TEST(ReaderSentencesTest, APronounPossessorIsTheSubjectOfHave) {
    ExpectRows({
        {"Minulla on kaksi lasta.", {"i have two children."}, {"me has"}},
        {"Sinulla on koira.", {"you have a dog."}, {}},
        {"Meill\xE4 on talo.", {"we have a house."}, {"us has"}},
        {"Heill\xE4 on kolme lasta.", {"they have three children."}, {"them has"}},
        {"H\xE4nell\xE4 on auto.", {"he has a car."}, {}},
        {"Pojalla on koira.", {"boy has a dog."}, {}},
        {"Talossa on ikkuna, ja minulla on koira.", {"i have a dog."}, {"me has"}},
    });
}

// "kukan" is the genitive of "kukka" (flower); the genitive of "kuka" (who) is "kenen".
TEST(ReaderSentencesTest, AWordInNIsNoFormOfAPronoun) {
    ExpectRows({
        {"Sin\xE4 annat kukan.", {"you give", "flower"}, {"who", "you you"}},
        {"Ostin kukan.", {"flower"}, {"who"}},
        {"Kenen kukka?", {"whose flower"}, {}},
        {"T\xE4m\xE4n talon katto on punainen.", {"this house"}, {}},
    });
}

// "en ole" + a participle is "have not" with "i"; the third person keeps "has not".
TEST(ReaderSentencesTest, TheFirstPersonsNegatedPerfectIsHaveNot) {
    ExpectRows({
        {"Min\xE4 en ole mennyt.", {"i have not gone."}, {"am", "has"}},
        {"En ole mennyt.", {"i have not gone."}, {"am", "has"}},
        {"Min\xE4 en ole n\xE4hnyt h\xE4nt\xE4.", {"i have not seen"}, {"am", "has"}},
        {"H\xE4n ei ole mennyt.", {"he has not gone."}, {}},
        {"Me emme ole menneet.", {"we have not gone."}, {}},
        {"Sin\xE4 et ole mennyt.", {"you have not gone."}, {}},
    });
}

// After "älkää" or "älä" a word in -ko/-kö is the verb of the imperative, no question.
TEST(ReaderSentencesTest, TheVerbOfANegativeImperative) {
    ExpectRows({
        {"\xC4lk\xE4\xE4 menk\xF6 sinne.", {"don't go there."}, {"menk\xF6"}},
        {"\xC4lk\xE4\xE4 tulko.", {"don't come"}, {"does"}},
        {"\xC4lk\xE4\xE4 ottako sit\xE4.", {"don't take it"}, {"does"}},
        {"\xC4l\xE4 mene sinne.", {"don't go there."}, {}},
    });
}

// A word glossed "in a year" becomes "per year" with no blank left before the full stop.
TEST(ReaderSentencesTest, NoBlankBeforeTheFullStop) {
    ExpectRows({
        {"Hinnat nousivat 50 % vuodessa.", {"prices rose 50 % per year."}, {" ."}},
        {"Hinnat nousivat vuodessa.", {"per year."}, {" ."}},
    });
}

// A name of two words, or a name that stays untranslated, keeps every capital of its own at the
// sentence's start; a common noun there is written as the dictionary writes it.
TEST(ReaderSentencesTest, ANameKeepsItsCapitalsAtTheSentencesStart) {
    BuiltProgram p;
    const struct {
        bool finnish;
        const char* text;
        const char* want;
    } rows[] = {
        {true, "Yhdysvallat on suuri maa.", "United States is"},
        {true, "Iso-Britannia on saari.", "Great Britain is"},
        {true, "Linus Torvalds kirjoitti Linuxin.", "Linus Torvalds wrote"},
        {true, "Koira juoksee.", "The dog runs."},
        {false, "Linus Torvalds wrote Linux.", "Linus Torvalds kirjoitti"},
    };
    for (const auto& r : rows) {
        const std::string got = p.TranslateAsWritten(r.finnish ? "Ombrix_SE" : "Ombrix_ES", r.text);
        EXPECT_NE(got.find(r.want), std::string::npos) << r.text << " gave: " << got;
    }
}

// The greeting is one phrase, not its words one by one ("What is belonging?").
TEST(ReaderSentencesTest, TheGreetingMitaKuuluu) {
    ExpectRows({
        {"Mit\xE4 kuuluu?", {"how are you?"}, {"belonging"}},
        {"Hei, mit\xE4 kuuluu?", {"hello, how are you?"}, {"belonging"}},
        {"Mit\xE4 kuuluu? Hyv\xE4\xE4, kiitos.", {"how are you? good, thank you."}, {}},
    });
}

// Being at work and going to or from it, not "in the works".
TEST(ReaderSentencesTest, AtWorkToWorkFromWork) {
    ExpectRows({
        {"H\xE4n on t\xF6iss\xE4.", {"he is at work."}, {"works"}},
        {"Olen t\xF6iss\xE4 huomenna.", {"i am at work tomorrow."}, {"works"}},
        {"Menen t\xF6ihin.", {"i go to work."}, {"works"}},
        {"Moni my\xF6h\xE4styi t\xF6ist\xE4.", {"from work."}, {"works"}},
    });
}

// A personal pronoun before a form of "olla" further on in the sentence is translated: only the
// sentence's opening gets its subject back from the verb's person.
TEST(ReaderSentencesTest, APronounBeforeOllaAfterAConjunctionIsKept) {
    ExpectRows({
        {"Min\xE4 olen kotona, mutta sin\xE4 olet t\xF6iss\xE4.", {"i am at home, but you are at work."}, {}},
        {"Min\xE4 olen kotona ja sin\xE4 olet t\xF6iss\xE4.", {"and you are"}, {}},
        {"H\xE4n on kotona, mutta min\xE4 olen t\xF6iss\xE4.", {"but i am"}, {}},
        {"Kun te olitte poissa, me olimme kotona.", {"you were away", "we were at home"}, {" po"}},
        {"Min\xE4 olen t\xE4\xE4ll\xE4.", {"i am here."}, {"i i "}},
    });
}

// The negated verb in -rr\xE4 ("ymm\xE4rr\xE4" of "ymm\xE4rt\xE4\xE4") is no plural: after "en", "ei" and
// "emme" the negation is "do not" or "does not" as for every verb ("En ymm\xE4rr\xE4." gave "No
// understand.").
TEST(ReaderSentencesTest, TheNegatedVerbInRra) {
    ExpectRows({
        {"En ymm\xE4rr\xE4.", {"i do not understand."}, {"no "}},
        {"H\xE4n ei ymm\xE4rr\xE4.", {"he does not understand."}, {}},
        {"Emme ymm\xE4rr\xE4 sit\xE4.", {"we do not understand it."}, {}},
        {"Pojat eiv\xE4t ymm\xE4rr\xE4.", {"boys do not understand."}, {}},
        {"En siirr\xE4 sit\xE4.", {"i do not"}, {"no "}},
    });
}

// Frequent adverbs: where one comes from, left and right, and the question of the time.
TEST(ReaderSentencesTest, FrequentAdverbsOfPlaceAndTime) {
    ExpectRows({
        {"Olen kotoisin Suomesta.", {"i am originally from finland."}, {"locali"}},
        {"H\xE4n on kotoisin Ruotsista.", {"originally from sweden"}, {}},
        {"K\xE4\xE4nny vasemmalle.", {"turn to the left."}, {"vasemmalle"}},
        {"K\xE4\xE4nny oikealle.", {"turn to the right."}, {}},
        {"Talo on oikealla.", {"house is on the right."}, {}},
        {"Paljonko kello on?", {"what time is it?"}, {"clock"}},
    });
}

// A question word after an opening word and a comma, before a form of "olla": "where is", with
// no "does" left over at the end.
TEST(ReaderSentencesTest, AQuestionAfterAnOpeningWordHasNoStrayDoes) {
    ExpectRows({
        {"Anteeksi, miss\xE4 on rautatieasema?", {"sorry, where is railway station?"}, {"does"}},
        {"Anteeksi, miss\xE4 ovat keng\xE4t?", {"where are shoes?"}, {"does"}},
        {"Anteeksi, mik\xE4 t\xE4m\xE4 on?", {"what is this?"}, {"does"}},
    });
}

// A demonstrative in the case of the noun after it determines the noun ("in this house"); alone
// it keeps its own sense ("here"), and a phrase of the dictionary stays one.
TEST(ReaderSentencesTest, ADemonstrativeInTheCaseOfItsNoun) {
    ExpectRows({
        {"T\xE4ss\xE4 talossa on sauna.", {"in this house"}, {"here"}},
        {"T\xE4st\xE4 talosta.", {"from this house"}, {"here"}},
        {"H\xE4n asuu tuossa talossa.", {"in that house"}, {"a that", "there"}},
        {"N\xE4iss\xE4 taloissa on sauna.", {"in these houses"}, {"n\xE4iss\xE4"}},
        {"H\xE4n antoi kirjan t\xE4lle pojalle.", {"to this boy"}, {"t\xE4lle"}},
        {"T\xE4ss\xE4 on kirja.", {"here is"}, {}},
        {"Sill\xE4 aikaa h\xE4n nukkui.", {"while"}, {"that"}},
    });
}

// The case forms of the relative pronoun are translated, not left as typed.
TEST(ReaderSentencesTest, TheRelativePronounInItsCases) {
    ExpectRows({
        {"Talot, joista puhuin, ovat vanhoja.", {"of which i spoke"}, {"joista"}},
        {"Mies, jolla on koira, asuu t\xE4\xE4ll\xE4.", {"has a dog"}, {"jolla"}},
        {"Paikat, joihin menimme, olivat kauniita.", {"into which we went"}, {"joihin"}},
        {"Bussit kuljettavat matkustajia niill\xE4 osuuksilla, joilla junat eiv\xE4t kulje.", {"which"}, {"joilla"}},
    });
}

// A month in the inessive and a day in the essive: "in May", "on Monday", with no article and
// with their capitals.
TEST(ReaderSentencesTest, MonthsAndDaysTellWhen) {
    BuiltProgram p;
    const struct {
        const char* text;
        const char* want;
    } rows[] = {
        {"H\xE4n syntyi toukokuussa.", "He was born in May."},
        {"Koulut alkavat elokuussa.", "The schools begin in August."},
        {"Maaliskuussa sataa.", "In March"},
        {"Joulukuussa on pime\xE4\xE4.", "In December"},
        {"Tule maanantaina.", "Come on Monday."},
        {"Presidentti palasi maanantaina.", "returned on Monday."},
        {"Lauantaina pelataan.", "On Saturday"},
    };
    for (const auto& r : rows) {
        const std::string got = p.TranslateAsWritten("Ombrix_SE", r.text);
        EXPECT_NE(got.find(r.want), std::string::npos) << r.text << " gave: " << got;
    }
}

// A price is no clock time, and the euro is a word of the dictionary.
TEST(ReaderSentencesTest, APriceInEuros) {
    ExpectRows({
        {"Hinta 3.50 euroa.", {"3.50 euros"}, {"3:50", "euroa"}},
        {"Hinta on 25 euroa.", {"25 euros"}, {"euroa"}},
        {"Kello on 12.30.", {"12:30"}, {}},
    });
}

// The third person singular of a verb in -da/-d\xE4 is its stem ("juo", "sy\xF6", "ui", "k\xE4y"), with no
// long final vowel to show it: the English verb takes its -s all the same.
TEST(ReaderSentencesTest, TheThirdPersonOfADiphthongStem) {
    ExpectRows({
        {"H\xE4n juo kahvia.", {"he drinks"}, {"he drink "}},
        {"H\xE4n sy\xF6 omenan.", {"he eats"}, {"he eat "}},
        {"H\xE4n k\xE4y koulua.", {"he visits"}, {"he visit "}},
        {"Poika ui.", {"boy "}, {"boy swim."}},
        {"Min\xE4 juon kahvia.", {"i drink"}, {"drinks"}},
        {"H\xE4n ei juo kahvia.", {"does not drink"}, {"drinks"}},
    });
}

// A number after a verb is the numeral of its noun: no article, and the noun in the plural.
TEST(ReaderSentencesTest, ANumberAfterAVerbCountsItsNoun) {
    ExpectRows({
        {"Ostin kaksi kirjaa.", {"i bought two books."}, {"the two"}},
        {"Poika osti kolme omenaa.", {"bought three apples."}, {"the three"}},
        {"Luin viisi kirjaa.", {"i read five books."}, {}},
        {"Ostin kirjan.", {"i bought a book."}, {}},
    });
}

// "many" counts its noun in the plural, with the verb's person, and the quantity words in a
// place case read with their noun; "kirjoja" is the plural of the book.
TEST(ReaderSentencesTest, ManyAndAllWithTheirNoun) {
    ExpectRows({
        {"Minulla on monta kirjaa.", {"i have many books."}, {}},
        {"Moni koulu on iso.", {"many schools are big."}, {}},
        {"Moni lapsi leikkii pihalla.", {"many children"}, {"many child "}},
        {"H\xE4n asui monessa maassa.", {"he lived in many countries."}, {"monessa", "a many"}},
        {"Jokaisessa koulussa on kirjasto.", {"in every school"}, {"jokaisessa"}},
        {"Kaikissa kouluissa on kirjasto.", {"in all schools"}, {"echo"}},
        {"Luen kirjoja.", {"books"}, {"spectrum"}},
        {"H\xE4nell\xE4 on paljon kirjoja.", {"books"}, {"spectrum"}},
    });
}

// "sataa lunta" is the verb "snow": its -ing and past forms are built on it.
TEST(ReaderSentencesTest, ItSnows) {
    ExpectRows({
        {"Pohjois-Suomessa sataa lunta.", {"is snowing"}, {"snowsing"}},
        {"Eilen satoi lunta.", {"snowed"}, {"snowsed"}},
    });
}

// A genitive pronoun and a noun with the same owner's suffix are one noun phrase, and "nimi"
// with a suffix is the name, not the past of "nimet\xE4".
TEST(ReaderSentencesTest, AGenitivePronounAndItsSuffixedNoun) {
    ExpectRows({
        {"Minun kirjani on t\xE4\xE4ll\xE4.", {"my book is here."}, {"my my", "a book"}},
        {"Sinun autosi on uusi.", {"your car is new."}, {"your your"}},
        {"Minun \xE4itini luki kirjan.", {"my mother read a book."}, {"my my"}},
        {"Meid\xE4n talomme on iso.", {"our house is big."}, {}},
        {"H\xE4n asuu minun talossani.", {"in my house"}, {"my in my"}},
        {"Puhuin sinun is\xE4llesi.", {"to your father"}, {"your to your"}},
        {"Nimeni on Matti.", {"my name is matti."}, {"named"}},
        {"Minun nimeni on Matti.", {"my name is matti."}, {"named"}},
        {"H\xE4n nimesi koiran Rexiksi.", {"he named"}, {}},
    });
}

// "Kello on kolme." tells the time.
TEST(ReaderSentencesTest, TheTimeTold) {
    ExpectRows({
        {"Kello on kolme.", {"it is three o'clock."}, {"clock is"}},
        {"Kello oli viisi.", {"it was five o'clock."}, {}},
        {"Kello on uusi.", {"clock is new."}, {"o'clock"}},
    });
}

// A first name that is also a word keeps its name inside the sentence, and tells the gender.
TEST(ReaderSentencesTest, AFirstNameThatIsAlsoAWord) {
    ExpectRows({
        {"H\xE4nen nimens\xE4 on Anna.", {"his name is anna."}, {"give"}},
        {"H\xE4nen nimens\xE4 on Anna. H\xE4n on kotona.", {"she is at home."}, {"give"}},
        {"Min\xE4 annan sen.", {"give"}, {}},
    });
}

// A partitive in -ia of a noun in -i is read by the noun's own forms, at any place of the
// sentence; a mass noun and a language after a verb take no article.
TEST(ReaderSentencesTest, APartitiveInIaAndItsArticle) {
    ExpectRows({
        {"Juon kahvia.", {"i drink coffee."}, {"handle", "the coffee"}},
        {"Kahvia, kiitos.", {"coffee, thank you."}, {"handle", "coffees"}},
        {"Ostin paperia.", {"paper"}, {"papers"}},
        {"N\xE4in lapsia.", {"children"}, {}},
        {"H\xE4n juo kaksi kahvia.", {"two coffees"}, {"handle"}},
        {"Puhun suomea.", {"i speak finnish."}, {"the finnish"}},
        {"En puhu suomea.", {"i do not speak finnish."}, {"the finnish"}},
        {"Juon vett\xE4.", {"i drink water."}, {"the water"}},
        {"Luen kirjaa.", {"i read the book."}, {}},
    });
}

// A case form on the plural stem of a noun in -i whose singular stem differs is the plural.
TEST(ReaderSentencesTest, ACaseOnThePluralStemOfANounInI) {
    ExpectRows({
        {"Annoin lapsille kirjat.", {"to the children"}, {"to the child."}},
        {"Puhuin lapsista.", {"about the children"}, {}},
        {"Kivist\xE4.", {"from the stones"}, {}},
        {"Ovilla.", {"on the doors"}, {}},
        {"Kirjoitin paperille.", {"to the paper."}, {"papers"}},
        {"Bussissa.", {"in the bus"}, {"buses"}},
        {"Kivell\xE4.", {"on the stone."}, {"stones"}},
        {"Lasten huone on iso.", {"children's room is big."}, {"glass"}},
    });
}

// "odottaa" and "kuunnella" with a partitive object: "wait for", "listen to".
TEST(ReaderSentencesTest, WaitForAndListenTo) {
    ExpectRows({
        {"Odotan sinua.", {"i wait for you."}, {}},
        {"H\xE4n odottaa minua asemalla.", {"waits for me at the station"}, {}},
        {"Kuuntelen musiikkia.", {"i listen to music."}, {}},
        {"Odotan bussia.", {"wait for the bus"}, {"for for"}},
    });
}

// A phrase of place, a verb other than "olla" and a plural quantity with its noun: the subject
// goes first, the verb agrees with it and the place ends the clause. "on" keeps "there are"; a
// subject without a quantity keeps the Finnish order.
TEST(ReaderSentencesTest, ASubjectAfterAPlaceAndItsVerbGoesFirst) {
    ExpectRows({
        {"Mets\xE4ss\xE4 el\xE4\xE4 monta el\xE4int\xE4.", {"many animals live in the forest."}, {"lives"}},
        {"Puistossa leikkii monta lasta.", {"many children are playing in the park."}, {"is playing"}},
        {"Mets\xE4ss\xE4 kasvaa useita puita.", {"several trees are growing in the forest."}, {}},
        {"Mets\xE4ss\xE4 el\xE4\xE4 monta el\xE4int\xE4, kuten hirvi\xE4.", {"many animals live in the forest,"}, {}},
        // where it must not act
        {"Puistossa on monta lasta.", {"there are many children in the park."}, {}},
        {"Mets\xE4ss\xE4 el\xE4\xE4 karhu.", {"in the forest"}, {"bear lives"}},
    });
}

} // namespace
} // namespace ombrix::testing
