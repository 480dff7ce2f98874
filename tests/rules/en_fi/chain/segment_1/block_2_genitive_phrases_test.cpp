// Second block of the chain: "ja"/"tai" joins, "both ... and", X of Y merges, passives and
// perfect participles after an auxiliary, the "of" links.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Genitive_Phrase_Rules;

// clang-format off
TEST(GenitivePhraseRules, Coordination) {
    // The conjunction moves into the noun's slot, so the index steps back by 2, and the separator
    // between them has to move in too or the mark would be lost. A separator of ", " gives "talo,
    // ja", while " (" already ends at the bracket and gets no blank added. Code 05 before it
    // prevents the join. For "both ... and" the source word at position 5 is changed ahead of its
    // turn: Finnish pairs "sekä" with "että", which is also its word for "that".
    Expect_Block(Apply_Genitive_Phrase_Rules, {
        {"ja joins the noun before it", "house and garden", {"talo", "ja"}, "01", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"talo ja"}}, .target_step = -2}},
        {"tai joins the noun before it", "house or garden", {"talo", "tai"}, "01", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"talo tai"}}, .target_step = -2}},
        // the mark between them stays after the noun
        {"ja after a comma", "house, and garden", {"talo", "ja"}, "01", {.word_class = 9, .separator = ", "},
         {.exit = Flow::Leave, .target = {{"talo, ja"}}, .target_step = -2}},
        {"ja after a closing quote", "house\" and garden", {"talo", "ja"}, "01", {.word_class = 9, .separator = "\" "},
         {.exit = Flow::Leave, .target = {{"talo\" ja"}}, .target_step = -2}},
        {"ja after an opening bracket: no blank after the bracket", "house (and garden)", {"talo", "ja"}, "01",
         {.word_class = 9, .separator = " ("}, {.exit = Flow::Leave, .target = {{"talo (ja"}}, .target_step = -2}},
        {"ja after an adjective", "big and small", {"iso", "ja"}, "05", {.word_class = 9}},
        {"both ... and", "both cats and dogs", {"molemmat", "kissa"}, "05", {},
         {.target = {{"sek\xE4", "kissa"}}, .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), "that"); }}},
        {"both after another code", "both cats and dogs", {"molemmat", "kissa"}, "01", {},
         {.check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), "and"); }}},
    });
}

TEST(GenitivePhraseRules, MineNounBeforeAnObjectPronoun) {
    // The next source word decides what the -minen noun is. Before "him" it is cut back by
    // "minen", so "laulaminen" leaves "laula" with class 8; before "of" it is settled as a noun
    // with code 01; before "the" this block leaves it open.
    Expect_Block(Apply_Genitive_Phrase_Rules, {
        {"before him", "singing him", {"laulaminen"}, "", {}, {.target = {{"laula"}}, .word_class = 8}, 1},
        {"before the", "singing the song", {"laulaminen"}, "", {}, {}, 1},
        {"before of", "singing of birds", {"laulaminen"}, "", {}, {.exit = Flow::Leave, .codes = "01"}, 1},
    });
}

TEST(GenitivePhraseRules, XOfYClosingAPhrase) {
    // Finnish puts the owner first, so the last slot moves to the front in the genitive: "katto",
    // "of", "talo" become "talon katto", three slots in one and a step of -4. The merge waits for
    // punctuation after the phrase; with "is" following, nothing is joined. It relies on "of"
    // having code 91, which is why the last two rows give "of" that class after a noun and turn a
    // stored 90 into 91.
    Expect_Block(Apply_Genitive_Phrase_Rules, {
        {"merged before punctuation", "roof of house .", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"talon katto"}}, .codes = "88", .target_step = -4}},
        {"inside a phrase", "roof of house is", {"katto", "of", "talo"}, "0191"},
        {"of after a noun is the link", "roof of", {"katto", "of"}, "01", {.word_class = 9}, {.word_class = 91}},
        {"of written as a preposition", "roof of water now", {"katto", "of", "vesi"}, "0190", {}, {.codes = "0191"}},
    });
}

