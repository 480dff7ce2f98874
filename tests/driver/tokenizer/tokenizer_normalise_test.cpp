// The sentence clean-up: what the stored sentence keeps, what the working copy becomes, and the
// caret placed in the source box.
#include "driver/tokenizer/tokenizer_fixture.h"
#include "driver/tokenizer/tokenizer_rules.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::PrepareSentence;
using testing::TestEngine;

struct Row {
    const char* sentence;
    const char* working; // the working copy handed to the split
    const char* stored;  // the sentence as the output writer will search for it
};

TEST(TokenizerNormalise, RewritesTheWorkingCopyAndKeepsTheStoredSentenceClean) {
    const Row rows[] = {
        {"  x :  ", "x.", "x"},
        // A lone ":" is not empty once trimmed (the blank of " :" went with the trimming).
        {":", ":", ":"},
        {"- Hei", "Hei.", "Hei"},
        {"'hei", "hei.", "hei"},
        {"- 'hei", "hei.", "hei"},
        {"'- hei", "- hei.", "- hei"},
        // A digit after a lower-case letter is split off there; the digits of another number
        // stay together, and a letter between digits is part of the number.
        {"abc1 21", "abc 1 21.", "abc1 21"},
        {"abc1 101", "abc 1 101.", "abc1 101"},
        {"on 1e5", "on 1e5.", "on 1e5"},
        {"A4 on", "A4 on.", "A4 on"},
        // An address keeps its digits on its letters; a word beside it still gives them up.
        {"matti4@m4.fi abc1", "matti4@m4.fi abc 1.", "matti4@m4.fi abc1"},
        {"www.abc1.fi", "www.abc1.fi.", "www.abc1.fi"},
        // An opening bracket between two letters opens a word; one before a number stays.
        {"sanoa(tko", "sanoa (tko.", "sanoa(tko"},
        {"tiedosto(t) on", "tiedosto (t) on.", "tiedosto(t) on"},
        {"shred(1) on", "shred(1) on.", "shred(1) on"},
        {"x((y", "x((y.", "x((y"},
        {"kello 8", "kello 8.", "kello 8"},
        {"\xE4\x35", "\xE4 5.", "\xE4\x35"}, // a-umlaut and the digit 5
        {"a+b", "a + b.", "a+b"},
        {"+a+b", "+a+b.", "+a+b"},
        // A quote after a blank gains a comma; one at the start does not.
        {"h\xE4n sanoi \"hei\"", "h\xE4n sanoi, \"hei\".", "h\xE4n sanoi \"hei\""},
        {"\"hei\" sanoi", "\"hei\" sanoi.", "\"hei\" sanoi"},
        {"I'm here", "i am here.", "I'm here"},
        {"i'm here", "i am here.", "i'm here"},
        {"I can't", "I can not.", "I can't"},
        {"doesn't", "does not.", "doesn't"},
        {"won't", "wo not.", "won't"},
        {"he did have it", "he had it.", "he did have it"},
        // Double blanks are reduced in one pass only.
        {"a   b", "a  b.", "a   b"},
        // Blanks that an earlier rewrite or the digit split wrote are found by the later rows.
        {"a**b", "a b.", "a**b"},
        {"ab1  c", "ab 1 c.", "ab1  c"},
        // Each row runs once, in list order: the blank left after "(" is not taken up again.
        {"x (  y", "x ( y.", "x (  y"},
        {"H\xE4n asettaa h\xE4net syytteeseen", "H\xE4n asettaa syytteeseen h\xE4net .",
         "H\xE4n asettaa h\xE4net syytteeseen"},
        {"ok,", "ok,.", "ok,"},
        {"(ok)", "(ok).", "(ok)"},
        {"ok!", "ok!", "ok!"},
        // Brackets become parentheses after the blanks inside parentheses were trimmed.
        {"[ x ]", "( x ).", "[ x ]"},
        {"( x )", "(x).", "( x )"},
        {"vihr. puolue", "vihr puolue.", "vihr. puolue"},
        {"Pi\x9Ana t\x92", "Pisna t'.", "Pi\x9Ana t\x92"},
        {"a*b", "a b.", "a*b"},
        {"ei koskaan ole ollut", "ei ole ollut koskaan.", "ei koskaan ole ollut"},
        {"it has had", "it has had.", "it has had"},
        {"it has had it", "it had it.", "it has had it"},
        {"a\nb", "ab.", "a\nb"},
        {"mit\xE4 ?", "mit\xE4?", "mit\xE4 ?"},
    };
    for (const auto& row : rows) {
        TestEngine t;
        PrepareSentence(t.e, row.sentence);
        std::string working;
        ASSERT_TRUE(Normalise_Sentence(t.e, working)) << row.sentence;
        EXPECT_EQ(working, row.working) << row.sentence;
        EXPECT_EQ(t.e.SourceSentences[0], row.stored) << row.sentence;
    }
}

