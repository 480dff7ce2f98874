// The procedures of nested block B on their own: the place of "still" and the sentence adverbs,
// the object pronoun as a subject, the question with "have", and the possessive and the word
// after a first name (on a fixture dictionary with the real inflection analysis).
#include "block_b_rows.h"

#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/block_b/state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

/// A procedure with a fired flag run on a placed word.
struct ProcedureRow {
    const char* name;
    RuleContext context;
    // Slots that a row does not list are not compared, so an empty list says nothing about the
    // target words.
    std::vector<std::pair<int, std::string>> slots; // target slots afterwards
    // This has no default and no "unchanged" value: a row states the slot even when the procedure
    // leaves it alone, such as 3 for a second word that stays put.
    int target_index;                               // afterwards, a slot
    int source_index;                               // afterwards; 0: unchanged
    // The flag starts at 0, so 1 means that the procedure set it. Some rows expect 0 although the
    // procedure did change something.
    int fired;
    // This is compared in every row, so a context that holds a pending word needs its expected
    // text here, even when it stays the same; the default demands an empty one.
    std::string pending = "";
};

// The procedure must take the engine and a flag by reference; one without a flag needs a loop of
// its own, as the pronoun test below has.
template <class Procedure>
void ExpectProcedureRows(Procedure procedure, const std::vector<ProcedureRow>& rows) {
    for (const ProcedureRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row keeps pending words and codes of one row out of the next.
        RuleEngine t;
        t.Place(r.context);
        UseFirstNames(t.e);
        // Read after placing and before the run: it is a slot, not a word number, so index 2 gives
        // 3 here, and the procedure may move it.
        const int j = t.e.SourceIndex;
        int fired = 0;
        procedure(t.e, fired);
        for (const auto& [k, text] : r.slots)
            EXPECT_EQ(t.e.TargetWords.get(k), text) << "slot " << k;
        EXPECT_EQ(t.e.TargetIndex, r.target_index);
        EXPECT_EQ(t.e.SourceIndex, r.source_index > 0 ? r.source_index : j);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.PendingWord, r.pending);
    }
}

// The verb stands in slot 1 and "still" in slot 3. `codes` describes the verb alone, "03" by
// default, and is a parameter so that a row can put a noun there instead.
RuleContext StillAfter(const char* verb, const char* codes = "03") {
    return {.source = {"x", "yh\xE4", "y"},
            .index = 2,
            .english = {verb, "still"},
            .codes = codes,
            .word_class = 8};
}

// When "still" is joined to the verb's text in slot 1, the target index drops from 3 to 1 and the
// flag is set. A leading "is" is split off first: "is going" gives "is still going", while "has
// gone" is left as it is. The source index stays in all of these rows.
TEST(PlaceStillAlreadyAdverbTest, StillGoesBeforeTheVerbOrAfterItsBe) {
    // With an object between, source, index and English must be replaced together to agree with
    // the two codes "0301". "still" is then in slot 5; it joins "saw" in slot 1, "him" keeps slot
    // 3, and the target index falls back to 3.
    RuleContext after_object = StillAfter("saw", "0301");
    after_object.source = {"n\xE4ki", "h\xE4net", "yh\xE4", "x"};
    after_object.index = 3;
    after_object.english = {"saw", "him", "still"};
    ExpectProcedureRows(Place_Still_Already_Adverb,
                        {
                            {"after a verb", StillAfter("went"), {{1, "still went"}}, 1, 0, 1},
                            {"after an infinitive", StillAfter("to go"), {{1, "still to go"}}, 1, 0, 1},
                            {"after a leading be", StillAfter("is going"), {{1, "is still going"}}, 1, 0, 1},
                            // Once, after the leading be only.
                            {"after a leading be, the later is stay",
                             StillAfter("is this is it"),
                             {{1, "is still this is it"}},
                             1,
                             0,
                             1},
                            {"after another auxiliary: unchanged",
                             StillAfter("has gone"),
                             {{1, "has gone"}, {3, "still"}},
                             3,
                             0,
                             0},
                            {"after a verb and its object: before the verb, the object keeps its slot",
                             after_object,
                             {{1, "still saw"}, {3, "him"}},
                             3,
                             0,
                             1},
                            {"after a noun: unchanged", StillAfter("house", "01"), {{1, "house"}}, 3, 0, 0},
                        });
}

