// The per-word loop on hand-made token arrays: clean-up, articles, pass-through, early returns.
#include "driver/driver.h"
#include "driver_fixture.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using Tokens = std::vector<std::string>;

struct LoopCase {
    const char* name;
    const char* mode;
    Tokens tokens;
    Tokens target;
    std::string class_codes;
};

class LoopTable : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopTable, TranslatesTheSentenceIntoTargetSlots) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    LoadSentence(t.e, c.tokens);
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    EXPECT_EQ(TargetSlots(t.e), c.target);
    EXPECT_EQ(t.e.ClassCodes, c.class_codes);
}

// Words unknown to an empty dictionary are copied: short ones lower-cased, long ones unchanged.
// For an English source "x" is the Roman ten (class 9), and a capitalised word after a word
// copied as typed is kept with it as a name (class 2).
// The English-to-Finnish rules count a name as a noun (01); a word after a token that took no code
// finds its code padded with "0" to its slot. A noun after a noun is joined into the first one's
// slot with the separator between them (a noun phrase), so a mark moved off the first word stands
// inside that slot.
INSTANTIATE_TEST_SUITE_P(
    Driver, LoopTable,
    ::testing::Values(
        LoopCase{"ellipsis_moves_to_the_separator",
                 "Ombrix_ES",
                 {"talo\x85", " ", "iso", "."},
                 {"talo\x85 iso", "."},
                 "01"},
        LoopCase{"empty_word_slot_is_skipped", "Ombrix_ES", {"", " ", "talo", "."}, {"talo", "."}, "01"},
        // The joined token before punctuation goes through the hyphenated-word analysis, part by part.
        LoopCase{"a_to_z_is_one_token", "Ombrix_ES", {"a", " ", "to", " ", "Z", "."}, {"A-Z", "."}, "08"},
        LoopCase{"article_that_forms_no_entry_is_dropped",
                 "Ombrix_ES",
                 {"the", " ", "talo", "."},
                 {"talo", "."},
                 "01"},
        LoopCase{"backslash_code_goes_to_the_separator",
                 "Ombrix_ES",
                 {"talo\\b", " ", "iso", "."},
                 {"talo\\b iso", "."},
                 "01"},
        LoopCase{"early_backslash_token_passes_unchanged",
                 "Ombrix_ES",
                 {"ab\\c", " ", "y", "."},
                 {"ab\\c", " ", "y", "."},
                 "0001"},
        LoopCase{"trailing_quote_moves_to_the_separator",
                 "Ombrix_ES",
                 {"x", " ", "talo\"", " ", "y", "."},
                 {"x", " ", "talo\" y", "."},
                 // "x" (class 9) takes the adverbial code of the chain's class-9 rule
                 "0801"},
        // The apostrophe goes; the Finnish-to-English chain then joins the two nouns in one slot.
        LoopCase{"apostrophe_ends_a_finnish_token",
                 "Ombrix_SE",
                 {"talo'", " ", "y", "."},
                 {"talo y", "."},
                 "01"},
        LoopCase{"comma_stuck_to_a_word_moves_off",
                 "Ombrix_ES",
                 {"talo,", " ", "y", "."},
                 {"talo, y", "."},
                 "01"},
        LoopCase{"all_capital_number_is_kept_without_colon",
                 "Ombrix_ES",
                 {"x", " ", "12345678", "."},
                 {"x", " ", "12345678", "."},
                 "0805"},
        // The word stage keeps these words as typed before the fall-backs see them; the fall-backs'
        // own forms of untranslated words are tested on the fall-backs themselves.
        LoopCase{"capitalised_word_before_finnish_target_is_a_name",
                 "Ombrix_ES",
                 {"x", " ", "Elephant", "."},
                 {"x", " ", "Elephant", "."},
                 "0801"},
        // The chain then takes the two untranslated capitalised words as one name.
        LoopCase{"second_word_in_capitals_is_kept_by_the_word_stage",
                 "Ombrix_ES",
                 {"NASA", " ", "ELEPHANTS", "."},
                 {"NASA ELEPHANTS", "."},
                 "01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriverWordLoop, ArticleAfterNounAndPunctuationKeepsAPlace) {
    LookUpEngine t({}, {{"house", {{"talo", 1}}}}, "Ombrix_ES");
    LoadSentence(t.e, {"house", ", ", "the", " ", "talo", "."});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    // The chain fills the empty separator before the second "talo" with a blank and turns the
    // dropped article's "09" into "08".
    EXPECT_EQ(TargetSlots(t.e), (Tokens{"talo", ", ", " ", " ", "talo", "."}));
    EXPECT_EQ(t.e.ClassCodes, "010801");
}

TEST(DriverWordLoop, ArticleIsDroppedOnlyBeforeAFinnishTarget) {
    for (const char* mode : {"Ombrix_SE", "Ombrix_ES"}) {
        TestEngine t;
        t.e.ModeString = mode;
        LoadSentence(t.e, {"the", " ", "talo", "."});
        bool article_was_a_word = false;
        t.rt.on_yield = [&] {
            if (t.e.SourceIndex == 1 && t.e.CurrentSourceWord == "the") article_was_a_word = true;
        };
        Translate_Sentence_Words(t.e);
        EXPECT_EQ(article_was_a_word, std::string(mode) == "Ombrix_SE") << mode;
    }
}

// "The (big) dog": the article goes, its bracket stays before the next word, with no blank.
TEST(DriverWordLoop, DroppedArticleLeavesTheBracketThatOpensTheNextWord) {
    LookUpEngine t({}, {{"big", {{"iso", 5}}}, {"dog", {{"koira", 1}}}}, "Ombrix_ES");
    LoadSentence(t.e, {"The", " (", "big", ") ", "dog", "."});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    Join_Target_Words(t.e);
    EXPECT_EQ(t.e.TranslatedSentence.substr(0, 5), "(Iso)");
}

// "I saw the (big) dog": after a word the bracket joins the separator before the article.
TEST(DriverWordLoop, DroppedArticleInsideTheSentenceLeavesItsBracket) {
    LookUpEngine t({}, {{"big", {{"iso", 5}}}, {"saw", {{"n\xE4in", 3}}}}, "Ombrix_ES");
    LoadSentence(t.e, {"saw", " ", "the", " (", "big", ")."});
    Translate_Sentence_Words(t.e);
    EXPECT_EQ(t.e.TargetWords.get(2), " (");
}

// "dog (a big one)": the article's kept place takes the bracket, so no blank follows it.
TEST(DriverWordLoop, ArticleAfterNounAndBracketKeepsItsPlaceWithTheBracket) {
    LookUpEngine t({}, {{"house", {{"talo", 1}}}}, "Ombrix_ES");
    LoadSentence(t.e, {"house", " (", "the", " ", "talo", ")."});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    EXPECT_EQ(TargetSlots(t.e), (Tokens{"talo", " ", "(", "", "talo", ")."}));
}

TEST(DriverWordLoop, NothingRunsWhenTheSentenceIsEmpty) {
    TestEngine t;
    LoadSentence(t.e, {});
    t.e.SourceWords.set(1, "stale");
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    EXPECT_EQ(t.e.TargetIndex, 0);
}

TEST(DriverWordLoop, LoweredSourceLastEndsTheLoopAfterThatPass) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    LoadSentence(t.e, {"yksi", " ", "kaksi", " ", "kolme", "."});
    t.rt.on_yield = [&] {
        if (t.e.SourceIndex == 1) t.e.SourceLast = 2;
    };
    Translate_Sentence_Words(t.e);
    EXPECT_EQ(TargetSlots(t.e), (Tokens{"yksi", " "}));
}

TEST(DriverWordLoop, SingleWordModeReturnsBeforeTheUnknownWordList) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.SingleWordMode = 1;
    LoadSentence(t.e, {"elefantteja", " ", "norsuja"});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::EndRun);
    EXPECT_TRUE(t.forms.Form1.Combo1.Items.empty());
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.e.WordFound, 0);
}

