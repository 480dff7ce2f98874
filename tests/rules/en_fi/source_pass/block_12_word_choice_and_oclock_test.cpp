// The pass's last block: words chosen by their neighbours, "May", "Major", "General", "of" after
// a verb, "lots of", "ie" and "eg", the clock form before "o'clock", "very" as the adverb and the
// adverbials of a determiner and a time noun.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Word_Choice_Rules;

/// The block alone, for words that the earlier blocks finish before it.
PassContext Alone(PassContext c = {}) {
    // The context is taken by value and handed back, so a row can nest its setup inside, as in
    // Alone(After("in", "90")), and still chain more onto the result, as in Alone(After("puhua",
    // "03")).Tags("44"). With no argument it starts from a default context, which suits rows that
    // need nothing written before the word. Rows that pass kFirst or a bare After(...) are not
    // narrowed to this block, so their expected result must also hold with the earlier blocks in
    // play. Wrapping such a row in Alone would drop that part of the check.
    return c.Only(Apply_Word_Choice_Rules);
}

// Spaces are entries of their own and the index counts from 1, so words sit at odd positions: in
// "at 17 o'clock today" index 5 is "o'clock", and Moved(2) leaves "today" at 7 as the current
// word. The last list of a row names slots already written that must change: slot 3 goes from "17"
// to "klo. 05" (17 less 12, kept at two digits), while "5" stays "klo. 5". Most rules have a
// GoesOn or Stays twin that alters one condition and expects no slot; keep the pair together when
// a rule changes. GoogleTest needs each generated name to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    WordChoice, SourcePassTable,
    ::testing::Values(
        PassRow{"AroundANumber", {"around", " ", "5", "."}, 1, Alone(), Emits("noin", 5)},
        PassRow{"AroundTheGoesOn", {"around", " ", "the", "."}, 1, Alone(), NoSlot("around")},
        PassRow{"StringOf", {"a", " ", "string", " ", "of", " ", "wins", "."}, 3, kFirst, Emits("joukko", 1)},
        PassRow{"WorthAfterANoun",
                {"house", " ", "worth", " ", "5", "."},
                3,
                After("talo", "01"),
                Emits("arvo", 1)},
        PassRow{"RemainsAfterAPossessive",
                {"his", " ", "remains", "."},
                3,
                After("his", "98"),
                Emits("j\xE4\xE4nn\xF6s", 1).Plural()},
        PassRow{"SawAfterAPronoun",
                {"I", " ", "saw", " ", "it", "."},
                3,
                After("I", "29"),
                Emits("n\xE4hd\xE4", 3).Tense(1)},
        PassRow{"TheSawGoesOn", {"the", " ", "saw", "."}, 3, kFirst, NoSlot("saw")},
        PassRow{
            "MayInsideASentence", {"in", " ", "May", "."}, 3, Alone(After("in", "90")), Emits("toukokuu", 1)},
        PassRow{"MayOpeningASentenceGoesOn", {"May", " ", "I", "?"}, 1, Alone(), NoSlot("may")},
        PassRow{
            "MayInLowerCaseGoesOn", {"you", " ", "may", "."}, 3, Alone(After("you", "29")), NoSlot("may")},
        PassRow{"Major", {"Major", " ", "Tom", "."}, 1, kFirst, Emits("majuri", 1)},
        PassRow{"MajorInCapitalsGoesOn", {"MAJOR", " ", "news", "."}, 1, Alone(), NoSlot("major")},
        PassRow{"GeneralInsideASentence", {"the", " ", "General", "."}, 3, Alone(), Emits("kenraali", 1)},
        PassRow{"GeneralOpeningASentenceGoesOn", {"General", " ", "Lee", "."}, 1, Alone(), NoSlot("general")},
        PassRow{"CountsAfterANumber",
                {"3", " ", "counts", "."},
                3,
                Alone(After("3", "02")),
                Emits("syyte", 1).Plural()},
        PassRow{"DueAfterBe",
                {"is", " ", "due", " ", "today", "."},
                3,
                After("is", "95"),
                Emits("odottaa", 3).Tense(1)},
        PassRow{"DueToGoesOn", {"is", " ", "due", " ", "to", "."}, 3, After("is", "95"), NoSlot("due")},
        PassRow{
            "DueAfterACapitalIsGoesOn", {"Is", " ", "due", "."}, 3, Alone(After("on", "95")), NoSlot("due")},
        PassRow{"MarchInLowerCase", {"the", " ", "march", " ", "began", "."}, 3, kFirst, Emits("marssi", 1)},
        PassRow{"OfAfterAVerbIsFrom",
                {"speak", " ", "of", " ", "it", "."},
                3,
                Alone(After("puhua", "03")),
                NoSlot("from"),
                {{3, "from"}}},
        PassRow{"OfAfterAnIngVerbStays",
                {"speaking", " ", "of", " ", "it", "."},
                3,
                Alone(After("puhua", "03")).Tags("44"),
                NoSlot("of")},
        PassRow{"OfAfterAPastVerbStays",
                {"spoke", " ", "of", " ", "it", "."},
                3,
                Alone(After("puhui", "03")).PreviousTense(1),
                NoSlot("of")},
        PassRow{"Miss", {"Miss", " ", "Smith", "."}, 1, kFirst, Emits("Neiti", 1)},
        PassRow{"LotsOf", {"lots", " ", "of", " ", "fun", "."}, 1, kFirst, Emits("paljon", 5)},
        PassRow{"LotOf", {"lot", " ", "of", " ", "fun", "."}, 1, kFirst, Emits("paljon", 5)},
        PassRow{"InterestAfterThe", {"the", " ", "interest", " ", "rate", "."}, 3, kFirst, Emits("korko", 2)},
        PassRow{"ThatIs", {"ie", " ", "this", "."}, 1, kFirst, Emits("se on", 9)},
        PassRow{"ForExampleInCapitals", {"EG", " ", "this", "."}, 1, kFirst, Emits("esimerkiksi", 9)},
        // The number's slot takes the clock form; the word after "o'clock" is the current word.
        PassRow{"SeventeenOClock",
                {"at", " ", "17", " ", "o'clock", " ", "today", "."},
                5,
                Written({"at", " ", "17", " "}, "9002"),
                NoSlot("today").Moved(2),
                {},
                {{3, "klo. 05"}}},
        PassRow{"FiveOClock",
                {"at", " ", "5", " ", "o'clock", " ", "today", "."},
                5,
                Written({"at", " ", "5", " "}, "9002"),
                NoSlot("today").Moved(2),
                {},
                {{3, "klo. 5"}}},
        PassRow{"OClockAfterANumberWord",
                {"at", " ", "five", " ", "o'clock", " ", "today", "."},
                5,
                Written({"at", " ", "viisi", " "}, "9002"),
                NoSlot("today").Moved(2),
                {},
                {{3, "klo. viisi"}}},
        PassRow{
            "OClockWithNoSlotBeforeGoesOn", {"o'clock", " ", "today", "."}, 1, kFirst, NoSlot("o'clock")},
        // "very" before a word is the adverb; after an article the dictionary's adjective stays.
        PassRow{"VeryBeforeAWord", {"very", " ", "big", "."}, 1, Alone(), Emits("hyvin", 8)},
        PassRow{"VeryAfterTheGoesOn", {"the", " ", "very", " ", "day", "."}, 3, Alone(After("the", "09")),
                NoSlot("very")},
        // A determiner and a time noun: one adverb slot, the noun consumed.
        PassRow{"EveryDay", {"every", " ", "day", "."}, 1, Alone(), Emits("joka p\xE4iv\xE4", 8).Moved(2)},
        PassRow{"AllDay", {"all", " ", "day", "."}, 1, Alone(), Emits("koko p\xE4iv\xE4n", 8).Moved(2)},
        PassRow{"EveryOtherNounGoesOn", {"every", " ", "boy", "."}, 1, Alone(), NoSlot("every")},
        // "next day" makes no adverbial of "next"
        PassRow{"NextDayGoesOn", {"next", " ", "day", "."}, 1, Alone(), NoSlot("next")}),
    RowName);

} // namespace
} // namespace ombrix::testing
