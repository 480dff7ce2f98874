// Dictionary index loading and bucket fetches: keys, the cache, malformed lines, missing files.
#include "data/dictionary.h"

#include "data/look_up.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::LookUpEngine;
using testing::TestEngine;

TEST(DictionaryLineKeyTest, KeysOfIndexLines) {
    const struct {
        std::string line;
        bool english;
        std::string key;
    } cases[] = {
        {"talo;1A:1", false, "tal"}, {"on;1A:3", false, "on;"}, {"a;1A:9", true, "a; "},
        {"a bit;1A:8", true, "a b"}, {"ab;1A:1", false, "ab;"}, {";1A:9", true, ";;  "},
        {";1A:9", false, ";"},       {"  x;1A:1", false, "x"},  {"  x;1A:1", true, "x;  "},
        {"no semicolon", false, ""}, {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dictionary_Line_Key(c.line, c.english), c.key) << c.line;
}

TEST(LoadDictionaryBucketTest, BucketHoldsTheLinesOfTheKey) {
    LookUpEngine t({{"talo", {{"house", 1}}}, {"talous", {{"economy", 1}}}, {"tamma", {{"mare", 1}}}}, {});
    EXPECT_EQ(t.e.FinnishKeyIndex, "*tal*tam*");
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    const std::string bucket = t.e.DictBucket[1];
    EXPECT_EQ(Left(bucket, 3), "\n\r\n");
    EXPECT_EQ(Right(bucket, 1), "\r");
    EXPECT_GT(InStr(bucket, "\ntalo;"), 0);
    EXPECT_GT(InStr(bucket, "\ntalous;"), 0);
    EXPECT_EQ(InStr(bucket, "tamma"), 0);
    EXPECT_EQ(t.e.BucketKey, "tal");
    EXPECT_EQ(word, "talossa");
    word = "xyz";
    Load_Dictionary_Bucket(t.e, word);
    EXPECT_EQ(t.e.DictBucket[1], "xxx");
}

TEST(LoadDictionaryBucketTest, ShortWordsFindTheirKeys) {
    LookUpEngine t({}, {{"a", {{"yksi", 9}}}, {"a bit", {{"hieman", 8}}}, {"on", {{"p\xE4\xE4ll\xE4", 9}}}},
                   "Ombrix_ES");
    const std::pair<std::string, std::string> cases[] = {
        {"a", "\na;"}, {"a bit", "\na bit;"}, {"on", "\non;"}};
    for (const auto& [word, line] : cases) {
        std::string w = word;
        Load_Dictionary_Bucket(t.e, w);
        EXPECT_GT(InStr(t.e.DictBucket[1], line), 0) << word;
    }
}

// Words with no search text (empty, three blanks) fetch nothing and leave the cache as it was;
// one or two blanks still search; the mode is read without regard to case.
TEST(LoadDictionaryBucketTest, BlankWordsAndTheModeCase) {
    LookUpEngine t({{"kissa", {{"cat", 1}}}}, {{"cat", {{"kissa", 1}}}});
    const struct {
        const char* mode;
        std::string word;
        std::string key_after; // BucketKey afterwards
        bool found;            // a bucket of the dictionary is shown
    } cases[] = {
        {"Ombrix_SE", "kissa", "kis", true}, {"Ombrix_SE", "", "kis", true},
        {"Ombrix_SE", "   ", "kis", true},   {"Ombrix_SE", "    x", "kis", true},
        {"Ombrix_SE", " ", " ", false},      {"Ombrix_SE", "  ", "  ", false},
        {"ombrix_se", "kissa", "kis", true}, {"OMBRIX_ES", "cat", "cat", true},
        {"Ombrix_ES", "kissa", "kis", false}, {"ombrix_se", "kissa", "kis", true},
    };
    for (const auto& c : cases) {
        t.e.ModeString = c.mode;
        std::string w = c.word;
        Load_Dictionary_Bucket(t.e, w);
        EXPECT_EQ(w, c.word);
        EXPECT_EQ(t.e.BucketKey, c.key_after) << c.mode << " [" << c.word << "]";
        EXPECT_EQ(t.e.BucketNumber > 0, c.found) << c.mode << " [" << c.word << "]";
    }
}

// The cache is keyed by language as well as letters: the same three letters in the other
// direction must give the other dictionary's bucket.
TEST(LoadDictionaryBucketTest, DirectionSwitchNeverServesTheOtherDictionarysBucket) {
    LookUpEngine t({{"man", {{"earth", 1}}}}, {{"man", {{"mies", 1}}}});
    t.e.LookupKey = "man";
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "earth");
    t.SetMode("Ombrix_ES");
    t.e.TargetIndex = 0;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "mies");
}

