// The headword index answers as the search of the bucket text does: the first line of the
// headword, for lines out of order, a headword twice, keys that are prefixes or hold a ";", a
// bucket written by hand, a bucket too large for its hash table, and every headword of the
// built dictionaries.
#include "core/text.h"
#include "data/dictionary.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

int Searched(const Engine& e, const std::string& key) {
    return InStr(e.DictBucket.get(1), "\n" + key + ";");
}

TEST(HeadwordIndexTest, FindsTheFirstLineOfAHeadwordAsTheBucketSearch) {
    LookUpEngine t({{"talous", {{"economy", 1}}},
                    {"talo", {{"house", 1}}},
                    {"tal", {{"tal", 1}}},
                    {"talo", {{"building", 1}}},
                    {"talo a", {{"house a", 1}}}},
                   {});
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    ASSERT_NE(t.e.DictBucket.shown(1), nullptr);
    for (const char* key : {"talo", "talous", "tal", "talo a", "ta", "talot", "", "talo;1A", "x"}) {
        EXPECT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << key;
    }
    EXPECT_GT(Find_Headword_Line(t.e, "talo"), 0);
    for (const char* text :
         {"tal", "talo", "talo ", "talo a", "talous", "talx", "ta", "x", "", "talo;", "talo;1", "tal;",
          "talous;", "talo a;", "ta;", "talot;", ";", "talo;;", "talo\r;", "x;"}) {
        EXPECT_EQ(Bucket_Has_Line_Starting(t.e, text),
                  t.e.DictBucket.get(1).find("\n" + std::string(text)) != std::string::npos)
            << text;
    }
    // A bucket written by hand is searched as it stands.
    t.e.DictBucket[1] = "\n\r\nkissa;1A:1\r\n";
    EXPECT_EQ(Find_Headword_Line(t.e, "kissa"), 3);
    EXPECT_EQ(Find_Headword_Line(t.e, "talo"), 0);
    EXPECT_TRUE(Bucket_Has_Line_Starting(t.e, "kis"));
    EXPECT_FALSE(Bucket_Has_Line_Starting(t.e, "tal"));
    // Buckets no longer than a line end, the key and its ";": found only when exactly that.
    t.e.DictBucket[1] = "\nab;";
    EXPECT_EQ(Find_Headword_Line(t.e, "ab"), 1);
    EXPECT_EQ(Find_Headword_Line(t.e, "abc"), 0);
    t.e.DictBucket[1] = "xxx";
    for (const char* key : {"x", "xx", "xxx", "xxxx", ""}) {
        EXPECT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << key;
    }
}

TEST(HeadwordIndexTest, HeadwordsSharingLongBeginningsAsTheBucketSearch) {
    // The search skips the characters the key shares with both bounds of its range: keys that
    // part from the headwords early, late, at their end and beyond it.
    LookUpEngine t({{"talousarvio", {{"budget", 1}}},
                    {"talo", {{"house", 1}}},
                    {"taloissa", {{"in houses", 1}}},
                    {"talojen", {{"of houses", 1}}},
                    {"talon", {{"of house", 1}}},
                    {"talot", {{"houses", 1}}},
                    {"talous", {{"economy", 1}}},
                    {"taloudet", {{"economies", 1}}},
                    {"talousarviot", {{"budgets", 1}}},
                    {"tala", {{"x", 1}}},
                    {"talz", {{"z", 1}}}},
                   {});
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    ASSERT_NE(t.e.DictBucket.shown(1), nullptr);
    for (const char* key : {"talo", "talous", "talousarvio", "talousarviot", "talousarvi", "talousarvioa",
                            "taloissa", "taloiss", "talojen", "talojea", "talon", "talot", "taloudet",
                            "talouden", "tala", "talz", "tal", "talb", "talp", "talzz", "ta", "talo a"}) {
        EXPECT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << key;
        EXPECT_EQ(Bucket_Has_Line_Starting(t.e, key),
                  t.e.DictBucket.get(1).find("\n" + std::string(key)) != std::string::npos)
            << key;
    }
    EXPECT_GT(Find_Headword_Line(t.e, "talousarviot"), 0);
}

