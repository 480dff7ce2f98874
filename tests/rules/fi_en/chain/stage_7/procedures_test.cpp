// The stage's own procedures on their own: the perfect and negation auxiliaries, the possessive
// merge, the inverted initial genitive and the -ly adverb's place.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

/// A procedure with a fired flag, on a placed word.
struct ProcedureRow {
    const char* name;
    RuleContext context;
    // The value the flag holds before the call. A start other than 0 shows whether a procedure
    // that does nothing clears the flag or leaves it: Merge_Possessive_Pending turns 5 into 0,
    // while Invert_Initial_Genitive keeps a 1.
    int fired_before = 0;
    int fired = 0;                                  // the flag afterwards
    // Only the slots listed here are compared, so a row must name a slot to prove that it stayed
    // as it was. Numbers count slots, not words: word 2 is slot 3, and an even number is a
    // separator.
    std::vector<std::pair<int, std::string>> slots; // slot number and its text afterwards
    // Compared as a whole in each row, also when nothing fires; a row that leaves it out expects
    // an empty string.
    std::string codes;
    // Because 0 stands for "unchanged", a row cannot ask for an index of 0 or below.
    int target_index = 0; // slot afterwards; 0: unchanged
    // Runs after the context is placed and before the procedure, for engine fields a row sets
    // directly, such as PreviousEntryKey.
    std::function<void(Engine&)> setup = nullptr;
    // Runs last, for results the other fields do not cover, such as PendingWord or the source
    // words.
    std::function<void(const Engine&)> check = nullptr;
};

// Serves the procedures that report through a flag. Make_Perfect_Auxiliary takes the engine alone,
// so its tests call it directly.
void ExpectProcedureRows(void (*procedure)(Engine&, int&), const std::vector<ProcedureRow>& rows) {
    for (const ProcedureRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row keeps pending words, tags and flags of one row out of the
        // next.
        RuleEngine t;
        t.Place(r.context);
        if (r.setup) r.setup(t.e);
        // Read after setup and before the call, so that "unchanged" means the slot the procedure
        // really started from.
        const int i = t.e.TargetIndex;
        int fired = r.fired_before;
        procedure(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        for (const auto& [k, text] : r.slots)
            EXPECT_EQ(t.e.TargetWords.get(k), text) << "slot " << k;
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        EXPECT_EQ(t.e.TargetIndex, r.target_index > 0 ? r.target_index : i);
        if (r.check) r.check(t.e);
    }
}

TEST(Stage7PerfectAuxiliaryTest, EarlierAuxiliariesBecomePerfectOnes) {
    struct Row {
        const char* name;
        std::vector<std::string> english; // words 1 to 4, the perfect verb last
        // Codes of words 1 to 3, the ones before the perfect verb. The same string is expected
        // afterwards, since the procedure rewrites texts only.
        std::string codes;
        std::vector<std::pair<int, std::string>> want; // word number and its text
        // 2 is the perfect, which the procedure needs; the last row sets 0 to show that the same
        // words then stay.
        int tense = 2;
    };
    // The verb is word 4 in slot 7, so two, four and six back are slots 5, 3 and 1, which hold
    // words 3, 2 and 1. The code matters only for "is" and "are" further back: in "018801" word 2
    // has code 88 and keeps its "are", while in "010188" word 3 has the same code but is two back,
    // so its "are" becomes "have".
    const Row rows[] = {
        {"every do, does and did of the previous slot",
         {"x", "x", "they do it, do it", "seen"},
         "010101",
         {{3, "they have it, have it"}}},
        {"four and six back as well",
         {"he does x", "she did x", "it is x", "seen"},
         "010101",
         {{1, "he has x"}, {2, "she had x"}, {3, "it has x"}}},
        {"a blank on both sides: a slot that is only the auxiliary, or begins with it, stays",
         {"x", "is", "do it", "seen"},
         "010101",
         {{2, "is"}, {3, "do it"}}},
        {"is and are four back in a consumed slot stay; do still changes",
         {"x", "we are do x", "x", "seen"},
         "018801",
         {{2, "we are have x"}}},
        {"is and are two back change whatever the code",
         {"x", "x", "we are here", "seen"},
         "010188",
         {{3, "we have here"}}},
        {"only a perfect verb", {"x", "x", "we are here", "seen"}, "010101", {{3, "we are here"}}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"a", "b", "c", "d"},
                 .english = r.english,
                 .codes = r.codes,
                 .word_class = 3,
                 .tense = r.tense});
        stage_7::Make_Perfect_Auxiliary(t.e);
        // W counts words, not slots, so W(3) reads slot 5.
        for (const auto& [n, text] : r.want)
            EXPECT_EQ(t.W(n), text) << "word " << n;
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        EXPECT_EQ(t.e.TargetIndex, 7);
    }
}

