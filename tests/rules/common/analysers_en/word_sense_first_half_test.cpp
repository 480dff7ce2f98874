// The word-sense choice, first half of its rule list: codes, phrases and function words; verb
// readings, genitives and -ing forms; modals, hyphens and be/by constructions; clause-final
// words, irregular verbs and the block for lower-case words.
#include "word_sense_fixture.h"

#include "rules/en_fi/forms/forms_fixture.h"

namespace ombrix::testing {
namespace {

using namespace analysers_en;
using namespace analysers_en::word_sense;

// Runs the English word-sense choice on one word at a time and compares what it leaves in the
// engine: the target slot, its class and marks, and how far the source and target cursors moved.
// Rows of a table go through RunTable, which builds a new engine for each row, so rows share the
// dictionary and nothing else. Tests that need more state build the engine themselves and call
// Place before they touch slots or source words, because those are addressed relative to the
// sentence it lays out. A run of a single segment bypasses the rest of the rule list, so its
// result belongs to that segment.
const std::vector<FixtureHeadword> kDictionary = {
    {"arrive", {{"saapua", 3}}},     {"brother in law", {{"lanko", 1}}},
    {"cat", {{"kissa", 1}}},         {"cost", {{"maksaa", 3}}},
    {"dog", {{"koira", 1}}},         {"eat", {{"sy\xF6\x64\xE4", 3}}},
    {"etc", {{"jne", 9}}},           {"go", {{"menn\xE4", 3}}},
    {"has had enough", {{"olla saanut tarpeekseen", 3}}},
    {"known", {{"tunnettu", 5}}},    {"look after", {{"huolehtia", 3}}},
    {"sing", {{"laulaa", 3}}},       {"to be sleeping", {{"nukkua", 3}}},
    {"try", {{"yritt\xE4\xE4", 3}}}, {"walk", {{"k\xE4vely", 1}, {"k\xE4vell\xE4", 3}}},
    {"want", {{"haluta", 3}}},       {"well", {{"hyvin", 8}}},
};

TEST(EnglishWordSense, ClassCodesPhrasesAndFunctionWords) {
    // The codes string holds two digits for each word before the current one: the third word of
    // "the dog walks" comes with "6101", 61 for "the" and 01 for "dog". Fields a row leaves out
    // are not checked, except that found stays 1, so a hit must stand, and consumed stays 0, so
    // the source cursor must not move. In AuxiliaryPhraseOfThreeWords consumed is 2: the phrase
    // starts at "has" and the cursor must go 2 * 2 = 4 places on, to "enough".
    const std::vector<SenseCase> rows = {
        {.name = "AndBeforeAnyRule", .words = {"And", "then"}, .slot = "ja", .word_class = 8, .slots = 1},
        {.name = "OrBeforeAnyRule", .words = {"or", "else"}, .slot = "tai", .word_class = 8, .slots = 1},
        {.name = "PossessiveKept",
         .words = {"He", "saw", "his", "dog"},
         .index = 3,
         .codes = "2903",
         .slot = "his",
         .word_class = 98,
         .slots = 1},
        {.name = "PronounKept",
         .words = {"Then", "they", "go"},
         .index = 2,
         .codes = "08",
         .slot = "they",
         .word_class = 29,
         .slots = 1},
        // "of" is one of the case prepositions as the lists are loaded: kept as a preposition.
        {.name = "OfAsCasePreposition",
         .words = {"cup", "of", "tea"},
         .index = 2,
         .codes = "01",
         .slot = "of",
         .word_class = 90},
        {.name = "FirstWordPluralNoun",
         .words = {"Dogs", "bark"},
         .slot = "koira",
         .word_class = 1,
         .slots = 1,
         .plural = 1},
        {.name = "IngWithParticle",
         .words = {"I", "am", "looking", "after", "it"},
         .index = 3,
         .codes = "2995",
         .slot = "huolehtia",
         .slots = 1,
         .consumed = 1,
         .ing = 1},
        {.name = "AuxiliaryKeptWithoutPhrase",
         .words = {"He", "has", "it"},
         .index = 2,
         .codes = "29",
         .slot = "has",
         .word_class = 95,
         .slots = 1},
        {.name = "AuxiliaryPhraseOfThreeWords",
         .words = {"He", "has", "had", "enough", "now"},
         .index = 2,
         .codes = "29",
         .slot = "olla saanut tarpeekseen",
         .slots = 1,
         .consumed = 2},
        {.name = "PastInEd",
         .words = {"They", "wanted", "it"},
         .index = 2,
         .codes = "29",
         .slot = "haluta",
         .word_class = 3,
         .slots = 1,
         .tense = 1},
        {.name = "ThirdPersonAfterSingularNoun",
         .words = {"the", "dog", "walks"},
         .index = 3,
         .codes = "6101",
         .slot = "k\xE4vell\xE4",
         .word_class = 3,
         .slots = 1,
         .plural = 1},
        {.name = "VerbAfterNot",
         .words = {"I", "do", "not", "walks"},
         .index = 4,
         .codes = "299578",
         .slot = "k\xE4vell\xE4",
         .word_class = 3},
    };
    // The rows run through the whole choice, so they also pin the order of its rules: "walks" has
    // a noun and a verb sense here, and a rule that took the noun first would break the class 3
    // expected in VerbAfterNot.
    RunTable(kDictionary, rows, RunChoice);
}

// Counterpart of the OfAsCasePreposition row: the same words and codes, but with "of" absent from
// the preposition list the expected class is 91 instead of 90, and one new slot is opened for it.
TEST(EnglishWordSense, OfLinkKeptWhenNoCasePreposition) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"cup", "of", "tea"}, 2, "01");
    // Replaces the list the engine came with, so it has to follow construction and precede the
    // run. Each word in it has a blank on both sides.
    t.e.EnglishCasePrepositions = " in to ";
    CheckSense({.name = "OfLink", .slot = "of", .word_class = 91, .slots = 1}, t, RunChoice);
}

