// Sentence splitting: where sentences end, what the template keeps, and overlong sentences.
#include "driver/driver.h"
#include "driver_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix::testing {
namespace {

// Runs the sentence splitter on a fresh engine and compares what it leaves there with expected
// pieces. Text goes into slot 1 of TextParts with "@@" behind it, and any mode string is set
// before the call to Split_Into_Sentences. The sentences are then read from index 0 up to and
// including LastSentenceIndex, the template from slot 4 of TextParts, and forced cuts from
// CutSentences. A table covers the rules for marks, and separate tests cover the template, very
// many sentences and very long ones.
struct SplitCase {
    const char* name;
    // The direction changes the rules: "Mr J. Smith" stays one sentence under Ombrix_ES, its stop
    // turned into a comma, but ends after "J." under Ombrix_SE.
    const char* mode;
    std::string text; // as the driver hands it over, before its final "@@"
    // Empty rests at the end count as entries, so "Hello world. How are you?" needs four. A blank
    // after a stop belongs to the next sentence, while line breaks are dropped from both.
    std::vector<std::string> sentences;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SplitsAtSentenceEnds) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    t.e.TextParts.set(1, c.text + "@@");
    Split_Into_Sentences(t.e);
    EXPECT_EQ(Sentences(t.e.SourceSentences, t.e.LastSentenceIndex), c.sentences);
    // Right after splitting, the translated array holds the same sentences as the source array.
    EXPECT_EQ(Sentences(t.e.TranslatedSentences, t.e.LastSentenceIndex), c.sentences);
    // The index is zero-based and inclusive: four expected entries give 3.
    EXPECT_EQ(t.e.LastSentenceIndex, static_cast<int>(c.sentences.size()) - 1);
}

