// The dictionary's look-up fast paths answer as the plain searches they stand for: a word's
// bucket as the search of the key index for "*" & its search text, a headword as the search of
// its bucket for LF & word & ";", on words of one to three characters, blanks, "*" and ";".
#include "core/text.h"
#include "data/dictionary.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// The search text of a word's first three characters as the key index is searched with it.
std::string Plain_Search_Text(const std::string& word) {
    std::string h = Left(word, 3);
    if (Len(h) == 2)
        h += ";";
    else if (Len(h) == 1)
        h += "; ";
    return Trim(h);
}

/// The bucket the key index names for a word: the key found by a search for "*" & text.
int Plain_Bucket(const Engine& e, const std::string& word, bool finnish) {
    const std::string& index = finnish ? e.FinnishKeyIndex : e.EnglishKeyIndex;
    const int p = InStr(index, "*" + Plain_Search_Text(word));
    return p > 0 ? (finnish ? e.FinnishKeyStarts : e.EnglishKeyStarts).BucketAt(p) : 0;
}

std::vector<FixtureHeadword> Headwords(const std::vector<std::string>& heads) {
    std::vector<FixtureHeadword> words;
    for (const std::string& head : heads)
        words.push_back({head, {{"w " + head, 1}}});
    return words;
}

// Keys of one to three characters, keys that are prefixes of others, a key with "*" (which the
// key index cannot tell from its separators), a key with ";" and blanks at either end.
const std::vector<std::string> kHeads = {
    "a",     "a bit", "ab",   "abc",  "abcd", "abd", "b",   "on",  "on kanssa", "ol",
    "x*y",   "x*yz",  "*ab",  ";",    "a;b",  "  q", "q r", "\xe4iti", "\xe4", "zz",
};

const std::vector<std::string> kWords = {
    "a",   "a bit", "ab",  "abc",  "abcd", "abce", "abd", "b",     "bc",   "on",  "on kanssa", "ol",
    "o",   "x*y",   "x*yz", "x*",  "x",    "*ab",  "*a",  "*",     ";",    "a;b", "a;",        "q",
    " q",  "  q",   "q r", "q ",  " a",   "a ",   " ab", "\xe4iti", "\xe4", "zz",  "z",         "zzz",
    "c",   "cd",    "cde", ";x",  "a*",   "ab*",  "**",  "***",   " ; ",  "  ;",
};

TEST(DictionaryFastPathsTest, BucketOfAWordAsTheKeyIndexSearch) {
    LookUpEngine t(Headwords(kHeads), Headwords(kHeads));
    for (const char* mode : {"Ombrix_SE", "Ombrix_ES"}) {
        t.e.ModeString = mode;
        const bool finnish = Finnish_Mode(mode);
        for (const std::string& word : kWords) {
            const int n = Plain_Bucket(t.e, word, finnish);
            std::string w = word;
            t.e.BucketKey = "xxx";
            Load_Dictionary_Bucket(t.e, w);
            EXPECT_EQ(t.e.BucketNumber, n) << mode << " [" << word << "]";
            EXPECT_EQ(t.e.BucketKey, Left(word, 3)) << mode << " [" << word << "]";
            const std::string& bucket = (finnish ? t.e.FinnishBuckets : t.e.EnglishBuckets).get(n);
            EXPECT_EQ(t.e.DictBucket.get(1), n > 0 ? bucket : std::string("xxx")) << mode << " [" << word << "]";
            // The headword test asks the same bucket, without loading it.
            const bool listed = n > 0 && InStr(bucket, "\n" + word + ";") > 0;
            EXPECT_EQ(Is_Dictionary_Headword(t.e, word, finnish), listed) << mode << " [" << word << "]";
            EXPECT_EQ(Is_Dictionary_Headword(t.e, word), listed) << mode << " [" << word << "]";
            // A word held apart as a view fetches the same bucket.
            t.e.BucketKey = "xxx";
            const std::string held = word;
            Load_Dictionary_Bucket(t.e, std::string_view(held));
            EXPECT_EQ(t.e.BucketNumber, n) << mode << " [" << word << "]";
            EXPECT_EQ(t.e.BucketKey, Left(word, 3)) << mode << " [" << word << "]";
        }
    }
}

TEST(DictionaryFastPathsTest, TheCachedBucketIsTheOneOfTheSameLettersAndLanguage) {
    // Words that share their first letters with the cached key only in part, or that are the
    // key's letters less one: each fetch gives the bucket the key index names for it.
    LookUpEngine t(Headwords(kHeads), Headwords(kHeads));
    t.e.ModeString = "Ombrix_SE";
    const char* order[] = {"abc", "abcd", "ab", "abd", "a", "a bit", "ab", "abc", "on", "o",
                           "on kanssa", "x*y", "x*", "x*yz", "abc", "", "abc", "   ", "ab"};
    for (const char* word : order) {
        std::string w = word;
        const std::string before = t.e.BucketKey;
        const int before_number = t.e.BucketNumber;
        Load_Dictionary_Bucket(t.e, w);
        if (std::string(word).empty() || std::string(word) == "   ") {
            EXPECT_EQ(t.e.BucketKey, before) << "[" << word << "]";
            EXPECT_EQ(t.e.BucketNumber, before_number) << "[" << word << "]";
            continue;
        }
        EXPECT_EQ(t.e.BucketKey, Left(word, 3)) << word;
        EXPECT_EQ(t.e.BucketNumber, Plain_Bucket(t.e, word, true)) << word;
    }
}