// A line without ";" used to open a bucket of its own: the lines after it were lost to their
// key and every later key got the bucket before its own.
TEST(LoadDictionaryBucketTest, MalformedIndexLinesNeverShiftOtherKeys) {
    TestEngine t;
    t.data.write("Finnish.db", "aamu;11:1\r\n"
                               "broken line without semicolon\r\n"
                               "aamut;11:1\r\n"
                               "\r\n"
                               "kala;11:1\r\n"
                               "kalat;11:1\r\n"
                               "garbage\r\n"
                               "talo;11:1\r\n");
    t.data.write("English.db", "");
    Load_Bilingual_Dictionaries(t.e);
    t.e.ModeString = "Ombrix_SE";
    const std::pair<std::string, std::string> cases[] = {
        {"aamut", "\naamut;"}, {"kalat", "\nkalat;"}, {"talo", "\ntalo;"}, {"kala", "\nkala;"}};
    for (const auto& [word, line] : cases) {
        std::string w = word;
        Load_Dictionary_Bucket(t.e, w);
        EXPECT_GT(InStr(t.e.DictBucket[1], line), 0) << word;
    }
    EXPECT_EQ(t.e.FinnishKeyIndex, "*aam*kal*tal*");
    EXPECT_TRUE(t.e.LoadErrors.empty());
}

TEST(LoadDictionaryBucketTest, TwoLetterKeysBesideThreeLetterKeysKeepTheirBuckets) {
    // Keys of different widths ("on;" and "on ") stand side by side in the key index.
    LookUpEngine t(
        {{"ol", {{"ale", 9}}}, {"on kanssa", {{"is with", 3}}}, {"on", {{"is", 3}}}, {"ovi", {{"door", 1}}}},
        {});
    const std::pair<std::string, std::string> cases[] = {
        {"ovi", "\novi;"}, {"on", "\non;"}, {"on kanssa", "\non kanssa;"}, {"ol", "\nol;"}};
    for (const auto& [word, line] : cases) {
        std::string w = word;
        Load_Dictionary_Bucket(t.e, w);
        EXPECT_GT(InStr(t.e.DictBucket[1], line), 0) << word;
    }
}

// The entry list of a headword, of the Finnish or the English dictionary, as its index line
// holds it after the ";": nothing for a word that only begins a headword or that a headword
// begins, and the bucket that is loaded stays.
TEST(DictionaryHeadwordEntriesTest, GivesTheHeadwordsOwnLineOfEitherDictionary) {
    LookUpEngine t({{"talo", {{"house", 1}}}, {"talous", {{"economy", 1}, {"economic", 5}}}},
                   {{"frozen", {{"j\xE4\xE4tynyt", 5}}}, {"karin", {{"Karin", 2}}}});
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    const auto line_of = [&](const std::string& w, bool finnish) {
        const std::string& bucket = (finnish ? t.e.FinnishBuckets : t.e.EnglishBuckets).get(
            (finnish ? t.e.FinnishKeyStarts : t.e.EnglishKeyStarts).FirstBucket.get(Left(w, 3)));
        const size_t at = bucket.find("\n" + w + ";");
        if (at == std::string::npos) return std::string();
        const size_t from = at + w.size() + 2;
        return bucket.substr(from, bucket.find_first_of("\r\n", from) - from);
    };
    const struct {
        std::string word;
        bool finnish;
        std::string classes; // the class digits of the entries, in order
    } cases[] = {
        {"talo", true, "1"},   {"talous", true, "15"}, {"tal", true, ""},
        {"taloa", true, ""},   {"", true, ""},         {"frozen", false, "5"}, {"karin", false, "2"},
        {"froze", false, ""},  {"talo", false, ""},
    };
    for (const auto& c : cases) {
        const std::string_view entries = Dictionary_Headword_Entries(t.e, c.word, c.finnish);
        std::string classes;
        for (size_t k = entries.find(':'); k != std::string_view::npos; k = entries.find(':', k + 1))
            classes += entries[k + 1];
        EXPECT_EQ(classes, c.classes) << c.word;
        if (!c.classes.empty()) EXPECT_EQ(std::string(entries), line_of(c.word, c.finnish)) << c.word;
        EXPECT_EQ(t.e.BucketKey, "tal") << c.word;
    }
}