// The name field becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Driver, SplitTable,
    ::testing::Values(
        SplitCase{"question_ends_with_two_empty_rests",
                  "Ombrix_ES",
                  "Hello world. How are you?",
                  {"Hello world.", " How are you?", "", ""}},
        SplitCase{"colon_ends_a_sentence", "Ombrix_ES", "Note: this", {"Note:", " this", ""}},
        SplitCase{"stop_before_lower_case_is_abbreviation",
                  "Ombrix_SE",
                  "Esim. kun h\xE4n tuli.",
                  {"Esim  kun h\xE4n tuli.", ""}},
        SplitCase{
            "stop_inside_a_token_is_protected", "Ombrix_ES", "file.txt is big.", {"file.txt is big.", ""}},
        SplitCase{"line_breaks_end_sentences",
                  "Ombrix_SE",
                  "H\xE4n l\xE4hti.\r\n\r\nSitten",
                  {"H\xE4n l\xE4hti.", "Sitten", ""}},
        SplitCase{"hyphen_between_digits_is_a_range",
                  "Ombrix_ES",
                  "Ranges 5-6 and -7",
                  {"Ranges 5\xFB"
                   "6 and -7",
                   ""}},
        SplitCase{"leading_minus_stays", "Ombrix_SE", "-5 astetta", {"-5 astetta", ""}},
        SplitCase{"set_phrase_before_finnish_target",
                  "Ombrix_ES",
                  "I am all set to go.",
                  {"I am ready to go.", ""}},
        SplitCase{"capital_initial_before_finnish_target",
                  "Ombrix_ES",
                  "Mr J. Smith came.",
                  {"Mr J, Smith came.", ""}},
        // Initials of several letters, one at the start of the text (no blank before it) and a
        // letter with a comma only.
        SplitCase{"capital_initials_of_several_letters_before_finnish_target",
                  "Ombrix_ES",
                  "J. K. Smith and Z, P. Jones came.",
                  {"J.", " K, Smith and Z, P, Jones came.", ""}},
        SplitCase{"capital_initial_before_english_target",
                  "Ombrix_SE",
                  "Mr J. Smith tuli.",
                  {"Mr J.", " Smith tuli.", ""}},
        SplitCase{"full_stop_closing_a_quotation_ends_the_sentence_after_the_quote",
                  "Ombrix_ES",
                  "\"I went.\" We ate.",
                  {"\"I went.\"", " We ate.", ""}},
        SplitCase{"full_stop_before_a_quote_that_ends_the_text_stays_one_sentence",
                  "Ombrix_ES",
                  "He said \"yes.\"",
                  {"He said \"yes.\"", ""}},
        SplitCase{"full_stop_before_a_quote_inside_a_token_is_protected",
                  "Ombrix_ES",
                  "a.\"b\" is odd.",
                  {"a.\"b\" is odd.", ""}},
        SplitCase{"question_and_exclamation", "Ombrix_ES", "Is it? Yes!", {"Is it?", " Yes!", "", ""}},
        SplitCase{"dash_at_start_is_removed", "Ombrix_ES", "- Yes.", {"Yes.", ""}},
        SplitCase{"spaced_hyphen_ends_a_sentence", "Ombrix_ES", "One - two", {"One.", " two", ""}},
        SplitCase{"soft_hyphen_is_removed", "Ombrix_ES", "in\xADside", {"inside", ""}},
        // A quoted question or exclamation that a comma follows goes on in the same sentence.
        SplitCase{"quoted_question_before_comma_goes_on",
                  "Ombrix_SE",
                  "\"Mit\xE4?\", h\xE4n kysyi. Hei!",
                  {"\"Mit\xE4?\", h\xE4n kysyi.", " Hei!", "", ""}},
        SplitCase{"quoted_exclamation_before_comma_goes_on",
                  "Ombrix_ES",
                  "\"Stop!\", he said.",
                  {"\"Stop!\", he said.", ""}},
        SplitCase{"bracketed_question_ends_no_sentence",
                  "Ombrix_SE",
                  "Koira (miksi?) juoksee. Hei (heti!), kiitos.",
                  {"Koira (miksi?) juoksee.", " Hei (heti!), kiitos.", ""}},
        SplitCase{"quoted_question_without_comma_ends_the_sentence",
                  "Ombrix_SE",
                  "\"Mit\xE4?\" h\xE4n kysyi.",
                  {"\"Mit\xE4?\"", " h\xE4n kysyi.", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriverSplit, TemplateKeepsLayoutAndDigitRanges) {
    TestEngine t;
    t.e.ModeString = "Ombrix_SE";
    t.e.TextParts.set(1, "Sivut 5-6.\r\nLoppu@@");
    Split_Into_Sentences(t.e);
    // Line breaks and the closing "@@" stay in the template though the sentences lose them. The
    // literal is broken after \xFB because a hex escape would otherwise take in the digit 6 as
    // well.
    EXPECT_EQ(t.e.TextParts.get(4), "Sivut 5\xFB"
                                    "6.\r\nLoppu@@");
}

TEST(DriverSplit, MoreThanTenThousandSentencesAreAllKept) {
    TestEngine t;
    std::string text;
    // Each stop is followed by a capital "A"; before a small letter it would count as an
    // abbreviation and end nothing.
    for (int k = 0; k < 10500; ++k)
        text += "A" + std::to_string(k) + ". ";
    t.e.TextParts.set(1, text + "@@");
    Split_Into_Sentences(t.e);
    // The sentences fill indexes 0 to 10499 and a rest follows them, hence at least 10500. The
    // assertion stops the test before a missing entry is read.
    ASSERT_GE(t.e.LastSentenceIndex, 10500);
    EXPECT_EQ(t.e.SourceSentences.get(10499), " A10499.");
}

TEST(DriverSplit, OverlongSentenceIsCutIntoPiecesThatFitTheTokenArrays) {
    TestEngine t;
    std::string text;
    // No mark that ends a sentence occurs here, so only the length can split the text.
    for (int k = 1; k <= 1200; ++k)
        text += (k > 1 ? " w" : "w") + std::to_string(k);
    t.e.TextParts.set(1, text + "@@");
    Split_Into_Sentences(t.e);
    // Every word is in exactly one piece, in order, and no piece is longer than the arrays hold.
    std::string joined;
    for (int k = 0; k <= t.e.LastSentenceIndex; ++k) {
        const std::string piece = t.e.SourceSentences.get(k);
        // A later piece begins with its blank, so blanks can equal words: a full piece of 500
        // words has at most 500, well under this bound.
        EXPECT_LE(std::count(piece.begin(), piece.end(), ' '), 999) << k;
        joined += piece;
    }
    EXPECT_EQ(joined, text);
    // 1200 words give pieces of 500, 500 and 200 at indexes 0 to 2, then a rest at 3.
    EXPECT_GE(t.e.LastSentenceIndex, 3);
    // Cutting adds nothing to the template.
    EXPECT_EQ(t.e.TextParts.get(4), text + "@@");
}

// A sentence is cut after its 500th word, and one of 500 words is not, whatever its length: the
// first sentence of the text (no blank before its first word) and a later one.
struct CutCase {
    const char* before;
    int words;
    // Two blanks show that words are counted, not blanks: 500 words then hold 998 blanks and are
    // still not cut.
    const char* blank;
    bool cut;
};

TEST(DriverSplit, SentenceIsCutAfterItsFiveHundredthWordOnly) {
    // "Alku." with 500 words after it makes 501 in the text, yet no cut, because the count starts
    // again with each sentence.
    const CutCase cases[] = {
        {"", 500, " ", false},       {"", 501, " ", true},       {"", 500, "  ", false},
        {"", 501, "  ", true},       {"Alku.", 500, " ", false}, {"Alku.", 501, " ", true},
        {"Alku.", 500, "  ", false}, {"Alku.", 1, " ", false},
    };
    for (const auto& c : cases) {
        TestEngine t;
        std::string text = c.before;
        // The first word gets a blank only after "Alku.", and its capital lets that stop end the
        // sentence.
        for (int k = 0; k < c.words; ++k)
            text += (k == 0 && text.empty() ? std::string() : std::string(c.blank)) + "B";
        t.e.TextParts.set(1, text + "@@");
        Split_Into_Sentences(t.e);
        const bool cut = std::find(t.e.CutSentences.begin(), t.e.CutSentences.end(), true) != t.e.CutSentences.end();
        EXPECT_EQ(cut, c.cut) << c.before << " " << c.words << " [" << c.blank << "]";
        std::string joined;
        for (int k = 0; k <= t.e.LastSentenceIndex; ++k)
            joined += t.e.SourceSentences.get(k);
        // Cut or not, the pieces must join to the exact text, double blanks included.
        EXPECT_EQ(joined, text) << c.before << " " << c.words << " [" << c.blank << "]";
    }
}

} // namespace
} // namespace ombrix::testing
