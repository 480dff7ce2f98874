// Word class choice from context: the entry guards, the early rows and the later rows.
#include "data/class_choice.h"

#include "data/class_context.h"
#include "support/look_up_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace ombrix {
namespace {

// Runs the word class choice on an engine filled by hand and checks the four flags it leaves,
// along with the texts, codes and tense it changes on the way. ChoiceEngine lays out a sentence
// and a dictionary line, a test overwrites the fields its rule looks at, and Run makes the call
// and gathers the flags into an Outcome. The engine remembers the last key and skips a repeated
// one, so table rows get a fresh engine. The first test stands apart and compares CodesEnd with
// EndsWith.
TEST(ClassContextTest, WrittenCodesEndAsTheCodesText) {
    // The end of the class codes compared in place for a code written in the rule answers as the
    // text's end does: codes shorter than the code, equal to it, ending with it and not.
    testing::TestEngine t;
    for (const char* codes : {"", "0", "1", "01", "10", "0190", "9001", "019001", "0390", "900", "0509", "05"}) {
        t.e.ClassCodes = codes;
        EXPECT_EQ(class_context::CodesEnd(t.e, "01"), EndsWith(codes, "01")) << codes;
        EXPECT_EQ(class_context::CodesEnd(t.e, "90"), EndsWith(codes, "90")) << codes;
        EXPECT_EQ(class_context::CodesEnd(t.e, "9001"), EndsWith(codes, "9001")) << codes;
        EXPECT_EQ(class_context::CodesEnd(t.e, "0509"), EndsWith(codes, "0509")) << codes;
        EXPECT_EQ(class_context::CodesEnd(t.e, "0"), EndsWith(codes, "0")) << codes;
    }
}

struct Outcome {
    int verb, nominal, check, hint;
    // Compares all four members, so a flag set in addition to the expected one fails the case too.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so the flags appear by name.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "verb " << o.verb << " nominal " << o.nominal << " check " << o.check << " hint " << o.hint;
}

struct ChoiceEngine : testing::TestEngine {
    /// A sentence whose words stand on the odd slots, the current word at word number `index`,
    /// and a dictionary line offering a noun and a verb.
    ChoiceEngine(const std::vector<std::string>& words, int index) {
        e.ModeString = "Ombrix_ES";
        // Word k, counted from 0, goes to slot 2k+1 and the blank or full stop after it to 2k+2.
        // Three words fill slots 1 to 6, and SourceLast becomes 6, the full stop.
        int slot = 1;
        for (size_t k = 0; k < words.size(); ++k) {
            e.SourceWords[slot] = words[k];
            e.SourceWords[slot + 1] = k + 1 < words.size() ? " " : ".";
            slot += 2;
        }
        e.SourceLast = slot - 1;
        // The index counts words from 1, so word 2 is slot 3. It must lie between 1 and the number
        // of words, since it also picks the key from the vector.
        e.SourceIndex = 2 * index - 1;
        e.LookupKey = LCase(words[static_cast<size_t>(index - 1)]);
        // Entries follow the key after a semicolon, separated by commas, with the class after the
        // colon: here 1 for the noun and 3 for the verb.
        e.DictionaryLine = e.LookupKey + ";1A2B:1,1A3C:3";
        e.EntryList = "1A2B:1,1A3C:3";
        e.PreviousWordClass = 9;
    }
    Outcome Run() {
        Choose_Word_Class_From_Context(e);
        // The values go in by position and are all int, so a swapped pair would compile; keep the
        // order of Outcome's members.
        return {e.PreferVerbSense, e.PreferNominalSense, e.NounContextCheck, e.VerbSenseHint};
    }
};

constexpr Outcome kNone{0, 0, 0, 0};
constexpr Outcome kVerb{1, 0, 0, 0};
constexpr Outcome kNominal{0, 1, 0, 0};
constexpr Outcome kHintOnly{0, 0, 0, 1};

// A first word that no row decides: "K foo bar", no codes, the previous class 9.
const std::vector<std::string> kNeutral = {"", "foo", "bar"};

struct ChoiceCase {
    const char* name;
    std::string key;
    std::function<void(ChoiceEngine&)> setup;
    Outcome expected;
};

void RunCases(const std::vector<ChoiceCase>& cases) {
    for (const auto& c : cases) {
        auto words = kNeutral;
        words[0] = c.key;
        ChoiceEngine t(words, 1);
        // Runs after the constructor, so a row can override any field. Rows with nullptr hold an
        // empty function, and calling that would throw.
        if (c.setup) c.setup(t);
        EXPECT_EQ(t.Run(), c.expected) << c.name;
    }
}

TEST(ClassChoiceTest, EarlyRowsOnTheFirstWord) {
    // The word stands first in the sentence, so what came before it is given by ClassCodes alone.
    // Slot 3 is the following word, "foo" unless a row replaces it, and SourceLast = 2 ends the
    // sentence right after the key. "walk" with nothing changed gives only the hint, so any other
    // outcome for it comes from the row's setup.
    RunCases({
        {"no row applies: the verb hint", "walk", nullptr, kHintOnly},
        {"after a pronoun", "walk", [](ChoiceEngine& t) { t.e.ClassCodes = "29"; }, kVerb},
        {"after a preposition", "walk", [](ChoiceEngine& t) { t.e.ClassCodes = "90"; }, kNominal},
        {"after a possessive", "walk", [](ChoiceEngine& t) { t.e.ClassCodes = "98"; }, kNominal},
        {"after an article", "walk", [](ChoiceEngine& t) { t.e.ClassCodes = "61"; }, kNominal},
        {"-d after an auxiliary", "walked", [](ChoiceEngine& t) { t.e.ClassCodes = "95"; }, kVerb},
        {"function word", "whether", nullptr, kNone},
        {"superlative in -gest", "biggest", nullptr, kNone},
        {"address", "site.com", nullptr, kNone},
        {"before will", "walk", [](ChoiceEngine& t) { t.e.SourceWords[3] = "will"; }, kNominal},
        {"listed past form", "bore", [](ChoiceEngine& t) { t.e.IrregularVerbs = "*bear#bore,borne%"; },
         kVerb},
        {"listed participle", "borne", [](ChoiceEngine& t) { t.e.IrregularVerbs = "*bear#bore,borne%"; },
         kVerb},
        {"last word of the sentence", "walk", [](ChoiceEngine& t) { t.e.SourceLast = 2; }, kNominal},
        {"lasts", "lasts", nullptr, Outcome{1, 0, 0, 1}},
        {"level before a number", "level", [](ChoiceEngine& t) { t.e.SourceWords[3] = "5"; },
         Outcome{0, 0, 1, 1}},
    });
}

TEST(ClassChoiceTest, FollowedByOfIsNominalEvenAgainstAVerbRequest) {
    ChoiceEngine t({"walk", "of", "life"}, 1);
    // The flag is input as well as output: the row for "of" must clear this 1, not just set the
    // nominal flag.
    t.e.PreferVerbSense = 1;
    EXPECT_EQ(t.Run(), kNominal);
}

TEST(ClassChoiceTest, AfterAPronounBothPreferencesCanStand) {
    ChoiceEngine t({"walk", "foo", "bar"}, 1);
    t.e.ClassCodes = "29";
    // Unlike the row for "of", the pronoun row leaves the opposite flag standing, so callers can
    // see both set.
    t.e.PreferNominalSense = 1;
    EXPECT_EQ(t.Run(), (Outcome{1, 1, 0, 0}));
}

TEST(ClassChoiceTest, LinesOfOneClassSetNothing) {
    // Classes 1 and 2 together, or 8 and 9 together, count as one class, so there is nothing to
    // choose.
    for (const std::string entries : {";1A2B:1", ";1A2B:1,1A3C:2", ";1A2B:8,1A3C:9", ";1A2B:1,1A3C:1"}) {
        ChoiceEngine t({"walk", "foo", "bar"}, 1);
        t.e.ClassCodes = "29";
        // EntryList still offers a noun and a verb, and code 29 would otherwise give the verb, so
        // the empty outcome shows that the dictionary line decides.
        t.e.DictionaryLine = "walk" + entries;
        EXPECT_EQ(t.Run(), kNone) << entries;
        // The start key is recorded even on this early exit, while ClassChoiceWord stays empty.
        EXPECT_EQ(t.e.ClassChoiceStartKey, "walk");
        EXPECT_EQ(t.e.ClassChoiceWord, "");
    }
}

TEST(ClassChoiceTest, SecondCallForTheSameKeyDoesNothing) {
    ChoiceEngine t({"walk", "foo", "bar"}, 1);
    t.e.ClassCodes = "29";
    EXPECT_EQ(t.Run(), kVerb);
    // Resets the first call's result and sets up what would be nominal for a new key, so a second
    // evaluation would show.
    t.e.PreferVerbSense = 0;
    t.e.ClassCodes = "90";
    EXPECT_EQ(t.Run(), kNone);
}

TEST(ClassChoiceTest, NameBeforeCountsAsNounAfterwards) {
    ChoiceEngine t({"x", "walk", "foo", "bar"}, 2);
    t.e.ClassCodes = "0902";
    t.Run();
    // Only the last two-digit code changes, from 02 to 01; the 09 before it stays.
    EXPECT_EQ(t.e.ClassCodes, "0901");
    EXPECT_EQ(t.e.ClassChoiceWord, "walk");
}

TEST(ClassChoiceTest, CheckpointStoresTheEntryListForTheNextSlot) {
    ChoiceEngine t({"walk", "foo", "bar"}, 1);
    EXPECT_EQ(t.Run(), kHintOnly);
    EXPECT_EQ(t.e.SlotEntryLists[1], "1A2B:1,1A3C:3");
}

TEST(ClassChoiceTest, LeavingBeforeTheCheckpointKeepsTheHintAsItWas) {
    ChoiceEngine t({"biggest", "foo", "bar"}, 1);
    EXPECT_EQ(t.Run(), kNone);
    // "biggest" leaves before the list is stored, so the element that "walk" fills in the test
    // above is still empty.
    EXPECT_EQ(t.e.SlotEntryLists[1], "");
}

// "03" standing across two codes ("90" then "31") is no verb code: only whole codes count.
TEST(ClassChoiceTest, VerbCodeIsSoughtOnlyAtCodeBoundaries) {
    const struct {
        std::string codes;
        Outcome expected;
        int strip_flag_after;
    } cases[] = {{"0990310901", kVerb, 1}, {"0903090901", kNone, 0}};
    for (const auto& c : cases) {
        ChoiceEngine t({"w1", "w2", "w3", "w4", "w5", "walk", "foo", "bar"}, 6);
        t.e.TargetIndex = 10;
        t.e.ClassCodes = c.codes;
        t.e.PluralFlag = 1;
        t.e.PossessiveStripFlag = 1; // a later row that leaves shows the verb row did not apply
        EXPECT_EQ(t.Run(), c.expected) << c.codes;
        EXPECT_EQ(t.e.PossessiveStripFlag, c.strip_flag_after) << c.codes;
    }
}

TEST(ClassChoiceTest, NounBeforeAnArticleDropsTheFirstNonVerbEntry) {
    ChoiceEngine t({"dog", "walk", "the", "cat"}, 2);
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "01";
    t.e.PluralFlag = 1;
    EXPECT_EQ(t.Run(), kVerb);
    // The noun entry is cut out but its comma stays, so the list now begins with a separator.
    EXPECT_EQ(t.e.EntryList, ",1A3C:3");
}

// The second word after "virran", with a plural subject and a plural word: no early row applies.
struct SecondWord {
    ChoiceEngine t;
    explicit SecondWord(const std::string& previous, const std::string& key,
                        const std::string& previous_target)
        : t({previous, key, "foo", "bar"}, 2) {
        // The first word's translation sits in slot 1 and a blank in slot 2, where TargetIndex
        // points. The later rows rewrite slot 1 and the last class code.
        t.e.TargetWords[1] = previous_target;
        t.e.TargetWords[2] = " ";
        t.e.TargetIndex = 2;
        t.e.ClassCodes = "01";
        t.e.PluralFlag = 1;
        t.e.SubjectPlural = 1;
        t.e.PreviousEntryKey = "virta";
    }
};

TEST(ClassChoiceLaterRulesTest, VirtaBeforeANounBecomesAnAdjective) {
    SecondWord w("virran", "walk", "virta");
    EXPECT_EQ(w.t.Run(), (Outcome{0, 0, 1, 0}));
    EXPECT_EQ(w.t.e.TargetWords[1], "nyky");
    EXPECT_EQ(w.t.e.ClassCodes, "05");
}

TEST(ClassChoiceLaterRulesTest, PaikallinenHenkiloInAnyCaseBecomesPaikallinen) {
    // \xD6 is the capital of \xF6 in code page 1252, so ignoring case here must cover letters
    // beyond ASCII.
    SecondWord w("paikallinen", "walk", "Paikallinen HENKIL\xD6");
    EXPECT_EQ(w.t.Run(), (Outcome{0, 0, 1, 1}));
    EXPECT_EQ(w.t.e.TargetWords[1], "paikallinen");
    EXPECT_EQ(w.t.e.ClassCodes, "05");
}

TEST(ClassChoiceLaterRulesTest, LetsReadAsAllowBecomesIs) {
    SecondWord w("Let's", "walk", "sallia");
    EXPECT_EQ(w.t.Run(), kHintOnly);
    EXPECT_EQ(w.t.e.TargetWords[1], "is");
    EXPECT_EQ(w.t.e.ClassCodes, "95");
}

TEST(ClassChoiceLaterRulesTest, AdverbInNtlyAfterAuxiliaryAndAdjectiveGivesPerfect) {
    ChoiceEngine t({"he", "recently", "shape", "foo", "bar"}, 3);
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "9505";
    t.e.SubjectPlural = 1;
    EXPECT_EQ(t.Run(), kHintOnly);
    // The flags equal those of a sentence no row decides, so the tense is the only sign that the
    // row applied.
    EXPECT_EQ(t.e.Tense, 2);
}

TEST(ClassChoiceLaterRulesTest, SetToBeIsAPassive) {
    ChoiceEngine t({"set", "to", "be", "foo"}, 1);
    EXPECT_EQ(t.Run(), kHintOnly);
    EXPECT_EQ(t.e.Tense, 3);
}

// "set" as the first word: the test on the word before it cannot be made, so the row applies
// and leaves with the hint, where another word goes on to the nominal check.
TEST(ClassChoiceLaterRulesTest, SetAsTheFirstWordLeavesWithTheHint) {
    const std::pair<std::string, Outcome> cases[] = {{"set", kHintOnly}, {"sit", Outcome{0, 0, 1, 1}}};
    for (const auto& [key, expected] : cases) {
        ChoiceEngine t({key, "foo", "bar"}, 1);
        t.e.PluralFlag = 1;
        t.e.SubjectPlural = 1;
        // Replaces the neutral 9 from the constructor. Both keys get the same flags and class, so
        // the differing outcomes come from the key alone.
        t.e.PreviousWordClass = 1;
        EXPECT_EQ(t.Run(), expected) << key;
    }
}

TEST(ClassChoiceLaterRulesTest, PluralAfterANumberWordIsNominal) {
    SecondWord w("two", "walks", "kaksi");
    w.t.e.NumberWords = " two three ";
    // SecondWord fills in "virta" for every case, so the key has to be changed to match the number
    // word.
    w.t.e.PreviousEntryKey = "two";
    EXPECT_EQ(w.t.Run(), kNominal);
}

} // namespace
} // namespace ombrix
