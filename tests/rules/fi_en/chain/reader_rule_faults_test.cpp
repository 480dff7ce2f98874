// Sentences whose English lost, doubled or misplaced a word at one rule of the Finnish-to-English
// chain, end to end on the generated data: each row names what the English must hold and what it
// must not, and beside each mended sentence stands one where the rule's own result must stay.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// "kello" + a number writes the time into the slot of "kello": the words an earlier rule joined
// into that slot stay, before the time.
TEST(ReaderRuleFaultsTest, AClockTimeKeepsTheWordsBeforeKello) {
    ExpectRows({
        {"Tapasimme ravintolassa kello seitsem\xE4n.", {"we met", "restaurant", "at seven o'clock"}, {}},
        {"Kaupat sulkeutuvat kello yhdeks\xE4n.", {"shops close at nine o'clock"}, {"sulkeutuvat"}},
        {"H\xE4n tuli kello viisi.", {"he", "at five o'clock"}, {"he at five"}},
        // The time alone keeps its own result.
        {"Me tapasimme kello seitsem\xE4n.", {"we met at seven o'clock"}, {"clock at", " a at"}},
        {"Kello on viisi.", {"it is five o'clock"}, {}},
    });
}

// A possessive said by both the pronoun and the suffix is written once.
TEST(ReaderRuleFaultsTest, APossessiveThatOpensTheNounPhraseIsWrittenOnce) {
    ExpectRows({
        {"Sin\xE4 olet minun paras yst\xE4v\xE4ni.", {"my best friend"}, {"my best my"}},
        {"Minun paras yst\xE4v\xE4ni asuu t\xE4\xE4ll\xE4.", {"my best friend"}, {"my best my"}},
        // The suffix alone still gives the possessive.
        {"Sin\xE4 olet minun yst\xE4v\xE4ni.", {"my friend"}, {"my my"}},
        {"Tapasin yst\xE4v\xE4ni.", {"my friend"}, {}},
    });
}

// "Se, että": "the fact that", with one article and no comma before "that".
TEST(ReaderRuleFaultsTest, TheFactThatHasOneArticle) {
    ExpectRows({
        {"Se, ett\xE4 h\xE4n l\xE4hti, oli hyv\xE4.",
         {"the fact that he left was good"},
         {"the the", "fact, that"}},
        // The comma closes the clause before the verb only: one after the main clause's verb stays.
        {"Se, ett\xE4 h\xE4n l\xE4hti, oli hyv\xE4, sanoin.", {"the fact that he left was good,"}, {"left,"}},
        // A comma that closes another clause before a verb stays.
        {"Kun h\xE4n l\xE4hti, tulin kotiin.", {"left,"}, {}},
    });
}

// A number word counts the noun after it only while it stands before that noun: a rule that
// joined the counted noun into the number's slot leaves the next noun singular.
TEST(ReaderRuleFaultsTest, OnlyTheCountedNounIsPlural) {
    ExpectRows({
        {"H\xE4n osti kolme kirjaa kaupasta.", {"three books", "from the shop"}, {"shops"}},
        {"Ostin kaksi omenaa.", {"two apples"}, {}},
    });
}

// A genitive and its postposition before the verb of an existential clause take no comma, and a
// finite verb that is its own headword takes no "to" after a genitive; the clause reads "there
// is".
TEST(ReaderRuleFaultsTest, APostpositionPhraseBeforeTheVerb) {
    ExpectRows({
        {"P\xF6yd\xE4n alla on kissa.", {"there is a cat under the table."}, {"table,"}},
        {"Talon edess\xE4 on auto.", {"there is a car in front of the house."}, {"to be", "to is", "house,"}},
    });
}

// A modal's conditional question: "could you", not "would you could".
TEST(ReaderRuleFaultsTest, AModalsConditionalTakesNoWould) {
    ExpectRows({
        {"Voisitko avata ikkunan?", {"could you open"}, {"would you could"}},
        // Other verbs keep "would".
        {"Tulisitko huomenna?", {"would you"}, {}},
    });
}

// An adverb between the auxiliary and the participle: the past perfect is "had".
TEST(ReaderRuleFaultsTest, APastPerfectWithAnAdverbBetween) {
    ExpectRows({
        {"H\xE4n oli jo mennyt kotiin.", {"had already gone"}, {"was already"}},
        {"H\xE4n on jo mennyt kotiin.", {"has already gone"}, {}},
        {"H\xE4n oli mennyt kotiin.", {"had gone"}, {}},
    });
}

