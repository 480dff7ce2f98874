// The word-sense choice, second half of its rule list: context rules for every word still not
// found, fixed words and auxiliaries, the block for later words, verb forms and the Finnish
// massa form.
#include "word_sense_fixture.h"

namespace ombrix::testing {
namespace {

using namespace analysers_en;
using namespace analysers_en::word_sense;

// Exercises the later rules of the word-sense choice, mostly one segment at a time, and checks the
// slot, marks, class codes and source words they leave. A segment run alone does not get the state
// earlier rules would have produced, so many tests write it first: a slot text, a previous class,
// a genitive mark or a hit already made. Words such as "is", "women" or "may" are absent from the
// dictionary below, so their translations must come from the rules and not from a look-up.
const std::vector<FixtureHeadword> kDictionary = {
    {"brother in law", {{"lanko", 1}}},
    {"carry", {{"kantaa", 3}}},
    {"close", {{"sulkea", 3}}},
    {"eat", {{"sy\xF6\x64\xE4", 3}}},
    {"keep", {{"pit\xE4\xE4", 3}}},
    {"leave", {{"l\xE4hte\xE4", 3}}},
    {"play", {{"leikki\xE4", 3}}},
    {"run", {{"juosta", 3}}},
    {"sing", {{"laulaa", 3}}},
    {"swim", {{"uida", 3}}},
    {"wolf", {{"susi", 1}}},
};

TEST(EnglishWordSense, EndOfLowerCaseBlockAndContextRules) {
    {
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"the", "Polish", "man"}, 2, "61");
        // Puts a verb hit in place before the segment runs. The capital "Polish" must then turn it
        // into "puolalainen"; slots = 1 means the correction reuses the slot of the hit and does
        // not open another.
        WriteWord(t.e, "kiillottaa", 3);
        CheckSense({.name = "Polish", .slot = "puolalainen", .slots = 1}, t,
                   RunSegment(Choose_Sense_By_Context));
    }
    // Rows without index and codes stand on the first word. In the first row plural is 1 although
    // the hit is a verb: the mark records the -s that was taken off "Closes", whatever the class.
    RunTable(kDictionary,
             {
                 // At the first word there is no previous target word: the "on pakko" test
                 // cannot be made and counts as met, so the verb sense is asked for.
                 {.name = "FirstWordVerbThroughFaultedTest",
                  .words = {"Closes", "now"},
                  .slot = "sulkea",
                  .word_class = 3,
                  .slots = 1,
                  .plural = 1},
                 // The same at the participle rule: a first word is tried as a participle
                 // whatever its ending.
                 {.name = "FirstWordParticiple",
                  .words = {"Carried", "away"},
                  .slot = "kantaa",
                  .slots = 1,
                  .tense = 3},
                 {.name = "PluralFirstWordOfPhrase",
                  .words = {"Two", "brothers", "in", "law", "came"},
                  .index = 2,
                  .codes = "05",
                  .slot = "lanko",
                  .slots = 1,
                  .consumed = 2,
                  .plural = 1},
                 {.name = "AuxiliaryAndNounThenIng",
                  .words = {"is", "John", "playing"},
                  .index = 3,
                  .codes = "9501",
                  .slot = "leikki\xE4",
                  .word_class = 3,
                  .ing = 1},
             },
             RunSegment(Choose_Sense_By_Context));
    // Repeats the participle row because a case row cannot express word tags. The two characters
    // read start at the position of the current target slot. The key copies are given in lower
    // case by hand.
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"Carried", "away"}, 1);
    SenseCall s{"carried", "carried"};
    Choose_Sense_By_Context(t.e, s);
    EXPECT_EQ(Mid(t.e.WordTags, t.e.TargetIndex, 2), "33");
}

