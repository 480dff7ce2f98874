// Verb groups, agreement and negation: joins, was/were and is/are, passive and perfect groups,
// "the" before nouns, plain verbs completed, the negation auxiliary and split negations.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how one stage 7 block builds verb groups: it completes a verb with its auxiliary, makes
// it agree with the subject, turns a negation into "does not" or splits it over slots, and puts
// "the" before some nouns. Each row loads the engine with words, codes, tags and pending words,
// runs the block on the last English word and compares text, codes and slots. A word that is ended
// normally adds its code, while one that goes on leaves the list for a later rule. Many rows come
// with a near twin in which one condition is missing and the rule has to stay out.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock7Rows(stage_7::Verb_Groups_Agreement_And_Negation, rows);
}

// Reads the target index, so the context must be in place before this runs. The block 6 tests have
// a constant of the same name; the unnamed namespace keeps the two apart.
const auto kCommaBefore = [](Engine& e) { e.TargetWords.set(e.TargetIndex - 1, ", "); };

TEST(Stage7VerbGroupsTest, JoinsIntoThePreviousSlot) {
    // The first two rows end in slot 1 with a single code. In the second, "to" is the current
    // word's pending word and goes between the names, while "from" belongs to the previous word
    // and is not part of the slot's text. The third row is no join: "living" stays in slot 3 and
    // adds its own code 05, and the tag is therefore expected in slot 3 and not in slot 1.
    Expect({
        {.name = "\"over\" + a number word: \" over two\", tagged",
         .context = {.source = {"yli", "kaksi"}, .english = {"over", "two"}, .codes = "05", .word_class = 5},
         .want = " over two",
         .codes = "05",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "g1"}}},
        {.name = "\"from ... to ...\"",
         .context = {.source = {"Helsingist\xE4", "Turkuun"},
                     .english = {"Helsinki", "Turku"},
                     .codes = "01",
                     .pending = "to",
                     .previous_pending = "from"},
         .want = "Helsinki to Turku",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"to be\" + -van after a pending word: the participle, a genitive adjective",
         .context = {.source = {"talossa", "asuvan"},
                     .english = {"house", "to be living"},
                     .codes = "01",
                     .previous_pending = "in"},
         .want = "living",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "g1"}}},
    });
}