// Here the procedure looks ahead in the source instead of moving the current word. The adverb is
// appended to `PendingWord` and the source index advances from 1 to 3, but the flag stays 0, so a
// caller cannot tell from the flag that a source word was taken.
TEST(PlaceStillAlreadyAdverbTest, SentenceAdverbsJoinTheHeldAuxiliary) {
    // `subject_plural` and `previous_class` serve the last two rows: a plural subject turns a held
    // "is" into "are", unless the class before is 3, a verb.
    const auto held = [](std::vector<std::string> source, const char* pending, int subject_plural = 0,
                         int previous_class = 0) {
        return RuleContext{.source = std::move(source),
                           .index = 1,
                           .english = {"house"},
                           .word_class = 1,
                           .pending = pending,
                           .previous_class = previous_class,
                           .subject_plural = subject_plural};
    };
    // The adverb is added as a blank plus its English: "has" and "jo" give "has already", and an
    // empty pending word gives " now" with the blank in front. The match is on the exact letters,
    // so "Jo" leaves the source index at 1. With "on taas" the index still stops at slot 3, not 5,
    // because the word between has moved.
    ExpectProcedureRows(
        Place_Still_Already_Adverb,
        {
            {"jo one word ahead", held({"talo", "jo", "x", "y"}, "has"), {}, 1, 3, 0, "has already"},
            {"an empty pending word takes the adverb with its blank",
             held({"talo", "nyt", "x"}, ""),
             {},
             1,
             3,
             0,
             " now"},
            {"two words ahead: the word between takes the adverb's place",
             held({"talo", "on", "taas", "x"}, "is"),
             {},
             1,
             3,
             0,
             "is again"},
            {"Jo with a capital is no adverb", held({"talo", "Jo", "x"}, "has"), {}, 1, 0, 0, "has"},
            {"the sentence's last word is taken", held({"talo", "my\xF6s"}, "is"), {}, 1, 3, 0, "is also"},
            {"a held is after a plural noun subject: are", held({"talo", "x"}, "is", 1), {}, 1, 0, 0, "are"},
            {"... after a verb it stays", held({"talo", "x"}, "is", 1, 3), {}, 1, 0, 0, "is"},
        });
}

// Slot 3 held "on" and slot 5 "taas". The source index stops on slot 3, so "on" must be in slot 5
// to come next; without the copy it would be skipped and the adverb met again.
TEST(PlaceStillAlreadyAdverbTest, TheWordBetweenIsCopiedOverTheAdverb) {
    RuleEngine t;
    t.Place({.source = {"talo", "on", "taas", "x"}, .index = 1, .english = {"house"}, .pending = "is"});
    int fired = 0;
    Place_Still_Already_Adverb(t.e, fired);
    EXPECT_EQ(t.e.SourceWords.get(5), "on");
}

// The pronoun is in the slot before the current verb. Tense 0 changes the pronoun alone, "them" to
// "they"; tenses 1 and 2 add the matching form of "be", "they were" and "he was". "Me" with a
// capital is not matched and stays.
TEST(MakePronounSubjectWasTest, ObjectPronounBecomesTheSubject) {
    struct Row {
        const char* before;
        int tense;
        const char* after;
    };
    const Row rows[] = {
        {"them", 1, "they were"}, {"them", 0, "they"}, {"me", 0, "I"},          {"him", 2, "he was"},
        {"Me", 1, "Me"},          {"it", 0, "it"},     {"big house", 0, "big"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.before) + " " + std::to_string(r.tense));
        RuleEngine t;
        t.Place({.source = {"x", "y"}, .english = {r.before, "went"}, .word_class = 3, .tense = r.tense});
        Make_Pronoun_Subject_Was(t.e);
        EXPECT_EQ(t.W(1), r.after);
        // The change is made in slot 1 in place, so the current word must still be in slot 3.
        EXPECT_EQ(t.e.TargetIndex, 3);
    }
}

// For the word in slot 1 the slot before would be 1 - 2 = -1, so the procedure has to leave the
// text alone.
TEST(MakePronounSubjectWasTest, TheFirstWordHasNoSlotBefore) {
    RuleEngine t;
    t.Place({.source = {"x", "y"}, .index = 1, .english = {"went"}, .word_class = 3});
    Make_Pronoun_Subject_Was(t.e);
    EXPECT_EQ(t.W(1), "went");
}

