// The pass's entry checks and its first block: "I am", number compounds and ages, prepositions
// that open a phrase, "do", "'s", auxiliaries, prepositions, pronouns and the two-letter words.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

/// The word after "gave" and a preposition: codes "03" and "90".
PassContext AfterPreposition(const std::string& preposition) {
    return Written({"gave", " ", preposition, " "}, "0390");
}

INSTANTIATE_TEST_SUITE_P(
    ClosedClassEntryChecks, SourcePassTable,
    ::testing::Values(
        PassRow{"KeyEndingInADigitIsLeft", {"b52", " ", "bomber", "."}, 1, kFirst, NoSlot("b52")},
        PassRow{"NumberIsLeft", {"1990", " ", "came", "."}, 1, kFirst, NoSlot("1990")},
        PassRow{"PresentOfBeIsLeft", {"are", " ", "you", "?"}, 1, kFirst, NoSlot("are")},
        PassRow{"AmIsLeft", {"am", " ", "I", "?"}, 1, kFirst, NoSlot("am")}),
    RowName);

// A subject pronoun and a form of "be" are one Finnish person form of "olla"; the be-form is
// passed over, so that no English word of it is left.
INSTANTIATE_TEST_SUITE_P(
    ClosedClassPronounAndBe, SourcePassTable,
    ::testing::Values(
        PassRow{"IWas", {"I", " ", "was", " ", "here", "."}, 1, kFirst, Emits("olin", 9).Moved(2)},
        PassRow{"YouAre", {"You", " ", "are", " ", "late", "."}, 1, kFirst, Emits("olet", 9).Moved(2)},
        PassRow{"YouWere", {"You", " ", "were", " ", "late", "."}, 1, kFirst, Emits("olit", 9).Moved(2)},
        PassRow{"HeIs", {"He", " ", "is", " ", "old", "."}, 1, kFirst, Emits("h\xE4n on", 9).Moved(2)},
        PassRow{"SheWas", {"She", " ", "was", " ", "old", "."}, 1, kFirst, Emits("h\xE4n oli", 9).Moved(2)},
        PassRow{"ItIs", {"It", " ", "is", " ", "cold", "."}, 1, kFirst, Emits("se on", 9).Moved(2)},
        PassRow{"WeAre", {"We", " ", "are", " ", "happy", "."}, 1, kFirst, Emits("olemme", 9).Moved(2)},
        PassRow{"WeWere", {"We", " ", "were", " ", "happy", "."}, 1, kFirst, Emits("olimme", 9).Moved(2)},
        PassRow{"TheyAre", {"They", " ", "are", " ", "here", "."}, 1, kFirst, Emits("he ovat", 9).Moved(2)},
        PassRow{"TheyWere", {"ja", " ", "they", " ", "were", " ", "here", "."}, 3, After("ja", "08"),
                Emits("he olivat", 9).Moved(2)},
        // A "not" after the be-form is passed over too: the negation verb in the person.
        PassRow{"IAmNot", {"I", " ", "am", " ", "not", " ", "tired", "."}, 1, kFirst, Emits("en ole", 9).Moved(4)},
        PassRow{"TheyWereNot", {"They", " ", "were", " ", "not", " ", "here", "."}, 1, kFirst,
                Emits("he eiv\xE4t olleet", 9).Moved(4)},
        PassRow{"HeIsNotAfterAComma", {"He", " ", "is", ", ", "not", "."}, 1, kFirst, Emits("h\xE4n on", 9).Moved(2)},
        // Before an -ing form the be-form is left to the progressive, all but "I am".
        PassRow{"TheyWereBeforeIng", {"They", " ", "were", " ", "eating", "."}, 1, kFirst, Emits("They", 29)},
        PassRow{"IAmBeforeIng", {"I", " ", "am", " ", "eating", "."}, 1, kFirst, Emits("olen", 9).Moved(2)},
        // A be-form that ends the sentence is not passed over: the closing mark stays.
        PassRow{"IAmEndingTheSentence", {"I", " ", "am", "."}, 1, kFirst, Emits("olen", 9)},
        // "There" and a be-form: "on"/"oli" alone, the be-form passed over
        PassRow{"ThereIs", {"There", " ", "is", " ", "a", " ", "cat", "."}, 1, kFirst, Emits("on", 9).Moved(2)},
        PassRow{"ThereWere", {"There", " ", "were", " ", "cats", "."}, 1, kFirst, Emits("oli", 9).Moved(2).Tense(1)},
        PassRow{"ThereIsNotIsLeft", {"There", " ", "is", " ", "not", "."}, 1, PassContext{}.Only(source_pass::Apply_Closed_Class_Rules),
                NoSlot("there")},
        PassRow{"HeIsEndingTheSentence", {"He", " ", "is", "."}, 1, kFirst, Emits("He", 29)},
        // A be-form of another person, or one typed in capitals, leaves the pronoun as it was.
        PassRow{"WeIsIsNoPair", {"We", " ", "is", "."}, 1, kFirst, Emits("We", 29)},
        PassRow{"HeIsInCapitalsIsNoPair", {"He", " ", "IS", "."}, 1, kFirst, Emits("He", 29)}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    ClosedClassNumbersAndAges, SourcePassTable,
    ::testing::Values(
        // The be-form is passed over: it leaves no English word of its own.
        PassRow{"IAm", {"I", " ", "am", " ", "here", "."}, 1, kFirst, Emits("olen", 9).Moved(2)},
        PassRow{"IAmInCapitalsIsThePronoun", {"I", " ", "AM", "."}, 1, kFirst, Emits("I", 29)},
        PassRow{"NumberCompound", {"5-star", " ", "hotel", "."}, 1, kFirst, Emits("5 t\xE4hti", 1)},
        PassRow{"NumberCompoundOfAnUnknownWordGivesTheKeyBack",
                {"5-xyzzy", " ", "hotel", "."},
                1,
                PassContext().Only(source_pass::Apply_Closed_Class_Rules),
                NoSlot("5-xyzzy")},
        PassRow{"CompoundWithoutANumberGoesOn", {"0-star", " ", "hotel", "."}, 1, kFirst, NoSlot("0-star")},
        PassRow{"PeriodInYears", {"10-year", " ", "plan", "."}, 1, kFirst, Emits("10-vuosi", 1)},
        PassRow{"AgeAdjective", {"10-year-old", " ", "boy", "."}, 1, kFirst, Emits("10-vuotias", 1)},
        PassRow{
            "AgeAdjectivePlural", {"10-year-olds", " ", "play", "."}, 1, kFirst, Emits("10-vuotiaita", 2)},
        PassRow{"AgePluralAfterToTakesThePrepositionsSlot",
                {"gave", " ", "to", " ", "10-year-olds", "."},
                5,
                AfterPreposition("to"),
                Emits("10-vuotiaille", 8).Shift(-2).Codes("03")},
        PassRow{"AgePluralAfterFrom",
                {"gave", " ", "from", " ", "10-year-olds", "."},
                5,
                AfterPreposition("from"),
                Emits("10-vuotiailta", 8).Shift(-2).Codes("03")},
        PassRow{"AgeAfterToIsSpeltVuotiaalle",
                {"gave", " ", "to", " ", "10-year-old", "."},
                5,
                AfterPreposition("to"),
                Emits("10-vuotiaalle", 8).Shift(-2).Codes("03")},
        PassRow{"AgeAfterFromIsSpeltVuotiaalta",
                {"gave", " ", "From", " ", "10-year-old", "."},
                5,
                AfterPreposition("From"),
                Emits("10-vuotiaalta", 8).Shift(-2).Codes("03")},
        PassRow{"AgeAfterAnotherPrepositionStaysApart",
                {"gave", " ", "for", " ", "10-year-olds", "."},
                5,
                AfterPreposition("for"),
                Emits("10-vuotiaita", 2).Codes("0390")}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    ClosedClassWords, SourcePassTable,
    ::testing::Values(
        PassRow{"PrimeMinister",
                {"PM", " ", "spoke", "."},
                1,
                kFirst,
                NoSlot("prime minister"),
                {{1, "Prime Minister"}}},
        PassRow{"NorthernIreland",
                {"NI", " ", "voted", "."},
                1,
                kFirst,
                NoSlot("northern ireland"),
                {{1, "Northern Ireland"}}},
        PassRow{"PrepositionOpeningAPhraseWithTheArticle",
                {"in", " ", "the", " ", "end", "."},
                1,
                kFirst,
                NoSlot("in")},
        PassRow{"PrepositionBeforeAName", {"in", " ", "London", "."}, 1, kFirst, Emits("in", 90)},
        PassRow{"OfOpeningASentenceAsTyped", {"Of", " ", "course", "."}, 1, kFirst, Emits("Of", 91)},
        PassRow{"ByBeforeAnIngForm", {"by", " ", "making", " ", "it", "."}, 1, kFirst, NoSlot("by")},
        PassRow{
            "TextMessageRIsAnAuxiliary", {"r", " ", "you", "?"}, 1, kFirst, Emits("are", 95), {{1, "are"}}},
        PassRow{
            "TextMessageUIsThePronoun", {"u", " ", "came", "."}, 1, kFirst, Emits("you", 29), {{1, "you"}}},
        PassRow{"FormsOfDoAreLeft", {"does", " ", "he", "?"}, 1, kFirst, NoSlot("does")},
        // do/does/did + not after the subject: the negation verb, the "not" passed over; never a
        // form of "tehdä" beside it
        PassRow{"DoesNotIsTheNegationVerb", {"He", " ", "does", " ", "not", " ", "eat", "."}, 3, After("He", "29"),
                Emits("ei", 78).Moved(2)},
        PassRow{"DidNot", {"They", " ", "did", " ", "not", " ", "come", "."}, 3, After("They", "29"),
                Emits("ei", 78).Moved(2)},
        PassRow{"DoNotAfterANoun", {"dogs", " ", "do", " ", "not", " ", "bark", "."}, 3, After("koirat", "01"),
                Emits("ei", 78).Moved(2)},
        // opening the sentence (a command), or with no "not" right after it, the do-word is left
        PassRow{"DoNotOpeningTheSentenceIsLeft", {"Do", " ", "not", " ", "go", "."}, 1, kFirst, NoSlot("do")},
        PassRow{"DoesBeforeACommaIsLeft", {"He", " ", "does", ", ", "not", "."}, 3, After("He", "29"), NoSlot("does")},
        PassRow{"DidBeforeTheSubjectIsLeft", {"why", " ", "did", " ", "you", " ", "not", "?"}, 3, After("miksi", "08"),
                NoSlot("did")},
        PassRow{"PossessiveOfAName", {"john's", " ", "car", "."}, 1, kFirst, Emits("John", 2).Genitive()},
        // The verb stem is given back; the later rule cuts the "'s" for the word stage.
        PassRow{"PossessiveOfAVerbGoesOn",
                {"let's", " ", "go", "."},
                1,
                kFirst,
                NoSlot("let").Genitive(),
                {{1, "let"}}},
        PassRow{"AuxiliaryInADictionaryGroup",
                {"have", " ", "been", " ", "there", "."},
                1,
                kFirst,
                NoSlot("have")},
        PassRow{"AuxiliaryAlone", {"has", " ", "gone", "."}, 1, kFirst, Emits("has", 95)},
        PassRow{"AuxiliaryAsTyped", {"Has", " ", "he", "?"}, 1, kFirst, Emits("Has", 95)},
        PassRow{"Pronoun", {"She", " ", "came", "."}, 1, kFirst, Emits("She", 29)},
        PassRow{"PossessiveDeterminer", {"their", " ", "house", "."}, 1, kFirst, Emits("their", 98)},
        PassRow{"ChemistsName", {"Boots", " ", "sells", "."}, 1, kFirst, Emits("Boots", 1)},
        PassRow{"TwoLetterTitle", {"mr", " ", "Brown", "."}, 1, kFirst, Emits("Herra", 2)},
        PassRow{"TwoLetterAbbreviation", {"MP", " ", "spoke", "."}, 1, kFirst, Emits("kansanedustaja", 1)},
        PassRow{"TwoLetterConjunction",
                {"tea", " ", "or", " ", "coffee", "."},
                3,
                Written({"tee", " "}, "01"),
                Emits("tai", 9)},
        PassRow{"TwoLetterAdverb", {"so", " ", "it", " ", "is", "."}, 1, kFirst, Emits("niin", 5)},
        PassRow{"TwoLetterVerbBeforeTheTable", {"do", " ", "it", "."}, 1, kFirst, NoSlot("do")}),
    RowName);

} // namespace
} // namespace ombrix::testing
