// Entry choice for English source words with a verb and a nominal sense.
#include "data/english_entry_choice.h"

#include "data/look_up.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::LookUpEngine;

// Entries keep this order on the index line, so where the expected translation is the second one,
// taking the first entry cannot pass. The class digits in play are 1 noun, 3 verb, 5 adjective, 8
// adverb and 9 other.
std::vector<testing::FixtureHeadword> EnglishWords() {
    return {
        {"book", {{"kirja", 1}, {"varata", 3}}},
        {"light", {{"valottaa", 3}, {"kevyt", 5}}},
        {"run", {{"juosta", 3}, {"muuten", 9}}},
        {"lasts", {{"kest\xE4\xE4", 3}, {"lesti", 1}}},
        {"late", {{"my\xF6h\xE4\xE4n", 8}, {"my\xF6h\xE4ss\xE4", 5}}},
    };
}

// The Finnish dictionary stays empty and the mode makes English the source, so a hit can only come
// from EnglishWords.
struct EnglishEngine : LookUpEngine {
    EnglishEngine() : LookUpEngine({}, EnglishWords(), "Ombrix_ES") {}
    /// Looks up the current word of the sentence and gives the translation written.
    std::string LookUp() {
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        // The translation is read at TargetIndex as the look-up left it, so callers may start from
        // any slot; index 0 means no word was written.
        return e.TargetIndex > 0 ? e.TargetWords[e.TargetIndex] : std::string("(none)");
    }
    /// Runs the entry choice alone on the dictionary line of `headword`.
    bool Choose(const std::string& headword) {
        // Load_Dictionary_Bucket takes a non-const reference, hence the copy.
        std::string bucket_word = headword;
        Load_Dictionary_Bucket(e, bucket_word);
        const std::string bucket = e.DictBucket[1];
        // The leading line feed and the ";" tie the match to a whole headword. The headword must
        // be one of EnglishWords, since a miss is not handled here.
        const int at = InStr(bucket, "\n" + headword + ";");
        // The search starts past the match because the bucket opens with "\n\r\n". In
        // "\n\r\nbook;1A:1\r", at is 3 and cr is 13, so the line is the 9 characters from position
        // 4.
        const int cr = InStr(at + 1, bucket, "\r");
        e.DictionaryLine = Mid(bucket, at + 1, cr - at - 1);
        e.EntryList = Mid(e.DictionaryLine, InStr(e.DictionaryLine, ";") + 1);
        e.LookupText = headword;
        return Choose_English_Entry(e);
    }
};

TEST(EnglishEntryChoiceTest, ContextPicksTheVerbOrTheNoun) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        int index;
        std::string codes;
        std::string translation;
        int word_class;
    } cases[] = {
        {"after a pronoun", {"I", "book", "a", "room"}, 2, "29", "varata", 3},
        {"after a possessive", {"my", "book", "is", "red"}, 2, "98", "kirja", 1},
        {"after an article", {"the", "book", "is", "red"}, 2, "61", "kirja", 1},
    };
    for (const auto& c : cases) {
        EnglishEngine t;
        t.Sentence(c.words, c.index);
        // Two digits stand for each word before the current one: "29" is "I", "98" is "my", "61"
        // is "the".
        t.e.ClassCodes = c.codes;
        t.e.TargetIndex = 2;
        EXPECT_EQ(t.LookUp(), c.translation) << c.name;
        EXPECT_EQ(t.e.WordClass, c.word_class) << c.name;
    }
}

TEST(EnglishEntryChoiceTest, NounAndVerbAfterTheTakeTheNoun) {
    EnglishEngine t;
    t.Sentence({"the", "book", "is", "red"}, 2);
    t.e.TargetIndex = 2;
    EXPECT_TRUE(t.Choose("book"));
    // A successful choice moves TargetIndex on by one and writes there, so a start of 2 fills slot
    // 3.
    EXPECT_EQ(t.e.TargetWords[3], "kirja");
}

