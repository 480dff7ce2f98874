// The entry of the chain: the state line, "had" as an auxiliary, "he" left in English, the codes
// realigned to the current slot, and what the driver does with a word that a rule dropped.
#include "chain_fixture.h"
#include "driver/driver.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "rules/en_fi/chain/state.h"
#include "support/look_up_fixture.h"
#include "ui/form2.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The word `rendering` on slot `target_index` for the English word on slot `source_index`.
void Put_Word(Engine& e, const std::string& rendering, const std::string& english, int target_index,
              int source_index) {
    e.SourceWords.set(source_index, english);
    e.SourceWords.set(source_index + 1, ".");
    e.SourceLast = source_index + 1;
    e.SourceIndex = source_index;
    e.CurrentSourceWord = english;
    e.TargetWords.set(target_index, rendering);
    e.TargetIndex = target_index;
}

TEST(ChainEntry, StateLineHoldsTheWordsStateFieldByField) {
    struct Row {
        const char* what;
        const char* rendering;
        std::string codes;
        std::string tags; // from slot 1
        int word_class, plural, tense, ing;
        const char* line;
    };
    const Row rows[] = {
        {"noun", "talo", "0109", "", 1, 0, 0, 0, "talo/0109// 1/ 0/ 0/ 0/ 5 5"},
        {"a tag keeps its place", "talo", "0109", "  pp", 1, 0, 0, 0, "talo/0109/  pp/ 1/ 0/ 0/ 0/ 5 5"},
        {"numbers as written", "juoksi", "0109", "", 3, 1, 1, 1, "juoksi/0109// 3/ 1/ 1/ 1/ 5 5"},
        {"the rendering trimmed", " talo ", "0109", "", 1, 0, 0, 0, "talo/0109// 1/ 0/ 0/ 0/ 5 5"},
        {"codes before realignment", "talo", "010901", "", 1, 0, 0, 0, "talo/010901// 1/ 0/ 0/ 0/ 5 5"},
        {"negative numbers with their sign", "talo", "01", "", -1, -12, -305, 0, "talo/01//-1/-12/-305/ 0/ 5 5"},
        {"numbers of several digits", "talo", "01", "", 95, 10, 2147483647, -2147483647 - 1,
         "talo/01// 95/ 10/ 2147483647/-2147483648/ 5 5"},
        {"an empty rendering", "", "", "", 0, 0, 0, 0, "/// 0/ 0/ 0/ 0/ 5 5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, r.rendering, "house", 5, 5);
        e.ClassCodes = r.codes;
        MidSet(e.WordTags, 1, Len(r.tags), r.tags);
        e.WordClass = r.word_class;
        e.PluralFlag = r.plural;
        e.Tense = r.tense;
        e.IngFlag = r.ing;
        Apply_EnFi_Rules_1(e);
        ASSERT_EQ(e.WordStateLines.size(), 1u);
        EXPECT_EQ(e.WordStateLines[0], r.line);
        EXPECT_EQ(e.ui.Form1.Combo1.ListCount(), 0);
    }
}

// The indices are written as Str writes them, one after the other; a current slot outside the
// target slots makes no line.
TEST(ChainEntry, StateLineWritesBothIndicesAndNeedsACurrentSlot) {
    struct Row {
        int source_index, target_index;
        const char* line; // nullptr: no line
    };
    const Row rows[] = {
        {1, 1, "talo/// 1/ 0/ 0/ 0/ 1 1"},
        {1999, 2000, "talo/// 1/ 0/ 0/ 0/ 1999 2000"},
        {7, 2001, nullptr},
        {7, -1, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.target_index);
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, "talo", "house", r.target_index, r.source_index);
        e.ClassCodes.clear();
        e.WordClass = 1;
        Apply_EnFi_Rules_1(e);
        if (r.line == nullptr) {
            EXPECT_EQ(e.WordStateLines.size(), 0u);
        } else {
            ASSERT_EQ(e.WordStateLines.size(), 1u);
            EXPECT_EQ(e.WordStateLines[0], r.line);
        }
    }
}