TEST(DriverWordLoop, SingleWordModeReturnsAtAPassedThroughToken) {
    TestEngine t;
    t.e.SingleWordMode = 1;
    LoadSentence(t.e, {"ab\\c"});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::EndRun);
    EXPECT_EQ(t.e.TargetIndex, 0);
}

TEST(DriverWordLoop, DoubleClickTranslatesTheWholeTextAsOneWord) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.DoubleClickMode = 9;
    t.e.SourceText = "kissa koira";
    LoadSentence(t.e, {"x", " ", "y", "."});
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::EndRun);
    // The word ran completely (listed, class code) and no separator was copied after it.
    EXPECT_EQ(TargetSlots(t.e), Tokens{"kissa koira"});
    // Copied untranslated, its words are listed at the sentence's end.
    t.e.TranslatedSentence = "kissa koira";
    List_Untranslated_Words(t.e);
    EXPECT_EQ(t.forms.Form1.Combo1.Items, (Tokens{"kissa", "koira"}));
    // The English-to-Finnish rules count the unknown word as a noun.
    EXPECT_EQ(t.e.ClassCodes, "01");
}

TEST(DriverWordLoop, WordStateIsCarriedForwardAtTheEndOfEachWord) {
    TestEngine t;
    t.e.ModeString = "Ombrix_SE";
    LoadSentence(t.e, {"talo", " ", "x", "."});
    std::vector<std::string> seen;
    t.rt.on_yield = [&] {
        if (t.e.SourceIndex == 3 && seen.empty())
            seen = {t.e.PreviousPendingWord,
                    std::to_string(t.e.PreviousTense),
                    std::to_string(t.e.SubjectPlural),
                    t.e.PreviousEntryKey,
                    std::to_string(t.e.LastPluralNounIndex),
                    t.e.PendingWord,
                    std::to_string(t.e.Tense)};
        if (t.e.SourceIndex != 1) return;
        t.e.PendingWord = "the";
        t.e.Tense = 1;
        t.e.PluralFlag = 1;
        t.e.CurrentEntryKey = "house";
    };
    Translate_Sentence_Words(t.e);
    // The next word sees the first word's values as previous-word state, its own reset.
    EXPECT_EQ(seen, (std::vector<std::string>{"the", "1", "1", "house", "1", "", "0"}));
}