TEST(Stage7VerbGroupsTest, ThreeWordsAtTheSentenceStartInOneSlot) {
    // The three texts are written in reverse order, and the single code 88 replaces "0105", so one
    // code again stands for one slot. Context tags are numbered by word and expected tags by slot:
    // the participle's tag is given as word 2 and must be blank in slot 3. Slot 1 is checked as
    // well, because the joined text must not carry a participle's tag.
    Expect({
        {.name = "noun, -va participle, noun: slot 1 holds the third, second and first",
         .context = {.source = {"mets\xE4ss\xE4", "juokseva", "mies"},
                     .english = {"forest", "running", "man"},
                     .codes = "0105",
                     .tags = {{2, "va"}}},
         .want = "man running forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}}},
    });
}

// The rule joins the fixed slots 1, 3 and 5: with the two codes "0105" but the current word in
// slot 3 (codes and slots out of step after a join) there is no third word, and nothing is joined.
TEST(Stage7VerbGroupsTest, JoinsTheFixedSlotsOnlyAtTheThirdWord) {
    // The codes and the participle's tag look just as they do for a real group of three, so the
    // word's slot is all that can stop the join. Slot 1 is checked because a join would overwrite
    // it.
    Expect({
        {.name = "second word",
         .context = {.source = {"juokseva", "mies"},
                     .english = {"running", "man"},
                     .codes = "0105",
                     .tags = {{1, "va"}}},
         .want = "man",
         .codes = "0105",
         .ends_word = false,
         .words = {{1, "running"}}},
    });
}

// Number comes from the subject flag unless the neighbouring word settles it, and the rows go
// through those exceptions one at a time.
TEST(Stage7VerbGroupsTest, PassivesAndBeForms) {
    // "nähtiin" after "he" becomes "were seen", but as the first word it keeps "was" although the
    // flag says plural, since no subject stands before it. After a word tagged as a numeral the
    // result is "were" with no flag set. For a perfect the pending "was" is put before the
    // participle, so "write" with tense 2 gives "was written"; after "years old" the earlier code
    // also changes from 05 to 01. In the last row the pending "has" is not used at all, because
    // the ending -iin calls for "were".
    Expect({
        {.name = "\"was ...\" for -iin, plural subject: \"were\"",
         .context = {.source = {"he", "n\xE4htiin"},
                     .english = {"they", "was seen"},
                     .codes = "29",
                     .word_class = 95,
                     .subject_plural = 1},
         .want = "were seen",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pp"}},
         .word_class = 3},
        {.name = "singular: \"was\"",
         .context = {.source = {"h\xE4n", "n\xE4htiin"},
                     .english = {"he", "was seen"},
                     .codes = "29",
                     .word_class = 95},
         .want = "was seen",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pp"}}},
        {.name = "at the first word: \"was\" stays",
         .context =
             {.source = {"n\xE4htiin"}, .english = {"was seen"}, .word_class = 95, .subject_plural = 1},
         .want = "was seen",
         .codes = "03",
         .ends_word = true,
         .tags = {{1, "pp"}}},
        {.name = "\"is ...\" with a plural subject: \"are\", consumed",
         .context = {.source = {"ovat"}, .english = {"is here"}, .word_class = 95, .subject_plural = 1},
         .want = "are here",
         .codes = "88",
         .ends_word = true},
        {.name = "singular: nothing",
         .context = {.source = {"on"}, .english = {"is here"}, .word_class = 95},
         .want = "is here",
         .codes = "",
         .ends_word = false},
        {.name = "a perfect behind a pending \"was\"",
         .context = {.source = {"h\xE4n", "kirjoitettu"},
                     .english = {"he", "write"},
                     .codes = "29",
                     .word_class = 3,
                     .pending = "was",
                     .tense = 2},
         .want = "was written",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pp"}}},
        {.name = "after a numeral: \"were\", whatever the subject",
         .context = {.source = {"viisi", "kirjoitettu"},
                     .english = {"five", "write"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 3,
                     .pending = "was",
                     .tense = 2},
         .want = "were written",
         .codes = "0503",
         .ends_word = true},
        {.name = "after \"... old\": the age is a noun's",
         .context = {.source = {"vanha", "kirjoitettu"},
                     .english = {"years old", "write"},
                     .codes = "05",
                     .word_class = 3,
                     .pending = "was",
                     .tense = 2},
         .want = "was written",
         .codes = "0103",
         .ends_word = true},
        {.name = "a passive perfect in -iin with a pending word: \"were\" for a plural subject",
         .context = {.source = {"he", "kirjoitettiin"},
                     .english = {"they", "write"},
                     .codes = "29",
                     .word_class = 3,
                     .pending = "has",
                     .tense = 2,
                     .subject_plural = 1},
         .want = "were written",
         .codes = "2903",
         .ends_word = true},
    });
}

// "is " is replaced as a word: "this" stays.
TEST(Stage7VerbGroupsTest, AgreementReplacesWholeWords) {
    // Replacing each "is" before a blank would also hit the end of "this" and give "are thare
    // big".
    Expect({
        {.name = "\"is this\"",
         .context = {.source = {"ovat"}, .english = {"is this big"}, .word_class = 95, .subject_plural = 1},
         .want = "are this big",
         .codes = "88",
         .ends_word = true},
    });
}

TEST(Stage7VerbGroupsTest, NounsWithThe) {
    // A word counts as untranslated when its English text is the same as the Finnish, as with
    // "xyz". The next source word then decides: "on" lets it be a noun, while "On" differs only in
    // its capital and stops the rule. When the rule fires, the pending preposition goes before the
    // article, giving "in the xyz" in one slot with one code. In the "has" row there is no
    // preposition, so only the article is added.
    Expect({
        {.name = "an untranslated word before a lower-case word: a noun, \"the\" after a pending preposition",
         .context = {.source = {"xyz", "on"}, .index = 1, .english = {"xyz"}, .pending = "in"},
         .want = "in the xyz",
         .codes = "01",
         .ends_word = true},
        {.name = "before a capitalised word: nothing",
         .context = {.source = {"xyz", "On"}, .index = 1, .english = {"xyz"}, .pending = "in"},
         .want = "xyz",
         .codes = "",
         .ends_word = false},
        {.name = "a noun in its dictionary form after \"has\"",
         .context = {.source = {"h\xE4nell\xE4", "talo"}, .english = {"he has", "house"}, .codes = "03"},
         .want = "the house",
         .codes = "0301",
         .ends_word = true},
        {.name = "after a word that ends in \"had\"",
         .context = {.source = {"x", "talo"}, .english = {"Chad", "house"}, .codes = "03"},
         .want = "the house",
         .codes = "0301",
         .ends_word = true},
    });
}

// Two number flags are in play here. The plural flag on a verb selects the -s form, so "run"
// becomes "runs", whereas the subject's plural flag leaves it as "run". Mixing them up turns the
// agreement round.
TEST(Stage7VerbGroupsTest, PlainVerbsCompleted) {
    // The separator before the verb decides between the second and third rows: the state is the
    // same, but with a comma the verb is completed and with a blank it goes on. In the "ne" row
    // the pronoun is the next source word, and source index 3 shows that it will not be translated
    // again. The last row changes no text; it only sets the tense to 2, so "run" is still in its
    // base form when the block is done.
    Expect({
        {.name = "after punctuation",
         .context = {.source = {"kissa", "juoksee"},
                     .english = {"cat", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .subject_plural = 1},
         .want = "run",
         .codes = "0103",
         .ends_word = true,
         .setup = kCommaBefore},
        {.name = "plural after punctuation: the -s form",
         .context = {.source = {"kissa", "juoksee"},
                     .english = {"cat", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .plural = 1},
         .want = "runs",
         .codes = "0103",
         .ends_word = true,
         .setup = kCommaBefore},
        {.name = "after a blank: goes on",
         .context = {.source = {"kissa", "juoksee"},
                     .english = {"cat", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "01",
         .ends_word = false},
        {.name = "a verb in its dictionary form after a verb: \"to\"",
         .context =
             {.source = {"haluaa", "juosta"}, .english = {"wants", "run"}, .codes = "03", .word_class = 3},
         .want = "to run",
         .codes = "0303",
         .ends_word = true},
        {.name = "a verb + \"ne\": \"them\", the pronoun consumed",
         .context =
             {.source = {"n\xE4ki", "ne"}, .index = 1, .english = {"saw"}, .word_class = 3, .tense = 1},
         .want = "saw them",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "\"in order to\" pending",
         .context = {.source = {"juostakseen"},
                     .english = {"run"},
                     .word_class = 3,
                     .pending = "in order to",
                     .tense = 1},
         .want = "in order to run",
         .codes = "",
         .ends_word = false,
         .word_class = 8},
        {.name = "a present verb after \"... have\": the perfect",
         .context = {.source = {"h\xE4n", "juoksee"},
                     .english = {"they have", "run"},
                     .codes = "03",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "03",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 2); }},
    });
}

// The code 78 marks a negation that is still waiting for its verb, and the rows show it being used
// up and being created.
TEST(Stage7VerbGroupsTest, Negation) {
    // When the verb "run" arrives, the "no" two slots back becomes "does not" and its code turns
    // from 78 to 88, so the same negation cannot be applied to a second verb. The splitting rows
    // work the other way: "and not" in slot 1 becomes "and", a blank and "not" in slots 1 to 3,
    // and the codes "8878" leave the 78 last, where a following verb can find it. With a word
    // before it, "that not" starts in slot 3 and ends in slot 5.
    Expect({
        {.name = "the negation auxiliary",
         .context = {.source = {"h\xE4n", "ei", "juokse"},
                     .english = {"he", "no", "run"},
                     .codes = "2978",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "298803",
         .ends_word = true,
         .words = {{3, "does not"}}},
        {.name = "\"and not\": three slots",
         .context = {.source = {"eik\xE4"}, .english = {"and not"}, .word_class = 9},
         .want = "not",
         .codes = "8878",
         .ends_word = true,
         .target_index = 3,
         .words = {{1, "and"}, {2, " "}}},
        {.name = "\"that not\": three slots",
         .context = {.source = {"x", "ettei"}, .english = {"x", "that not"}, .codes = "01", .word_class = 9},
         .want = "not",
         .codes = "018878",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "that"}, {4, " "}}},
        // The negation auxiliary takes this state first, with the same result.
        {.name = "the negation verb, an adjective and a present verb: \"does not\"",
         .context = {.source = {"ei", "hyvin", "juokse"},
                     .english = {"no", "well", "run"},
                     .codes = "7805",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "880503",
         .ends_word = true,
         .words = {{1, "does not"}}},
    });
}

// "78" straddling two codes ("17" "80") is no negation verb: the negation auxiliary is not
// asked, and the verb goes on.
TEST(Stage7VerbGroupsTest, NegationIsFoundAtCodeBoundaries) {
    // In "1780" the digits 7 and 8 meet at offset 1, but codes begin at even offsets, so a plain
    // text search would find a negation that is not there. Both earlier words are checked because
    // a false match would write "does not" over one of them.
    Expect({
        {.name = "codes 17 80",
         .context = {.source = {"a", "b", "juokse"},
                     .english = {"x", "y", "run"},
                     .codes = "1780",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "1780",
         .ends_word = false,
         .words = {{1, "x"}, {3, "y"}}},
    });
}

TEST(Stage7VerbGroupsTest, MarksOnThePreviousWord) {
    // The current word supplies the evidence and mostly the word before it is corrected. "to be
    // running" loses its first two words and gets the genitive tag, and its code goes from 92 to
    // 05. " Matti " also loses the blanks around it when its code becomes 88. In the " by" row it
    // is the current word that changes: "made by" is cut to "made" and its class goes from 9 to 5.
    // The last row has to look at the entry key, since "juoksemista" itself does not end in
    // -minen.
    Expect({
        {.name = "a genitive adjective after a participle group: the group loses \"to be\"",
         .context = {.source = {"olevan", "ison"},
                     .english = {"to be running", "big"},
                     .codes = "92",
                     .genitive = {2},
                     .word_class = 5},
         .want = "big",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "running"}},
         .tags = {{1, "g1"}}},
        {.name = "a number word with a genitive mark after a verb is a numeral",
         .context =
             {.source = {"n\xE4ki", "kahden"}, .english = {"saw", "two"}, .codes = "03", .genitive = {2}},
         .want = "two",
         .codes = "03",
         .ends_word = false,
         .word_class = 5},
        {.name = "a preposition phrase after a consumed possessor with \"'s\"",
         .context = {.source = {"miehen", "takana"},
                     .english = {"man's", "behind"},
                     .codes = "88",
                     .word_class = 81},
         .want = "behind",
         .codes = "01",
         .ends_word = false},
        {.name = "a word with a pending word after a verb and a capitalised genitive",
         .context = {.source = {"n\xE4ki", "Matin", "talossa"},
                     .english = {"saw", " Matti ", "house"},
                     .codes = "0301",
                     .genitive = {2},
                     .pending = "in"},
         .want = "house",
         .codes = "0388",
         .ends_word = false,
         .words = {{3, "Matti"}}},
        {.name = "a \" by\" group after a genitive: an adjective",
         .context = {.source = {"talon", "tekem\xE4"},
                     .english = {"house", "made by"},
                     .codes = "01",
                     .genitive = {1},
                     .word_class = 9},
         .want = "made",
         .codes = "01",
         .ends_word = false,
         .word_class = 5},
        {.name = "\"pit\xE4\xE4\" before a -minen noun: \"consider\"",
         .context = {.source = {"pit\xE4\xE4", "juoksemista"},
                     .english = {"hold", "running"},
                     .codes = "03",
                     .entry_key = "juokseminen"},
         .want = "running",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "consider"}}},
    });
}

} // namespace
} // namespace ombrix::testing
