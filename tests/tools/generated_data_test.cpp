// The data folder the build generated: index and word files agree, buckets stand together,
// our glosses win, and the resource file reads back with every message the program shows.
#include "core/text.h"
#include "mph_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ombrix::tools {
namespace {

// Binary mode keeps the \r\n pairs as stored: index positions count bytes of the file, and on
// Windows text mode would fold each pair into one character and shift them. A file that cannot be
// opened gives an empty string, which the line count check in the bucket test turns into a
// failure.
std::string slurp(const std::string& name) {
    std::ifstream in(std::filesystem::path(OMBRIX_DATA_DIR) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One direction of translation. An index line reads "headword;hex:digit,hex:digit", where the hex
// number is the place of a line in the word file and the digit is the word class. The raw texts
// stay beside the parsed map because the map sorts its headwords, while the bucket test needs the
// order of the file.
struct Dictionary {
    std::string index, words;
    std::map<std::string, std::string> lines; // headword -> entry list

    Dictionary(const std::string& db, const std::string& wds) : index(slurp(db)), words(slurp(wds)) {
        size_t start = 0;
        while (start < index.size()) {
            const size_t end = index.find("\r\n", start);
            const std::string line = index.substr(start, end - start);
            start = end + 2;
            const size_t semi = line.find(';');
            // A line without a semicolon is kept with an empty entry list. If a headword is met
            // twice, the list of the later line replaces the earlier one.
            lines[line.substr(0, semi)] = semi == std::string::npos ? "" : line.substr(semi + 1);
        }
    }
    // Positions count from 1, so the line starts at offset pos - 1 and ends before the next \r.
    // With the text "and\r\nis\r\n", position 6 starts at offset 5, the \r is at 7, and 7 - 6 + 1
    // = 2 characters give "is".
    std::string line_at(long long pos) const {
        return words.substr(pos - 1, words.find('\r', pos - 1) - pos + 1);
    }
    // The first entry's translation and class, "translation:digit"; with a class digit, the first
    // entry of that class.
    std::string first(const std::string& headword, char class_digit = 0) const {
        // A failed lookup returns a marker in brackets instead of throwing. The markers hold no
        // colon, so they never equal an expected "translation:digit", and the failure message
        // shows which of the two lookups went wrong.
        const auto it = lines.find(headword);
        if (it == lines.end()) return "(none)";
        std::stringstream entries(it->second);
        for (std::string e; std::getline(entries, e, ',');) {
            const size_t colon = e.find(':');
            // For the list "1A:9,2F:1", class digit '1' skips the first entry and reads the line
            // at hex 2F, which is position 47; class digit 0 takes the entry at 1A.
            if (class_digit && e[colon + 1] != class_digit) continue;
            return line_at(std::stoll(e.substr(0, colon), nullptr, 16)) + ":" + e.substr(colon + 1, 1);
        }
        return "(no such class)";
    }
    // Every entry of a headword, "translation:digit" each; empty when the headword is not there.
    std::vector<std::string> all(const std::string& headword) const {
        // Entries keep the order of the index line, so a test that compares the whole vector
        // checks their ranking as well as their presence.
        std::vector<std::string> out;
        const auto it = lines.find(headword);
        if (it == lines.end()) return out;
        std::stringstream entries(it->second);
        for (std::string e; std::getline(entries, e, ',');) {
            const size_t colon = e.find(':');
            out.push_back(line_at(std::stoll(e.substr(0, colon), nullptr, 16)) + ":" +
                          e.substr(colon + 1, 1));
        }
        return out;
    }
};

// Both directions are loaded once for the whole suite and shared through static pointers, since
// parsing the files again for each test would be slow. The tests must therefore leave them
// unchanged.
class GeneratedData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        finnish = new Dictionary("Finnish.db", "English.wds");
        english = new Dictionary("English.db", "finnish.wds");
    }
    static void TearDownTestSuite() {
        delete finnish;
        delete english;
    }
    static Dictionary* finnish;
    static Dictionary* english;
};
Dictionary* GeneratedData::finnish = nullptr;
Dictionary* GeneratedData::english = nullptr;

// Walks the raw index in file order, checking the shape of each line and following every position
// into the word file. The checks build on each other: a failed ASSERT ends the test before a later
// line would use a bad offset.
TEST_F(GeneratedData, IndexLinesPointAtWholeWordFileLinesAndBucketsStandTogether) {
    for (const Dictionary* d : {finnish, english}) {
        ASSERT_GT(d->lines.size(), 10000u);
        std::set<std::string> closed_keys;
        std::string key;
        size_t start = 0;
        while (start < d->index.size()) {
            const size_t end = d->index.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            const std::string line = d->index.substr(start, end - start);
            start = end + 2;
            const size_t semi = line.find(';');
            ASSERT_NE(semi, std::string::npos) << line;
            const std::string head = line.substr(0, semi);
            ASSERT_EQ(LCase(head), head) << "headwords are lower case: " << line;
            // The key is the first three characters, with the semicolon counted when the headword
            // is shorter. "talo;" gives "tal", "on;" stays "on;", "i;" is padded to "i; ", and "on
            // # other hand" is trimmed to "on" and padded back to "on ". A two-letter word and the
            // phrases that begin with it thus have separate keys.
            std::string k = Trim(line.substr(0, std::min<size_t>(3, semi + 1)));
            if (k.size() == 2) k += ' ';
            if (k != key) {
                // A key goes into the set when its bucket opens, so a second insert fails exactly
                // when the key comes back after another one stood between. Lines that continue the
                // current bucket never reach this insert.
                ASSERT_TRUE(closed_keys.insert(k).second)
                    << "key " << k << " starts a second bucket at " << line;
                key = k;
            }
            std::stringstream entries(line.substr(semi + 1));
            std::string e;
            while (std::getline(entries, e, ',')) {
                const size_t colon = e.find(':');
                // Exactly one character may follow the colon, which is why first and all can take
                // the class as a single digit.
                ASSERT_TRUE(colon != std::string::npos && colon + 2 == e.size()) << line;
                bool ok = false;
                const long long pos = ParseHex(e.substr(0, colon), ok);
                ASSERT_TRUE(ok && pos >= 1 && pos <= static_cast<long long>(d->words.size())) << line;
                // The position must be the start of a line: either the first byte of the file or
                // the byte after a line feed. Position 6 has its preceding byte at offset 4. The
                // range check above keeps both offsets inside the text.
                ASSERT_TRUE(pos == 1 || d->words[pos - 2] == '\n') << line;
                // Without the cast, a letter such as \xE4 would be negative where char is signed
                // and would fail the comparison. Blanks and control characters sort below '!' and
                // are refused as the start of a translation.
                ASSERT_GE(static_cast<unsigned char>(d->words[pos - 1]), '!') << line;
                ASSERT_NE(std::string("1235689").find(e.back()), std::string::npos) << line;
            }
        }
        EXPECT_LE(closed_keys.size(), 30000u) << "the loader holds 30000 buckets";
    }
}

// Expected words are written as Windows-1252 bytes because they are compared with the raw file. A
// hex escape runs on over any following hex digit, so a new row with a to f or a digit right after
// \xE4 needs its literal split in two.
TEST_F(GeneratedData, ClosedClassWordsGiveOurGlosses) {
    const std::pair<const char*, const char*> fi[] = {
        {"ja", "and:9"},    {"on", "is:3"},       {"min\xE4", "i:9"},   {"minua", "me:9"},
        {"ei", "no:9"},     {"kanssa", "with:9"}, {"kolme", "three:5"}, {"tammikuu", "january:1"},
        {"talo", "house:1"}};
    for (const auto& [h, want] : fi)
        EXPECT_EQ(finnish->first(h), want) << h;
    const std::pair<const char*, const char*> en[] = {
        {"is", "on:9"},     {"did", "tehd\xE4:3"}, {"do", "tehd\xE4:3"}, {"and", "ja:9"},
        {"i", "min\xE4:9"}, {"with", "kanssa:9"},  {"three", "kolme:9"}, {"monday", "maanantai:1"}};
    for (const auto& [h, want] : en)
        EXPECT_EQ(english->first(h), want) << h;
}

// Each of these words opened with a rare, nautical, slang or merely first-listed sense.
TEST_F(GeneratedData, EverydaySenseLeadsWhereTheSourceOpensWithARareOne) {
    // A class digit limits the check to the leading entry of that class, whatever stands before it
    // in the list; 0 checks the leading entry of the whole line.
    const struct {
        const char* headword;
        char class_digit;
        const char* first;
    } en[] = {{"weather", '1', "s\xE4\xE4:1"}, {"nice", '5', "kiva:5"},         {"ten", 0, "kymmenen:9"},
              {"minute", '1', "minuutti:1"},   {"table", '1', "p\xF6yt\xE4:1"}, {"shop", '1', "kauppa:1"},
              {"coffee", '1', "kahvi:1"},      {"tea", '1', "tee:1"},           {"snow", '1', "lumi:1"},
              {"wind", '1', "tuuli:1"},        {"idea", '1', "ajatus:1"},       {"cold", '5', "kylm\xE4:5"},
              {"have", '3', "olla:3"}};
    for (const auto& w : en)
        EXPECT_EQ(english->first(w.headword, w.class_digit), w.first) << w.headword;
    EXPECT_NE(english->first("ten", '1'), "t\xE4ysi kymppi:1");
    EXPECT_EQ(finnish->first("tuuli"), "wind:1");
    // The plural of minute is left to the word rules, not to a headword of its own.
    EXPECT_EQ(english->lines.count("minutes"), 0u);
}

// A # by itself is allowed; it counts as an anchor only when a capital A to Z follows at once.
// "acromegaly#Englanti" fails, while "on # other hand" would pass.
TEST_F(GeneratedData, NoWordFileLineIsAGrammarDescription) {
    for (const Dictionary* d : {finnish, english}) {
        size_t start = 0;
        while (start < d->words.size()) {
            const size_t end = d->words.find("\r\n", start);
            const std::string line = d->words.substr(start, end - start);
            start = end + 2;
            EXPECT_EQ(line.find('+'), std::string::npos) << line;
            EXPECT_EQ(line.find("3rd person"), std::string::npos) << line;
            EXPECT_EQ(line.find("of olla"), std::string::npos) << line;
            // No wiki link anchor of the source ("acromegaly#Englanti").
            for (size_t h = line.find('#'); h != std::string::npos; h = line.find('#', h + 1))
                EXPECT_FALSE(h + 1 < line.size() && line[h + 1] >= 'A' && line[h + 1] <= 'Z') << line;
        }
    }
}

TEST_F(GeneratedData, EnglishWordGroupsWriteTheirArticlesAsHash) {
    EXPECT_TRUE(english->lines.count("on # other hand"));
    for (const auto& [head, list] : english->lines) {
        // Only the words between the first and the last are checked. "in the end" gives inner "
        // the end" and middle " the ", which fails; "a lot" gives middle " ", so an article at the
        // front passes. The blanks on both sides keep "the" from matching inside a longer word.
        const std::string inner = " " + head.substr(head.find(' ') + 1);
        if (head.find(' ') == std::string::npos) continue;
        const std::string middle = inner.substr(0, inner.rfind(' ') + 1);
        EXPECT_EQ(middle.find(" the "), std::string::npos) << head;
        EXPECT_EQ(middle.find(" a "), std::string::npos) << head;
    }
}

// English words whose other senses the entry choice took where the rules want the word they
// compare: a numeral or a day adverb on a line without a verb gave its noun ("kakkosia",
// "eilinen"), "late" the adjective where the adverb was meant, a clock time a noun that took the
// case of "at".
TEST_F(GeneratedData, EnglishNumbersDaysAndClockTimesGiveOnlyTheRulesGlosses) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> rows[] = {
        {"one", {"yksi:9"}},
        {"two", {"kaksi:9"}},
        {"five", {"viisi:9"}},
        {"ten", {"kymmenen:9"}},
        {"twelve", {"kaksitoista:9"}},
        {"twenty", {"kaksikymment\xE4:9"}},
        {"hundred", {"sata:9"}},
        {"thousand", {"tuhat:9"}},
        {"today", {"t\xE4n\xE4\xE4n:8"}},
        {"tomorrow", {"huomenna:8"}},
        {"yesterday", {"eilen:8"}},
        {"late", {"my\xF6h\xE4\xE4n:8", "my\xF6h\xE4ss\xE4:5", "my\xF6h\xE4inen:5"}},
        {"one o'clock", {"kello yksi:8"}},
        {"nine o'clock", {"kello yhdeks\xE4n:8"}},
        {"twelve o'clock", {"kello kaksitoista:8"}},
    };
    // Whole lists are compared, so an extra entry, a missing one or a changed order fails. An
    // absent headword gives an empty list and fails too.
    for (const auto& [headword, entries] : rows)
        EXPECT_EQ(english->all(headword), entries) << headword;
}

