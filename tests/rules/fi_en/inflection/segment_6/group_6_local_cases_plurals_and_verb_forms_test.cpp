// The sixth segment's sixth group on its own, on a tiny dictionary: local cases, plurals,
// genitives and the participle rules.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks the sixth rule group alone: the same ending must give different classes, plurals or
// pending words depending on the headword's class and on the words around it. The tables go
// through ExpectGroup6, which supplies the group's function and, by default, the verbs and nouns
// below. A second test gives two of the verbs a noun class instead, to show what happens to a find
// that the rule did not want.
const std::vector<FixtureHeadword>& Group6Words() {
    // "talos" is here and "talo" is not, so "talosta" can be found only by cutting -ta, not the
    // whole -sta.
    static const std::vector<FixtureHeadword> words = {
        {"helsinkil\xE4inen", {{"Helsinki resident", 1}}},
        {"kirjoittaa", {{"write", 3}}},
        {"loppua", {{"end", 3}}},
        {"panna", {{"put", 3}}},
        {"talos", {{"building", 1}}},
    };
    return words;
}

void ExpectGroup6(const std::vector<GroupRow>& rows,
                  const std::vector<FixtureHeadword>& words = Group6Words()) {
    ExpectGroup(inflection::Segment_6_Group_6_Local_Cases_Plurals_And_Verb_Forms, rows, words);
}

TEST(InflectionSegment6Group6Test, Rules) {
    // Position and neighbours decide most of the repeated keys. "helsinkiläistä" is plural as the
    // first word and after "kolme" with "3" in the English slot, but an adjective without plural
    // when the source itself is "3", because the -aista rule comes before the -laista rules.
    // "kirjoittaneen" is a genitive adjective of class 5 as the first word and "to have written"
    // of class 8 later on. The dictionary holds only "write", so "written" is formed by the
    // program, not looked up.
    ExpectGroup6({
        {"pantu: the passive of panna",
         "pantu",
         {},
         {.slot = "put", .found = 1, .word_class = 3, .tense = 3}},
        {"-pui of a verb: the past", "loppui", {}, {.slot = "end", .found = 1, .word_class = 3, .tense = 1}},
        {"-mastanne: from + your + participle",
         "kirjoittamastanne",
         {},
         {.slot = "your written", .found = 1, .word_class = 5, .pending = "from"}},
        {"-mana of a verb: as + participle",
         "kirjoittamana",
         {},
         {.slot = "written", .found = 1, .word_class = 5, .pending = "as"}},
        {"-nneen as the first word: the participle as a genitive adjective",
         "kirjoittaneen",
         {},
         {.slot = "written", .found = 1, .word_class = 5, .genitive = 1}},
        {"-nneen later in the sentence: to have + participle",
         "kirjoittaneen",
         {.source = {"talo", "kirjoittaneen"}},
         {.slot = "to have written", .found = 1, .word_class = 8}},
        {"-laista as the first word: plural",
         "helsinkil\xE4ist\xE4",
         {},
         {.slot = "Helsinki resident", .found = 1, .word_class = 1, .plural = 1}},
        {"-laista after a number in the previous English word: plural",
         "helsinkil\xE4ist\xE4",
         {.source = {"x", "kolme", "helsinkil\xE4ist\xE4"}, .targets = {"x", "3"}},
         {.slot = "Helsinki resident", .found = 1, .word_class = 1, .plural = 1}},
        {"-aista after a number written in digits: an adjective, before the -laista rules",
         "helsinkil\xE4ist\xE4",
         {.source = {"3", "helsinkil\xE4ist\xE4"}, .targets = {"3"}},
         {.slot = "Helsinki resident", .found = 1, .word_class = 5}},
        {"-laista after another word: neither rule",
         "helsinkil\xE4ist\xE4",
         {.source = {"talo", "helsinkil\xE4ist\xE4"}},
         {}},
        {"-sta before a form of olla: the word less its -ta",
         "talosta",
         {.source = {"talosta", "on"}, .index = 1},
         {.slot = "building", .found = 1, .word_class = 1}},
        {"-sta before another word is not looked up",
         "talosta",
         {.source = {"talosta", "iso"}, .index = 1},
         {}},
    });
}

// A verb class decides; a find of another class is given back, or for -mana kept standing.
TEST(InflectionSegment6Group6Test, FindsOfAnotherClass) {
    // The same headwords as in the default set, with class 1 in place of 3, so the class alone
    // explains the different outcomes.
    const std::vector<FixtureHeadword> nouns = {{"kirjoittaa", {{"writing", 1}}}, {"loppua", {{"end", 1}}}};
    // The target index tells a find given back from one that stays: it is 2 after "loppui", where
    // the slot is free again, and 3 after "kirjoittamana", where "writing" keeps its slot. The
    // closing 0 in that row expects the group to go on even though a word is found.
    ExpectGroup6(
        {
            {"-pui of a noun: given back, the slot free again",
             "loppui",
             {.source = {"talo", "loppui"}},
             {.target_index = 2}},
            {"-mana of a noun: the find stays, the next rules run",
             "kirjoittamana",
             {.source = {"talo", "kirjoittamana"}},
             {.slot = "writing", .found = 1, .word_class = 1, .target_index = 3},
             0},
            {"-nneen of a noun is no participle", "kirjoittaneen", {}, {}},
        },
        nouns);
}

} // namespace
} // namespace ombrix::testing