// Two word orders lead to the same question: "on" still ahead in the source, or already written as
// "is" before the noun.
TEST(BuildQuestionHaveTest, QuestionWordAdessiveAndOn) {
    // The English is "boy" in every row, so the "s" of "the boys have" comes from `plural`, not
    // from the placed text.
    const auto question = [](const char* word, const char* adessive, const char* on, int plural = 0) {
        return RuleContext{.source = {word, adessive, on, "x"},
                           .index = 2,
                           .english = {word, "boy"},
                           .codes = "09",
                           .plural = plural,
                           .entry_key = "poika"};
    };
    // In the first two rows the auxiliary joins slot 1, "what does" or "what do", and the source
    // index goes from 3 to 5 because "on" is used up. Each later row breaks one condition, a
    // capital, another question word or a noun not in the adessive, and expects the flag and the
    // source index unchanged.
    ExpectProcedureRows(
        Build_Question_Have,
        {
            {"what, a singular noun",
             question("what", "pojalla", "on"),
             {{1, "what does"}, {3, "the boy have"}},
             3,
             5,
             1},
            {"... a plural noun",
             question("what", "pojilla", "on", 1),
             {{1, "what do"}, {3, "the boys have"}},
             3,
             5,
             1},
            {"What with a capital", question("What", "pojalla", "on"), {{1, "What"}, {3, "boy"}}, 3, 0, 0},
            {"On with a capital", question("what", "pojalla", "On"), {{3, "boy"}}, 3, 0, 0},
            {"who is no question word here", question("who", "pojalla", "on"), {{3, "boy"}}, 3, 0, 0},
            {"no adessive", question("what", "poika", "on"), {{3, "boy"}}, 3, 0, 0},
        });
    // The order the sentence's split gives a question that "on" closes: "on", written "is",
    // becomes the auxiliary, for a person only.
    const auto split = [](const char* adessive, const char* english) {
        // Both earlier words are done, so there are two codes, "88" and "95", and the noun is in
        // slot 5 with nothing after it to consume.
        return RuleContext{.source = {"mit\xE4", "on", adessive},
                           .index = 3,
                           .english = {"what", "is", english},
                           .codes = "8895"};
    };
    // "does" replaces "is" in slot 3, so "what" stays bare in slot 1. For "table" the flag stays 0
    // and "is" remains the verb.
    ExpectProcedureRows(Build_Question_Have, {
                                                 {"\"mit\xE4 on pojalla\": a person has",
                                                  split("pojalla", "boy"),
                                                  {{1, "what"}, {3, "does"}, {5, "the boy have"}},
                                                  5,
                                                  0,
                                                  1},
                                                 {"\"mit\xE4 on p\xF6yd\xE4ll\xE4\": a thing is a place",
                                                  split("p\xF6yd\xE4ll\xE4", "table"),
                                                  {{3, "is"}, {5, "table"}},
                                                  5,
                                                  0,
                                                  0},
                                             });
    // The rows cannot compare `ClassCodes`, so this run repeats the first one to show "88" added
    // behind the question word's "09".
    RuleEngine t;
    t.Place(question("what", "pojalla", "on"));
    int fired = 0;
    Build_Question_Have(t.e, fired);
    EXPECT_EQ(t.e.ClassCodes, "0988");
}

/// The fixture dictionary of the name tests: a surname the dictionary gives as itself, a noun.
const std::vector<FixtureHeadword>& NameWords() {
    // Built once and shared by reference. "virtanen" is glossed by itself, while "kissa" and
    // "talo" get another word, and that difference decides between joining and giving back.
    // "Kissat" and "Talossa" are not listed as such, so they are reached through the inflection
    // analysis.
    static const std::vector<FixtureHeadword> words = {
        {"kissa", {{"cat", 1}}},
        {"talo", {{"house", 1}}},
        {"virtanen", {{"virtanen", 2}}},
    };
    return words;
}

/// The name's word placed as block B sees it: its code not yet recorded, `FirstNameFound` set by
/// the block's own list test.
struct NameRow {
    const char* name;
    std::vector<std::string> source; // the name first
    std::string english = "";        // the name's slot; the name as typed when empty
    int subject_plural = 0;
    int first_name_found = 1;
    // Slot 2 is the separator after the name, so {2, ", "} puts a comma where a blank would stand.
    std::vector<std::pair<int, std::string>> source_slots = {};
};

