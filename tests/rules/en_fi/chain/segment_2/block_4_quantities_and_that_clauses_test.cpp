// Second segment, fourth block: quantities and "noin", verb + to + verb, ages, plurals after
// quantity words and numerals, possessive phrases, objects, partitive plurals, the verb after a
// pronoun and the "että"/"ettei" mark.
#include "segment_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::segment_2::Apply_Quantity_And_That_Clause_Rules;

// clang-format off
TEST(SegmentQuantities, NoinAndNumbers) {
    // The tag written here steers the words that follow. "about fifty" becomes one slot tagged Nu,
    // and a noun after a Nu slot takes the partitive singular, as Finnish does after numerals:
    // "three cars" gives kolme autoa although the plural flag is set. The joined slot also trades
    // the 08 of noin for the numeral's 05. Before a noun, noin is instead replaced by "from" and
    // its pair by 90, giving "9001".
    Expect_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"about fifty: noin and the number word in one slot, a numeral", "about fifty",
         {"noin", "viisikymment\xE4"}, "08", {.word_class = 5},
         {.exit = Flow::Leave, .target = {{"noin viisikymment\xE4"}}, .codes = "05", .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "Nu"); }}},
        {"about 50: neither rule", "about 50", {"noin", "50"}, "08", {.word_class = 2}, {.exit = Flow::GoOn}},
        {"about war: noin stands for a preposition", "about war", {"noin", "sota"}, "08", {},
         {.exit = Flow::Leave, .target = {{"from", "sota"}}, .codes = "9001"}},
        {"an age after a numeral: one slot", "x 25-year-old", {"iso", "25 vuotias"}, "05", {},
         {.exit = Flow::Leave, .target = {{"iso 25 vuotias"}}, .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "Nu"); }}},
        {"few cars: jotkut and the nominative plural, tagged pn", "few cars", {"v\xE4h\xE4n", "auto"}, "05",
         {.plural = 1},
         {.exit = Flow::Leave, .target = {{"jotkut autot"}}, .codes = "01", .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "pn"); }}},
        {"after a numeral tagged Nu: the partitive singular, tagged pv", "three cars", {"kolme", "auto"}, "05",
         {.plural = 1, .tags = "Nu"},
         {.exit = Flow::Leave, .target = {{"kolme", "autoa"}}, .codes = "0501", .tag = "pv"}},
    });
}

TEST(SegmentQuantities, WordChoicesAndCodes) {
    // Several choices rest on a neighbour's code or word: olosude becomes valtio after a name
    // coded 02, oma turns into a verb after a noun, and talo gets its plural flag from the "are"
    // that follows. "in Cars" takes the capital from the source but leaves the noun uninflected,
    // with tag 22 as the note that a plural is still due.
    Expect_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"how after a blank stays", "yes how", {"kyll\xE4", "kuinka"}, "08", {.word_class = 8}, {}},
        {"state after a name: valtio", "Texas state", {"Texas", "olosude"}, "02", {.word_class = 9},
         {.target = {{"Texas", "valtio"}}}},
        {"a possessive records its code", "x my", {"x", "my"}, "01", {.word_class = 98},
         {.exit = Flow::Leave, .codes = "0198"}},
        {"a noun after a preposition", "in Cars", {"in", "auto"}, "90", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"in", "Auto"}}, .codes = "9001", .tag = "22"}},
        {"as before an adverb: kuin", "as quickly", {"as", "nopeasti"}, "90", {.word_class = 8},
         {.target = {{"kuin", "nopeasti"}}, .codes = "08"}},
        {"oma after a noun: the verb omistaa", "x own", {"talo", "oma"}, "01", {},
         {.target = {{"talo", "omistaa"}}, .word_class = 3}},
        {"a past verb opening the sentence: the passive", "built", {"rakentaa"}, "", {.word_class = 3, .tense = 1},
         {.tense = 3}},
        {"a singular noun before are: plural", "house are", {"talo"}, "", {},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }}, 1},
    });
}

