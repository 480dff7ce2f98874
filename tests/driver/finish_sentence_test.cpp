// The driver's fixes of a joined sentence and what it takes over from the working text.
#include "core/text.h"
#include "driver/driver.h"
#include "driver_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using Tokens = std::vector<std::string>;

// Feeds a sentence's target slots and the working text to Finish_Translated_Sentence, then checks
// what is stored and what stays behind. The test fills a new TestEngine for each row, with the
// slots in TargetWords and the working text in TextParts 1. After the call the finished sentence
// is read from TranslatedSentences 0 and the remaining text from TextParts 1. The stored text is
// searched for pieces rather than compared whole, so a row pins one fix and leaves the rest of the
// wording open.
struct FinishCase {
    const char* name;
    const char* mode;
    Tokens slots;
    std::string working_text;
    std::string contains;     // the stored translation holds this
    std::string not_contains; // and not this
    std::string working_text_after;
};

class FinishSentence : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishSentence, FixesAndStoresTheSentence) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    for (size_t k = 0; k < c.slots.size(); ++k)
        t.e.TargetWords.set(static_cast<int>(k) + 1, c.slots[k]);
    // Slots count from 1, so the size is also the index of the last filled slot: six slots give 6.
    t.e.TargetIndex = static_cast<int>(c.slots.size());
    t.e.TextParts.set(1, c.working_text);
    t.e.TranslatedSentences.reset(0, 1);
    // The result is stored under this index, so it must agree with the get(0) below and lie in the
    // range just reset.
    t.e.CurrentSentence = 0;
    Finish_Translated_Sentence(t.e);
    const std::string stored = t.e.TranslatedSentences.get(0);
    EXPECT_NE(stored.find(c.contains), std::string::npos) << stored;
    // Searching for an empty string finds it at 0, so a row without a forbidden piece has to skip
    // this check.
    if (!c.not_contains.empty()) EXPECT_EQ(stored.find(c.not_contains), std::string::npos) << stored;
    // "\r\n rest" must leave "rest", with both the break and the blank gone, while "x" must stay
    // as it was.
    EXPECT_EQ(t.e.TextParts.get(1), c.working_text_after);
}

// The piece "uomalainen talo" omits the first letter so that the row holds with or without a
// sentence capital.
INSTANTIATE_TEST_SUITE_P(
    Driver, FinishSentence,
    ::testing::Values(
        FinishCase{"doubled_article_at_start_is_cut",
                   "Ombrix_SE",
                   {"The", " ", "the", " ", "house", "."},
                   "x",
                   "house",
                   "the the",
                   "x"},
        FinishCase{"dangling_of_is_removed",
                   "Ombrix_SE",
                   {"a", " ", "friend", " ", "of"},
                   "x",
                   "friend",
                   " of",
                   "x"},
        FinishCase{"english_his_left_in_finnish_becomes_hanen",
                   "Ombrix_ES",
                   {"se", " ", "on", " ", "his", " ", "talo", "."},
                   "x",
                   " h\xE4nen ",
                   " his ",
                   "x"},
        FinishCase{"leading_quote_of_the_working_text_goes_to_the_sentence",
                   "Ombrix_SE",
                   {"Hello", "."},
                   "\"rest",
                   "\"",
                   "",
                   "rest"},
        FinishCase{"leading_blank_of_the_working_text_goes_to_the_sentence",
                   "Ombrix_SE",
                   {"Hello", "."},
                   "  rest",
                   "Hello",
                   "",
                   "rest"},
        FinishCase{"line_break_of_the_working_text_goes_to_the_sentence",
                   "Ombrix_SE",
                   {"Hello", "."},
                   "\r\n rest",
                   "\r\n",
                   "",
                   "rest"},
        FinishCase{
            "comma_first_slot_becomes_dash", "Ombrix_SE", {",", " ", "hello", "."}, "x", "-", ",", "x"},
        FinishCase{"nenn_is_repaired",
                   "Ombrix_ES",
                   {"suomalainenn", " ", "talo"},
                   "x",
                   "uomalainen talo",
                   "nenn",
                   "x"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrix::testing
