// Target word joining: the slots of one sentence into its translation.
#include "driver/driver.h"
#include "driver_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Joins the target slots of one sentence with Join_Target_Words and compares the result exactly,
// blanks and capitals included. Each row gives the mode, the slots and the last character of the
// sentence before; the test puts them into a new engine and makes one call. Two results come back
// through the engine: TranslatedSentence, and PreviousSentenceEnd, which is both input and output
// and so carries state from one sentence to the next. The mode matters because several word
// rewrites are expected in one direction.
struct JoinCase {
    const char* name;
    const char* mode;
    // Entry k goes to slot k + 1. Blanks and marks may have slots of their own or share one, as in
    // ") " and ", \"", and a slot may be empty where a word was dropped.
    std::vector<std::string> slots;
    // Decides the case of the first letter: after "," the slots "Then we left." give "then we
    // left.", while after an empty value "talo on." gives "Talo on.".
    std::string previous_end;
    std::string sentence;
    // Usually the last character of the sentence, so "Talo on." leaves ".". With nothing but
    // blanks, or no slots, the earlier value "x" stays. The slots ". " and "x" give an empty
    // sentence but still leave "x", so this value cannot be worked out from the stored sentence
    // alone.
    std::string previous_end_after;
};

// Holds no state of its own; the engine is built inside the test body, so no row sees the
// PreviousSentenceEnd another row left.
class JoinTable : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTable, JoinsSlotsIntoTheSentence) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    for (size_t k = 0; k < c.slots.size(); ++k)
        t.e.TargetWords.set(static_cast<int>(k) + 1, c.slots[k]);
    // Marks the last slot to join. An empty list gives 0, which is the nothing_to_join row and
    // must yield a single blank.
    t.e.TargetIndex = static_cast<int>(c.slots.size());
    // Has to be set before the call, which overwrites it with the end of the new sentence.
    t.e.PreviousSentenceEnd = c.previous_end;
    Join_Target_Words(t.e);
    EXPECT_EQ(t.e.TranslatedSentence, c.sentence);
    EXPECT_EQ(t.e.PreviousSentenceEnd, c.previous_end_after);
}