// The source word itself is rewritten: "John's" becomes "John" at the same source position, and
// the lost ending survives only as the mark on the slot after t.start. A case row has no field for
// genitive marks, so both effects are checked by hand.
TEST(EnglishWordSense, GenitiveComesOffTheSourceWord) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"I", "saw", "John's", "cat"}, 3, "2903");
    Choose_English_Word_Sense(t.e);
    EXPECT_EQ(t.e.SourceWords.get(t.e.SourceIndex), "John");
    EXPECT_EQ(t.e.GenitiveMarks.get(t.start + 1), 1);
}

// A token beyond the sentence's last is stale text of an earlier sentence: phrases never take it.
TEST(EnglishWordSense, RegressionPhrasesStopAtTheSentenceEnd) {
    // The field stale is the word planted right after the sentence's end, and never is the
    // translation that would appear if a phrase reached over that end.
    struct Row {
        const char* name;
        std::vector<std::string> words;
        int index;
        std::string codes;
        const char* stale;
        const char* never;
    };
    const Row rows[] = {
        {"IngWithParticle", {"I", "am", "looking"}, 3, "2995", "after", "huolehtia"},
        {"PluralFirstWord", {"Two", "brothers"}, 2, "05", "in", "lanko"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishAnalyserEngine t(kDictionary);
        t.Place(r.words, r.index, r.codes);
        // The sentence ends in a blank, and the slots after it hold an earlier sentence.
        t.e.SourceWords.set(t.e.SourceLast, " ");
        // Words sit two places apart with a separator between them, so the planted text has to
        // alternate in the same way to be readable as a phrase. "brothers" would then continue as
        // "in", "law" and match "brother in law"; "looking" needs just the "after" to match "look
        // after".
        t.e.SourceWords.set(t.e.SourceLast + 1, r.stale);
        t.e.SourceWords.set(t.e.SourceLast + 2, " ");
        t.e.SourceWords.set(t.e.SourceLast + 3, "law");
        const int source = t.e.SourceIndex;
        Choose_English_Word_Sense(t.e);
        // What the slot does hold is left open; the row only rules out the phrase's translation.
        // The unchanged source cursor is the second sign, since a phrase that was taken would have
        // moved it by two for each extra word.
        EXPECT_NE(t.e.TargetWords.get(t.e.TargetIndex), r.never);
        EXPECT_EQ(t.e.SourceIndex, source);
    }
}

// These rows separate the word that is looked up from the words that are swallowed. WhenSinging
// stands on "when", takes "singing" with it (consumed = 1) and puts one Finnish word, "laulaessa",
// in one slot. DoesNotAsEi folds "does not" into "ei" and leaves "know" unconsumed. In
// PerfectParticiple the key must end as "eat", the base form under which the hit was made, and not
// as "eaten".
TEST(EnglishWordSense, VerbReadingsGenitivesAndIngForms) {
    const std::vector<SenseCase> rows = {
        // "eaten" is no headword: the verb sense is asked for after "has", then the participle
        // is found through the irregular verbs.
        {.name = "PerfectParticiple",
         .words = {"He", "has", "eaten", "food"},
         .index = 3,
         .codes = "2995",
         .slot = "sy\xF6\x64\xE4",
         .word_class = 3,
         .slots = 1,
         .tense = 2,
         .key = "eat"},
        {.name = "PerfectOfAPluralForm",
         .words = {"He", "has", "walks"},
         .index = 3,
         .codes = "2995",
         .slot = "k\xE4vell\xE4",
         .word_class = 3,
         .tense = 2},
        // After a first word kept as "to", the tag two words back lies before the first one: the
        // test counts as met and the verb is taken (later rules would take the noun).
        {.name = "VerbAfterFirstWordTo",
         .words = {"to", "walks"},
         .index = 2,
         .codes = "90",
         .slot = "k\xE4vell\xE4",
         .word_class = 3},
        {.name = "DoesNotAsEi",
         .words = {"He", "does", "not", "know"},
         .index = 2,
         .codes = "29",
         .slot = "ei",
         .word_class = 78,
         .slots = 1,
         .consumed = 1},
        {.name = "WillBeWalking",
         .words = {"It", "will", "be", "walking", "home"},
         .index = 2,
         .codes = "29",
         .slot = "k\xE4vell\xE4",
         .word_class = 3,
         .consumed = 2,
         .ing = 1},
        {.name = "WhenSinging",
         .words = {"He", "smiled", "when", "singing", "loud"},
         .index = 3,
         .codes = "2903",
         .slot = "laulaessa",
         .word_class = 8,
         .slots = 1,
         .consumed = 1},
        {.name = "IedPast",
         .words = {"He", "tried", "it"},
         .index = 2,
         .codes = "29",
         .slot = "yritt\xE4\xE4",
         .tense = 1},
        {.name = "PluralNounThroughSingular",
         .words = {"We", "saw", "cats", "there"},
         .index = 3,
         .codes = "2903",
         .slot = "kissa",
         .word_class = 1,
         .slots = 1,
         .plural = 1},
    };
    RunTable(kDictionary, rows, RunChoice);
}

// The dictionary has "going" itself and no "go", so "menossa" can come only from a look-up of the
// whole -ing form. Both "be" and "going" are consumed, and they share one slot with "will".
TEST(EnglishWordSense, WillBeGoingDecidedByTheVerbLookUp) {
    EnglishAnalyserEngine t({{"going", {{"menossa", 3}}}});
    t.Place({"It", "will", "be", "going", "home"}, 2, "29");
    CheckSense({.name = "WillBeGoing", .slot = "menossa", .word_class = 3, .slots = 1, .consumed = 2}, t,
               RunChoice);
}

// No headword fits "raining", so the construction cannot be completed. The cursor still moves by
// 2, which is one word, and stands on "be". Whether a hit stands is not checked, which is why
// CheckSense, with its default of found = 1, is not used.
TEST(EnglishWordSense, WillBeWithoutVerbGoesOnWithBe) {
    EnglishAnalyserEngine t({{"cat", {{"kissa", 1}}}});
    t.Place({"It", "will", "be", "raining", "soon"}, 2, "29");
    const int source = t.e.SourceIndex;
    Choose_English_Word_Sense(t.e);
    EXPECT_EQ(t.e.SourceIndex, source + 2);
}

// The only sense of "singing" here is the noun "laulaminen", so the expected "laulamassa" has to
// be built from it by exchanging the ending "minen" for "massa". The code before the word is 08,
// not the 95 other rows give to auxiliaries; "olen" is written into the earlier target slot by
// hand.
TEST(EnglishWordSense, VerbalNounAfterOlenInMassa) {
    EnglishAnalyserEngine t({{"singing", {{"laulaminen", 1}}}});
    t.Place({"I", "am", "singing", "now"}, 3, "2908");
    t.e.TargetWords.set(t.start - 1, "olen");
    CheckSense({.name = "Olen", .slot = "laulamassa", .word_class = 8, .slots = 1}, t, RunChoice);
}

TEST(EnglishWordSense, ModalsHyphensAndBeByConstructions) {
    {
        // The look-up has left "to" in a slot of its own; the participle takes that slot.
        EnglishAnalyserEngine t(kDictionary);
        // The assignment goes through the base class, so it replaces the grammar tables alone and
        // leaves the engine's other state, the dictionary included, as it was.
        static_cast<GrammarTables&>(t.e) = Generated_Tables(); // the verb's principal parts
        t.Place({"I", "want", "to", "be", "singing"}, 3, "2903");
        NewSlot(t.e, "to");
        // No slot text is given in the row; the text is compared below at t.start + 1, the place
        // where NewSlot put "to". With slots at 1 as well, the participle must have overwritten
        // "to" and not opened a second slot.
        const SenseCase c{.name = "ToBeSinging", .word_class = 9, .slots = 1, .consumed = 2};
        CheckSense(c, t, RunSegment(Choose_Sense_After_Modals));
        EXPECT_EQ(t.e.TargetWords.get(t.start + 1), "laulavan");
    }
    {
        // As with "olen", the noun in -minen is the source of the form: "laulaminen" gives
        // "laulamalla". The current word is "by", and "singing" is consumed into its slot.
        EnglishAnalyserEngine t({{"singing", {{"laulaminen", 1}}}});
        t.Place({"He", "lives", "by", "singing"}, 3, "2903");
        const SenseCase c{
            .name = "BySinging", .slot = "laulamalla", .word_class = 8, .slots = 1, .consumed = 1};
        CheckSense(c, t, RunSegment(Choose_Sense_After_Modals));
    }
    {
        EnglishAnalyserEngine t(kDictionary);
        // "flying" has no entry, so the attempt must leave no trace: nothing is consumed, no slot
        // is added, and the key reads "to" again for whatever rule comes next.
        t.Place({"I", "want", "to", "be", "flying"}, 3, "2903");
        const SenseCase c{.name = "ToBeWithoutVerb", .slot = "to", .word_class = 90, .slots = 0, .key = "to"};
        CheckSense(c, t, RunSegment(Choose_Sense_After_Modals));
    }
    {
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"He", "has", "not"}, 2, "29");
        // The segment runs alone, so the state that an earlier rule leaves, "has" kept in its slot
        // with class 95, has to be written first. The segment then replaces it with "ei ole" and
        // consumes "not".
        WriteWord(t.e, "has", 95);
        const SenseCase c{.name = "HasNot", .slot = "ei ole", .consumed = 1};
        CheckSense(c, t, RunSegment(Choose_Sense_After_Modals));
    }
    {
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"Books", "etc.", "here"}, 2, "01");
        // "etc" is a headword, yet no hit may stand after the call. What the choice leaves is the
        // word without its period, in the key and in the source sentence alike.
        const SenseCase c{.name = "FinalPeriod", .found = 0, .key = "etc"};
        CheckSense(c, t, RunChoice);
        EXPECT_EQ(t.e.SourceWords.get(t.e.SourceIndex), "etc");
    }
    {
        EnglishAnalyserEngine t(kDictionary);
        // The compound is one source token, so nothing is consumed. Its halves are translated
        // separately, "well" as "hyvin" and "known" as "tunnettu", and joined by the hyphen in a
        // single slot.
        t.Place({"a", "well-known", "man"}, 2, "61");
        const SenseCase c{.name = "HyphenParts", .slot = "hyvin-tunnettu", .slots = 1};
        CheckSense(c, t, RunSegment(Choose_Sense_After_Modals));
    }
    {
        // The choice starts on the pronoun and takes "is" and "sleeping" with it, so the three
        // words end in one slot. The only entry with "nukkua" is "to be sleeping", which means the
        // key has to be built in that form.
        const SenseCase c{.name = "PronounIsIng",
                          .words = {"He", "is", "sleeping", "now"},
                          .slot = "nukkuasa",
                          .slots = 1,
                          .consumed = 2};
        RunTable(kDictionary, {c}, RunChoice);
    }
}

