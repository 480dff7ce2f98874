// The closing of a word that no rule of the last stage completed: its forms and their tags, the
// pending word in front of it or a pending phrase joined into the previous slot, and its code.
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

// Checks the fallback that finishes a word when no rule did. Close_Word forms the word, writes its
// tag, sets the pending word in front or joins a pending phrase into the previous slot, and
// chooses a code in the locals. RecordChosenCode, called by the fixture after it, brings that code
// into the sentence's codes. The rows do not go through Aligned, so the code strings written in
// them are the only check on alignment.
TEST(Stage11ClosingTest, PendingWordsTagsAndCodes) {
    // The rows are positional: name, context, word, codes, ends_word, target index, words, tags.
    // Words start at slot 1, so a 0 for the target index is no real slot; it and the empty braces
    // only hold places so that tags can follow. The article needs a one-word preposition and a
    // lower-case word that is not a verb. "youth" goes without it because of the entry key
    // "nuoruus", as the inflected "nuoruudessa" does not end in -uus. For a genitive, "g1" wins
    // over "pr".
    ExpectRun11Rows(stage_11::Close_Word,
        {
            {"an adjective alone keeps its word and gets its code", {.source = {"iso"}, .english = {"big"}, .word_class = 5},
             "big", "05", true, 0, {}, {{1, "  "}}},
            {"a name's code is written as a noun's", {.source = {"Liisa"}, .english = {"Liisa"}, .word_class = 2},
             "Liisa", "01", true},
            {"class 0 in two digits", {.source = {"xyz"}, .english = {"xyz"}, .word_class = 0}, "xyz", "00", true},
            {"a two-digit class as it is", {.source = {"h\xE4n"}, .english = {"he"}, .word_class = 29}, "he", "29", true},
            {"a lower-case word takes the article after the pending word",
             {.source = {"talossa"}, .english = {"house"}, .pending = "in"}, "in the house", "01", true, 0, {},
             {{1, "pr"}}},
            {"a capitalised word takes a blank only",
             {.source = {"Helsingiss\xE4"}, .english = {"Helsinki"}, .word_class = 2, .pending = "in"}, "in Helsinki",
             "01", true, 0, {}, {{1, "pr"}}},
            {"a possessive pending word", {.source = {"taloni"}, .english = {"house"}, .pending = "my"}, "my house",
             "01", true},
            {"a pending verb", {.source = {"n\xE4hty"}, .english = {"seen"}, .word_class = 5, .pending = "was"},
             "was seen", "05", true},
            {"a pending phrase takes a blank only",
             {.source = {"talon", "edess\xE4"}, .english = {"at", "house"}, .codes = "09", .pending = "in front of"},
             "in front of house", "0901", true},
            {"a verb never takes the article", {.source = {"menn\xE4"}, .english = {"go"}, .word_class = 3, .pending = "to"},
             "to go", "03", true},
            {"a base form in -uus takes no article",
             {.source = {"nuoruudessa"}, .english = {"youth"}, .pending = "in", .entry_key = "nuoruus"}, "in youth",
             "01", true},
            {"a pending word in -being", {.source = {"talo"}, .english = {"house"}, .pending = "being"}, "being house",
             "01", true},
            {"a genitive's tag replaces the preposition's",
             {.source = {"talon"}, .english = {"house"}, .genitive = {1}, .pending = "of"}, "of the house", "01", true, 0,
             {}, {{1, "g1"}}},
            {"a genitive without a pending word", {.source = {"talon"}, .english = {"house"}, .genitive = {1}}, "house",
             "01", true, 0, {}, {{1, "g1"}}},
        });
}

TEST(Stage11ClosingTest, APendingPhraseHeadingThePreviousSlotIsJoinedIntoIt) {
    // The joined slot is the pending phrase, the rest of the previous slot and the word, so "on
    // the table" and "on table" both give "on the table top" without a doubled "on". The word
    // moves to slot 1 and adds no code. Where the join is refused, the word keeps its own slot,
    // takes the phrase in front and gets its code: "05" becomes "0501".
    ExpectRun11Rows(stage_11::Close_Word,
        {
            {"the phrase, the previous word and the word in the previous slot; no code",
             {.source = {"p\xF6yd\xE4n", "p\xE4\xE4ll\xE4"}, .english = {"on the table", "top"}, .codes = "01",
              .pending = "on the"},
             "on the table top", "01", true, 1},
            {"a previous slot without the article",
             {.source = {"p\xF6yd\xE4n", "p\xE4\xE4ll\xE4"}, .english = {"on table", "top"}, .codes = "01",
              .pending = "on the"},
             "on the table top", "01", true, 1},
            {"\"to be\" is never joined",
             {.source = {"olla", "talossa"}, .english = {"to be", "house"}, .codes = "05", .pending = "to be"},
             "to be house", "0501", true},
            {"never after a verb",
             {.source = {"istuu", "p\xE4\xE4ll\xE4"}, .english = {"on the sits", "top"}, .codes = "03",
              .pending = "on the"},
             "on the top", "0301", true},
            {"never into a slot that begins \"to be \"",
             {.source = {"olla", "p\xE4\xE4ll\xE4"}, .english = {"to be there", "top"}, .codes = "01",
              .pending = "to the"},
             "to the top", "0101", true},
            {"a first word has no previous slot",
             {.source = {"p\xE4\xE4ll\xE4"}, .english = {"top"}, .pending = "on the"}, "on the top", "01", true},
        });
}

TEST(Stage11ClosingTest, FormsAndTheirTags) {
    // The form is made before the pending word is set in front, so "run" is already "ran" when the
    // slots are joined. The tag is written before the join too: the text ends up in slot 1 while
    // "pt" remains at slot 3.
    ExpectRun11Rows(stage_11::Close_Word,
        {
            {"a plural", {.source = {"talot"}, .english = {"house"}, .plural = 1}, "houses", "01", true},
            {"a past", {.source = {"juoksi"}, .english = {"run"}, .word_class = 3, .tense = 1}, "ran", "03", true, 0,
             {}, {{1, "pt"}}},
            {"a participle", {.source = {"juossut"}, .english = {"run"}, .word_class = 3, .tense = 2}, "run", "03",
             true, 0, {}, {{1, "pp"}}},
            {"a past tag stays where it was written when the slots are joined",
             {.source = {"p\xF6yd\xE4n", "juoksi"}, .english = {"on the table", "run"}, .codes = "01",
              .word_class = 3, .pending = "on the", .tense = 1},
             "on the table ran", "01", true, 1, {}, {{3, "pt"}}},
        });
}

TEST(Stage11ClosingTest, ThePendingWordStaysPending) {
    // Calls Close_Word without the fixture's frame, because the rows above see only the state
    // after RecordChosenCode.
    RuleEngine t;
    t.Place({.source = {"talossa"}, .english = {"house"}, .pending = "in"});
    stage_11::Locals v;
    guarded([&] { stage_11::Close_Word(t.e, v); });
    // The pending word has been used by now but is not emptied, unlike the "would" of a question
    // in run 7. Code that runs after the closing still finds "in".
    EXPECT_EQ(t.e.PendingWord, "in");
    // The code is only chosen at this point. RecordChosenCode takes these locals as its second
    // argument, so they must live on until it has run.
    EXPECT_EQ(v.ChosenCode, "01");
}

} // namespace
} // namespace ombrix::testing