// "would" and a base form: the conditional in the subject's person, in the place of "olisi"; a
// first or second person pronoun goes with it, as the ending says the person.
TEST(GenitivePhraseRules, WouldAndABaseFormIsTheConditional) {
    Expect_Block(Apply_Genitive_Phrase_Rules, {
        {"I would go", "I would go", {"min\xE4", "olisi", "menn\xE4"}, "2995", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"menisin"}}, .codes = "03", .target_step = -4}},
        {"she would come", "she would come", {"h\xE4n", "olisi", "tulla"}, "2995", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "tulisi"}}, .codes = "2903", .target_step = -2}},
        {"they would like", "they would like tea", {"they", "olisi", "pit\xE4\xE4"}, "2995", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"he", "haluaisivat"}}, .codes = "2903", .target_step = -2}, 3},
        {"would have: no base form", "I would have", {"min\xE4", "olisi", "olla"}, "2995", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"min\xE4", "olisi", "ollut"}}, .codes = "299503", .tense = 2, .tag = "pp"}},
        // "would not": the negation verb in the person and the conditional stem
        {"I would not go", "I would not go", {"min\xE4", "olisi", "ei", "menn\xE4"}, "299578", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"en menisi"}}, .codes = "03", .target_step = -6}},
        {"they would not come", "they would not come", {"they", "olisi", "ei", "tulla"}, "299578", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"he", "eiv\xE4t tulisi"}}, .codes = "2903", .target_step = -4}},
        {"she would not eat", "she would not eat", {"h\xE4n", "olisi", "ei", "sy\xF6" "d\xE4"}, "299578",
         {.word_class = 3}, {.exit = Flow::Leave, .target = {{"h\xE4n", "ei s\xF6isi"}}, .codes = "2903", .target_step = -4}},
        // a plural noun before "would" tags its slot; the conditional after it is plural
        {"would after a plural noun", "the dogs would run", {"koirat", "olisi"}, "01",
         {.word_class = 95, .subject_plural = 1}, {.tag = "22"}, 3},
        {"would after a counted noun", "two dogs would run", {"kaksi koiraa", "olisi"}, "01",
         {.word_class = 95, .subject_plural = 1}, {}, 3},
        {"the dogs would run", "the dogs would run", {"koirat", "olisi", "juosta"}, "0195",
         {.word_class = 3, .tags = "  22"}, {.exit = Flow::Leave, .target = {{"koirat", "juoksisivat"}}, .codes = "0103", .target_step = -2}, 4},
        {"the dogs would not run", "the dogs would not run", {"koirat", "olisi", "ei", "juosta"}, "019578",
         {.word_class = 3, .tags = "  22"}, {.exit = Flow::Leave, .target = {{"koirat", "eiv\xE4t juoksisi"}}, .codes = "0103", .target_step = -4}, 5},
        {"the dog would not run", "the dog would not run", {"koira", "olisi", "ei", "juosta"}, "019578",
         {.word_class = 3}, {.exit = Flow::Leave, .target = {{"koira", "ei juoksisi"}}, .codes = "0103", .target_step = -4}, 5},
    });
}

// The auxiliary may be an English word still in its slot or a finished Finnish form, and the rows
// check a different set of results for each.
TEST(GenitivePhraseRules, VerbAfterAnAuxiliary) {
    // With "has" the auxiliary is put into Finnish in the same call, and the rows check the fired
    // count. With "olen" the participle is finished here: code 03 is added, the tense becomes 2
    // and the tag "pp". Number is read from the auxiliary even when its slot also holds the
    // pronoun: "he olivat" gives "tehneet", "hän on" gives "tehnyt". An adverb in -sti between the
    // two does not break the link, but there the verb must be in the past. After the step back for
    // "tulee olemaan", the old verb is still in the slot beyond the index.
    Expect_Block(Apply_Genitive_Phrase_Rules, {
        {"participle", "has done", {"has", "tehd\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"on", "tehnyt"}}, .fired = 1}},
        {"a second word kept", "has taken care", {"has", "pit\xE4\xE4 huolta"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"on", "pit\xE4nyt huolta"}}, .fired = 1}},
        {"tulee olemaan is the auxiliary is", "will be done", {"tulee olemaan", "tehd\xE4"}, "08", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"teht\xE4\xE4n", "tehd\xE4"}}, .codes = "03", .tense = 0, .target_step = -2, .fired = 1}},
        {"past after an adverb in -sti", "has quickly run", {"on", "nopeasti", "juosta"}, "9505",
         {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"on", "nopeasti", "juossut"}}, .codes = "950503", .tag = "pp"}},
        // the participle took a blank after it when nothing followed ("Hän on tullut .")
        {"after olen, one word", "have done", {"olen", "tehd\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"olen", "tehnyt"}}, .codes = "9503", .tense = 2, .tag = "pp"}},
        {"after olen, two words", "have taken care", {"olen", "pit\xE4\xE4 huolta"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"olen", "pit\xE4nyt huolta"}}, .codes = "9503", .tense = 2, .tag = "pp"}},
        // an auxiliary of a plural person takes the plural participle
        {"after olemme", "have done", {"olemme", "tehd\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"olemme", "tehneet"}}, .codes = "9503", .tense = 2, .tag = "pp"}},
        {"after he olivat", "had done", {"he olivat", "tehd\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"he olivat", "tehneet"}}, .codes = "9503", .tense = 2, .tag = "pp"}},
        {"after h\xE4n on", "has done", {"h\xE4n on", "tehd\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n on", "tehnyt"}}, .codes = "9503", .tense = 2, .tag = "pp"}},
        {"present after an adverb in -sti", "quickly run", {"on", "nopeasti", "juosta"}, "9505", {.word_class = 3}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