// A word that no rule of the chain finished gets its code from the chain's end; the driver then
// adds neither a second code nor its tag.
TEST(DriverWordLoop, EnglishToFinnishWordGetsOneCode) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    LoadSentence(t.e, {"ran", "."});
    // A noun: a verb's form and code are made by the chain itself.
    t.rt.on_yield = [&] {
        t.e.WordClass = 1;
        t.e.Tense = 1;
        t.e.IngFlag = 1;
    };
    Translate_Sentence_Words(t.e);
    EXPECT_EQ(t.e.ClassCodes, "01");
    EXPECT_NE(t.e.WordTags.substr(0, 2), "44");
}

// A word whose chain left the index and the codes as they were gets the driver's code and tag.
TEST(DriverWordLoop, EnglishToFinnishWordTheChainLeftGetsTheDriversCodeAndTag) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.TargetIndex = 1;
    t.e.ClassCodes = "";
    t.e.WordClass = 3;
    t.e.Tense = 1;
    t.e.IngFlag = 1;
    Record_EnFi_Class_Code(t.e, 1, 0);
    EXPECT_EQ(t.e.ClassCodes, "03");
    EXPECT_EQ(t.e.WordTags.substr(0, 2), "44");
}

TEST(DriverWordLoop, HeldPhraseJoinsTheWordAndOurBecomesMeidan) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    // Not in capitals (the chain writes a word in capitals in capitals), and no word the
    // dictionary knows ("ours" is the possessive "our").
    LoadSentence(t.e, {"Xyz", " ", "talo", "."});
    t.rt.on_yield = [&] {
        if (t.e.SourceIndex == 1) {
            t.e.TargetWords.set(1, "Our");
            t.e.HeldPhrase = "";
        }
        if (t.e.SourceIndex == 3) {
            t.e.HeldPhrase = "my\xF6s";
            t.e.WordClass = 9; // no noun, so the chain joins it to no word before it
        }
    };
    Translate_Sentence_Words(t.e);
    EXPECT_EQ(t.e.TargetWords.get(1), "Meid\xE4n");
    EXPECT_EQ(t.e.TargetWords.get(3), "talo my\xF6s");
    EXPECT_EQ(t.e.HeldPhrase, "");
}