// Every bucket of the loaded Finnish fixture: the index answers each key as a search of that
// bucket's text for LF & key & ";" does.
void Expect_Every_Bucket_As_Searched(const Engine& e, const std::vector<std::string>& keys) {
    const HeadwordIndex& index = e.FinnishHeadwords;
    ASSERT_GT(index.First.size(), 2u);
    for (int n = 1; n + 1 < static_cast<int>(index.First.size()); ++n) {
        const std::string& bucket = e.FinnishBuckets.get(n);
        for (const std::string& key : keys)
            ASSERT_EQ(index.Find(bucket, n, key), InStr(bucket, "\n" + key + ";")) << "bucket " << n << " " << key;
    }
}

TEST(HeadwordIndexTest, HashedHeadwordsAsTheBucketSearch) {
    // One large bucket out of order (sorted at load), headwords that are prefixes of others,
    // headwords twice, with a blank and with letters beyond ASCII; a key whose lines stand in two
    // places of the file (two buckets of one key), and buckets of one line.
    std::vector<FixtureHeadword> words;
    std::vector<std::string> keys = {"", "t", "ta", "tal", "talo", "talot", "kissa", "kis", "kissat", "x", "\xe4"};
    const std::string letters = "abcdefghijklmnopqrstuvwxyz\xe4\xf6";
    for (int k = 0; k < 1200; ++k) {
        std::string head = "tal";
        for (int m = k; m > 0; m /= static_cast<int>(letters.size()))
            head += letters[static_cast<size_t>(m) % letters.size()];
        if (k % 97 == 0) head += " b";
        words.push_back({head, {{"w" + std::to_string(k), 1 + k % 5}}});
        if (k % 50 == 0) words.push_back({head, {{"again" + std::to_string(k), 3}}});
        for (const std::string& key : {head, head + "a", Left(head, Len(head) - 1), head + "\xe4", head + " "})
            keys.push_back(key);
    }
    std::reverse(words.begin(), words.end());
    words.push_back({"kissa", {{"cat", 1}}});
    words.push_back({"talo", {{"house", 1}}});
    words.push_back({"talous", {{"economy", 1}}});
    words.push_back({"\xe4iti", {{"mother", 1}}});
    keys.push_back("talous");
    keys.push_back("\xe4iti");
    LookUpEngine t(words, {});
    Expect_Every_Bucket_As_Searched(t.e, keys);
    // And through the fetched bucket, as the look-up asks.
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    ASSERT_NE(t.e.DictBucket.shown(1), nullptr);
    for (const std::string& key : keys) {
        ASSERT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << key;
        ASSERT_EQ(Bucket_Has_Line_Starting(t.e, key + ";"),
                  t.e.DictBucket.get(1).find("\n" + key + ";") != std::string::npos)
            << key;
    }
}