TEST(TokenizerNormalise, SentenceWithoutTextGivesNoTokensButIsStillReset) {
    const char* rows[] = {"   ", ""};
    for (const char* sentence : rows) {
        TestEngine t;
        PrepareSentence(t.e, sentence);
        t.e.SourceLast = 7;
        t.e.TranslatedSentence = "old";
        t.e.ClassCodes = "0103";
        t.e.WordTags = "g1";
        Tokenize_Sentence(t.e);
        EXPECT_EQ(t.e.SourceLast, 0) << "[" << sentence << "]";
        EXPECT_EQ(t.e.TranslatedSentence, "");
        EXPECT_EQ(t.e.ClassCodes, "");
        EXPECT_EQ(t.e.WordTags, std::string(2000, ' '));
    }
}

TEST(TokenizerNormalise, LineFeedsOnlyGiveNoPieces) {
    TestEngine t;
    PrepareSentence(t.e, "\n");
    Tokenize_Sentence(t.e);
    EXPECT_EQ(t.e.SourceLast, 0);
    EXPECT_EQ(t.e.SourceWords.get(1), "");
}

TEST(TokenizerNormalise, SentenceIndexOutsideTheSplitGivesNoTokens) {
    TestEngine t;
    PrepareSentence(t.e, "hei vaan");
    t.e.CurrentSentence = 5;
    t.e.SourceLast = 3;
    Tokenize_Sentence(t.e);
    EXPECT_EQ(t.e.SourceLast, 0);
    EXPECT_EQ(t.e.SourceSentences[0], "hei vaan");
}

struct CaretRow {
    const char* marked_text; // the working text of the run
    const char* sentence;
    int last_highlight;
    bool box_visible;
    int sel_start; // expected caret position
    bool focused;  // the box took the focus
    int last_highlight_after;
};

TEST(TokenizerNormalise, CaretMovesForwardToTheSentenceInTheSourceBox) {
    const CaretRow rows[] = {
        {"Eka lause.@@Toka lause.@@", "Toka lause.", 1, true, 13, true, 13},
        // The first sentence stands at position 1, which is not past the start position.
        {"Eka lause.@@Toka lause.@@", "Eka lause.", 1, true, -1, false, 1},
        // A sentence at or before the last one shown is not shown again.
        {"Eka lause.@@Toka lause.@@", "Toka lause.", 13, true, -1, false, 13},
        {"Eka lause.@@Toka lause.@@", "Puuttuu.", 1, true, -1, false, 1},
        // A hidden window cannot take the focus; the caret is placed all the same.
        {"Eka lause.@@Toka lause.@@", "Toka lause.", 1, false, 13, false, 13},
    };
    for (const auto& row : rows) {
        TestEngine t;
        PrepareSentence(t.e, row.sentence);
        t.e.TextParts[1] = row.marked_text;
        t.e.LastHighlightPos = row.last_highlight;
        t.e.SourceBoxIndex = 1;
        auto& box = t.forms.Form1.Text1[1];
        box.Visible = row.box_visible;
        box.SelStart = -1;
        box.SelLength = 4;
        Tokenize_Sentence(t.e);
        EXPECT_EQ(box.SelStart, row.sel_start) << row.sentence;
        if (row.sel_start >= 0) { EXPECT_EQ(box.SelLength, 0) << row.sentence; }
        EXPECT_EQ(box.HasFocus(), row.focused) << row.sentence;
        EXPECT_FALSE(t.forms.Form1.Text1[0].HasFocus());
        EXPECT_EQ(t.e.LastHighlightPos, row.last_highlight_after) << row.sentence;
        EXPECT_GT(t.e.SourceLast, 0) << "tokenizing goes on: " << row.sentence;
    }
}

} // namespace
} // namespace ombrix