// The two rows with the same name in capital and small initial belong together: with the capital
// the word is copied as class 2, without it no hit stands, so the match must stay case-sensitive.
// IrregularPast shows the way through the base form: "went" is no headword, the key ends as "go"
// and tense 1 keeps the past.
TEST(EnglishWordSense, ClauseFinalWordsIrregularVerbsAndLowerCaseWords) {
    RunTable(kDictionary,
             {
                 {.name = "ClauseFinalCopied",
                  .words = {"He", "left"},
                  .index = 2,
                  .codes = "29",
                  .slot = "left",
                  .word_class = 2,
                  .slots = 1},
                 {.name = "WhenArriving",
                  .words = {"He", "smiled", "when", "arriving", "home"},
                  .index = 4,
                  .codes = "290308",
                  .slot = "saapua",
                  .word_class = 44},
                 {.name = "KeptName",
                  .words = {"I", "met", "Kivi", "today"},
                  .index = 3,
                  .codes = "2903",
                  .slot = "Kivi",
                  .word_class = 2,
                  .slots = 1},
                 {.name = "SecondKeptName",
                  .words = {"I", "saw", "Nokia", "today"},
                  .index = 3,
                  .codes = "2903",
                  .slot = "Nokia",
                  .word_class = 2,
                  .slots = 1},
                 {.name = "NameOnlyWithItsCapital",
                  .words = {"I", "saw", "nokia", "today"},
                  .index = 3,
                  .codes = "2903",
                  .found = 0},
                 {.name = "IrregularPast",
                  .words = {"They", "went", "home"},
                  .index = 2,
                  .codes = "29",
                  .slot = "menn\xE4",
                  .tense = 1,
                  .key = "go"},
             },
             RunChoice);
    // These rows call the segment directly, so no earlier rule can claim "has" or "costs" first.
    // "has to" and "has got to" give the same slot and class and differ in the words swallowed,
    // one against two; "go" is left unconsumed in both.
    RunTable(kDictionary,
             {
                 {.name = "HasToAsOnPakko",
                  .words = {"He", "has", "to", "go"},
                  .index = 2,
                  .codes = "29",
                  .slot = "on pakko",
                  .word_class = 8,
                  .slots = 1,
                  .consumed = 1},
                 {.name = "HasGotTo",
                  .words = {"He", "has", "got", "to", "go"},
                  .index = 2,
                  .codes = "29",
                  .slot = "on pakko",
                  .word_class = 8,
                  .slots = 1,
                  .consumed = 2},
                 {.name = "VerbBeforeNumber",
                  .words = {"The", "price", "costs", "5"},
                  .index = 3,
                  .codes = "6101",
                  .slot = "maksaa",
                  .word_class = 3,
                  .slots = 1},
             },
             RunSegment(Choose_Sense_Of_Clause_Final_Words));
}