// A headword is asked of its own bucket whatever bucket is loaded, and the question loads none.
TEST(IsDictionaryHeadwordTest, AnswersFromTheWordsOwnBucketWithoutLoadingIt) {
    LookUpEngine t({{"lukea", {{"read", 3}}}, {"talo", {{"house", 1}}}, {"talous", {{"economy", 1}}}, {"on", {{"is", 3}}}},
                   {});
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    const struct {
        std::string word;
        bool headword;
    } cases[] = {
        {"lukea", true},  {"talo", true},   {"talous", true}, {"on", true},   {"luke", false},
        {"lukeaa", false}, {"tal", false},  {"xyz", false},   {"", false},    {"   ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Is_Dictionary_Headword(t.e, c.word), c.headword) << c.word;
        EXPECT_EQ(t.e.BucketKey, "tal") << c.word;
        EXPECT_GT(InStr(t.e.DictBucket[1], "\ntalo;"), 0) << c.word;
    }
}

TEST(LoadBilingualDictionariesTest, MissingFilesAreNamedWithTheirFolder) {
    TestEngine t;
    t.data.write("English.db", "book;11:1\r\n");
    Load_Bilingual_Dictionaries(t.e);
    ASSERT_EQ(t.e.LoadErrors.size(), 1u);
    EXPECT_NE(t.e.LoadErrors[0].find("Finnish.db"), std::string::npos);
    EXPECT_NE(t.e.LoadErrors[0].find(t.data.path().string()), std::string::npos);
    EXPECT_EQ(t.e.FinnishKeyIndex, "*");
    t.e.ModeString = "Ombrix_SE";
    std::string w = "talo";
    Load_Dictionary_Bucket(t.e, w);
    EXPECT_EQ(t.e.DictBucket[1], "xxx");
}

TEST(LoadBilingualDictionariesTest, LoadingNoticesAreHiddenAfterwards) {
    TestEngine t;
    t.data.write("Finnish.db", "talo;11:1\r\n");
    t.data.write("English.db", "book;11:1\r\n");
    bool shown_between = false;
    for (int k = 0; k <= 3; ++k)
        t.forms.Form1.Text2[k].Visible = true;
    t.rt.on_yield = [&] {
        if (!t.e.EnglishKeyIndex.empty() && t.e.FinnishKeyIndex != "*" && t.forms.Form1.Text2[1].Visible)
            shown_between = true;
    };
    Load_Bilingual_Dictionaries(t.e);
    EXPECT_TRUE(shown_between);
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(t.forms.Form1.Text2[k].Visible) << k;
}

TEST(OpenTargetWordFileTest, MissingWordFileIsReported) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    EXPECT_FALSE(Open_Target_Word_File(t.e));
    EXPECT_FALSE(Open_Target_Word_File(t.e));
    ASSERT_EQ(t.e.LoadErrors.size(), 1u);
    EXPECT_NE(t.e.LoadErrors[0].find("finnish.wds"), std::string::npos);
}

} // namespace
} // namespace ombrix