TEST(DriverWordLoop, TokenAtTheEndOfTheArrayIsHandledWithoutReadingPastIt) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.SourceWords.reset(0, 2000);
    for (int k = 1; k <= 2000; ++k)
        t.e.SourceWords.set(k, k % 2 ? "a" : " ");
    t.e.SourceWords.set(1999, "a");
    t.e.SourceWords.set(2000, "http://x");
    t.e.SourceLast = 2000;
    EXPECT_EQ(Translate_Sentence_Words(t.e), WordLoopExit::SentenceDone);
    EXPECT_GE(t.e.SourceIndex, 2000);
}

struct CodeCase {
    const char* name;
    const char* mode;
    int word_class, plural, tense, ing;
    bool moved_index, changed_codes;
    const char* pending;
    std::string codes;
    std::string tag;
};

class EnFiClassCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(EnFiClassCode, AppendsOnlyWhenTheChainLeftTheWordAlone) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    t.e.TargetIndex = 5;
    t.e.ClassCodes = "0109";
    t.e.WordClass = c.word_class;
    t.e.PluralFlag = c.plural;
    t.e.Tense = c.tense;
    t.e.IngFlag = c.ing;
    t.e.PendingWord = c.pending;
    Record_EnFi_Class_Code(t.e, c.moved_index ? 3 : 5, c.changed_codes ? 2 : 4);
    EXPECT_EQ(t.e.ClassCodes, c.codes);
    EXPECT_EQ(t.e.WordTags.substr(4, 2), c.tag);
}

// Codes one word too long for the slot: the chain's entry cut them, and a code the chain's end
// appended gave them their old length back. The driver adds no second code.
TEST(EnFiClassCodeRealigned, NoSecondCodeAfterTheChainsOwn) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.TargetIndex = 5;
    t.e.ClassCodes = "010903"; // "0109" realigned, then the chain's "03"
    t.e.WordClass = 3;
    Record_EnFi_Class_Code(t.e, 5, 6);
    EXPECT_EQ(t.e.ClassCodes, "010903");
}

INSTANTIATE_TEST_SUITE_P(
    Driver, EnFiClassCode,
    ::testing::Values(
        CodeCase{"one_digit_gets_a_zero", "Ombrix_ES", 5, 0, 0, 0, false, false, "", "010905", "  "},
        CodeCase{"zero_is_00", "Ombrix_ES", 0, 0, 0, 0, false, false, "", "010900", "  "},
        CodeCase{"two_digits_stay", "Ombrix_ES", 95, 0, 0, 0, false, false, "", "010995", "  "},
        CodeCase{"plural_tag", "Ombrix_ES", 1, 1, 0, 0, false, false, "", "010901", "22"},
        CodeCase{"tense_wins_over_plural", "Ombrix_ES", 3, 1, 2, 0, false, false, "", "010903", "32"},
        CodeCase{"ing_wins_over_tense", "Ombrix_ES", 3, 0, 1, 1, false, false, "", "010903", "44"},
        CodeCase{"moved_index_records_nothing", "Ombrix_ES", 3, 1, 0, 0, true, false, "", "0109", "  "},
        CodeCase{"changed_codes_record_nothing", "Ombrix_ES", 3, 1, 0, 0, false, true, "", "0109", "  "},
        CodeCase{"held_word_records_nothing", "Ombrix_ES", 3, 1, 0, 0, false, false, "the", "0109", "  "},
        CodeCase{"finnish_to_english_records_nothing", "Ombrix_SE", 3, 1, 0, 0, false, false, "", "0109",
                 "  "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrix::testing