// A sentence of one word: the affix analysis's guess gives way to the preferred class, and the
// verb "saada" is read as "hakea" there.
TEST(EnglishWordSense, OneWordSentenceTakesThePreferredClass) {
    // The entry's text is "saada", so "hakea" in the slot proves that the replacement took place
    // after the look-up. No codes are passed to Place, because no word comes before this one.
    EnglishAnalyserEngine t({{"get", {{"saada", 3}}}});
    t.Place({"Gets"}, 1);
    t.e.PreferVerbSense = 1;
    CheckSense({.name = "Gets", .slot = "hakea", .word_class = 3, .slots = 1}, t, RunChoice);
}

// "95" is searched for as a code: the "9" ending one code and the "5" opening the next is none.
TEST(EnglishWordSense, RegressionAuxiliaryCodeOnlyAtCodeBoundaries) {
    struct Row {
        const char* codes;
        int found;
    };
    // Codes are two digits wide, so a real one starts at an odd position counted from 1. "099509"
    // splits into 09, 95, 09 and has "95" at position 3. "095909" splits into 09, 59, 09; its "95"
    // starts at position 2, across two codes, and must not count.
    for (const Row& r : {Row{"099509", 1}, Row{"095909", 0}}) {
        SCOPED_TRACE(r.codes);
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"I", "am", "now", "walking", "home"}, 4, r.codes);
        // Both copies of the key are taken after Place, just as RunSegment does it.
        SenseCall s{t.e.LookupKey, t.e.LookupKey};
        Choose_Sense_Of_Clause_Final_Words(t.e, s);
        EXPECT_EQ(t.e.WordFound > 0, r.found == 1);
    }
}

} // namespace
} // namespace ombrix::testing
