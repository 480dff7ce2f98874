// Second segment, third block: the future with "tulla", coordination, the progressive, the
// subject or possessor before has/have/had, imperatives, "by ...-ing", genitive joins, fixed
// classes and have + participle.
#include "segment_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::segment_2::Apply_Coordination_And_Possession_Rules;

// clang-format off
TEST(SegmentCoordination, FutureAndPerfectMarks) {
    // ClassCodes and WordTags hold two characters per target word, and words stand on odd slots,
    // so the pair of slot n begins at character n. In "2903" the 03 belongs to tulla in slot 3,
    // and "  wl" puts the mark on that same slot. When the rule drops tulla, mennä moves from slot
    // 5 to 3 and the codes shrink to "29"; word, index and codes have to change together, or later
    // words record their codes under the wrong slot.
    Expect_Block(Apply_Coordination_And_Possession_Rules, {
        {"the future tulla: the verb takes its place", "he will go", {"h\xE4n", "tulla", "menn\xE4"}, "2903",
         {.word_class = 3, .tags = "  wl"},
         {.target = {{"h\xE4n", "menn\xE4"}}, .codes = "29", .target_step = -2}},
        {"tulla without its mark stays", "he will go", {"h\xE4n", "tulla", "menn\xE4"}, "2903", {.word_class = 3}, {}},
        {"a verb after a rendering in on: the perfect", "x went", {"t\xE4ss\xE4 on", "menn\xE4"}, "08",
         {.word_class = 3}, {.tense = 2}},
        {"the first word under its own headword: a noun", "House is", {"talo"}, "",
         {.entry_key = "house"}, {.exit = Flow::Leave, .codes = "01"}, 1},
        {"an auxiliary records its code", "x has", {"x", "on"}, "01", {.word_class = 95},
         {.exit = Flow::Leave, .codes = "0195"}},
        {"a preposition records its code", "x in", {"x", "in"}, "01", {.word_class = 90},
         {.exit = Flow::Leave, .codes = "0190"}},
    });
}

// The second noun is found by looking up the source word after the conjunction, so these rows need
// the fixture's dictionary. It must come back as class 1: "quickly" is there as class 8, and the
// row expects the first noun untouched.
TEST(SegmentCoordination, NounsJoinedByAndOr) {
    // A source_step of 4 goes from "cat" in slot 1 over "and" in slot 3 to "dog" in slot 5, so the
    // driver does not translate the joined words again. The whole phrase fills one target slot and
    // records a single 01. The number of the second noun follows the first: with no plural flag on
    // kissa, "dogs" still gives koira.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"cats and dogs: both plural, one slot", "cats and dogs .", {"kissa"}, "", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"kissat ja koirat"}}, .codes = "01", .source_step = 4}, 1},
        {"cat and dogs: a singular first noun keeps the second singular", "cat and dogs .", {"kissa"}, "", {},
         {.exit = Flow::Leave, .target = {{"kissa ja koira"}}, .codes = "01", .source_step = 4}, 1},
        {"cat or dog", "cat or dog .", {"kissa"}, "", {},
         {.exit = Flow::Leave, .target = {{"kissa tai koira"}}, .codes = "01", .source_step = 4}, 1},
        {"a capital at the sentence start stays on the first noun", "Cats and dogs .", {"Kissa"}, "", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"Kissat ja koirat"}}, .codes = "01", .source_step = 4}, 1},
        {"a second word of another class is given up", "cat and quickly .", {"kissa"}, "", {}, {}, 1},
    });
}