// A partitive subject and "ei ole" or "ei ollut" at the clause's end: "there is no", "there was
// no", without the capital the noun had as the sentence's first word.
TEST(ReaderRuleFaultsTest, ThereIsNoAndThereWasNo) {
    ExpectRows({
        {"Rahaa ei ole.", {"there is no money"}, {}},
        {"Rahaa ei ollut.", {"there was no money"}, {"money was not"}},
    });
    BuiltProgram p;
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "Rahaa ei ole."), "There is no money.");
}

// The title before a name at a sentence's start, as inside a sentence.
TEST(ReaderRuleFaultsTest, ATitleBeforeAName) {
    ExpectRows({
        {"Rouva Virtanen tuli.", {"mrs virtanen"}, {"madam"}},
        {"Herra Virtanen tuli.", {"mr virtanen"}, {}},
        // A title without a name keeps its own word.
        {"Rouva tuli.", {}, {"mrs"}},
    });
}

// A man or a woman word that opens the sentence tells the possessor's gender.
TEST(ReaderRuleFaultsTest, AGenderWordOpeningTheSentence) {
    ExpectRows({
        {"Nainen ja h\xE4nen lapsensa istuivat.", {"her child"}, {"his child"}},
        {"Mies ja h\xE4nen lapsensa istuivat.", {"his child"}, {"her child"}},
    });
}

// "klo 5 jälkeen": "after 5 o'clock".
TEST(ReaderRuleFaultsTest, AnHourWithJalkeen) {
    ExpectRows({
        {"Kokous alkaa klo 5 j\xE4lkeen.", {"after 5"}, {"05:00 after"}},
        // Without "jälkeen" the hour keeps its own form.
        {"Kokous alkaa klo 5.", {"at 5"}, {"after"}},
    });
}

// A genitive form right after an active verb, before a word in the allative, is the verb's
// object and the word its recipient; after a passive the genitive owns the word.
TEST(ReaderRuleFaultsTest, AnObjectBeforeItsRecipient) {
    ExpectRows({
        {"H\xE4n antoi kukan \xE4idille.", {"gave the flower to", "mother"}, {"to the flower"}},
        {"H\xE4n antoi kirjan pojalle.", {"gave the book to the boy"}, {"to the book"}},
        {"Annoin kukan \xE4idille.", {"i gave the flower to"}, {"to the flower"}},
        // The active perfect's object, as the past's.
        {"H\xE4n on antanut kukan \xE4idille.", {"has given the flower to", "mother"}, {"to the flower"}},
        {"H\xE4n oli antanut kirjan pojalle.", {"had given the book to the boy"}, {"to the book"}},
        // After a passive the genitive keeps its owner's place.
        {"Kukka annettiin talon omistajalle.", {"to the house owner"}, {"house to"}},
        {"Kirja on annettu talon omistajalle.", {"to the house owner"}, {"house to"}},
        // Another case keeps the owner too.
        {"H\xE4n istui talon katolla.", {"on the house roof"}, {}},
        // A recipient is a person: before a thing or a place the genitive owns the allative.
        {"H\xE4n meni talon katolle.", {"to the house roof"}, {"went the house"}},
        {"H\xE4n kiipesi puun oksalle.", {"to the tree"}, {"climbed the tree"}},
    });
}

// A partitive personal pronoun before a past passive is its subject: "we were praised".
TEST(ReaderRuleFaultsTest, APartitivePronounBeforeAPassiveIsItsSubject) {
    ExpectRows({
        {"Meit\xE4 kehuttiin.", {"we were praised"}, {"us"}},
        {"Minua kehuttiin.", {"i was praised"}, {"me was"}},
        {"Eilen meit\xE4 kehuttiin.", {"we were praised"}, {"us"}},
        {"Heit\xE4 autettiin.", {"they were helped"}, {}},
        // The present passive, as the past.
        {"Meit\xE4 kehutaan.", {"we are praised"}, {"us", "have"}},
        {"Minua kehutaan.", {"i am praised"}, {"me", "is praised"}},
        {"Heit\xE4 autetaan.", {"they are helped"}, {"them"}},
        // A noun before the present passive keeps its slot.
        {"Kirjaa luetaan.", {"book", "read"}, {"are read"}},
        // An object pronoun after an active verb stays the object.
        {"H\xE4n kehui meit\xE4.", {"praised us"}, {"we"}},
    });
}