TEST(HeadwordIndexTest, TextsThatPartFromAHeadwordAtEachPlaceAsTheBucketSearch) {
    // Whether a line begins with a text is told by how far the search found the text and the
    // headword at its place alike: texts that are each beginning of a headword, the headword
    // itself and one character more, texts that part from it at each place (in the first eight
    // characters, the second and after them) by a character
    // before or after the headword's, texts before the first headword and after the last, and
    // headwords with a blank, which stand before longer words of the same beginning.
    LookUpEngine t({{"talo", {{"house", 1}}},
                    {"talo a", {{"house a", 1}}},
                    {"taloissa", {{"in houses", 1}}},
                    {"talous", {{"economy", 1}}},
                    {"talousarvio", {{"budget", 1}}},
                    {"talousarvioesityksen", {{"of the budget proposal", 1}}},
                    {"talousarvioesitys", {{"budget proposal", 1}}},
                    {"tal\xe4", {{"x", 1}}},
                    {"taa", {{"first", 1}}},
                    {"tzz", {{"last", 1}}}},
                   {});
    std::string word = "talossa";
    Load_Dictionary_Bucket(t.e, word);
    ASSERT_NE(t.e.DictBucket.shown(1), nullptr);
    std::vector<std::string> texts = {"t", "ta", "t ", "ta ", "a", "u", "tzzz", "tzz", "tz", "ta\xff", "talo  "};
    for (const std::string head : {"talo", "talo a", "taloissa", "talous", "talousarvio", "talousarvioesityksen",
                                   "talousarvioesitys", "tal\xe4", "taa", "tzz"}) {
        for (size_t k = 1; k <= head.size(); ++k) {
            texts.push_back(head.substr(0, k));
            const auto c = static_cast<unsigned char>(head[k - 1]);
            texts.push_back(head.substr(0, k - 1) + static_cast<char>(c - 1));
            texts.push_back(head.substr(0, k - 1) + static_cast<char>(c + 1));
        }
        texts.push_back(head + "a");
        texts.push_back(head + " ");
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(Bucket_Has_Line_Starting(t.e, text), t.e.DictBucket.get(1).find("\n" + text) != std::string::npos)
            << "[" << text << "]";
    }
}

TEST(HeadwordIndexTest, ABucketAnswersAlikeBeforeAndAfterItsTableIsFilled) {
    // A bucket is searched in order until it has been asked about often enough for its size,
    // then through its table: buckets of one line, a few lines and many, with a headword twice,
    // prefixes of headwords and keys past the last one, each asked round after round through
    // the fetched bucket and through the headword test, every answer the bucket search's.
    struct Case {
        const char* name;
        int lines;
        bool first_in_order; // a bucket this large is searched in order before its table is filled
    };
    const Case cases[] = {{"one line", 1, false},
                          {"a few lines", 5, false},
                          {"many lines", 300, true},
                          {"more lines than a count of searches reaches", 4000, true}};
    for (const Case& c : cases) {
        std::vector<FixtureHeadword> words;
        std::vector<std::string> keys = {"", "k", "ki", "kis", "kiss", "kissa", "kissaa", "kisz", "kis "};
        for (int k = 0; k < c.lines; ++k) {
            const std::string head = "kis" + std::to_string(k * 7);
            words.push_back({head, {{"w" + std::to_string(k), 1}}});
            if (k % 3 == 0) words.push_back({head, {{"again" + std::to_string(k), 3}}});
            for (const std::string& key : {head, head + "0", Left(head, Len(head) - 1)})
                keys.push_back(key);
        }
        LookUpEngine t(words, {});
        t.e.ModeString = "Ombrix_SE";
        std::string word = "kissa";
        Load_Dictionary_Bucket(t.e, word);
        ASSERT_NE(t.e.DictBucket.shown(1), nullptr) << c.name;
        const HeadwordIndex& index = t.e.FinnishHeadwords;
        const size_t n = static_cast<size_t>(t.e.BucketNumber);
        bool ordered = false;
        bool tabled = false;
        for (int round = 0; round < 300; ++round) {
            const std::string& key = keys[static_cast<size_t>(round) % keys.size()];
            const uint8_t before = index.TableFilled[n];
            ASSERT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << c.name << " round " << round << " [" << key << "]";
            // A table is filled before the search that fills it asks it; a search that counts
            // without filling was made in order (a key the index cannot take counts nothing).
            if (index.TableFilled[n] == 0xFF) tabled = true;
            else if (index.TableFilled[n] != before) ordered = true;
            if (Left(key, 3) == "kis") {
                ASSERT_EQ(Is_Dictionary_Headword(t.e, key, true), Searched(t.e, key) > 0)
                    << c.name << " round " << round << " [" << key << "]";
            }
        }
        for (const std::string& key : keys)
            ASSERT_EQ(Find_Headword_Line(t.e, key), Searched(t.e, key)) << c.name << " [" << key << "]";
        // The ways that were meant to be asked were: the later searches always through the table.
        EXPECT_EQ(ordered, c.first_in_order) << c.name;
        EXPECT_TRUE(tabled) << c.name;
    }
}