TEST(DictionaryFastPathsTest, HeadwordIndexFindAsTheBucketSearch) {
    // Keys whose characters stand at the start of a longer headword, keys longer than the line,
    // keys holding ";" (never a headword: a headword ends at its first ";"), a headword with a
    // CR inside it, and the empty headword.
    TestEngine t;
    t.data.write("Finnish.db", "talo;11:1\r\n"
                               "talo a;12:1\r\n"
                               "talous;13:1\r\n"
                               "tal\rx;14:1\r\n"
                               "tal;15:1,16:2\r\n"
                               ";17:1\r\n");
    t.data.write("English.db", "");
    Load_Bilingual_Dictionaries(t.e);
    const HeadwordIndex& index = t.e.FinnishHeadwords;
    ASSERT_GT(index.First.size(), 2u);
    const char* keys[] = {"talo",   "talo a", "talous", "talou",  "talousx", "tal",     "ta",  "",
                          "talo;",  "tal;",   ";",      "talo;1", "tal;15",  "tal;15:1", "tal\rx", "tal\r",
                          "talo ",  "talo a;", "1",     ";17",    "talous;13:1\r"};
    for (int n = 1; n + 1 < static_cast<int>(index.First.size()); ++n) {
        const std::string& bucket = t.e.FinnishBuckets.get(n);
        for (const char* key : keys)
            EXPECT_EQ(index.Find(bucket, n, key), InStr(bucket, "\n" + std::string(key) + ";"))
                << "bucket " << n << " [" << key << "]";
    }
}

TEST(DictionaryFastPathsTest, HeadwordsOfEveryLengthAsTheBucketSearch) {
    // The table is filled from eight characters read at a time: headwords ending before, at and
    // after each eight, the ";" at every place of the eight, last lines with fewer than eight
    // characters after their LF (a bucket's end), the empty headword and one of one character.
    std::string index;
    std::vector<std::string> keys = {"", "t", "ta", "q", "qq", "r", "r;", "x"};
    for (int length = 3; length <= 26; ++length) {
        const std::string head = "tal" + std::string(static_cast<size_t>(length - 3), 'o');
        const std::string other = Left(head, length - 1) + "u";
        index += head + ";1:1\r\n" + other + ";2:1\r\n";
        for (const std::string& key : {head, other, head + "o", Left(head, length - 1), Left(head, length - 1) + "x"})
            keys.push_back(key);
    }
    index += "q;3:1\r\nr;4:1\r\n;5:1\r\nqq;6:1\r\n";
    TestEngine t;
    t.data.write("Finnish.db", index);
    t.data.write("English.db", "");
    Load_Bilingual_Dictionaries(t.e);
    const HeadwordIndex& headwords = t.e.FinnishHeadwords;
    ASSERT_GT(headwords.First.size(), 3u);
    for (int n = 1; n + 1 < static_cast<int>(headwords.First.size()); ++n) {
        const std::string& bucket = t.e.FinnishBuckets.get(n);
        for (const std::string& key : keys)
            EXPECT_EQ(headwords.Find(bucket, n, key), InStr(bucket, "\n" + key + ";")) << "bucket " << n << " [" << key << "]";
    }
    t.e.ModeString = "Ombrix_SE";
    for (const std::string& key : keys) {
        std::string word = key;
        Load_Dictionary_Bucket(t.e, word);
        EXPECT_EQ(Find_Headword_Line(t.e, key), InStr(t.e.DictBucket.get(1), "\n" + key + ";")) << "[" << key << "]";
    }
}

TEST(DictionaryFastPathsTest, KeysHoldingLineEndsOrSemicolonsAsTheBucketSearch) {
    // A key with ";", CR or LF anywhere (before, at and after the eighth character) is searched
    // for in the bucket text, where it can stand across lines or take in an entry list with a
    // ";" of its own; other characters below "<" (a blank, ":", digits) and beyond ASCII leave
    // it to the headword index.
    TestEngine t;
    t.data.write("Finnish.db", "talo;11:1\r\n"
                               "talo a:b;12:1\r\n"
                               "talo\xe4\xe4nest\xe4ja;13:1\r\n"
                               "talo\rx;14:1\r\n"
                               "talonpoikaiskulttuuri;15:1\r\n"
                               "talo 12;16:1\r\n"
                               "talo;b;17:1\r\n");
    t.data.write("English.db", "");
    Load_Bilingual_Dictionaries(t.e);
    t.e.ModeString = "Ombrix_SE";
    std::vector<std::string> keys = {"talo",     "talo a:b",  "talo\xe4\xe4nest\xe4ja", "talo\rx", "talo 12",
                                     "talo a",   "talo 1",    "talonpoikaiskulttuuri",    "talo<",    "talo:",
                                     "\r\ntalo", "talo;11:1\r\ntalo a:b", "talo;11:1", "\ntalo", "talo;b", "talo;b;17:1"};
    for (const std::string& base : {std::string("talonpoikaiskulttuuri"), std::string("talo a:b")})
        for (size_t at = 0; at <= base.size(); ++at)
            for (const char mark : {';', '\r', '\n', ' ', ':', '<'})
                keys.push_back(base.substr(0, at) + mark + base.substr(at));
    for (const std::string& key : keys) {
        std::string word = "talo";
        Load_Dictionary_Bucket(t.e, word);
        const std::string& bucket = t.e.DictBucket.get(1);
        ASSERT_GT(InStr(bucket, "\ntalo;"), 0);
        const int searched = InStr(bucket, "\n" + key + ";");
        EXPECT_EQ(Find_Headword_Line(t.e, key), searched) << "[" << key << "]";
        if (Left(key, 3) == "tal") {
            EXPECT_EQ(Is_Dictionary_Headword(t.e, key), searched > 0) << "[" << key << "]";
        }
    }
}

} // namespace
} // namespace ombrix::testing