// A number word before "aikaan": the time of day, "at about three".
TEST(ReaderRuleFaultsTest, ANumberWordBeforeAikaanIsATimeOfDay) {
    ExpectRows({
        {"Kolmen aikaan h\xE4n tuli kotiin.", {"at about three"}, {"time the"}},
        {"H\xE4n tuli kolmen aikaan.", {"at about three"}, {"time the"}},
        // A genitive number before another noun is no time.
        {"Kolmen viikon kuluttua tulimme.", {}, {"at about"}},
    });
}

// A number before "vuoteen": a span of years, "for 10 years"; other numbers stay numerals.
TEST(ReaderRuleFaultsTest, ANumberBeforeVuoteenIsASpanOfYears) {
    ExpectRows({
        {"H\xE4n ei ole k\xE4ynyt t\xE4\xE4ll\xE4 10 vuoteen.", {"for 10 years"}, {"beds", "to 10"}},
        {"H\xE4n osti 10 kirjaa.", {"10 books"}, {"years"}},
        // "vuoteen" without a number before it is the bed's illative.
        {"H\xE4n meni vuoteeseen.", {"to the bed"}, {"years"}},
    });
}

// A month before "lopulle saakka": "until the end of June".
TEST(ReaderRuleFaultsTest, AMonthBeforeLopulleSaakka) {
    ExpectRows({
        {"Se on auki kes\xE4kuun lopulle saakka.", {"until the end of june"}, {"june end", "until."}},
        // Without "saakka" the month's genitive stays as it was.
        {"Se on auki kes\xE4kuun lopulle.", {"june end"}, {"until"}},
    });
}

// A sentence-final verb after its object and a pronoun subject goes before the object ("the
// book he read": "he read the book"); a verb that does not close the sentence keeps its place.
TEST(ReaderRuleFaultsTest, ASentenceFinalVerbAfterItsObject) {
    ExpectRows({
        {"Kirjan h\xE4n luki.", {"he read the book"}, {"book he"}},
        {"Auton min\xE4 ostin.", {"i bought the car"}, {"car i"}},
        // The past of a verb after its subject alone stays as it is.
        {"H\xE4n luki kirjan.", {"he read"}, {}},
    });
    BuiltProgram p;
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "Kirjan h\xE4n luki."), "He read the book.");
}

// A month, its day number and "p\xE4iv\xE4n\xE4": a date, "on the 5th of May".
TEST(ReaderRuleFaultsTest, ADayOfAMonth) {
    ExpectRows({
        {"H\xE4n tuli toukokuun 5 p\xE4iv\xE4n\xE4.", {"came on the 5th of may"}, {"as may", "day"}},
        {"H\xE4n tuli kes\xE4kuun 22 p\xE4iv\xE4n\xE4.", {"on the 22nd of june"}, {}},
        // A month and a number without "p\xE4iv\xE4n\xE4" keep their own form, as a time and not as
        // a genitive with its article.
        {"H\xE4n tuli toukokuun 5.", {"came may 5."}, {"on the 5th", "the may"}},
        {"Kes\xE4kuun 5 h\xE4n tuli.", {"june 5 he came."}, {"the june"}},
    });
    // The date's month keeps its capital where the month is also a modal's spelling; other
    // phrases headed by a preposition still lose theirs.
    BuiltProgram p;
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "H\xE4n tuli toukokuun 5 p\xE4iv\xE4n\xE4."), "He came on the 5th of May.");
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "Toukokuun 5 p\xE4iv\xE4n\xE4 h\xE4n tuli."), "On the 5th of May he came.");
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "H\xE4n tuli toukokuussa."), "He came in May.");
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "H\xE4n tuli maanantaina."), "He came on Monday.");
    EXPECT_EQ(p.TranslateAsWritten("Ombrix_SE", "H\xE4n tuli toukokuun 5."), "He came May 5.");
}

// "kohden" after a noun that follows the noun it counts: a rate, "per inhabitant"; after a verb
// it is the direction "towards".
TEST(ReaderRuleFaultsTest, KohdenAfterACountedNounIsPer) {
    ExpectRows({
        {"Yksi auto asukasta kohden.", {"one car per inhabitant."}, {"towards", "car inhabitant"}},
        {"Hinta on kymmenen euroa henke\xE4 kohden.", {"ten euros per"}, {"towards"}},
        // The direction keeps its own result.
        {"H\xE4n k\xE4veli taloa kohden.", {"walked towards the house"}, {"per"}},
        // Two nouns without "kohden" are still one noun group.
        {"Yksi auto asukasta.", {"car inhabitant"}, {"per"}},
    });
}