TEST(HeadwordIndexTest, ABucketTooLargeForItsTableIsSearchedInOrder) {
    // More lines than a table slot can number: the bucket is searched in order, and answers alike.
    std::vector<FixtureHeadword> words;
    std::vector<std::string> keys = {"tal", "talo", "ta", "tal0", "tal99999", "tal70000"};
    for (int k = 0; k < 70000; ++k) {
        words.push_back({"tal" + std::to_string(k), {{"w", 1}}});
        if (k % 6007 == 0)
            for (const std::string& key : {"tal" + std::to_string(k), "tal" + std::to_string(k) + "x"})
                keys.push_back(key);
    }
    LookUpEngine t(words, {});
    ASSERT_EQ(t.e.FinnishHeadwords.First.size(), 3u); // one bucket
    Expect_Every_Bucket_As_Searched(t.e, keys);
}

TEST(HeadwordIndexTest, EveryHeadwordOfTheBuiltDictionaries) {
    const std::filesystem::path data = OMBRIX_DATA_DIR;
    if (!std::filesystem::exists(data / "Finnish.db")) GTEST_SKIP() << "no built data";
    TestEngine t;
    for (const char* name : {"Finnish.db", "English.db"})
        std::filesystem::copy_file(data / name, t.data.path() / name);
    Load_Bilingual_Dictionaries(t.e);
    for (const bool finnish : {true, false}) {
        const StringSlots& buckets = finnish ? t.e.FinnishBuckets : t.e.EnglishBuckets;
        const HeadwordIndex& index = finnish ? t.e.FinnishHeadwords : t.e.EnglishHeadwords;
        int checked = 0;
        for (int n = 1; n + 1 < static_cast<int>(index.First.size()); n += 3) {
            const std::string& bucket = buckets.get(n);
            for (uint32_t k = index.First[static_cast<size_t>(n)];
                 k < index.First[static_cast<size_t>(n) + 1]; ++k) {
                const std::string head(HeadwordIndex::HeadwordAt(bucket, index.Lines[k]));
                for (const std::string& key : {head, head + "a", Left(head, Len(head) - 1)}) {
                    if (key.empty()) continue;
                    ASSERT_EQ(index.Find(bucket, n, key), InStr(bucket, "\n" + key + ";")) << key;

                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 1000);
    }
    // The line-start test on the fetched bucket, with and without the ";" after the text.
    for (const bool finnish : {true, false}) {
        t.e.ModeString = finnish ? "Ombrix_SE" : "Ombrix_ES";
        const StringSlots& buckets = finnish ? t.e.FinnishBuckets : t.e.EnglishBuckets;
        const HeadwordIndex& index = finnish ? t.e.FinnishHeadwords : t.e.EnglishHeadwords;
        int checked = 0;
        for (int n = 1; n + 1 < static_cast<int>(index.First.size()); n += 7) {
            const uint32_t first = index.First[static_cast<size_t>(n)];
            if (first == index.First[static_cast<size_t>(n) + 1]) continue;
            std::string head(HeadwordIndex::HeadwordAt(buckets.get(n), index.Lines[first]));
            Load_Dictionary_Bucket(t.e, head);
            const std::string& bucket = t.e.DictBucket.get(1);
            for (const std::string& text : {head + ";", head, head + "a;", Left(head, Len(head) - 1) + ";",
                                            Left(head, Len(head) - 1), head + " ;", head + ";;"}) {
                ASSERT_EQ(Bucket_Has_Line_Starting(t.e, text), bucket.find("\n" + text) != std::string::npos)
                    << text;
                ++checked;
            }
        }
        EXPECT_GT(checked, 500);
    }
}

} // namespace
} // namespace ombrix::testing