TEST(EnglishWordSense, FixedWordsDeterminersAuxiliariesAndPhrases) {
    RunTable(kDictionary,
             {
                 {.name = "Is",
                  .words = {"He", "is", "here"},
                  .index = 2,
                  .codes = "29",
                  .slot = "on",
                  .word_class = 95,
                  .slots = 1},
                 {.name = "Are",
                  .words = {"They", "are", "here"},
                  .index = 2,
                  .codes = "29",
                  .slot = "ovat",
                  .word_class = 95,
                  .slots = 1},
                 {.name = "Women",
                  .words = {"The", "women", "came"},
                  .index = 2,
                  .codes = "61",
                  .slot = "nainen",
                  .word_class = 1,
                  .slots = 1,
                  .plural = 1},
             },
             RunChoice);
    {
        // The verb of "playing" takes the slot of "is"; the auxiliary's code goes.
        EnglishAnalyserEngine t(kDictionary);
        // "2995" is 29 for "He" and 95 for "is". When "playing" takes over the slot of "is", the
        // target cursor steps back by one (slots = -1) and the last two digits have to go as well,
        // leaving "29". Otherwise the codes would list a word that no longer has a slot.
        t.Place({"He", "is", "playing", "football"}, 3, "2995");
        t.e.TargetWords.set(t.start - 1, "on");
        CheckSense({.name = "AuxiliaryMerge", .slot = "leikki\xE4", .word_class = 3, .slots = -1}, t,
                   RunSegment(Choose_Sense_Of_Fixed_Words));
        EXPECT_EQ(t.e.ClassCodes, "29");
    }
    {
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"I", "saw", "two", "of", "them"}, 3, "2903");
        RunSegment(Choose_Sense_Of_Fixed_Words)(t.e);
        // The segment changes a word ahead of the current one: two places on is the next word, so
        // "of" after "two" is already "from" by the time its own turn comes.
        EXPECT_EQ(t.e.SourceWords.get(t.e.SourceIndex + 2), "from");
    }
    {
        // After a form of "be" the previous code reads as an auxiliary's.
        EnglishAnalyserEngine t(kDictionary);
        // "is" is entered with the verb code 03. The segment has to recognise the word itself and
        // rewrite the last code, "2903" to "2995". "zzz" has no entry, so no hit is asked for.
        t.Place({"He", "is", "zzz"}, 3, "2903");
        RunSegment(Choose_Sense_Of_Fixed_Words)(t.e);
        EXPECT_EQ(t.e.ClassCodes, "2995");
    }
}

// The first rows use the whole choice, the rest only the segment for later words. "WHO" in
// capitals is copied as class 2, which keeps it apart from the pronoun.
TEST(EnglishWordSense, NegatedVerbsPluralsInVesFixedWordsAndLaterWords) {
    RunTable(kDictionary,
             {
                 {.name = "HeadingTo",
                  .words = {"He", "is", "heading", "to", "town"},
                  .index = 3,
                  .codes = "2995",
                  .slot = "suuntautumassa",
                  .word_class = 8,
                  .slots = 1},
                 {.name = "May",
                  .words = {"You", "may", "go"},
                  .index = 2,
                  .codes = "29",
                  .slot = "saa",
                  .word_class = 3,
                  .slots = 1},
                 {.name = "WHO",
                  .words = {"The", "WHO", "said"},
                  .index = 2,
                  .codes = "61",
                  .slot = "WHO",
                  .word_class = 2,
                  .slots = 1},
             },
             RunChoice);
    // The wrapper makes new key copies on each call, so it can be used for all engines below
    // without one run affecting the next.
    const auto later = RunSegment(Choose_Sense_Of_Later_Words);
    {
        EnglishAnalyserEngine t(kDictionary);
        // The last two letters of the saved key give way to "ave": "left" becomes "le" + "ave" =
        // "leave", which is a headword. The same step turns "kept" into "keave", which is none, so
        // the next case ends without a hit and with its key back at "kept".
        t.Place({"He", "has", "left", "it"}, 3, "2995");
        t.e.PreviousWordClass = 95;
        CheckSense({.name = "PerfectInAve", .slot = "l\xE4hte\xE4", .tense = 2}, t, later);
    }
    {
        // The key is built from the saved key as the rule has it: "kept" asks for "keave".
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"He", "has", "kept", "it"}, 3, "2995");
        t.e.PreviousWordClass = 95;
        CheckSense({.name = "KeptAsKeave", .found = 0, .key = "kept"}, t, later);
    }
    // The same sentence runs twice, with and without the genitive mark on the earlier slot. With
    // it "wolves" is traced to "wolf" and found as a plural; without it no hit may stand, so the
    // mark alone decides.
    for (const int mark : {1, 0}) {
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"the", "man's", "wolves", "ran"}, 3, "6101");
        t.e.GenitiveMarks.set(t.start - 1, mark);
        CheckSense({.name = mark ? "WolvesAfterGenitive" : "WolvesUnmarked",
                    .found = mark,
                    .slot = mark ? "susi" : nullptr,
                    .plural = mark ? 1 : kAny},
                   t, later);
        // The nominal preference holds for the look-up of "wolf" only.
        if (mark) { EXPECT_EQ(t.e.PreferNominalSense, 0); }
    }
}