// The proper-noun articles "Father", "House" made the nominal choice give "Isä" and
// "edustajainhuone"; the names that stay are a listed first name and the countries our lexicon
// gives first.
TEST_F(GeneratedData, EnglishCommonHeadwordsHoldNoProperNounOfAnotherArticle) {
    // The last character of each string from all is the class digit, and 2 marks a proper noun
    // here. A headword that is absent has nothing to loop over, so this part does not prove that
    // the words exist.
    for (const char* headword : {"father", "house", "april", "earth", "cancer", "brown", "job"})
        for (const auto& e : english->all(headword))
            EXPECT_NE(e.back(), '2') << headword << ": " << e;
    EXPECT_EQ(english->first("father"), "is\xE4:1");
    EXPECT_EQ(english->first("china"), "Kiina:2");
    EXPECT_EQ(english->first("china", '1'), "posliiniastia:1");
    EXPECT_EQ(english->first("peter", '2'), "Peter:2");
}

// Phrase headwords whose words begin everyday sentences took them over ("I do not know." gave
// "Tahdon ei tiedä."); they are left out, and the longer phrases that begin with them stay.
TEST_F(GeneratedData, EnglishPhraseHeadwordsDoNotTakeOverEverydayWords) {
    // The lookup takes the full headword, so "in bed" must be absent while "in bed with" must be
    // present.
    for (const char* headword :
         {"i do",      "you see", "you know",   "i see",         "that is",  "your mother", "go to",
          "come from", "come at", "on # table", "under # table", "on earth", "in bed",      "at one",
          "sleep in",  "go by",   "works",      "looks",         "sat",      "felt",        "found",
          "i know"})
        EXPECT_EQ(english->lines.count(headword), 0u) << headword;
    for (const char* headword : {"i don't know", "in bed with", "in two shakes", "at one time"})
        EXPECT_EQ(english->lines.count(headword), 1u) << headword;
}