// With i = 5 the block six back has no slot: the blocks two and four back still run.
TEST(Stage7PerfectAuxiliaryTest, TheBlocksAreIndependent) {
    // Three words put the verb in slot 5, and six back would be slot -1. That missing slot must
    // stop neither of the nearer replacements: word 1 is four back and word 2 is two back.
    RuleEngine t;
    t.Place({.source = {"a", "b", "c"},
             .english = {"it is x", "we are x", "seen"},
             .codes = "0101",
             .word_class = 3,
             .tense = 2});
    stage_7::Make_Perfect_Auxiliary(t.e);
    EXPECT_EQ(t.W(1), "it has x");
    EXPECT_EQ(t.W(2), "we have x");
}

TEST(Stage7NegationAuxiliaryTest, TheNegationSlotTakesTheAuxiliary) {
    // "2978" is 29 for "he" and 78 for "no", so the negation is word 2 in slot 3 and the verb
    // stands in slot 5. When the procedure fires, 78 becomes 88 and 03 is added for the verb,
    // which gives "298803".
    const RuleContext negated{.source = {"h\xE4n", "ei", "juokse"},
                              .english = {"he", "no", "run"},
                              .codes = "2978",
                              .word_class = 3};
    // Changes a copy, so the rows stay independent of each other and of their order; each names
    // only what differs from the base.
    const auto with = [&](auto change) {
        RuleContext c = negated;
        change(c);
        return c;
    };
    // The tense picks the auxiliary: 0 gives "does" or "do" by the subject's number, 1 gives
    // "did", 2 gives "has" or "have" by number. Tense 3 matches none of them, and then the slot,
    // the codes and the flag all stay as they were.
    ExpectProcedureRows(
        stage_7::Insert_Negation_Auxiliary,
        {
            {"present, singular: does not",
             negated,
             0,
             1,
             {{3, "does not"}, {5, "run"}},
             "298803",
             0,
             nullptr,
             [](const Engine& e) { EXPECT_EQ(e.PendingWord, "does"); }},
            {"present, plural: do not",
             with([](RuleContext& c) { c.subject_plural = 1; }),
             0,
             1,
             {{3, "do not"}},
             "298803"},
            {"a pending auxiliary of the caller's own, whatever the number",
             with([](RuleContext& c) {
                 // The plural is set on purpose: without a pending word it would give "do not", so
                 // "can not" proves that the pending auxiliary comes first.
                 c.pending = "can";
                 c.subject_plural = 1;
             }),
             0,
             1,
             {{3, "can not"}},
             "298803"},
            {"past: did not", with([](RuleContext& c) { c.tense = 1; }), 0, 1, {{3, "did not"}}, "298803"},
            {"perfect, singular: has not and the participle",
             with([](RuleContext& c) {
                 // Only the perfect changes the verb itself, so this row uses "write", whose
                 // participle "written" differs visibly from the base form.
                 c.tense = 2;
                 c.english = {"he", "no", "write"};
             }),
             0,
             1,
             {{3, "has not"}, {5, "written"}},
             "298803"},
            {"perfect, plural: have not",
             with([](RuleContext& c) {
                 c.tense = 2;
                 c.subject_plural = 1;
             }),
             0,
             1,
             {{3, "have not"}},
             "298803"},
            {"passive past: nothing, the flag as it was",
             with([](RuleContext& c) { c.tense = 3; }),
             0,
             0,
             {{3, "no"}},
             "2978"},
            {"past with a pending word: nothing",
             with([](RuleContext& c) {
                 // The same pending "can" that is used in the present blocks the past form:
                 // neither "can not" nor "did not" is written.
                 c.tense = 1;
                 c.pending = "can";
             }),
             0,
             0,
             {{3, "no"}},
             "2978"},
        });
}