// Many rows come in pairs that mark the edge of a rule, so change them together. "minä olla"
// becomes "Minä olen", but a slot already written "Minä" keeps "olla"; "Are you?" becomes "Onko
// you?", but with a full stop it stays; "has be" gains "to" inside a sentence but not at its
// start. A literal such as "n\xE4" "ee" is split because a hex escape takes every hex digit that
// follows, and e is one.
INSTANTIATE_TEST_SUITE_P(
    Driver, JoinTable,
    ::testing::Values(
        JoinCase{"starts_at_first_non_blank_slot",
                 "Ombrix_ES",
                 {" ", "talo", " ", "on", "."},
                 "",
                 "Talo on.",
                 "."},
        JoinCase{"capital_after_an_opening_bracket",
                 "Ombrix_ES",
                 {"", "(", "iso", ") ", "koira", "."},
                 "",
                 "(Iso) koira.",
                 "."},
        JoinCase{"small_letter_after_an_opening_quote_after_a_comma",
                 "Ombrix_ES",
                 {"\"", "Koira", "\" ", "juoksee", "."},
                 ",",
                 "\"koira\" juoksee.",
                 "."},
        JoinCase{"emptied_word_after_an_opening_bracket_takes_the_blank_after_it",
                 "Ombrix_ES",
                 {"syntyi", " (", "in", " ", "1990", ")."},
                 "",
                 "Syntyi (1990).",
                 "."},
        JoinCase{"emptied_word_after_an_opening_quote_takes_the_blank_after_it",
                 "Ombrix_ES",
                 {"sanoi", " \"", "in", " ", "talossa", "\"."},
                 "",
                 "Sanoi \"talossa\".",
                 "."},
        JoinCase{
            "no_blank_after_an_opening_bracket", "Ombrix_ES", {"(", " ", "koira", ")."}, "", "(Koira).", "."},
        JoinCase{"blank_after_a_quote_before_a_word_stays",
                 "Ombrix_ES",
                 {"sanoi", " ", "\"", " ", "kyll\xE4", "."},
                 "",
                 "Sanoi \" kyll\xE4.",
                 "."},
        JoinCase{"only_marks_leave_the_case_alone", "Ombrix_ES", {"(", ")"}, "", "()", ")"},
        JoinCase{"all_blank_gives_one_blank", "Ombrix_SE", {" ", "  ", " "}, "x", " ", "x"},
        JoinCase{"nothing_to_join", "Ombrix_SE", {}, "x", " ", "x"},
        JoinCase{
            "pronoun_gives_olla_its_person", "Ombrix_ES", {"min\xE4", " ", "olla"}, "", "Min\xE4 olen", "n"},
        JoinCase{
            "capitalised_pronoun_keeps_olla", "Ombrix_ES", {"Min\xE4", " ", "olla"}, "", "Min\xE4 olla", "a"},
        JoinCase{"he_gives_ovat", "Ombrix_ES", {"he", " ", "olla", "."}, "", "He ovat.", "."},
        JoinCase{
            "english_article_left_in_finnish_is_dropped", "Ombrix_ES", {"the", " ", "talo"}, "", "Talo", "o"},
        JoinCase{
            "english_be_forms_become_on", "Ombrix_ES", {"se", " ", "is", " ", "iso"}, "", "Se on iso", "o"},
        JoinCase{"unfinished_finnish_verbs",
                 "Ombrix_ES",
                 {"h\xE4n", " ",
                  "n\xE4"
                  "ee",
                  " ", "tei"},
                 "",
                 "H\xE4n n\xE4kee teki",
                 "i"},
        JoinCase{"are_question_before_finnish_target",
                 "Ombrix_ES",
                 {"Are", " ", "you", "?"},
                 "",
                 "Onko you?",
                 "?"},
        JoinCase{
            "are_without_question_mark_stays", "Ombrix_ES", {"Are", " ", "you", "."}, "", "Are you.", "."},
        // The rewrites of English-to-Finnish words, by a word's first letter after any blanks:
        // listed words (also two of them together), words compared whole and trimmed words are
        // rewritten; words that begin otherwise, or hold a listed word later, are not.
        JoinCase{"english_to_finnish_rewrites_by_first_letter",
                 "Ombrix_ES",
                 {"Has", " ", "n\xE4m\xE4t", " ", " tei ", " ", "Lukki", " ", "of to", " ", "hat", " ", "xis", " ",
                  "Ahas", " ", "teee"},
                 "",
                 "On n\xE4it\xE4 teki luki hat xis Ahas tekee",
                 "e"},
        JoinCase{"teivat_in_any_direction", "Ombrix_SE", {"he", " ", "teiv\xE4t"}, "", "He teki", "i"},
        JoinCase{"doubled_article_inside",
                 "Ombrix_SE",
                 {"I", " ", "saw", " ", "the", " ", "the", " ", "house"},
                 "",
                 "I saw the house",
                 "e"},
        JoinCase{"has_be_at_start_is_not_repaired",
                 "Ombrix_SE",
                 {"has", " ", "be", " ", "done"},
                 "",
                 "Has be done",
                 "e"},
        JoinCase{"has_be_inside_gets_to",
                 "Ombrix_SE",
                 {"it", " ", "has", " ", "be", " ", "done"},
                 "",
                 "It has to be done",
                 "e"},
        JoinCase{"after_a_comma_goes_on_lower_case",
                 "Ombrix_SE",
                 {"Then", " ", "we", " ", "left", "."},
                 ",",
                 "then we left.",
                 "."},
        JoinCase{"full_stop_and_blank_at_start_empties_it", "Ombrix_SE", {". ", "x"}, "", "", "x"},
        // A slot that only keeps a dropped article's place adds no blank after the bracket.
        JoinCase{"no_blank_after_opening_bracket",
                 "Ombrix_ES",
                 {"auto", " (", " ", " ", "punainen", ") ", "uusi", "."},
                 "",
                 "Auto (punainen) uusi.",
                 "."},
        JoinCase{"no_blank_after_opening_quote",
                 "Ombrix_SE",
                 {"he", " ", "say", ", \"", " ", "", "yes", "\"."},
                 "",
                 "He say, \"yes\".",
                 "."},
        // Nor after the marks that open the sentence ("-5", "...ja").
        JoinCase{"no_blank_after_marks_opening_the_sentence",
                 "Ombrix_ES",
                 {"-", " ", "5 aste", " ", "on", "."},
                 "",
                 "-5 aste on.",
                 "."},
        // Blank slots elsewhere still join as they are; a closing quote is no opening mark.
        JoinCase{"blank_slot_after_closing_quote_kept",
                 "Ombrix_SE",
                 {"\"yes", "\"", " ", "", "he", " ", "said", "."},
                 "",
                 "\"Yes\" he said.",
                 "."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrix::testing
