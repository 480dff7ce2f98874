// The fourth block of nested block A: subject pronouns, perfect auxiliaries, word fixes and the
// compound whose first part ends in a dash.
#include "block_a_rows.h"

#include "rules/fi_en/chain/block_a/listed_names.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Feeds small hand-built sentence states to Subject_Pronouns_Perfects_And_Dash_Compounds and
// compares the state it leaves. Most cases are table rows that go through this wrapper to
// ExpectBlockARows: `context` is the state before the block, the other fields the state after it.
// In a context the last `english` entry is the current slot, and `codes` holds two digits for each
// slot before it, so two glosses go with one code. Without an `index` the last source word is the
// current one. The dash compounds need a dictionary for their look-up, so their test builds a
// RuleEngine itself and calls the block directly.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Subject_Pronouns_Perfects_And_Dash_Compounds, rows);
}

/// A past participle (class 3, `Tense` 2) two words after `two_back`.
BlockRow PerfectTwoBack(const char* name, const char* two_back, const char* after) {
    // The participle stands in slot 3, so `two_back` is slot 1 and "x" merely fills the slot
    // between them. The codes read 29 for slot 1 and 08 for slot 2 and have to come out unchanged,
    // because the block rewrites the text of slot 1 and leaves its kind alone. With "it was" as
    // `two_back`, slot 1 must read "it had" while the current slot is still "written".
    return {.name = name,
            .context = {.source = {"se", "ei", "kirjoitettu"},
                        .english = {two_back, "x", "written"},
                        .codes = "2908",
                        .word_class = 3,
                        .tense = 2},
            .want = "written",
            .codes = "2908",
            .words = {{1, after}}};
}

// The waiting "is" needs a subject, and the possessive in the slot before supplies it: "my" in
// slot 1 with "is" pending has to become "i". The pronoun is expected in lower case, "i" included.
TEST(BlockASubjectsTest, PossessiveBeforeIsBecomesTheSubject) {
    struct Row {
        const char* possessive;
        const char* subject;
    };
    const Row rows[] = {{"my", "i"},   {"your", "you"}, {"our", "we"}, {"their", "they"},
                        {"his", "he"}, {"her", "she"},  {"its", "it"}};
    for (const Row& r : rows) {
        // The Finnish source is "minun talo" for every possessive, so the result can follow only
        // from the gloss and its code 98, not from the Finnish form. The possessive doubles as the
        // row name, which tells the loop's cases apart.
        Expect({{.name = r.possessive,
                 .context = {.source = {"minun", "talo"},
                             .english = {r.possessive, "house"},
                             .codes = "98",
                             .pending = "is"},
                 .want = "house",
                 .codes = "98",
                 .words = {{1, r.subject}}}});
    }
    // These rows mark the limits of the rule. "is big" shows that the pending word may go on after
    // "is". The second row has the same gloss "my" and the same pending "is" but code 01, and "my"
    // stays, so it is the code that makes the slot a possessive.
    Expect({
        {.name = "a pending \"is\" with more words",
         .context =
             {.source = {"minun", "talo"}, .english = {"my", "house"}, .codes = "98", .pending = "is big"},
         .want = "house",
         .codes = "98",
         .words = {{1, "i"}}},
        {.name = "a possessive not coded 98 stays",
         .context = {.source = {"minun", "talo"}, .english = {"my", "house"}, .codes = "01", .pending = "is"},
         .want = "house",
         .codes = "01",
         .words = {{1, "my"}}},
    });
}