TEST_F(GeneratedData, ResourceFileHoldsEveryMessageTheProgramShows) {
    const auto r = sample::read_back(slurp("Ombrix.mph"));
    ASSERT_TRUE(r.complete);
    const int used[] = {1,   2,   12,  17,  18,  19,  20,  21,  24,  70,  71,  77,  78,  79,  80,  82,
                        123, 124, 125, 126, 127, 195, 196, 197, 198, 199, 200, 201, 410, 411, 412, 413,
                        414, 435, 436, 437, 438, 439, 440, 441, 442, 443};
    // Message numbers count from 1 and the vectors from 0, hence n - 1. The size assertions come
    // first so that a short list ends the test instead of being read past its end; they also cover
    // the fixed numbers used after the loop.
    for (int n : used) {
        ASSERT_GE(r.english.size(), static_cast<size_t>(n));
        ASSERT_GE(r.finnish.size(), static_cast<size_t>(n));
        EXPECT_FALSE(r.english[n - 1].empty()) << n;
        EXPECT_FALSE(r.finnish[n - 1].empty()) << n;
    }
    EXPECT_EQ(r.english[439 - 1], "Translate");
    EXPECT_EQ(r.finnish[439 - 1], "K\xE4\xE4nn\xE4");
    EXPECT_EQ(r.english[410 - 1], "Finnish");
    EXPECT_EQ(r.finnish[414 - 1], "Englanti");
    EXPECT_GT(r.help_english.size(), 10u);
    EXPECT_GT(r.help_finnish.size(), 10u);
    EXPECT_NE(r.irregular.find("*go#went,gone%"), std::string::npos);
    EXPECT_EQ(r.short_endings.size(), 1u + 5u * 1711u);
}

