// The eighth run of the last stage: possessive phrases with "'s", "per" for "kohden", numbers
// coded and tagged, a pending word before a noun after a consumed word, and "from about".
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Feeds rows to run 8 alone and compares the word, codes, tags and marks it leaves. Rules that
// finish a word either code it in its own slot or join it into an earlier slot and move
// TargetIndex back. Other rules only repair an earlier word, the class or the pending word and let
// the run go on, so their rows expect no code for the current word. Aligned checks the code length
// for the finished rows.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_8_Perfect_Auxiliaries_Numbers_And_Absorbed_Words, Aligned(rows));
}

TEST(Stage11Run8Test, CapitalisedGenitiveBeforeItsNoun) {
    // The pending "in" goes in front of the whole phrase and not before "capital", and no article
    // is added. The noun gives up slot 5, so "0301" already has the right length for TargetIndex 3
    // and no code may be added. The slot no longer holds a bare genitive: "pr" replaces "g1" and
    // the mark must read 0.
    Expect({
        {.name = "\"in Finland's capital\" in the genitive's slot, coded \"01\" and tagged \"pr\"",
         .context = {.source = {"asuu", "Suomen", "p\xE4\xE4kaupungissa"},
                     .english = {"lives", "Finland", "capital"},
                     .codes = "0301",
                     .tags = {{2, "g1"}},
                     .genitive = {2},
                     .pending = "in"},
         .want = "in Finland's capital",
         .codes = "0301",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, "pr"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 0); }},
    });
}

TEST(Stage11Run8Test, KohdenIsPer) {
    // The gloss "towards" is dropped and "per" is set before the word in slot 1. The class 9 of
    // "kohden" leaves no code behind, since its slot is gone.
    Expect({
        {.name = "the current slot is given up, the noun keeps its code",
         .context = {.source = {"asukasta", "kohden"}, .english = {"inhabitant", "towards"}, .codes = "01", .word_class = 9},
         .want = "per inhabitant",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

TEST(Stage11Run8Test, Numbers) {
    // A plain number comes in with class 0, which the closing would write as "00"; this run has to
    // code it "05" first. A range gets the same code but two blanks as its tag, so a reader of
    // "Nu" will not find it. In the last row "from" is taken off "from 10" and set before "about",
    // giving "from about 10" in slot 1. The class moves from 9 to 5 and "from" is left as the
    // pending word.
    Expect({
        {.name = "a number: \"05\" and \"Nu\"",
         .context = {.source = {"5"}, .english = {"5"}, .word_class = 0},
         .want = "5",
         .codes = "05",
         .ends_word = true,
         .tags = {{1, "Nu"}}},
        {.name = "a range: \"05\", no tag",
         .context = {.source = {"5-6"}, .english = {"5-6"}, .word_class = 0},
         .want = "5-6",
         .codes = "05",
         .ends_word = true,
         .tags = {{1, "  "}}},
        {.name = "an age is left to the later rules",
         .context = {.source = {"5-vuotias"}, .english = {"5 years old"}, .word_class = 5},
         .want = "5 years old",
         .codes = "",
         .ends_word = false},
        {.name = "\"about\" before \"from 10\": \"from about 10\"",
         .context = {.source = {"noin", "10:st\xE4"}, .english = {"about", "from 10"}, .codes = "05", .word_class = 9},
         .want = "from about 10",
         .codes = "05",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}},
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "from"); }},
    });
}

TEST(Stage11Run8Test, NounAfterAConsumedWord) {
    // A consumed word keeps its pair, so the noun after "0188" makes it "018801", six characters
    // for TargetIndex 5. In the second row the possessive phrase is consumed first, "01" to "88",
    // and the noun's "01" is added after it. Without a pending word the noun gets no article
    // either.
    Expect({
        {.name = "the pending word and \"the\" in front",
         .context = {.source = {"minun", "autoni", "talossa"},
                     .english = {"my car", "x", "house"},
                     .codes = "0188",
                     .pending = "in"},
         .want = "in the house",
         .codes = "018801",
         .ends_word = true,
         .tags = {{5, "pr"}}},
        {.name = "a possessive phrase before: consumed, then the noun coded",
         .context = {.source = {"minun", "talo"}, .english = {"my car", "house"}, .codes = "01"},
         .want = "house",
         .codes = "8801",
         .ends_word = true},
    });
}