TEST(SegmentQuantities, HowAfterPunctuation) {
    // The rule looks at the mark in target slot 2, between kyllä in slot 1 and kuinka in slot 3,
    // which is why the comma is set there by hand. With a blank in that slot kuinka stays, as a
    // row of the table above expects.
    Expect_Segment_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"how after punctuation: miten", "yes , how", {"kyll\xE4", "kuinka"}, "08", {.word_class = 8},
         {.target = {{"kyll\xE4", "miten"}}}},
    }, [](Engine& e) { e.TargetWords.set(2, ", "); });
}

TEST(SegmentQuantities, PossessivePhrases) {
    // The phrase moves from slot 5 into the slot of "of", and the pair of that slot changes from
    // 91 to gg, so "0191" becomes "01gg". That is the state from which the third block's row for
    // the noun of a possessive phrase starts. The blank in the entry key is what tells "my own"
    // from a bare "own".
    Expect_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"of my own: the phrase takes the slot of of", "of my own", {"x", "of", "oma"}, "0191",
         {.entry_key = "my own"},
         {.exit = Flow::Leave, .target = {{"x", "oma"}}, .codes = "01gg", .target_step = -2}, 3},
        {"a key without a blank is no possessive phrase", "of own", {"x", "of", "oma"}, "0191",
         {.entry_key = "own"}, {}, 3},
    });
}

TEST(SegmentQuantities, VerbsAndObjects) {
    // Joining needs a verb after "to". "go" is one in the fixture's dictionary, so the index moves
    // 4 slots, from "want" in slot 1 to "go" in slot 5, and both verbs share a slot. "Paris" is
    // not in it, so the index stays, yet PreferVerbSense must still be 1 for the look-up to come.
    Expect_Segment_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"want to go: the two verbs in one slot", "want to go .", {"haluta"}, "", {.word_class = 3},
         {.target = {{"haluta menn\xE4"}}, .source_step = 4}, 1},
        {"want to Paris: nothing joined, the verb sense still asked", "want to Paris .", {"haluta"}, "",
         {.word_class = 3},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PreferVerbSense, 1); }}, 1},
    });
    // Tags let a later word finish or extend an earlier decision. 22 on auto is the plural still
    // due: the adverb after it makes the noun autot and blanks the tag, so the ending cannot be
    // added twice. pa is handed on from word to word: talo after yhtä gets it, and a word behind a
    // pa slot takes the partitive plural and the tag in turn. The same pa on talo keeps it out of
    // the genitive join. For the verb after a pronoun, the plural flag means the -s of "goes".
    Expect_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"to be able to do: the verb in -kseen", "able do", {"jotta pystyy", "tehd\xE4"}, "03",
         {.word_class = 3, .entry_key = "do"},
         {.exit = Flow::Leave, .target = {{"tehd\xE4kseen"}}, .target_step = -2}},
        {"a plural noun opening the sentence before punctuation", "cars .", {"auto"}, "", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"autot"}}, .codes = "01"}, 1},
        {"an adverbial after a plural noun tagged 22", "cars quickly", {"auto", "nopeasti"}, "01",
         {.word_class = 8, .tags = "22"},
         {.target = {{"autot", "nopeasti"}},
          .check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "  "); }}},
        {"a noun after a verb and a noun at the clause end: both genitive, joined", "see house cat .",
         {"n\xE4hd\xE4", "talo", "kissa"}, "0301", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talon kissan"}}, .codes = "08", .target_step = -2}, 3},
        {"the earlier noun tagged otherwise: no join", "see house cat .", {"n\xE4hd\xE4", "talo", "kissa"}, "0301",
         {.tags = "  pa"}, {}, 3},
        {"after yht\xE4: the partitive plural, tagged pa", "as house", {"yht\xE4", "talo"}, "08", {},
         {.exit = Flow::Leave, .target = {{"yht\xE4", "taloja"}}, .codes = "0801", .tag = "pa"}},
        {"the word after one that took pa", "as big house", {"yht\xE4", "iso", "talo"}, "0801",
         {.tags = "  pa"},
         {.exit = Flow::Leave, .target = {{"yht\xE4", "iso", "taloja"}}, .codes = "080101", .tag = "pa"}},
        {"it goes: se and the third person, codes 08 and 03", "it goes", {"it", "menn\xE4"}, "29",
         {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"se", "menee"}}, .codes = "0803"}},
        {"he goes: h\xE4n", "he goes", {"he", "menn\xE4"}, "29", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "menee"}}, .codes = "0803"}},
        {"a verb without the third-person s is left", "we go", {"we", "menn\xE4"}, "29", {.word_class = 3}, {}},
    });
}

