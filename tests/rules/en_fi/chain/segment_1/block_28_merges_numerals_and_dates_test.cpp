// Twenty-eighth block of the chain: merges after "is", numerals and dates, and small word fixes.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Merge_Numeral_And_Date_Rules;

// clang-format off
TEST(MergeRules, PossessorsDatesAndNumerals) {
    // A day has to lie between the two limits tried here: 5 joins its month and swallows "on", so
    // "9005" shrinks to "01" and the index goes back by 4. With 32 the numeral rule applies
    // instead, "on" keeps its 90 and the step is only -2; 0 joins nothing. The "Nu" tag marks the
    // numeral's slot, and a comma before the noun stops the join. The participle joins its noun
    // only with a past form index of 3, not 1.
    Expect_Block(Apply_Merge_Numeral_And_Date_Rules, {
        {"minulla is before a verb", "I is done", {"Minulla", "is", "tehd\xE4"}, "0195", {.word_class = 3, .tense = 2},
         {.target = {{"olen", "tehd\xE4"}}, .codes = "01", .target_step = -2}},
        {"Is in capitals", "I Is done", {"Minulla", "Is", "tehd\xE4"}, "0195", {.word_class = 3, .tense = 2}},
        {"a noun before an article-coded word", "the house is", {"the", "talo", "olla"}, "6101", {.word_class = 3},
         {.target = {{"talo the", "", "olla"}}, .codes = "0808"}},
        // The day and its month join, "on" goes; the numeral before the joined slot then takes the
        // month in the partitive into the emptied slot (5 toukokuuta).
        {"a day number and its month", "on 5 May", {"on", "5", "toukokuu"}, "9005", {},
         {.exit = Flow::Leave, .target = {{" 5 toukokuuta"}}, .codes = "01", .target_step = -4}, 3},
        {"a day number and its weekday", "on 5 monday", {"on", "5", "maanantai"}, "9005", {},
         {.exit = Flow::Leave, .target = {{" 5 maanantaita"}}, .codes = "01", .target_step = -4}, 3},
        {"32 is no day: a numeral and its noun", "on 32 May", {"on", "32", "toukokuu"}, "9005", {},
         {.exit = Flow::Leave, .target = {{"on", "32 toukokuuta"}}, .codes = "9001", .target_step = -2}, 3},
        {"0 is no day", "on 0 May", {"on", "0", "toukokuu"}, "9005", {}, {}, 3},
        {"a numeral and its noun", "2 deaths", {"2", "kuolema"}, "05", {.tags = "Nu"},
         {.exit = Flow::Leave, .target = {{"2 kuollutta"}}, .codes = "01", .target_step = -2}},
        {"a noun after a comma", "2 , deaths", {"2", "kuolema"}, "05", {.tags = "Nu", .separator = ", "}},
        {"an untranslated -ly word", "2 lovely", {"2", "lovely"}, "05", {.word_class = 5, .tags = "Nu"}},
        {"a participle before its noun", "in built house", {"in", "rakennettu", "talo"}, "9005", {.past_form_index = 3},
         {.target = {{"in", "rakennetun talo"}}, .codes = "90", .target_step = -2}},
        {"after a simple past", "in built house", {"in", "rakennettu", "talo"}, "9005", {.past_form_index = 1}},
    });
}

TEST(MergeRules, WordFixesAndTheKeptTense) {
    // Rewriting "of" has two forms. Ahead of the current word the source token itself is changed:
    // "house" is at 5, so "of" is at 7. Once "of" has a slot, its text and its code change
    // together, 91 to 90, or later rules would still take it for the genitive link. The capital
    // alone tells the nationality "Polish" from the verb "polish".
    Expect_Block(Apply_Merge_Numeral_And_Date_Rules, {
        {"the tense is kept", "went", {"meni"}, "", {.word_class = 3, .tense = 2},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PastFormIndex, 2); }}},
        {"of after the plural subject's object", "men see house of", {"miehet", "n\xE4hd\xE4", "talo"}, "0103",
         {.subject_plural = 1}, {.check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(7), "from"); }}},
        {"of after a verb", "see of house", {"n\xE4hd\xE4", "of", "talo"}, "0391", {},
         {.target = {{"n\xE4hd\xE4", "from", "talo"}}, .codes = "0390"}},
        {"he before a verb", "He goes", {"he", "menn\xE4"}, "29", {.word_class = 3},
         {.target = {{"h\xE4n", "menn\xE4"}}}},
        {"mik\xE4 before a verb", "which goes", {"mik\xE4", "menn\xE4"}, "09", {.word_class = 3},
         {.target = {{"joka", "menn\xE4"}}}},
        {"Polish", "Polish", {"puola"}, "", {}, {.target = {{"puolalainen"}}, .word_class = 5}},
        {"polish", "polish", {"kiillottaa"}, "", {.word_class = 3}},
    });
}
// clang-format on

// The question mark of a wh-question with do/does is taken off; other questions keep it.
TEST(MergeRules, WhQuestionWithDo) {
    // One sentence and the token expected at its end after the block has run.
    struct Row {
        const char* sentence;
        const char* last_token;
    };
    // Both conditions are needed: "so does" has no question word and "where is" has no do or does.
    // "Why" shows that a capital is accepted.
    const Row rows[] = {
        {"where does he live ?", ""},
        {"Why do they go ?", ""},
        {"so does he like it ?", "?"},
        {"where is he going ?", "?"},
    };
    // Slots, codes and class are the same for each row, with the pronoun as the third and current
    // word, so only the sentence can change the outcome.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sentence);
        ChainEngine t;
        // The block edits the source words, so each sentence needs a new engine.
        t.Set_Up({"", r.sentence, {"x", "x", "h\xE4n"}, "0895", {.word_class = 29}});
        ChainCall call;
        Apply_Merge_Numeral_And_Date_Rules(t.e, call);
        EXPECT_EQ(t.e.SourceWords.get(t.e.SourceLast), r.last_token);
    }
}

} // namespace
} // namespace ombrix::testing