// "78" straddling two codes ("17" "80") is no negation: the slot is the first "78" at a code
// boundary, so neither a separator slot nor the middle of two codes is written.
TEST(Stage7NegationAuxiliaryTest, NegationSlotIsTheFirst78AtACodeBoundary) {
    // In "178078" the first "78" is at offset 1, inside 17 and 80; the one that counts is at
    // offset 4, the third code, so it belongs to slot 5. Taking offset 1 would lead to slot 2, a
    // separator, which is why the row checks that slot 2 is still a blank.
    ExpectProcedureRows(stage_7::Insert_Negation_Auxiliary, {
                                                                {"codes 17 80 78",
                                                                 {.source = {"a", "b", "ei", "juokse"},
                                                                  .english = {"x", "x", "no", "run"},
                                                                  .codes = "178078",
                                                                  .word_class = 3},
                                                                 0,
                                                                 1,
                                                                 {{2, " "}, {5, "does not"}},
                                                                 "17808803"},
                                                            });
}

TEST(Stage7PossessivePendingTest, MergesWhenThePrepositionHeadsThePreviousSlot) {
    // The pending text splits into the head "with" and the possessive "their". The head equals the
    // previous pending word and also opens slot 1, so "house" is joined to that slot and the index
    // goes from 3 back to 1.
    const RuleContext base{.source = {"autollaan", "talolla"},
                           .english = {"with the car", "house"},
                           .codes = "01",
                           .pending = "with their",
                           .previous_pending = "with"};
    const auto with = [&](auto change) {
        RuleContext c = base;
        change(c);
        return c;
    };
    // Unlike the negation procedure, this one writes the flag in both cases: a start value of 5
    // ends as 1 after a merge and as 0 otherwise.
    ExpectProcedureRows(stage_7::Merge_Possessive_Pending,
                        {
                            {"preposition + possessive: the word joins the slot, codes untouched",
                             base,
                             5,
                             1,
                             {{1, "with the car house"}},
                             "01",
                             1},
                            {"a possessive alone compares two empty texts and merges",
                             with([](RuleContext& c) { c.pending = "their"; }),
                             0,
                             1,
                             {{1, "with the car house"}},
                             "01",
                             1},
                            {"three words: the tail is no possessive",
                             with([](RuleContext& c) { c.pending = "with all their"; }),
                             5,
                             0,
                             {{1, "with the car"}, {3, "house"}},
                             "01"},
                            {"the tail is no possessive",
                             with([](RuleContext& c) { c.pending = "with the"; }),
                             5,
                             0,
                             {{1, "with the car"}},
                             "01"},
                            {"the blank counts: a longer word with the same letters is no match",
                             with([](RuleContext& c) {
                                 // "within the car" starts with the letters of "with" but not with
                                 // "with" and a blank, so comparing the letters alone would merge
                                 // wrongly.
                                 c.english = {"within the car", "house"};
                             }),
                             5,
                             0,
                             {{1, "within the car"}},
                             "01"},
                        });
}

TEST(Stage7InitialGenitiveTest, SentenceRebuiltAsAnOfPhrase) {
    // Slots 1, 3 and 5 hold "in the yard", "house" and "door". They are joined in reverse order
    // into slot 1, with "of the" between door and house. The index goes from 5 to 1 and the codes
    // shrink from "8801" to "88", so that one code is left for the one slot in use.
    const RuleContext base{.source = {"pihalla", "talon", "ovi"},
                           .english = {"in the yard", "house", "door"},
                           .codes = "8801",
                           .tags = {{1, "pr"}, {2, "g1"}}};
    const auto with = [&](auto change) {
        RuleContext c = base;
        change(c);
        return c;
    };
    // After the rebuild a comma stands in the next source position. The tags "pr" and "g1" take
    // two characters each, so four blanks mean that both are gone and the same genitive cannot
    // match again.
    const auto comma_after = [](const Engine& e) {
        EXPECT_EQ(e.SourceWords.get(e.SourceIndex + 1), ", ");
        EXPECT_EQ(Left(e.WordTags, 4), "    ");
    };
    ExpectProcedureRows(stage_7::Invert_Initial_Genitive,
                        {
                            {"singular noun: of the",
                             base,
                             0,
                             1,
                             {{1, "door of the house in the yard"}},
                             "88",
                             1,
                             nullptr,
                             comma_after},
                            {"plural noun: of",
                             with([](RuleContext& c) { c.plural = 1; }),
                             0,
                             1,
                             {{1, "doors of house in the yard"}},
                             "88",
                             1},
                            {"an adjective before the noun",
                             with([](RuleContext& c) {
                                 // The adjective adds code 05 and one more slot, so the noun is
                                 // now in slot 7. Both words move to the front together, "big
                                 // door", and the codes still shrink to "88".
                                 c.source = {"pihalla", "talon", "iso", "ovi"};
                                 c.english = {"in the yard", "house", "big", "door"};
                                 c.codes = "880105";
                             }),
                             0,
                             1,
                             {{1, "big door of the house in the yard"}},
                             "88",
                             1,
                             nullptr,
                             comma_after},
                            {"a further code: nothing, the flag kept",
                             with([](RuleContext& c) {
                                 // The codes must begin with 88. Here the same pattern starts one
                                 // word later, so nothing is rebuilt, and the flag that came in as
                                 // 1 is still 1.
                                 c.source = {"a", "pihalla", "talon", "ovi"};
                                 c.english = {"x", "in the yard", "house", "door"};
                                 c.codes = "018801";
                             }),
                             1,
                             1,
                             {{1, "x"}},
                             "018801"},
                            {"another tag: nothing",
                             with([](RuleContext& c) {
                                 c.tags = {{1, "pr"}, {2, "Nu"}};
                             }),
                             0,
                             0,
                             {{1, "in the yard"}, {5, "door"}},
                             "8801"},
                        });
}