TEST_F(GeneratedData, SynonymLinesAreSortedAndStartWithTheirHeadword) {
    const auto r = sample::read_back(slurp("Ombrix.mph"));
    ASSERT_GT(r.synonyms.size(), 50000u);
    bool happy = false;
    for (size_t i = 0; i < r.synonyms.size(); ++i) {
        const auto& l = r.synonyms[i];
        ASSERT_NE(l.find(" ("), std::string::npos) << l;
        ASSERT_EQ(LCase(l.substr(0, l.find(" ("))), l.substr(0, l.find(" ("))) << l;
        if (i > 0) {
            const auto& prev = r.synonyms[i - 1];
            // Strictly less refuses both wrong order and a repeated headword. Cutting the previous
            // line at " (" needs no check of its own, because that line passed the same assertion
            // one round earlier.
            ASSERT_LT(prev.substr(0, prev.find(" (")), l.substr(0, l.find(" (")))
                << "one line per headword, sorted";
        }
        // Searching backwards from position 0 can match only at the start of the line, so "unhappy
        // (" is not taken for this headword. The flag then makes the test fail if the line is
        // absent and the antonym check never ran.
        if (l.rfind("happy (", 0) == 0) {
            happy = true;
            EXPECT_NE(l.find("(antonyms) unhappy"), std::string::npos) << l;
        }
    }
    EXPECT_TRUE(happy);
}

} // namespace
} // namespace ombrix::tools