// The -ing word is reduced to its headword before the Finnish form is built, and that includes
// undoing a doubled consonant: "running" is found as "run", "swimming" as "swim". The ending
// follows the vowels of the verb, "massa" after "laulaa" but "m\xE4ss\xE4" after "sy\xF6\x64\xE4".
// IngBeforeAndIsLeft marks the limit: with "and" after "singing" the rule makes no hit and
// consumes nothing.
TEST(EnglishWordSense, VerbFormsPluralsAndTheMassaForm) {
    RunTable(kDictionary,
             {
                 {.name = "IsSinging",
                  .words = {"He", "is", "singing", "now"},
                  .index = 2,
                  .codes = "29",
                  .slot = "on laulamassa",
                  .word_class = 8,
                  .slots = 1,
                  .consumed = 1},
                 {.name = "WasRunning",
                  .words = {"He", "was", "running", "home"},
                  .index = 2,
                  .codes = "29",
                  .slot = "oli juostamassa",
                  .word_class = 8,
                  .consumed = 1},
                 {.name = "AreEating",
                  .words = {"They", "are", "eating", "now"},
                  .index = 2,
                  .codes = "29",
                  .slot = "ovat sy\xF6\x64\xE4m\xE4ss\xE4",
                  .consumed = 1},
                 {.name = "BySwimming",
                  .words = {"He", "came", "by", "swimming"},
                  .index = 3,
                  .codes = "2903",
                  .slot = "uidamalla",
                  .word_class = 8,
                  .consumed = 1},
                 {.name = "IngBeforeAndIsLeft",
                  .words = {"He", "is", "singing", "and", "dancing"},
                  .index = 2,
                  .codes = "29",
                  .found = 0},
                 {.name = "PartiesAfterCapital",
                  .words = {"The", "Labour", "parties", "met"},
                  .index = 3,
                  .codes = "6102",
                  .slot = "juhla",
                  .word_class = 1,
                  .plural = 1},
             },
             RunSegment(Choose_Sense_Of_Verb_Forms));
    {
        // At the first word the previous target slot cannot be read: the last rule's test counts
        // as met and the verb is asked for.
        EnglishAnalyserEngine t({{"walk", {{"k\xE4vely", 1}, {"k\xE4vell\xE4", 3}}}});
        // The entry lists the noun "k\xE4vely" first, so class 3 in the result shows that the verb
        // was really asked for and not just the first sense taken.
        t.Place({"Walks", "now"}, 1);
        CheckSense({.name = "FirstWordLastRule", .slot = "k\xE4vell\xE4", .word_class = 3, .slots = 1}, t,
                   RunSegment(Choose_Sense_Of_Verb_Forms));
    }
    // Back to the whole choice: "according to" is taken as one unit, with "to" consumed and a
    // single slot for "mukaan". Were "to" left over, it would be translated again as a word of its
    // own.
    RunTable(kDictionary,
             {
                 {.name = "AccordingTo",
                  .words = {"He", "lives", "according", "to", "law"},
                  .index = 3,
                  .codes = "2903",
                  .slot = "mukaan",
                  .word_class = 81,
                  .slots = 1,
                  .consumed = 1},
             },
             RunChoice);
}

} // namespace
} // namespace ombrix::testing