// The mark passes through three stages: että receives th, a later negated verb uses it up, and
// punctuation before that verb drops it, so that a negation in the next clause cannot reach back
// to this että.
TEST(SegmentQuantities, ThatAndThatNot) {
    // The negation moves from the verb to the conjunction: "ei tule" loses ei and että becomes
    // ettei, while the word between them stays. eivät has to be cut off in the same way, or the
    // sentence would be negated twice. Blanking th in the same step keeps a second negated verb
    // from using the same että.
    Expect_Block(Apply_Quantity_And_That_Clause_Rules, {
        {"että is marked", "that", {"ett\xE4"}, "", {.word_class = 9}, {.tag = "th"}},
        {"a negated verb after että: ettei there, the verb without ei", "that he not come",
         {"ett\xE4", "h\xE4n", "ei tule"}, "0929", {.word_class = 3, .tags = "th"},
         {.target = {{"ettei", "h\xE4n", "tule"}},
          .check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "  "); }}},
        {"eiv\xE4t: the plural negation", "that they not come", {"ett\xE4", "he", "eiv\xE4t tule"}, "0929",
         {.word_class = 3, .tags = "th"}, {.target = {{"ettei", "he", "tule"}}}},
        {"punctuation before the negated verb clears the mark", "that he , x", {"ett\xE4", "h\xE4n"}, "09",
         {.word_class = 29, .tags = "th"},
         {.check = [](const Engine& e) { EXPECT_EQ(e.WordTags.substr(0, 2), "  "); }}, 2},
        {"the t and h of two neighbouring tags are no mark", "that he not come",
         {"ett\xE4", "h\xE4n", "ei tule"}, "0929", {.word_class = 3, .tags = "xthx"}, {}},
    });
}
// clang-format on

TEST(SegmentQuantities, TagSlotSearchAnswersAsTheWalkOverCodeBoundaries) {
    // Tags as the chain leaves them: a long blank-padded text with a few tags at its start, a
    // tag straddling two slots before its place on one, overlapping runs of one letter, a tag at
    // the very end and one cut off by the end, an empty tag and an empty text.
    std::string tags(2000, ' ');
    // Offsets count from 0 and slots from 1, so offset 4 is character 5, the start of a pair. In
    // late_tag the second replacement overwrites the h of the first: the text ends in "tth", and
    // th fills characters 1999 and 2000, the last pair.
    tags.replace(4, 2, "th");
    std::string late_tag(2000, ' ');
    late_tag.replace(1997, 2, "th");
    late_tag.replace(1998, 2, "th");
    const std::vector<std::string> texts = {
        "",     "9",      "95",     "0195",   "0951",     "09510195", "9595",   "5959",
        "9959", "99999",  "999999", "019001", "90019001", "0190",     "  22  ", " 22 22",
        tags,   late_tag, "th",     " th",    "tth",      "ttth",     "thth",   "h\xE4h\xE4",
    };
    // A match counts only where a pair begins. In "09510195" the first 95 lies at characters 2 and
    // 3, across 09 and 51, and the real one at character 7, so a search that stops at the first
    // hit would miss it. The tags are not all two characters long: "9001" covers two pairs, and
    // "9" and "999" do not end on a pair's edge.
    const std::vector<std::string> searched = {"95", "9",  "99", "999",    "9001", "22",
                                               "  ", " ", "th", "h\xE4", ""};
    // Each text is tried with each tag, and the expected answer comes from slots::FindClassCode
    // rather than from a written list. The two functions must therefore also agree on what they
    // return for a tag that is absent or empty; changing that answer in one means changing it in
    // the other.
    for (const std::string& text : texts)
        for (const std::string& tag : searched)
            EXPECT_EQ(enfi_chain::segment_2::Find_Tag_Slot(text, tag), slots::FindClassCode(text, tag))
                << "[" << (text.size() > 40 ? text.substr(0, 40) + "..." : text) << "] [" << tag << "]";
}

} // namespace
} // namespace ombrix::testing
