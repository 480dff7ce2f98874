// A time or manner adverb noted after its verb changes places with the one word that closes the
// clause after it, the verb's object or place; anything else leaves it where it stands.
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// One call of Place_Adverb_After_Object: the state it is given and the state it must leave. The
// codes and the slot note are kept apart from the context because they describe the moment after
// the current word was completed.
struct AdverbRow {
    const char* name;
    RuleContext context;           // the word just completed is the last of `english`
    std::string codes;             // `ClassCodes` with the current word's code
    // Slots count in twos, so 5 is the third word and 3 the second; 0 means that no adverb is
    // noted.
    int adverb_slot;               // `MovableAdverbSlot` as the chain left it
    std::vector<std::string> want; // the target words afterwards, slot 1, 3, 5 ...
    std::string want_codes;
    int slot_after; // `MovableAdverbSlot` afterwards
};

void ExpectAdverbRows(const std::vector<AdverbRow>& rows) {
    for (const AdverbRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh engine for each row keeps a note that one row leaves standing out of the next.
        RuleEngine t;
        t.Place(r.context);
        // Set after Place, so the row's codes, which already include the current word, replace
        // whatever the placing left.
        t.e.ClassCodes = r.codes;
        t.e.MovableAdverbSlot = r.adverb_slot;
        Place_Adverb_After_Object(t.e);
        for (size_t k = 0; k < r.want.size(); ++k)
            EXPECT_EQ(t.W(static_cast<int>(k) + 1), r.want[k]) << "word " << k + 1;
        EXPECT_EQ(t.e.ClassCodes, r.want_codes);
        EXPECT_EQ(t.e.MovableAdverbSlot, r.slot_after);
    }
}

// The move swaps two neighbouring words and must swap their code pairs too, or the codes would
// describe the wrong words. The note is then cleared, so the adverb is not moved a second time.
TEST(AdverbAfterObjectTest, TheAdverbGoesAfterTheWordThatClosesTheClause) {
    // In "29038801" the adverb is the third pair, "88", and the closing word the fourth, "01";
    // after the swap the codes read "29030188". In the "home" row both pairs are "88", so only the
    // words show that the swap took place.
    ExpectAdverbRows({
        {"a place phrase at the clause's end",
         {.source = {"me", "matkustamme", "huomenna", "Ouluun"},
          .english = {"we", "travel", "tomorrow", "to Oulu"}},
         "29038801",
         5,
         {"we", "travel", "to Oulu", "tomorrow"},
         "29030188",
         0},
        {"an object at the clause's end",
         {.source = {"h\xE4n", "puhuu", "hyvin", "englantia"},
          .english = {"he", "speaks", "well", "English"}},
         "29038801",
         5,
         {"he", "speaks", "English", "well"},
         "29030188",
         0},
        {"a place adverb (\"home\") at the clause's end",
         {.source = {"h\xE4n", "juoksi", "nopeasti", "kotiin"},
          .english = {"he", "ran", "fast", "home"},
          .word_class = 8},
         "29038888",
         5,
         {"he", "ran", "home", "fast"},
         "29038888",
         0},
    });
}

// The slot note tells two kinds of staying apart: it remains 5 while a later word may still close
// the clause, and drops to 0 once the move is ruled out.
TEST(AdverbAfterObjectTest, TheAdverbStaysWhereNoOneWordClosesTheClause) {
    // "long", code "05", has one more source word to come, so the adverb waits. Two words after
    // the adverb, or a verb "03" there, end the chance. In the last row the pair before the
    // adverb's "88" is "01", not a verb, so the note in slot 3 is dropped.
    ExpectAdverbRows({
        {"the adverb's own word: noted, nothing moves",
         {.source = {"me", "matkustamme", "huomenna"}, .english = {"we", "travel", "tomorrow"}},
         "290388",
         5,
         {"we", "travel", "tomorrow"},
         "290388",
         5},
        {"a word that the next may still join: kept noted",
         {.source = {"h\xE4n", "kirjoitti", "eilen", "pitk\xE4n", "kirjeen"},
          .index = 4,
          .english = {"he", "wrote", "yesterday", "long"}},
         "29038805",
         5,
         {"he", "wrote", "yesterday", "long"},
         "29038805",
         5},
        {"a second word after the adverb: the note goes",
         {.source = {"h\xE4n", "kirjoitti", "eilen", "kirjeen", "is\xE4lle"},
          .english = {"he", "wrote", "yesterday", "letter", "to father"}},
         "2903880101",
         5,
         {"he", "wrote", "yesterday", "letter", "to father"},
         "2903880101",
         0},
        {"a verb after the adverb: nothing moves",
         {.source = {"h\xE4n", "haluaa", "nyt",
                     "sy\xF6"
                     "d\xE4"},
          .english = {"he", "wants", "now", "to eat"}},
         "29038803",
         5,
         {"he", "wants", "now", "to eat"},
         "29038803",
         0},
        {"no verb before the adverb any more",
         {.source = {"mies", "eilen", "talon"}, .english = {"man", "yesterday", "house"}},
         "018801",
         3,
         {"man", "yesterday", "house"},
         "018801",
         0},
    });
}

} // namespace
} // namespace ombrix::testing