TEST(Stage7LyAdverbTest, TheAdverbGoesIntoTheVerbGroup) {
    // The verb group is in slot 3 and the adverb in slot 5. When the adverb moves, it becomes part
    // of slot 3 and the index goes back to 3; it gets no code of its own, so "2903" stays.
    const RuleContext base{.source = {"h\xE4n", "menee", "nopeasti"},
                           .english = {"he", "is going", "quickly"},
                           .codes = "2903",
                           .word_class = 5};
    const auto with = [&](auto change) {
        RuleContext c = base;
        change(c);
        return c;
    };
    // Returns a setup that sets the headword of the word before the adverb. The pointer is
    // captured by value, which is enough because the rows pass string literals.
    const auto previous_key = [](const char* key) { return [key](Engine& e) { e.PreviousEntryKey = key; }; };
    ExpectProcedureRows(stage_7::Place_Ly_Adverb,
                        {
                            {"behind the auxiliary", base, 0, 1, {{3, "is quickly going"}}, "2903", 3},
                            {"before a verb of one word",
                             with([](RuleContext& c) {
                                 // "meni" differs from its headword, so the adverb goes in front
                                 // of the single verb: "quickly went".
                                 c.source = {"h\xE4n", "meni", "nopeasti"};
                                 c.english = {"he", "went", "quickly"};
                             }),
                             0,
                             1,
                             {{3, "quickly went"}},
                             "2903",
                             3,
                             previous_key("menn\xE4")},
                            {"a verb written as its own headword keeps the adverb after it",
                             with([](RuleContext& c) {
                                 // Here the source word and the headword are the same text, so the
                                 // adverb stays in slot 5, although the English verb is again the
                                 // single word "went".
                                 c.source = {"he", "menev\xE4t", "nopeasti"};
                                 c.english = {"they", "went", "quickly"};
                             }),
                             0,
                             0,
                             {{3, "went"}, {5, "quickly"}},
                             "2903",
                             0,
                             previous_key("menev\xE4t")},
                            {"no listed auxiliary: nothing",
                             with([](RuleContext& c) {
                                 c.english = {"he", "will go", "quickly"};
                             }),
                             0,
                             0,
                             {{3, "will go"}, {5, "quickly"}},
                             "2903"},
                            {"no -sti adverb: nothing",
                             with([](RuleContext& c) {
                                 // The test is on the Finnish ending: "nopea" lacks -sti, so the
                                 // English "quickly" alone does not move.
                                 c.source = {"h\xE4n", "menee", "nopea"};
                             }),
                             0,
                             0,
                             {{3, "is going"}},
                             "2903"},
                        });
}

// A verb code left after a join with no slot before the word: nothing is moved before slot 1.
TEST(Stage7LyAdverbTest, NoVerbSlotBeforeTheFirstWord) {
    // The code "03" claims a verb before the adverb, but the adverb is in slot 1 and two back
    // would be slot -1. The text, the codes and the index must all stay.
    ExpectProcedureRows(stage_7::Place_Ly_Adverb,
                        {
                            {"first slot",
                             {.source = {"nopeasti"}, .english = {"quickly"}, .codes = "03", .word_class = 5},
                             0,
                             0,
                             {{1, "quickly"}},
                             "03"},
                        });
}

} // namespace
} // namespace ombrix::testing