// Here the pending "is" belongs to a passive: the current word is a participle, class 3 with
// `Tense` 2. The object pronoun in slot 1 turns into a subject, and the verb must then agree with
// it, so two places change together.
TEST(BlockASubjectsTest, ObjectPronounBeforeAPassiveIsBecomesTheSubject) {
    struct Row {
        const char* object;
        const char* subject;
        // The form of "be" expected in `PendingWord` afterwards. For "us" the slot becomes "we"
        // and the pending "is" becomes "are"; for "him" the pending word stays "is".
        const char* be;
    };
    // "Them" has a capital and still gives lower-case "they", so the pronoun is matched without
    // regard to case and its capital is not carried over.
    const Row rows[] = {
        {"me", "i", "am"},       {"you", "you", "are"}, {"us", "we", "are"},
        {"Them", "they", "are"}, {"him", "he", "is"},
    };
    for (const Row& r : rows) {
        // The check captures `r` by reference. That holds because the row is a temporary that
        // lives only until this call of Expect returns, within the same pass of the loop.
        Expect({{.name = r.object,
                 .context = {.source = {"heid\xE4t", "kutsuttu"},
                             .english = {r.object, "invited"},
                             .codes = "29",
                             .word_class = 3,
                             .pending = "is",
                             .tense = 2},
                 .want = "invited",
                 .codes = "29",
                 .words = {{1, r.subject}},
                 .check = [&](const Engine& e) { EXPECT_EQ(e.PendingWord, r.be); }}});
    }
}