TEST(EnglishEntryChoiceTest, VerbAndAdjectiveAfterTheTakeTheAdjectiveAtOnce) {
    EnglishEngine t;
    t.Sentence({"the", "light", "box"}, 2);
    t.e.TargetIndex = 2;
    EXPECT_TRUE(t.Choose("light"));
    // The verb comes first on this line, so "kevyt" shows a choice by class and not by order.
    EXPECT_EQ(t.e.TargetWords[3], "kevyt");
    EXPECT_EQ(t.e.ClassChosenFlag, 0);
    EXPECT_EQ(t.e.ClassChoiceStartKey, ""); // decided before the context rules
}

TEST(EnglishEntryChoiceTest, PastFormTakesTheVerb) {
    EnglishEngine t;
    t.Sentence({"book", "foo"}, 1);
    // As the first word, "book" has nothing before it to decide by; the tense alone must outweigh
    // the noun listed first.
    t.e.Tense = 1;
    EXPECT_TRUE(t.Choose("book"));
    EXPECT_EQ(t.e.TargetWords[1], "varata");
}

TEST(EnglishEntryChoiceTest, LastsNeverAsksTheContext) {
    EnglishEngine t;
    t.Sentence({"it", "lasts", "long"}, 2);
    t.e.ClassCodes = "29";
    t.e.TargetIndex = 2;
    EXPECT_TRUE(t.Choose("lasts"));
    EXPECT_EQ(t.e.ClassChoiceStartKey, "");
    EXPECT_EQ(t.e.TargetWords[3], "kest\xE4\xE4");
}

TEST(EnglishEntryChoiceTest, VerbAndOtherOnlyHandsOverToTheFirstEntry) {
    EnglishEngine t;
    t.Sentence({"we", "run", "foo", "bar"}, 2);
    t.e.TargetWords[1] = "me";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "09";
    t.e.PreferNominalSense = 1;
    EXPECT_FALSE(t.Choose("run"));
    // A refusal must leave TargetIndex alone, or the look-up that follows would write one slot too
    // far.
    EXPECT_EQ(t.e.TargetIndex, 2);
    // Set again so that the full look-up starts from the same flag, whatever Choose left in it.
    t.e.PreferNominalSense = 1;
    EXPECT_EQ(t.LookUp(), "juosta");
}

// A word that ends its clause after a full verb, or after a verb and an adverbial, is the verb's
// adverb (came late, came home late -> myöhään); after a be-form or before more words the line's
// other choices stand.
TEST(EnglishEntryChoiceTest, ClauseEndAfterAVerbTakesTheAdverb) {
    // The last two cases each change one thing from the first: code 95 instead of 03 before
    // "late", or a word after it. Either is enough to give the adjective.
    const struct {
        const char* name;
        std::vector<std::string> words;
        int index;
        std::string codes;
        std::string translation;
    } cases[] = {
        {"after a verb", {"he", "came", "late"}, 3, "2903", "my\xF6h\xE4\xE4n"},
        {"after a verb and an adverb", {"he", "came", "home", "late"}, 4, "290308", "my\xF6h\xE4\xE4n"},
        {"after a be-form", {"he", "is", "late"}, 3, "2995", "my\xF6h\xE4ss\xE4"},
        {"before another word", {"he", "came", "late", "home"}, 3, "2903", "my\xF6h\xE4ss\xE4"},
    };
    for (const auto& c : cases) {
        EnglishEngine t;
        t.Sentence(c.words, c.index);
        t.e.ClassCodes = c.codes;
        // One target word per earlier source word, so the result lands in the slot numbered like
        // the source word.
        t.e.TargetIndex = c.index - 1;
        t.e.NounContextCheck = 1;
        EXPECT_TRUE(t.Choose("late")) << c.name;
        EXPECT_EQ(t.e.TargetWords[c.index], c.translation) << c.name;
    }
}

} // namespace
} // namespace ombrix
