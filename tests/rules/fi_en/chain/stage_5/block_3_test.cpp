// The third block of the fifth stage: coordination, possession, prepositions and agreement.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the third block alone. Several rules here look ahead and take in the next
// source word; `source_index` then names the slot of the word that was taken, 3 for the second
// word, so that the sentence goes on after it. Others rewrite slots behind the current word, which
// `words` checks. `check` covers engine state that has no field in these rows, such as a genitive
// mark or the held verb.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Coordination_Possession_And_Agreement, rows);
}

// The owner in -lla/-llä and the verb after it: the verb is consumed and agrees with the owner;
// "ei ollut" (as the tokenizer merges it) is the past.
TEST(Stage5PossessionTest, ThePossessionVerbAgreesWithTheOwner) {
    // One case of the possession table: the verb as a single source word, the plural flag of the
    // owner, and the text expected in the owner's slot, which also names the row.
    struct Row {
        const char* verb;
        int plural;
        const char* want;
    };
    // The owner's plural flag changes both noun and verb: "houses have" against "house has". In
    // the last case the flag is 0 and the plural form "eiv\xE4t" alone gives "do not". The negated
    // forms hold a blank inside one source word, so taking in that one word consumes the whole
    // verb.
    const Row rows[] = {
        {"on", 0, "house has"},
        {"on", 1, "houses have"},
        {"ei ole", 0, "house does not have"},
        {"ei ole", 1, "houses do not have"},
        {"ei ollut", 0, "house did not have"},
        {"eiv\xE4t ole", 0, "house do not have"},
    };
    std::vector<BlockRow> table;
    // The owner is the current word and the verb the one after it, so the rule has to read ahead.
    // "have" replaces the pending "on", which therefore does not appear in the result. The
    // finished slot gets "88", and the source index stops at slot 3, with "katto" left as the next
    // word.
    for (const Row& r : rows)
        table.push_back({.name = r.want,
                         .context = {.source = {"talolla", r.verb, "katto"},
                                     .index = 1,
                                     .english = {"house"},
                                     .pending = "on",
                                     .plural = r.plural},
                         .want = r.want,
                         .codes = "88",
                         .ends_word = true,
                         .source_index = 3});
    // The same verb "on" follows here and the same preposition is pending, but "talo" lacks the
    // ending -lla, so the pending word and the verb are not enough for the rule to apply.
    table.push_back(
        {.name = "a pending \"on\" after a word that is no adessive: nothing",
         .context = {.source = {"talo", "on", "iso"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house",
         .codes = "",
         .ends_word = false});
    Expect(table);
}

TEST(Stage5CoordinationTest, ConjunctionsAndPhrasesJoin) {
    // The separator in source slot 2 decides about "ja": over a blank it is taken into slot 1 and
    // the source index moves to 3, after a comma it stays a word of its own. The merged genitive
    // came from word 3, so its mark is cleared at slot 5. In the last row "cat" moves into slot 1
    // ahead of the phrase, "In" is lower-cased because it no longer opens the sentence, and slot 3
    // is emptied. Both pairs become "88", and "sleeps" stays in slot 5.
    Expect({
        {.name = "a following \"ja\" over a blank is consumed",
         .context = {.source = {"talo", "ja", "auto"}, .index = 1, .english = {"house"}},
         .want = "house and",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "\"tai\" likewise",
         .context = {.source = {"talo", "tai", "auto"}, .index = 1, .english = {"house"}},
         .want = "house or",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "after a comma \"ja\" opens a clause and stays",
         .context = {.source = {"talo", "ja", "auto"},
                     .index = 1,
                     .english = {"house"},
                     .source_slots = {{2, ", "}}},
         .want = "house",
         .codes = "",
         .ends_word = false},
        {.name = "two genitives joined by \"and\": one slot keeping the first part's code",
         .context = {.source = {"talon", "ja", "auton"},
                     .english = {"house", "and", "car"},
                     .codes = "0188",
                     .tags = {{1, "g1"}},
                     .genitive = {3}},
         .want = "house and car",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(5), 0); }},
        {.name = "a first part ending in \"- and\" takes the noun",
         .context = {.source = {"koti", "ulkomaat"}, .english = {"home- and", "abroad"}, .codes = "01"},
         .want = "home- and abroad",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "the pending preposition and \"the\" before a noun after a consumed slot",
         .context = {.source = {"a", "b", "talossa"},
                     .english = {"x", "y", "house"},
                     .codes = "0188",
                     .pending = "in"},
         .want = "in the house",
         .codes = "018801",
         .ends_word = true,
         .tags = {{5, "pr"}}},
        {.name = "... no article before a capitalised word",
         .context = {.source = {"a", "b", "Helsingiss\xE4"},
                     .english = {"x", "y", "Helsinki"},
                     .codes = "0188",
                     .pending = "in"},
         .want = "in Helsinki",
         .codes = "018801",
         .ends_word = true},
        {.name = "a preposition phrase before a noun moves behind it with a comma",
         .context = {.source = {"talossa", "kissa", "nukkuu"},
                     .english = {"In the house", "cat", "sleeps"},
                     .codes = "0101",
                     .tags = {{1, "pr"}},
                     .word_class = 3,
                     .entry_key = "nukkua"},
         .want = "sleeps",
         .codes = "8888",
         .ends_word = false,
         .words = {{1, "cat in the house,"}, {3, ""}}},
    });
}

