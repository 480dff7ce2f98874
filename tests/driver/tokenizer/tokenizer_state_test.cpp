// What the tokenizer leaves beside the token array (possessive, inflection cut, split-off
// punctuation for the driver) and how it keeps the array sound from sentence to sentence.
#include "driver/tokenizer/tokenizer_fixture.h"
#include "driver/working_text.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::PrepareSentence;
using testing::Show;
using testing::TestEngine;
using testing::Tokenize;
using testing::TokensOf;
using Tokens = std::vector<std::string>;

TEST(TokenizerState, ThirdPersonPossessiveFollowsHeAndSe) {
    struct Row {
        const char* sentence;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"he tulivat kotiin", "its", "their"},
        {"se tuli kotiin", "his", "its"},
        // The later of the two decides.
        {"he ja se tulivat", "his", "its"},
        {"se ja he tulivat", "his", "their"},
        // Only the exact lower-case tokens count.
        {"He tulivat kotiin", "his", "his"},
        {"talo on iso", "her", "her"},
    };
    for (const auto& row : rows) {
        TestEngine t;
        t.e.Possessive = row.before;
        Tokenize(t.e, row.sentence);
        EXPECT_EQ(t.e.Possessive, row.after) << row.sentence;
    }
}

TEST(TokenizerState, BackslashJoinSetsTheInflectionCut) {
    TestEngine t;
    t.e.InflectionCut = 3;
    Tokenize(t.e, "talo on");
    EXPECT_EQ(t.e.InflectionCut, 3);
    Tokenize(t.e, "talo \\koodi on");
    EXPECT_EQ(t.e.InflectionCut, 1);
}

TEST(TokenizerState, SplitOffClosingPunctuationGoesInFrontOfTheWorkingText) {
    struct Row {
        const char* sentence;
        const char* front; // what now stands before the run's working text
        const char* last_token;
    };
    const Row rows[] = {
        // The last character split off stands first.
        {"Hei, maailma", ".,", "."},
        {"Tule!", "!", "!"},
        {"Onko se?", "?", "?"},
        {"aina sinne asti.", "", ""},
        // Only one closing character goes into the separator; the bracket stays on the word.
        {"ok)", ".", "."},
    };
    for (const auto& row : rows) {
        TestEngine t;
        const std::string before_text = std::string(row.sentence) + "@@";
        Tokenize(t.e, row.sentence);
        EXPECT_EQ(working_text::WrittenOut(t.e), row.front + before_text) << row.sentence;
        // The sentence ends on its final separator, trimmed: the driver reads its punctuation there.
        EXPECT_EQ(t.e.SourceWords.get(t.e.SourceLast), row.last_token) << row.sentence;
    }
}

TEST(TokenizerState, NoTokenOfAnEarlierSentenceIsLeftAboveTheLastSlot) {
    TestEngine t;
    // The first sentence leaves a closing quote written ahead in slot 6.
    const Tokens first = Tokenize(t.e, "H\xE4n sanoi \"hei\" ja l\xE4hti pois kotiin");
    ASSERT_EQ(first.at(5), "\" ") << Show(first);
    t.e.CurrentSentence = 0;
    t.e.SourceSentences[0] = "yksi kaksi kolme nelj\xE4";
    Tokenize_Sentence(t.e);
    EXPECT_EQ(TokensOf(t.e), (Tokens{"yksi", " ", "kaksi", " ", "kolme", " ", "nelj\xE4", "."}));
    for (int k = t.e.SourceLast + 1; k <= t.e.SourceWords.hi(); ++k)
        ASSERT_EQ(t.e.SourceWords.get(k), "") << "slot " << k;
}

TEST(TokenizerState, MarksOfAnEarlierSentenceDoNotCompleteWordsOfThisOne) {
    TestEngine t;
    Tokenize(t.e, "eik\xE4 h\xE4n sek\xE4 min\xE4");
    const Tokens second = Tokenize(t.e, "min\xE4 ole t\xE4\xE4ll\xE4 ett\xE4 hyv\xE4");
    EXPECT_EQ(second,
              (Tokens{"min\xE4", " ", "ole", " ", "t\xE4\xE4ll\xE4", " ", "ett\xE4", " ", "hyv\xE4", "."}))
        << Show(second);
}

TEST(TokenizerState, DroppedFirstWordLeavesTheNextPieceInSlotOne) {
    struct Row {
        const char* sentence;
        Tokens tokens;
    };
    const Row rows[] = {
        {"olevasta talo on", {"talo", " ", "on", "."}},
        {"olleella talo on", {"talo", " ", "on", "."}},
        {"olevissa talo on", {"talo", " ", "on", "."}},
        {"olevasta olleella olevissa talo", {"talo", "."}},
    };
    for (const auto& row : rows) {
        TestEngine t;
        const Tokens got = Tokenize(t.e, row.sentence);
        EXPECT_EQ(got, row.tokens) << row.sentence << ": " << Show(got);
        EXPECT_GE(t.e.SourceLast, 0);
        EXPECT_EQ(t.e.SourceWords.get(0), "") << "slot 0 belongs to no sentence";
    }
}

// Words of three consonants, all different (so every one can be found again), none of them a word
// that a merge rule knows.
std::vector<std::string> ManyWords(int n) {
    constexpr std::string_view consonants = "bcdfghjklmnpqrstvwxz";
    std::vector<std::string> words;
    for (int k = 0; k < n; ++k) {
        std::string w;
        for (int v = k, d = 0; d < 3; ++d, v /= 20)
            w += consonants[static_cast<size_t>(v % 20)];
        words.push_back(w);
    }
    return words;
}

TEST(TokenizerState, SentenceLongerThanTheArrayKeepsAllItsText) {
    for (const int n : {999, 1500, 3000}) {
        TestEngine t;
        const auto words = ManyWords(n);
        const Tokens got = Tokenize(t.e, Join(words, " "));
        // Room stays for the two tokens the driver adds after the last one.
        EXPECT_LE(t.e.SourceLast + 2, t.e.SourceWords.hi()) << n;
        std::string text;
        for (int k = 0; k + 1 < static_cast<int>(got.size()); k += 2)
            text += (text.empty() ? "" : " ") + got[k];
        EXPECT_TRUE(text == Join(words, " ")) << n << " words: the word tokens do not give the sentence back";
        EXPECT_EQ(got.back(), ".") << n;
    }
}

TEST(TokenizerState, LongSentenceOfWordsThatSplitInTwoStillFits) {
    // Every "it's" takes four slots instead of two.
    TestEngine t;
    std::vector<std::string> words(800, "it's");
    const Tokens got = Tokenize(t.e, Join(words, " "), "Ombrix_SE");
    EXPECT_LE(t.e.SourceLast + 2, t.e.SourceWords.hi());
    std::string text;
    for (int k = 0; k + 1 < static_cast<int>(got.size()); k += 2)
        text += (text.empty() ? "" : " ") + got[k];
    EXPECT_TRUE(Replace(text, "it is", "it's") == Join(words, " "))
        << "the word tokens do not give the sentence back";
}

} // namespace
} // namespace ombrix
