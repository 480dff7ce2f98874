// Ninth block of the chain: the look-ahead probe and the noun subject before has/have/had, the
// possessive and its noun, do-questions, proper names, "of" as "from", nouns after a preposition.
#include "chain_fixture.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Look_Ahead_And_Question_Rules;
using enfi_chain::Probe_Word_Class;

/// The look-up state of the current word, as the probe must leave it.
struct WordState {
    int word_class, lookup_class, plural, tense, word_found, target_index;
    std::string lookup_key, entry_key, headword, line, next_slot;
    bool operator==(const WordState&) const = default;
};
std::ostream& operator<<(std::ostream& os, const WordState& s) {
    return os << s.word_class << "/" << s.lookup_class << "/" << s.plural << "/" << s.tense << "/"
              << s.word_found << "/" << s.target_index << "/" << s.lookup_key << "/" << s.entry_key << "/"
              << s.headword << "/" << s.line << "/" << s.next_slot;
}
WordState State_Of(const Engine& e) {
    return {e.WordClass,
            e.LookupClass,
            e.PluralFlag,
            e.Tense,
            e.WordFound,
            e.TargetIndex,
            e.LookupKey,
            e.CurrentEntryKey,
            e.FoundHeadword,
            e.DictionaryLine,
            e.TargetWords.get(e.TargetIndex + 1)};
}

/// An English-to-Finnish engine with a small dictionary: "dogs" is the current word, found as
/// the noun "koira".
struct LookAheadEngine : LookUpEngine {
    LookAheadEngine()
        : LookUpEngine({},
                       {{"big", {{"iso", 5}}},
                        {"dog", {{"koira", 1}}},
                        {"eaten", {{"sy\xF6nyt", 3}}},
                        {"ears", {{"korvat", 1}}}},
                       "Ombrix_ES") {}
    void Set_Up(const std::string& sentence, const std::string& codes = "") {
        Put_Sentence(e, sentence);
        Put_Target(e, {"koira"});
        e.SourceIndex = 1;
        e.ClassCodes = codes;
        e.WordClass = 1;
        e.LookupClass = 1;
        e.PluralFlag = 1;
        e.Tense = 0;
        e.WordFound = 1;
        e.LookupKey = "dogs";
        e.CurrentEntryKey = "dog";
        e.FoundHeadword = "dog";
        e.DictionaryLine = "dog;1";
        e.TargetWords.set(2, " ");
    }
};

// Whatever the probe finds, or when it finds nothing, the current word is as it was.
TEST(LookAheadProbe, LeavesTheCurrentWordAsItWas) {
    struct Row {
        const char* key;
        int found;
    };
    for (const Row& r : {Row{"eaten", 3}, Row{"big", 5}, Row{"ears", 1}, Row{"zzyzx", 0}}) {
        SCOPED_TRACE(r.key);
        LookAheadEngine t;
        t.Set_Up("dogs have eaten");
        const WordState before = State_Of(t.e);
        EXPECT_EQ(Probe_Word_Class(t.e, r.key), r.found);
        EXPECT_EQ(State_Of(t.e), before);
    }
}

TEST(LookAheadRules, NounBeforeHaveAndAVerb) {
    struct Row {
        const char* sentence;
        const char* codes;
        Flow exit;
        const char* codes_after;
    };
    for (const Row& r : {
             Row{"dogs have eaten", "", Flow::Leave, "01"},
             Row{"dogs had eaten", "", Flow::Leave, "01"},
             Row{"dogs have big ears", "", Flow::GoOn, ""}, // an adjective after the auxiliary
             Row{"dogs have", "", Flow::GoOn, ""},          // nothing after it
             Row{"in dogs have eaten", "90", Flow::GoOn, "90"},
         }) {
        SCOPED_TRACE(r.sentence);
        LookAheadEngine t;
        t.Set_Up(r.sentence, r.codes);
        if (std::string(r.codes) == "90") t.e.SourceIndex = 3;
        const WordState before = State_Of(t.e);
        ChainCall call;
        EXPECT_EQ(Apply_Look_Ahead_And_Question_Rules(t.e, call), r.exit);
        EXPECT_EQ(t.e.ClassCodes, r.codes_after);
        EXPECT_EQ(t.e.TargetWords.get(1), "koira");
        // The noun keeps its own look-up state: the adjective's class never reaches it.
        WordState after = State_Of(t.e);
        EXPECT_EQ(after, before);
    }
}

// clang-format off
TEST(LookAheadRules, NamesNumberWordsAndOf) {
    Expect_Block(Apply_Look_Ahead_And_Question_Rules, {
        {"a name of two words", "John Smith came", {"john"}, "", {.word_class = 2},
         {.target = {{"john Smith"}}, .source_step = 2}, 1},
        {"a translated word is no name", "House Smith came", {"talo"}, "", {}, {}, 1},
        {"a number is no name", "5 Apples came", {"5"}, "", {.word_class = 5}, {}, 1},
        {"a name before a lower-case word", "John came", {"john"}, "", {.word_class = 2}, {}, 1},
        {"two of them", "two of them", {"kaksi"}, "", {.word_class = 5},
         {.check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(3), "from"); }}, 1},
        {"a capitalised number word", "Two of them", {"kaksi"}, "", {.word_class = 5},
         {.check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(3), "of"); }}, 1},
        // The real postposition builder takes the phrase on ("from eniten of:n"); the later blocks
        // leave what this block made, so it stands as the builder leaves it.
        {"of after an article and an adverbial", "the most of", {"the", "eniten", "of"}, "6108",
         {.previous_class = 1},
         {.target = {{"from", "eniten", "of:n"}}, .codes = "08", .word_class = 90, .target_step = -4, .fired = 1}},
        {"of after a verb-like adverbial", "the most of", {"the", "eniten", "of"}, "6108",
         {.previous_class = 3}},
        {"a preposition, a noun and a noun", "in house garden", {"in", "talossa", "puutarha"}, "9001", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa", "puutarhoja"}}, .fired = 1}},
        {"a possessor after a preposition and a noun", "in house boy's", {"in", "talossa", "poika"}, "9001",
         {.genitive = 1}},
    });
}
// clang-format on

// The do-word opening a question stands in lower case for the question builder; only the first
// word of a sentence that ends in a question mark.
TEST(LookAheadRules, DoOpeningAQuestion) {
    struct Row {
        const char* sentence;
        int word;
        const char* slot;
    };
    for (const Row& r :
         {Row{"Do you know ?", 1, "do"}, Row{"Did you know ?", 1, "did"}, Row{"Do it .", 1, "tehd\xE4"}}) {
        SCOPED_TRACE(r.sentence);
        ChainEngine t;
        t.Set_Up({"", r.sentence, {"tehd\xE4"}, "", {.word_class = 3}, {}, r.word});
        ChainCall call;
        Apply_Look_Ahead_And_Question_Rules(t.e, call);
        EXPECT_EQ(t.e.TargetWords.get(1), r.slot);
    }
}

} // namespace
} // namespace ombrix::testing