TEST(Stage5AgreementTest, WordsAgreeAndVerbsComplete) {
    // "do not" before a perfect becomes "have not", and its pair changes from "78" to "88" so that
    // a later verb does not meet the negation again. "she" comes from the possessive "her", not
    // from the Finnish word, which has no gender. The held verb is added behind "the house" and
    // then cleared, otherwise it could be put out a second time after a later noun.
    Expect({
        {.name = "a dictionary-form verb as the sentence's last word: \"to\"",
         .context =
             {.source = {"haluan", "juosta"}, .english = {"I want", "run"}, .codes = "03", .word_class = 3},
         .want = "to run",
         .codes = "0303",
         .ends_word = true},
        {.name = "a perfect after \"do not\": \"have not\", the negation consumed",
         .context = {.source = {"en", "n\xE4hnyt"},
                     .english = {"do not", "seen"},
                     .codes = "78",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "88",
         .ends_word = false,
         .words = {{1, "have not"}}},
        {.name = "\"Do\" before a singular noun: \"does\"",
         .context = {.source = {"tekeek\xF6", "poika"}, .english = {"Do", "boy"}, .codes = "95"},
         .want = "boy",
         .codes = "95",
         .ends_word = false,
         .words = {{1, "does"}}},
        {.name = "\"he\" with a female possessor: \"she\"",
         .context =
             {.source = {"sitten", "h\xE4n"}, .english = {"then", "he"}, .codes = "08", .word_class = 9},
         .want = "she",
         .codes = "08",
         .ends_word = false,
         .possessive = "her"},
        {.name = "a held verb after its noun",
         .context = {.source = {"a", "talo"}, .english = {"x", "house"}, .codes = "88"},
         .want = "the house stands",
         .codes = "8888",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldVerb = "stands"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldVerb, ""); }},
    });
}

// Replacements inside a slot match whole words: "this" keeps its "is", "often" its "of".
TEST(Stage5AgreementTest, ReplacementsKeepLongerWordsWhole) {
    // "often" starts with "of", so removing the bare letters would leave "was ten part". Removing
    // the whole word also takes the blank before it: the slot ends in "part" with no trailing
    // blank. The first row changes the current slot, the second the slot before.
    Expect({
        {.name = "a plural subject: \"is this good\" -> \"are this good\", not \"thare\"",
         .context = {.source = {"pojat", "onko"},
                     .english = {"boys", "is this good"},
                     .codes = "01",
                     .word_class = 9,
                     .subject_plural = 1},
         .want = "are this good",
         .codes = "01",
         .ends_word = false},
        {.name = "a verb after \"... of\": every whole \"of\" goes, \"often\" stays",
         .context = {.source = {"a", "juoksee"},
                     .english = {"was often part of", "runs"},
                     .codes = "01",
                     .word_class = 3,
                     .entry_key = "juosta"},
         .want = "runs",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "was often part"}}},
    });
}

} // namespace
} // namespace ombrix::testing