// The marks around the conjunction stay where the source has them: a closing quote after the
// first noun ('cat" and dog'), an opening quote before the second ('cat and "dog').
TEST(SegmentCoordination, MarksAroundTheConjunctionStay) {
    // Both nouns end up in one target slot, which leaves no slot between them for a mark. Whatever
    // stands in source slots 2 and 4 therefore has to be written into the joined text itself. Here
    // slot 2, between "cat" and "and", holds the quote before its blank, so it closes right after
    // kissa.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"a closing quote after the first noun", "cat and dog .", {"kissa"}, "", {},
         {.exit = Flow::Leave, .target = {{"kissa\" ja koira"}}, .codes = "01", .source_step = 4}, 1},
    }, [](Engine& e) { e.SourceWords.set(2, "\" "); });
    // Slot 4 lies between "and" and "dog". Its blank comes before the quote, which keeps ja apart
    // and sets the quote directly against koira.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"an opening quote before the second noun", "cat and dog .", {"kissa"}, "", {},
         {.exit = Flow::Leave, .target = {{"kissa ja \"koira"}}, .codes = "01", .source_step = 4}, 1},
    }, [](Engine& e) { e.SourceWords.set(4, " \""); });
}

// The -ing word is looked up ahead of its turn, and it must lead to a verb of the fixture's
// dictionary: "moving" finds "move", "running" finds "run". "something" finds nothing, so the row
// with "is" stays as it was, and "by" falls back to its own code 90.
TEST(SegmentCoordination, ProgressiveAndImperative) {
    // In the progressive rows the verb overwrites on or oli in slot 3 and no code is added yet,
    // because the word goes on through the chain as class 3. The time comes from the replaced
    // word: oli gives tense 1, while on sets PluralFlag, which on a verb stands for the
    // third-person -s. The step of 2 leaves the index on the -ing word, so it is not translated a
    // second time.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"is moving: the verb in the place of is", "car is moving .", {"auto", "on"}, "01", {.word_class = 9},
         {.target = {{"auto", "liikkua"}}, .word_class = 3, .source_step = 2,
          .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }}, 2},
        {"was running: the past", "car was running .", {"auto", "oli"}, "01", {.word_class = 9},
         {.target = {{"auto", "juosta"}}, .word_class = 3, .tense = 1, .source_step = 2}, 2},
        {"no verb for the -ing word: nothing replaced", "car is something .", {"auto", "on"}, "01",
         {.word_class = 9}, {}, 2},
        {"a verb opening the sentence: the imperative", "go home", {"menn\xE4"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"mene"}}, .codes = "03", .tag = "iv"}, 1},
        {"alkaa keeps its form", "begin now", {"alkaa"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .codes = "03", .tag = "iv"}, 1},
        {"a verb phrase of two words is left", "go out", {"menn\xE4 ulos"}, "", {.word_class = 3}, {}, 1},
        {"by reading: the -malla form in the place of by", "x by reading .", {"x", "by"}, "09", {.word_class = 90},
         {.exit = Flow::Leave, .target = {{"x", "lukemalla"}}, .codes = "0903", .word_class = 3, .source_step = 2},
         2},
        {"by and no verb: the preposition's code", "x by something .", {"x", "by"}, "09", {.word_class = 90},
         {.exit = Flow::Leave, .codes = "0990"}, 2},
    });
}

// What follows "has" decides between an auxiliary and possession. "worked" leads to a verb, so the
// noun is a plain subject and "has" stays for the next round; "windows" leads to a noun, so the
// owner takes the adessive. "been" and "to" after it rule out both readings.
TEST(SegmentCoordination, SubjectOrPossessorBeforeHas) {
    // Owner and verb share one slot with the single code 08, and the step of 2 moves onto "has" so
    // that no second on is produced. The ending -lla goes on talo- in the singular and taloi- in
    // the plural, but on itself does not change, since the Finnish possessive verb stays singular.
    // Only "had" changes it, to oli.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"the man has worked: the subject, the has left for the next word", "man has worked .", {"mies"}, "", {},
         {.exit = Flow::Leave, .codes = "01", .tense = 1}, 1},
        {"the house has windows: the adessive and on, the has skipped", "house has windows .", {"talo"}, "", {},
         {.exit = Flow::Leave, .target = {{"talolla on"}}, .codes = "08", .source_step = 2}, 1},
        {"the houses have windows: the plural stem", "houses have windows .", {"talo"}, "", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"taloilla on"}}, .codes = "08", .source_step = 2}, 1},
        {"had: oli", "house had windows .", {"talo"}, "", {},
         {.exit = Flow::Leave, .target = {{"talolla oli"}}, .codes = "08", .source_step = 2}, 1},
        {"has at the sentence end: no word is analysed, the index stays", "house has .", {"talo"}, "", {},
         {.exit = Flow::Leave, .target = {{"talolla on"}}, .codes = "08", .source_step = 2}, 1},
        {"has been is left alone", "house has been .", {"talo"}, "", {}, {}, 1},
        {"has to is left alone", "house has to .", {"talo"}, "", {}, {}, 1},
    });
}

