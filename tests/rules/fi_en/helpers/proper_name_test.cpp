// Proper names: a title, a first name and a surname in one slot, capitalised words joined by the
// look-ahead, an adessive possessor before "on", and the possessor's gender from a first name.
// The inflection analysis runs on the fixture dictionary, where the surnames are unknown: the
// words are taken as under analysis by the compound handling, so that the last inflection segment
// does not hand an unknown surname to it (its last resorts would copy the word as a find). The
// possessor starts as "its", the engine's own start value.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword>& NameWords() {
    static const std::vector<FixtureHeadword> words = {
        {"alfa", {{"Alfa", 2}}},           {"beeta", {{"beta", 1}}}, {"gamma", {{"gamma", 1}}},
        {"deltalla", {{"with delta", 1}}}, {"juosta", {{"run", 3}}}, {"talo", {{"house", 1}}},
    };
    return words;
}

struct NameRow {
    const char* name;
    RuleContext context;
    std::string want;                                      // the slot at `TargetIndex` afterwards
    int target_slot;                                       // `TargetIndex` afterwards (absolute slot)
    int source_index;                                      // `SourceIndex` afterwards
    std::string possessive;                                // `Possessive` afterwards
    int word_found = -1;                                   // `WordFound` afterwards; -1 unchecked
    std::string pending = "-";                             // `PendingWord` afterwards; "-" unchecked
    std::vector<std::pair<int, std::string>> source_after; // source tokens afterwards
};

void ExpectNameRows(const std::vector<NameRow>& rows) {
    for (const NameRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(NameWords());
        t.Place(r.context);
        t.e.MaleFirstNames = " jussi matti ";
        t.e.FemaleFirstNames = " liisa ";
        t.e.TitleNouns = " professori professor ";
        t.e.CompoundReanalysis = true;
        Handle_Proper_Name(t.e);
        EXPECT_EQ(t.e.TargetIndex, r.target_slot);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.SourceIndex, r.source_index);
        EXPECT_EQ(t.e.Possessive, r.possessive);
        if (r.word_found >= 0) { EXPECT_EQ(t.e.WordFound > 0 ? 1 : 0, r.word_found); }
        if (r.pending != "-") { EXPECT_EQ(t.e.PendingWord, r.pending); }
        for (const auto& [k, token] : r.source_after)
            EXPECT_EQ(t.e.SourceWords.get(k), token) << "source slot " << k;
        EXPECT_GE(t.e.TargetIndex, 1);
    }
}

TEST(ProperNameTest, TitleFirstNameAndUnknownSurnameMakeOneSlot) {
    ExpectNameRows({
        {"professori Liisa Heikkil\xE4",
         {.source = {"eilen", "professori", "Liisa", "Heikkil\xE4", "tuli"},
          .index = 2,
          .english = {"yesterday", "professor"},
          .codes = "08"},
         "professor Liisa Heikkil\xE4",
         3,
         7,
         "her",
         1,
         "-",
         {{8, ", "}}},
        {"a surname the dictionary gives as a verb: title and first name stay",
         {.source = {"eilen", "professori", "Liisa", "Juosta", "tuli"},
          .index = 2,
          .english = {"yesterday", "professor"},
          .codes = "08"},
         "professor Liisa",
         3,
         5,
         "her",
         0},
    });
}

TEST(ProperNameTest, TheLookAheadJoinsCapitalisedWords) {
    ExpectNameRows({
        {"a chain of names and nouns, up to the lower-case word",
         {.source = {"eilen", "Alfa", "Beeta", "Gamma", "tuli"},
          .index = 2,
          .english = {"yesterday", "Alfa"},
          .codes = "08",
          .word_class = 2},
         "Alfa Beta Gamma",
         3,
         7,
         "its"},
        {"a comma after the second word ends the chain",
         {.source = {"eilen", "Alfa", "Beeta", "Gamma", "tuli"},
          .index = 2,
          .english = {"yesterday", "Alfa"},
          .codes = "08",
          .word_class = 2,
          .source_slots = {{6, ", "}}},
         "Alfa Beta",
         3,
         5,
         "its"},
        {"an unknown capitalised word is not added, and the name keeps its last letter",
         {.source = {"eilen", "Ilari", "Xyzzy", "tuli"},
          .index = 2,
          .english = {"yesterday", "Ilari"},
          .codes = "08",
          .word_class = 2},
         "Ilari",
         3,
         3,
         "its"},
    });
}

TEST(ProperNameTest, AnAdessivePossessorBeforeOnHas) {
    ExpectNameRows({
        {"\"on\": has",
         {.source = {"eilen", "Alfa", "Deltalla", "on", "talo"},
          .index = 2,
          .english = {"yesterday", "Alfa"},
          .codes = "08",
          .word_class = 2},
         "delta has",
         4,
         7,
         "its",
         1,
         ""},
        {"\"ei ollut\" as the tokenizer joins it: did not have",
         {.source = {"eilen", "Alfa", "Deltalla", "ei ollut", "taloa"},
          .index = 2,
          .english = {"yesterday", "Alfa"},
          .codes = "08",
          .word_class = 2},
         "delta did not have",
         4,
         7,
         "its",
         1,
         ""},
    });
}

TEST(ProperNameTest, AFirstNameInBothListsGivesHer) {
    RuleEngine t(NameWords());
    t.Place({.source = {"eilen", "Kim", "Alfa", "tuli"},
             .index = 2,
             .english = {"yesterday", "Kim"},
             .codes = "08",
             .word_class = 2});
    t.e.MaleFirstNames = " kim ";
    t.e.FemaleFirstNames = " kim ";
    Handle_Proper_Name(t.e);
    EXPECT_EQ(t.e.Possessive, "her");
}

// Each engine tells names by its own lists: two engines side by side, each asked in turn.
TEST(ProperNameTest, EachEngineKeepsItsOwnNameLists) {
    const auto gender = [](RuleEngine& t) {
        t.Place({.source = {"eilen", "Kim", "Alfa", "tuli"},
                 .index = 2,
                 .english = {"yesterday", "Kim"},
                 .codes = "08",
                 .word_class = 2});
        t.e.Possessive = "its";
        Handle_Proper_Name(t.e);
        return t.e.Possessive;
    };
    RuleEngine male(NameWords());
    male.e.MaleFirstNames = " kim ";
    male.e.FemaleFirstNames = " liisa ";
    RuleEngine female(NameWords());
    female.e.MaleFirstNames = " jussi ";
    female.e.FemaleFirstNames = " kim ";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(gender(male), "his");
        EXPECT_EQ(gender(female), "her");
    }
}

TEST(ProperNameTest, TheFirstWordOfASentenceOfClassOneIsLeftAlone) {
    RuleEngine t(NameWords());
    t.Place({.source = {"Talo", "Alfa"}, .index = 1, .english = {"house"}, .word_class = 1});
    Handle_Proper_Name(t.e);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "house");
}

} // namespace
} // namespace ombrix::testing