// Rows fill this by position and there are no defaults, so a new field has to be added to every
// row in the same order.
struct NameResult {
    int fired;
    int target_index;
    int source_index;
    std::string slot; // the name's slot afterwards
    std::string key;  // `LookupKey` afterwards
    std::string possessive;
    std::string separator; // the separator after the name afterwards
};

void ExpectNameRows(const std::vector<std::pair<NameRow, NameResult>>& rows) {
    for (const auto& [r, want] : rows) {
        SCOPED_TRACE(r.name);
        // The procedure looks up the word after the name, so unlike the other tests this engine
        // needs a dictionary.
        RuleEngine t(NameWords());
        t.Place({.source = r.source,
                 .index = 1,
                 .english = {r.english.empty() ? r.source[0] : r.english},
                 .word_class = 2,
                 .subject_plural = r.subject_plural,
                 .source_slots = r.source_slots});
        UseFirstNames(t.e);
        // "its" is neither of the two answers, so a "his" or "her" afterwards shows that the
        // procedure chose it.
        t.e.Possessive = "its";
        t.e.SavedPluralFlag = r.subject_plural;
        // The block's list test does not run here; 0 stands for a name that it did not find.
        BlockB(t.e).FirstNameFound = r.first_name_found;
        int fired = 0;
        Choose_Possessive_By_Name(t.e, fired);
        EXPECT_EQ(fired, want.fired);
        EXPECT_EQ(t.e.TargetIndex, want.target_index);
        EXPECT_EQ(t.e.SourceIndex, want.source_index);
        EXPECT_EQ(t.e.TargetWords.get(1), want.slot);
        EXPECT_EQ(t.e.LookupKey, want.key);
        EXPECT_EQ(t.e.Possessive, want.possessive);
        EXPECT_EQ(t.e.SourceWords.get(2), want.separator);
        EXPECT_EQ(t.e.ClassCodes, "") << "the caller records the name's code";
    }
}

// The flag tells that the name was handled, not that a surname was joined. "Liisa Virtanen"
// becomes one slot and the source index moves to 3. "Liisa Talo" also ends with flag 1 and "her",
// but the index is back at 1 and the key is "liisa" again. A comma or a lower-case word leaves
// "its" and the flag 0.
TEST(ChoosePossessiveByNameTest, TheWordAfterTheName) {
    ExpectNameRows({
        {{"a comma after the name: nothing", {"Liisa", "Virtanen"}, "", 0, 1, {{2, ", "}}},
         {0, 1, 1, "Liisa", "liisa", "its", ", "}},
        {{"a word in lower case after the name: nothing", {"Liisa", "talo"}},
         {0, 1, 1, "Liisa", "liisa", "its", " "}},
        {{"a surname the dictionary gives as itself: one slot, the surname consumed", {"Liisa", "Virtanen"}},
         {1, 1, 3, "Liisa Virtanen", "virtanen", "her", " "}},
        {{"a man's name", {"Matti", "Virtanen"}}, {1, 1, 3, "Matti Virtanen", "virtanen", "his", " "}},
        {{"a plural noun after a plural subject: the look-up undone", {"Liisa", "Kissat"}, "", 1},
         {1, 1, 1, "Liisa", "kissat", "her", " "}},
        {{"any other word: given back to be translated on its own", {"Liisa", "Talo"}},
         {1, 1, 1, "Liisa", "liisa", "her", " "}},
        {{"a word the analysis gives a preposition for, the name as typed: one slot", {"Liisa", "Talossa"}},
         {1, 1, 3, "Liisa House", "talossa", "her", " "}},
        {{"a word no dictionary knows: the analysis keeps it as typed, so it joins like a surname",
          {"Liisa", "Qwzx"}},
         {1, 1, 3, "Liisa Qwzx", "qwzx", "her", " "}},
        {{"a name in neither list: no look-up", {"Qwerty", "Virtanen"}, "", 0, 0},
         {0, 1, 1, "Qwerty", "qwerty", "its", " "}},
    });
}

} // namespace
} // namespace ombrix::testing