TEST(SegmentCoordination, GenitivesClassesAndParticiples) {
    // The mark on slot 1 makes kuningas a genitive, and talo moves from slot 3 into that slot,
    // leaving one code for both words. The mark must be back at 0 afterwards: the joined phrase
    // still sits in slot 1, where a mark left standing would ask for the genitive again.
    Expect_Segment_Block(Apply_Coordination_And_Possession_Rules, {
        {"a genitive before this noun: one slot", "king house is", {"kuningas", "talo"}, "01", {},
         {.exit = Flow::Leave, .target = {{"kuninkaan talo"}}, .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); }}, 2},
    }, [](Engine& e) { e.GenitiveMarks.set(1, 1); });
    // Some rows change the slot before the current word. With kissa current in slot 5, yli in slot
    // 3 becomes "of" and its pair turns from 08 to 91, so that word and code keep agreeing. In the
    // possessive phrase the plural is only noted as tag 22 and talo keeps its form. After "have"
    // both slots are inflected, and of a two-word verb just the first word: mennä ulos gives
    // menneet ulos.
    Expect_Block(Apply_Coordination_And_Possession_Rules, {
        {"yli between two nouns: of", "x over y", {"talo", "yli", "kissa"}, "0108", {},
         {.target = {{"talo", "of", "kissa"}}, .codes = "0191"}},
        {"per\xE4\xE4: an adverbial", "x", {"per\xE4\xE4"}, "", {.word_class = 9}, {.word_class = 8}},
        {"even before a word: jopa", "even he", {"tasainen"}, "", {.word_class = 5},
         {.target = {{"jopa"}}, .word_class = 8}, 1},
        {"even before a number stays", "even 5", {"tasainen"}, "", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "05"}, 1},
        {"do left in English: a verb", "x do", {"x", "do"}, "01", {.word_class = 9}, {.word_class = 3}},
        {"an adjective opening the sentence records its code", "big", {"iso"}, "", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "05"}},
        {"an adverb in -sesti records its code", "x iloisesti", {"x", "iloinen"}, "01", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "0105"}, 2},
        {"the noun of a possessive phrase", "x own house", {"x", "oma", "talo"}, "01gg", {.plural = 1},
         {.exit = Flow::Leave, .codes = "01gg01", .tag = "22"}},
        {"have + participle: ovat and the plural participle", "have gone", {"have", "menn\xE4"}, "95",
         {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"ovat", "menneet"}}, .codes = "9503", .tag = "pp"}},
        {"have + participle of two words", "have gone out", {"have", "menn\xE4 ulos"}, "95",
         {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"ovat", "menneet ulos"}}, .codes = "9503", .tag = "pp"}, 2},
    });
}

TEST(SegmentCoordination, EikohanAndTheThatMark) {
    // In the first row "th" fills the pair of slot 1, which is että. In "xthx" the pairs are "xt"
    // and "hx": the letters t and h meet at characters 2 and 3, across two slots. A plain
    // substring search would find a mark there and wrongly turn että into ettei.
    Expect_Block(Apply_Coordination_And_Possession_Rules, {
        {"eik\xF6h\xE4n + verb: olisi, the että before it ettei", "that surely go",
         {"ett\xE4", "eik\xF6h\xE4n", "menn\xE4"}, "0908", {.word_class = 3, .tags = "th"},
         {.target = {{"ettei", "olisi", "menn\xE4"}}}},
        {"the t and h of two neighbouring tags are no mark", "that surely go",
         {"ett\xE4", "eik\xF6h\xE4n", "menn\xE4"}, "0908", {.word_class = 3, .tags = "xthx"}, {}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