TEST(Stage11Run8Test, PerfectAuxiliariesAndNegation) {
    // The run repairs the auxiliary in slot 1 and leaves the participle open. In the negated row
    // "not" moves into the pending word, so slot 1 becomes empty but keeps its "78"; dropping that
    // pair would shift the codes behind it. The other two rows name no plural subject: "has" and
    // "have" follow from "is" with "tullut" and "are" with "tulleet".
    Expect({
        {.name = "a negated perfect after a noun: \"not\" goes into the pending \"have not\"",
         .context = {.source = {"ei", "miehet", "tulleet"},
                     .english = {"not", "men", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2,
                     .subject_plural = 1},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, ""}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "have not"); }},
        {.name = "a perfect in -ut after \"is\": \"has\"",
         .context = {.source = {"on", "mies", "tullut"},
                     .english = {"is", "man", "come"},
                     .codes = "9501",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "9501",
         .ends_word = false,
         .words = {{1, "has"}}},
        {.name = "a perfect in -eet after \"are\": \"have\"",
         .context = {.source = {"ovat", "miehet", "tulleet"},
                     .english = {"are", "men", "come"},
                     .codes = "9501",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "9501",
         .ends_word = false,
         .words = {{1, "have"}}},
    });
}

TEST(Stage11Run8Test, GenitivePairJoinsAndGoesOn) {
    // "house" leaves slot 5 and joins "town" in slot 3. The "05" of that slot is taken off,
    // because the joined word is now the current one and still open when the run returns; "01"
    // covers slot 1 alone.
    Expect({
        {.name = "the joined word has no code yet and is then coded by the noun rule",
         .context = {.source = {"iso", "kaupungin", "talon"},
                     .english = {"big", "town", "house"},
                     .codes = "0105",
                     .genitive = {2, 3}},
         .want = "town house",
         .codes = "01",
         .ends_word = false,
         .target_index = 3},
    });
}

TEST(Stage11Run8Test, WordFixes) {
    // None of these fixes ends the word. The "she" row must name "her" itself, because the fixture
    // fills in "its" for rows without a possessive. The participle row changes both word and
    // class, "write" with class 3 to "written" with class 5, so that later rules treat it as an
    // adjective.
    Expect({
        {.name = "\"kovin\" before \"very\": \"hardest\"",
         .context = {.source = {"kovin", "talo"}, .english = {"very", "house"}, .codes = "08"},
         .want = "house",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "hardest"}}},
        {.name = "\"he\" with a female possessor: \"she\"",
         .context = {.source = {"\xE4iti", "h\xE4n"}, .english = {"mother", "he"}, .codes = "01", .word_class = 29},
         .want = "she",
         .codes = "01",
         .ends_word = false,
         .possessive = "her"},
        {.name = "a passive participle in the genitive after a noun: an adjective",
         .context = {.source = {"talo", "kirjoitetun"},
                     .english = {"house", "write"},
                     .codes = "01",
                     .genitive = {2},
                     .word_class = 3,
                     .tense = 3},
         .want = "written",
         .codes = "01",
         .ends_word = false,
         .word_class = 5},
    });
}

TEST(Stage11Run8Test, GenitiveAfterAnActiveParticipleTakesTheArticleAndIsConsumed) {
    // The order of steps matters here. The genitive first becomes "the house" and its "01" turns
    // into "88"; only then is "roof" coded, with the pending "of" and the article. The consumed
    // slot keeps the apostrophe rule from joining the two nouns as well. Unlike "Finland" above,
    // this genitive is in lower case and follows a word tagged "pp".
    Expect({
        {.name = "the shared condition no longer holds for the apostrophe rule; the noun is coded",
         .context = {.source = {"ostanut", "talon", "katon"},
                     .english = {"bought", "house", "roof"},
                     .codes = "0301",
                     .tags = {{1, "pp"}, {2, "g1"}},
                     .pending = "of"},
         .want = "of the roof",
         .codes = "038801",
         .ends_word = true,
         .words = {{3, "the house"}},
         .tags = {{5, "pr"}}},
    });
}

TEST(Stage11Run8Test, NumbersAndPercentagesBeforeTheirWords) {
    // The first row only tags the earlier number and leaves the adjective open. In the second,
    // "05" becomes "88" before the noun adds its "01". In the last, the join discards the pending
    // "for": "to be a" and "teacher" already make the phrase, and slot 1 keeps its single "01".
    Expect({
        {.name = "a number before an adjective is tagged as a number",
         .context = {.source = {"5", "isoa"}, .english = {"5", "big"}, .codes = "05", .word_class = 5},
         .want = "big",
         .codes = "05",
         .ends_word = false,
         .tags = {{1, "Nu"}}},
        {.name = "a noun with a pending word after \"... per cent\": consumed, then the noun coded",
         .context = {.source = {"5", "talossa"},
                     .english = {"5 per cent", "house"},
                     .codes = "05",
                     .pending = "in"},
         .want = "in the house",
         .codes = "8801",
         .ends_word = true,
         .tags = {{3, "pr"}}},
        {.name = "a translative after \"to be ...\" joins it",
         .context = {.source = {"olla", "opettajaksi"},
                     .english = {"to be a", "teacher"},
                     .codes = "01",
                     .pending = "for"},
         .want = "to be a teacher",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

} // namespace
} // namespace ombrix::testing