// A state line costs the same however long the sentence is: codes or tags longer than the line
// shows keep their first 64 characters and "..." for the rest; up to that length they stand whole.
TEST(ChainEntry, StateLineShowsTheFirstCharactersOfLongCodesAndTags) {
    std::string codes_64, codes_66, codes_2000;
    for (int n = 0; n < 1000; ++n)
        codes_2000 += n % 2 ? "09" : "01";
    codes_64 = codes_2000.substr(0, 64);
    codes_66 = codes_2000.substr(0, 66);
    const std::string tags_long = "  pp" + std::string(100, ' ') + "Nu";
    struct Row {
        const char* what;
        std::string codes;
        std::string tags; // from slot 1
        std::string shown_codes, shown_tags;
    };
    const Row rows[] = {
        {"codes of the most that is shown", codes_64, "", codes_64, ""},
        {"codes one code longer", codes_66, "", codes_64 + "...", ""},
        {"codes of a long sentence", codes_2000, "", codes_64 + "...", ""},
        {"tags beyond the shown length", "0109", tags_long, "0109", tags_long.substr(0, 64) + "..."},
        {"both long", codes_2000, tags_long, codes_64 + "...", tags_long.substr(0, 64) + "..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, "talo", "house", 5, 5);
        e.ClassCodes = r.codes;
        MidSet(e.WordTags, 1, Len(r.tags), r.tags);
        e.WordClass = 1;
        Apply_EnFi_Rules_1(e);
        ASSERT_EQ(e.WordStateLines.size(), 1u);
        EXPECT_EQ(e.WordStateLines[0], "talo/" + r.shown_codes + "/" + r.shown_tags + "/ 1/ 0/ 0/ 0/ 5 5");
    }
}

// The tags of the state line lose their trailing blanks as RTrim takes them, whatever the length
// of the text and wherever its last character stands against the eight-character steps.
TEST(ChainEntry, TrailingBlanksGoAsRTrimTakesThem) {
    const std::string cases[] = {
        "", " ", "        ", std::string(2000, ' '), "a", "a ", " a", "  pp", "  pp" + std::string(1996, ' '),
        "abcdefgh", "abcdefgh ", "abcdefg" + std::string(9, ' '), "x" + std::string(15, ' '),
        std::string(8, ' ') + "x" + std::string(7, ' '), "x" + std::string(256, ' '), std::string(256, ' '),
        std::string(300, 'y') + std::string(512, ' '), "z" + std::string(255, ' ') + "z" + std::string(257, ' '), "a\tb\t ", "a\xA0 ", "tags  inside  ",
        std::string(63, ' ') + "pp" + std::string(1935, ' '), std::string(70, ' ') + "pp" + std::string(1928, ' '),
        std::string(300, ' ') + "Nu" + std::string(1698, ' '), std::string(1500, ' ') + "pr" + std::string(498, ' '),
        "pp" + std::string(62, ' '), "pp" + std::string(63, ' '), "pp" + std::string(5000, ' '),
        std::string(4100, ' ') + "x" + std::string(4200, ' '),
    };
    for (const std::string& s : cases) {
        SCOPED_TRACE("[" + s.substr(0, 20) + "] of " + std::to_string(s.size()));
        EXPECT_EQ(std::string(enfi_chain::Without_Trailing_Blanks(s)), RTrim(s));
    }
}

// The test of the last codes answers as EndsWith on `ClassCodes`: empty codes, codes longer than
// all there are, a difference at either end.
TEST(ChainEntry, EndingCodesAnswerAsEndsWith) {
    ChainEngine t;
    const char* all_codes[] = {"", "0", "01", "0190", "019005", "9001"};
    const char* tested[] = {"", "1", "01", "90", "0190", "9001", "019005", "1019005", "05", "x1"};
    for (const char* codes : all_codes)
        for (const char* c : tested) {
            SCOPED_TRACE(std::string(codes) + " / " + c);
            t.e.ClassCodes = codes;
            EXPECT_EQ(enfi_chain::CodesEndIn(t.e, c), EndsWith(codes, c));
            EXPECT_EQ(std::string(enfi_chain::LastCode(t.e)), word_stage::LastCode(t.e));
        }
}

// A state line is a trace for the reader, no word to pair: it is kept apart from the unknown-word
// list, so the word-pair editor never offers it, and it never counts as a listed unknown word.
TEST(ChainEntry, StateLineIsNeverOfferedAsAWordPair) {
    ChainEngine t;
    Engine& e = t.e;
    Offer_Unknown_Word(e, "xyzzy");
    Put_Word(e, "talo", "house", 3, 3);
    e.ClassCodes = "01";
    e.WordClass = 1;
    Apply_EnFi_Rules_1(e);
    EXPECT_EQ(e.ui.Form1.Combo1.Items, std::vector<std::string>{"xyzzy"});
    ASSERT_EQ(e.WordStateLines.size(), 1u);
    EXPECT_EQ(e.WordStateLines[0], "talo/01// 1/ 0/ 0/ 0/ 3 3");
    EXPECT_EQ(e.UnknownWordKeys, "*xyzzy*");

    form2::Form_Activate(e);
    EXPECT_EQ(e.ui.Form2.Combo2.Items, std::vector<std::string>{"xyzzy"});
    EXPECT_EQ(e.ui.Form2.Combo2.Text, "xyzzy");
}

TEST(ChainEntry, HadAsAnAuxiliaryTakesItsCodeAndNothingMore) {
    for (int word_class : {95, 3}) {
        SCOPED_TRACE(word_class);
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, "had", "had", 3, 3);
        e.ClassCodes = "29";
        e.WordClass = word_class;
        Apply_EnFi_Rules_1(e);
        if (word_class == 95) {
            EXPECT_EQ(e.ClassCodes, "2995");
            EXPECT_EQ(e.WordStateLines.size(), 0u);
        } else {
            EXPECT_EQ(e.WordStateLines.size(), 1u);
        }
    }
}