TEST(BlockASubjectsTest, AuxiliariesBeforeAPastParticipleBecomePerfects) {
    // The first row has the auxiliary in the slot directly before the participle, the others two
    // slots back. Position matters as well: "is" and "are" are replaced at the head of the slot,
    // "am", "was" and "were" at its end. The new auxiliary keeps person and time: "is" gives
    // "has", "are" and "am" give "have", "was" and "were" give "had". "is going" is already a
    // complete verb form, so "has going" must not arise.
    Expect({
        {.name = "\"be\" ending the previous slot: \"have\"",
         .context = {.source = {"se", "kirjoitettu"},
                     .english = {"it will be", "written"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "29",
         .words = {{1, "it will have"}}},
        PerfectTwoBack("\"is\" heading the slot two back", "is it", "has it"),
        PerfectTwoBack("\"are\" heading the slot two back", "are they", "have they"),
        PerfectTwoBack("a slot ending in -ing is left", "is going", "is going"),
        PerfectTwoBack("\"am\" ending the slot two back", "i am", "i have"),
        PerfectTwoBack("\"was\" ending the slot two back", "it was", "it had"),
        PerfectTwoBack("\"were\" ending the slot two back", "they were", "they had"),
    });
}

// The auxiliaries are replaced as words: "bell", "this" and "island" stay.
TEST(BlockASubjectsTest, PerfectAuxiliariesKeepWordsThatBeginWithThem) {
    // Each slot holds the letters of an auxiliary twice, once as a word and once inside another
    // word. Replacing bare letters would turn "the bell will be" into "the havell will have"; the
    // row expects only the last word to change. In "is this one" only the leading "is" may change,
    // and in "the island is" only the final one.
    Expect({
        {.name = "\"bell\" is not \"havell\"",
         .context = {.source = {"se", "kirjoitettu"},
                     .english = {"the bell will be", "written"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "29",
         .words = {{1, "the bell will have"}}},
        PerfectTwoBack("\"this\" is not \"thhas\"", "is this one", "has this one"),
        PerfectTwoBack("\"island\" is not \"hasland\"", "the island is", "the island has"),
    });
}

// Where a fix falls on an earlier slot, `want` merely repeats the current gloss and the change
// shows in `words`. A `check` looks at engine state that the row has no field for, such as
// `PendingWord` or `HeldPhrase`. The last source word is followed by a full stop unless a row
// places something else there, which is why "before punctuation" rows show no mark of their own.
TEST(BlockASubjectsTest, WordFixes) {
    // Some rows guard against saying a thing twice. "at home" already carries its preposition, so
    // the pending "at" is emptied, but a gloss that is just "at" leaves it alone. After "to be
    // happy", the gloss "to be a teacher" loses both "to be" and "a". When "only" moves behind the
    // pending "would", its slot is emptied but keeps code 08, so codes and slots stay in step. For
    // "palaa" the source index ends at 3, the position of the second word, so the verb is not
    // translated again.
    Expect({
        {.name = "\"hyvin\" before an adjective: \"really\"",
         .context = {.source = {"hyvin", "kaunis"},
                     .english = {"Well", "beautiful"},
                     .codes = "05",
                     .word_class = 5},
         .want = "beautiful",
         .codes = "05",
         .words = {{1, "really"}}},
        {.name = "a pending word the gloss begins with goes",
         .context = {.source = {"talo", "kotona"},
                     .english = {"house", "at home"},
                     .codes = "01",
                     .word_class = 9,
                     .pending = "at"},
         .want = "at home",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a gloss that is the pending word alone keeps it",
         .context = {.source = {"talo", "luona"},
                     .english = {"house", "at"},
                     .codes = "01",
                     .word_class = 9,
                     .pending = "at"},
         .want = "at",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "at"); }},
        {.name = "\"must not\" before a noun: \"do not get\"",
         .context = {.source = {"ei", "saa"}, .english = {"must not", "house"}, .codes = "78"},
         .want = "house",
         .codes = "78",
         .words = {{1, "do not get"}}},
        {.name = "\"Saako\": \"does\" with \"get\" held",
         .context = {.source = {"Saako"}, .english = {"can"}},
         .want = "does",
         .codes = "",
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "get"); }},
        {.name = "\"muita\" before punctuation: \"others\"",
         .context = {.source = {"talo", "muita"}, .english = {"house", "other"}, .codes = "01"},
         .want = "others",
         .codes = "01"},
        {.name = "the name for \"bite\"",
         .context = {.source = {"talo", std::string(block_a::kBiteName)},
                     .english = {"house", "bite"},
                     .codes = "01"},
         .want = std::string(block_a::kBiteName),
         .codes = "01",
         .word_class = 2},
        {.name = "\"Suomen\": a genitive",
         .context = {.source = {"Suomen", "talo"}, .index = 1, .english = {"Finland"}},
         .want = "Finland",
         .codes = "",
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"only\" before a pending \"would\": \"would only\"",
         .context = {.source = {"vain", "tulisi"},
                     .english = {"only", "come"},
                     .codes = "08",
                     .word_class = 3,
                     .pending = "would"},
         .want = "come",
         .codes = "08",
         .words = {{1, ""}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "would only"); }},
        {.name = "a second \"to be\" and its article go",
         .context = {.source = {"iloinen", "opettaja"},
                     .english = {"to be happy", "to be a teacher"},
                     .codes = "05"},
         .want = "teacher",
         .codes = "05",
         .word_class = 1},
        {.name = "a noun before \"palaa\": \"is burning\", the verb consumed",
         .context = {.source = {"talo", "palaa"}, .index = 1, .english = {"house"}},
         .want = "house is burning",
         .codes = "",
         .source_index = 3,
         .word_class = 8},
        {.name = "\"vaikuttaa\" before a -van form: \"seem\"",
         .context = {.source = {"vaikuttaa", "olevan"}, .index = 1, .english = {"affect"}, .word_class = 3},
         .want = "seem",
         .codes = "",
         .word_class = 8},
        {.name = "\"in the background\" before an inessive: an adverbial",
         .context = {.source = {"taustalla", "talossa"}, .index = 1, .english = {"in the background"}},
         .want = "in the background",
         .codes = "",
         .word_class = 8},
        {.name = "\"in the background\" before a word shorter than three letters: an adverbial",
         .context = {.source = {"taustalla", "on"}, .index = 1, .english = {"in the background"}},
         .want = "in the background",
         .codes = "",
         .word_class = 8},
        {.name = "\"in the background\" before another word keeps its class",
         .context = {.source = {"taustalla", "talo"}, .index = 1, .english = {"in the background"}},
         .want = "in the background",
         .codes = "",
         .word_class = 1},
        {.name = "a possessive word: class 98",
         .context = {.source = {"talo", "h\xE4nen"}, .english = {"house", "his"}, .codes = "01"},
         .want = "his",
         .codes = "01",
         .word_class = 98},
        {.name = "\"their\" keeps its class",
         .context = {.source = {"talo", "heid\xE4n"}, .english = {"house", "their"}, .codes = "01"},
         .want = "their",
         .codes = "01",
         .word_class = 1},
    });
}