// A question word, "on" and a person's adessive: a question with "have"; a thing's adessive is
// a place.
TEST(ReaderRuleFaultsTest, AQuestionWithHave) {
    ExpectRows({
        {"Mit\xE4 pojalla on?", {"what does the boy have?"}, {"on the boy"}},
        {"Mit\xE4 lapsilla on?", {"what do the children have?"}, {"on the children"}},
        {"Mit\xE4 p\xF6yd\xE4ll\xE4 on?", {"what is on the table?"}, {"have"}},
        {"Mit\xE4 talossa on?", {"what is in the house?"}, {"have"}},
    });
}

// An allative after the object of a verb of putting is the surface the thing goes on: "on the
// table"; after another verb, and for a recipient, it keeps "to".
TEST(ReaderRuleFaultsTest, AnAllativeAfterAVerbOfPutting) {
    ExpectRows({
        {"Laita kirja p\xF6yd\xE4lle.", {"put", "book on the table."}, {"to the table"}},
        {"Laita kuppi hyllylle.", {"on the shelf."}, {"to the shelf"}},
        // Another verb keeps its "to".
        {"H\xE4n antoi kirjan pojalle.", {"gave the book to the boy"}, {"on the boy"}},
        {"H\xE4n meni talon katolle.", {"to the house roof"}, {"on the"}},
    });
}

// "eri mieltä" and "samaa mieltä" are an opinion said with "olla"; a "vastaan" closing the
// sentence is what the opinion is against.
TEST(ReaderRuleFaultsTest, AnOpinionAgainstSomeone) {
    ExpectRows({
        {"Olen eri mielt\xE4 sinua vastaan.",
         {"i am of a different opinion against you."},
         {"various", "mind", "you against"}},
        {"H\xE4n oli eri mielt\xE4 minua vastaan.", {"of a different opinion against me."}, {"me against"}},
        {"Olen samaa mielt\xE4.", {"i am of the same opinion."}, {"same mind"}},
        // Without "vastaan" the opinion stands alone.
        {"Olen eri mielt\xE4.", {"i am of a different opinion."}, {"against"}},
        // A "vastaan" after another word keeps its own rules.
        {"H\xE4n taisteli vihollista vastaan.", {"against"}, {"opinion"}},
    });
}

// The whole object of a command or of a request names a thing both speakers know: "the"; a
// statement's object and a partitive keep their own articles.
TEST(ReaderRuleFaultsTest, TheObjectOfACommandOrARequest) {
    ExpectRows({
        {"Voisitko avata ikkunan?", {"could you open the window?"}, {"a window"}},
        {"Voitko antaa kyn\xE4n?", {"can you give the pencil?"}, {"a pencil"}},
        {"Laita kirja p\xF6yd\xE4lle.", {"put the book on the table."}, {"a book", "to the table"}},
        {"Ota kirja hyllylt\xE4.", {"take the book from the shelf."}, {"a book"}},
        {"Osta uusi puhelin.", {"buy the new telephone."}, {"a new"}},
        // A statement keeps "a".
        {"Ostin uuden puhelimen.", {"i bought a new telephone."}, {"the new"}},
        {"H\xE4n avasi ikkunan.", {"he opened a window."}, {"the window"}},
        // A partitive object keeps none, nor does what "be" says of the one told.
        {"Juo vett\xE4.", {"drink water."}, {"the water"}},
        {"Ole varovainen.", {}, {"the"}},
    });
}

// A genitive after a verb of putting, before an allative, is the verb's object and the allative
// the surface it goes on, whatever the allative names.
TEST(ReaderRuleFaultsTest, TheObjectOfAVerbOfPuttingBeforeItsPlace) {
    ExpectRows({
        {"H\xE4n laittoi kirjan p\xF6yd\xE4lle.",
         {"he put the book on the table."},
         {"book table", "book's"}},
        {"H\xE4n pani kirjan p\xF6yd\xE4lle.", {"he put the book on the table."}, {"excommunication"}},
        {"Laitoin kirjan p\xF6yd\xE4lle.", {"i put the book on the table."}, {"to the"}},
        {"Mies laittoi kirjan p\xF6yd\xE4lle.", {"the man put the book on the table."}, {"to the"}},
        // Another verb keeps the genitive's owner before a thing, and its recipient's "to".
        {"H\xE4n meni talon katolle.", {"to the house roof"}, {"on the"}},
        {"H\xE4n antoi kirjan pojalle.", {"gave the book to the boy"}, {"on the"}},
    });
}

} // namespace
} // namespace ombrix::testing