TEST(ChainEntry, HeLeftInEnglishIsHan) {
    struct Row {
        const char* rendering;
        const char* english;
        const char* after;
    };
    const Row rows[] = {
        {" he ", "he", "h\xE4n"}, {"He", "He", "h\xE4n"}, {"he", "He", "he"},
        {"He", "he", "He"},       {"HE", "HE", "HE"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rendering + std::string("|") + r.english);
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, r.rendering, r.english, 3, 3);
        e.ClassCodes = "08";
        e.WordClass = 29;
        Apply_EnFi_Rules_1(e);
        EXPECT_EQ(e.TargetWords.get(3), r.after);
    }
}

// A word group that only the code rule for word groups takes up shows the codes as the entry left
// them (the second segment cuts an odd length to whole codes), then its own code "08".
TEST(ChainEntry, CodesAreRealignedToTheCurrentSlot) {
    struct Row {
        std::string codes;
        int target_index;
        std::string after;
    };
    const Row rows[] = {
        {"010901", 5, "0109"}, {"01", 7, "010000"}, {"0109", 6, "0109"}, {"", 1, ""}, {"0109", 0, "0109"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.codes + " at " + std::to_string(r.target_index));
        ChainEngine t;
        Engine& e = t.e;
        Put_Word(e, "xx", "xx", r.target_index, 7);
        e.ClassCodes = r.codes;
        e.WordClass = 9;
        const int length_before = Len(r.codes);
        Apply_EnFi_Rules_1(e);
        const std::string after = r.after + "08";
        EXPECT_EQ(e.ClassCodes, after);
        // The driver adds no code for a word whose codes the chain changed.
        Record_EnFi_Class_Code(e, e.TargetIndex, length_before);
        EXPECT_EQ(e.ClassCodes, after);
    }
}

// "by" as the first word leaves nothing: the driver's next separator goes to slot 0, which the
// join never reads, and the next word to slot 1. No slot below 0 is written.
TEST(ChainEntry, ByAsTheFirstWordLeavesNothing) {
    LookUpEngine t({}, {{"train", {{"juna", 1}}}}, "Ombrix_ES");
    t.e.SourceText = "by train.";
    Translate_Text(t.e);
    EXPECT_EQ(t.e.TargetWords.get(0), " ");
    EXPECT_EQ(t.e.TargetWords.get(1), "juna");
    EXPECT_EQ(t.e.TranslatedSentences.get(0), "Juna.");
}

// The do-question's step back is a position in its sentence: every run and every sentence start
// without one.
TEST(ChainEntry, QuestionRewindStartsEmptyAtEachRunAndSentence) {
    TestEngine t;
    EnFiChain(t.e).QuestionRewindIndex = 7;
    Reset_Run_State(t.e);
    EXPECT_EQ(EnFiChain(t.e).QuestionRewindIndex, 0);
    EnFiChain(t.e).QuestionRewindIndex = 7;
    Reset_Sentence_State(t.e);
    EXPECT_EQ(EnFiChain(t.e).QuestionRewindIndex, 0);
}

} // namespace
} // namespace ombrix::testing