/// The words the dash compound looks up after its conjunction.
const std::vector<FixtureHeadword>& DashCompoundWords() {
    // Built once, on the first call, and handed out by reference. The number beside each gloss is
    // its word class: 1 noun, 3 verb, 5 adjective, 9 phrase. Each class is needed by some row of
    // the test below, and "zz" has to stay out of the list because one row relies on a look-up
    // that finds nothing.
    static const std::vector<FixtureHeadword> words = {
        {"auto", {{"car", 1}}},         {"talo", {{"house", 1}}},     {"juosta", {{"run", 3}}},
        {"kaunis", {{"beautiful", 5}}}, {"kotona", {{"at home", 9}}},
    };
    return words;
}

struct DashRow {
    const char* name;
    std::vector<std::string> source; // the current word first, then the conjunction and the word
    std::string want;                // the current slot afterwards
    bool joined;                     // the block left, `SourceIndex` on the word joined
    // Compared only for a joined row, and there only if it is not empty. The rows that are not
    // joined are checked against the fixed "in" that the test places.
    std::string pending = "";        // `PendingWord` afterwards
};

// "X- ja Y": the word after the conjunction is looked up ahead and joined when it is a noun.
TEST(BlockASubjectsTest, DashCompoundJoinsTheNounAfterJaOrTai) {
    // The class 9 row takes its gloss apart: "at home" is looked up, "home" joins the slot as
    // "house and home", and "at" replaces the "in" that was pending. The verb and adjective rows
    // are found in the dictionary too, so it is their class that keeps them out.
    const DashRow rows[] = {
        {"a noun after \"ja\"", {"talo", "ja", "auto"}, "house and car", true},
        {"a noun after \"tai\"", {"talo", "tai", "auto"}, "house or car", true},
        {"a phrase of class 9: its preposition waits",
         {"talo", "ja", "kotona"},
         "house and home",
         true,
         "at"},
        {"a verb is not joined", {"talo", "ja", "juosta"}, "house", false, "in"},
        {"an adjective is not joined", {"talo", "ja", "kaunis"}, "house", false, "in"},
        {"nothing found: nothing joined", {"talo", "ja", "zz"}, "house", false, "in"},
        {"another word than \"ja\" or \"tai\": no look-up",
         {"talo", "sek\xE4", "auto"},
         "house",
         false,
         "in"},
    };
    for (const DashRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row, so that nothing a look-up leaves behind can reach the next
        // row.
        RuleEngine t(DashCompoundWords());
        // Source words stand at the odd positions 1, 3 and 5 and the text between them at the even
        // ones, so putting "- " at position 2 makes the input "talo- ja auto". The pending "in"
        // and the plural flag are there to show whether the look-up ahead disturbs them.
        t.Place({.source = r.source,
                 .index = 1,
                 .english = {"house"},
                 .pending = "in",
                 .plural = 1,
                 .source_slots = {{2, "- "}}});
        t.e.LookupClass = 1;
        block_a::Locals v;
        const stage_flow::Flow flow =
            WithoutHandOn(t.e, [&] { return block_a::Subject_Pronouns_Perfects_And_Dash_Compounds(t.e, v); });
        EXPECT_EQ(flow == stage_flow::Flow::Leave, r.joined);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want);
        // Position 5 is the third source word, the one joined; ending there means that both it and
        // the conjunction are used up. Otherwise the index stays on the first word.
        EXPECT_EQ(t.e.SourceIndex, r.joined ? 5 : 1);
        if (r.joined) {
            if (!r.pending.empty()) { EXPECT_EQ(t.e.PendingWord, r.pending); }
            continue;
        }
        // Nothing joined: the current word is as the look-up ahead found it.
        EXPECT_EQ(t.e.WordClass, 1);
        EXPECT_EQ(t.e.PendingWord, "in");
        EXPECT_EQ(t.e.PluralFlag, 1);
        EXPECT_EQ(t.e.Tense, 0);
        // Both keys must name "talo" again after "juosta" or "kaunis" was looked up; a key left on
        // the other word would no longer fit the gloss in the current slot.
        EXPECT_EQ(t.e.LookupKey, "talo");
        EXPECT_EQ(t.e.CurrentEntryKey, "talo");
        EXPECT_EQ(t.e.LookupClass, 1);
    }
}

} // namespace
} // namespace ombrix::testing
