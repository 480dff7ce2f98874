// The loading of a dictionary index answers what a plain reading of its lines gives: the key of a
// line taken over from the line before when they begin alike, a bucket of CR LF lines copied as it
// stands in the file, a bucket in headword order left unsorted; and the checks it makes on the way
// answer what the checks of the whole file answer.
#include "data/data_checks.h"
#include "data/dictionary.h"
#include "data/index_line_checks.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::testing {
namespace {

// What the loading must give for an index, read the plain way: each line cut at its LF, one CR
// taken off its end, its key from `Dictionary_Line_Key`, a bucket for each run of one key, each
// bucket's LF places ordered by headword (lines of one headword in file order).
struct PlainIndex {
    std::string key_index = "*";
    std::vector<int> starts;
    std::vector<std::string> buckets{""}; // bucket n at n
    std::vector<uint32_t> first{0, 0}; // bucket n starts at n, the last ends at the end
    std::vector<uint32_t> lines;
};

PlainIndex Plain_Load(std::string_view bytes, bool english) {
    PlainIndex p;
    std::vector<std::vector<std::string>> runs;
    std::string current;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string line(bytes.substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string key = Dictionary_Line_Key(line, english);
        if (key.empty()) continue;
        if (runs.empty() || key != current) {
            p.starts.push_back(static_cast<int>(p.key_index.size()));
            p.key_index += key + "*";
            runs.emplace_back();
            current = key;
        }
        runs.back().push_back(line);
    }
    for (const auto& run : runs) {
        std::string bucket = "\n";
        std::vector<std::pair<std::string, uint32_t>> heads;
        for (const std::string& line : run) {
            bucket += "\r";
            heads.emplace_back(line.substr(0, line.find(';')), static_cast<uint32_t>(bucket.size()));
            bucket += "\n" + line;
        }
        bucket += "\r";
        std::stable_sort(heads.begin(), heads.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& h : heads)
            p.lines.push_back(h.second);
        p.first.push_back(static_cast<uint32_t>(p.lines.size()));
        p.buckets.push_back(bucket);
    }
    return p;
}

void Expect_Loaded_As_Plain(const Engine& e, std::string_view bytes, bool english, const std::string& name) {
    const PlainIndex p = Plain_Load(bytes, english);
    const std::string& key_index = english ? e.EnglishKeyIndex : e.FinnishKeyIndex;
    const StringSlots& buckets = english ? e.EnglishBuckets : e.FinnishBuckets;
    const BucketKeyPositions& starts = english ? e.EnglishKeyStarts : e.FinnishKeyStarts;
    const HeadwordIndex& headwords = english ? e.EnglishHeadwords : e.FinnishHeadwords;
    EXPECT_EQ(key_index, p.key_index) << name;
    EXPECT_EQ(starts.Starts, p.starts) << name;
    EXPECT_EQ(headwords.First, p.first) << name;
    EXPECT_EQ(headwords.Lines, p.lines) << name;
    for (size_t n = 1; n < p.buckets.size(); ++n)
        EXPECT_EQ(buckets.get(static_cast<int>(n)), p.buckets[n]) << name << " bucket " << n;
    EXPECT_EQ(buckets.get(static_cast<int>(p.buckets.size())), "") << name;
}

// Index texts that take every way through the loading: lines with and without CR, keyless lines
// inside a run, keys of one, three and four characters, different beginnings that trim to one
// key, runs in and out of headword order, headwords alike for eight characters and more, with
// characters above 127, a last line without its LF or shorter than eight characters.
const struct IndexText {
    const char* name;
    std::string bytes;
} kIndexTexts[] = {
    {"crlf_in_order", "kissa;1:1\r\nkissat;1:1\r\nkoira;3:1\r\nkoivu;3:1\r\n"},
    {"lf_only", "kissa;1:1\nkissat;1:1\nkoira;3:1\nkoivu;3:1\n"},
    {"lf_then_crlf_in_one_bucket", "kissa;1:1\nkissat;1:1\r\nkissoja;1:1\r\n"},
    {"crlf_then_lf_in_one_bucket", "kissa;1:1\r\nkissat;1:1\nkissoja;1:1\r\n"},
    {"keyless_line_inside_a_run", "kissa;1:1\r\ngarbage\r\nkissat;1:1\r\n"},
    {"empty_lines_inside_a_run", "kissa;1:1\r\n\r\n\nkissat;1:1\r\n"},
    {"blank_key_inside_a_run", "kissa;1:1\r\n   x;1:1\r\nkissat;1:1\r\n"},
    {"blank_keys_alike", "   x;1:1\r\n   y;1:1\r\nkissa;1:1\r\n"},
    {"trimmed_keys", "  x;1:1\r\n x;1:1\r\nx;1:1\r\nxy;1:1\r\n"},
    {"beginnings_that_trim_to_one_key", "ab ;1:1\r\n ab;1:1\r\nab ;1:1\r\nab;1:1\r\n"},
    {"short_headwords", "a;1:1\r\nab;1:1\r\nabc;1:1\r\nab;1:1\r\n;1:1\r\n;;1:1\r\n"},
    {"unordered_run", "koivu;3:1\r\nkoira;2:1\r\nkoi;1:1\r\nkoira;9:1\r\n"},
    {"one_line_out_of_order_at_the_end", "kissa;1:1\r\nkissat;1:1\r\nkis;1:1\r\n"},
    {"equal_headwords_keep_their_order", "kissa;9:1\r\nkissa;1:1\r\nkissa;5:1\r\nkis;1:1\r\nkissa;7:1\r\n"},
    {"alike_for_eight_and_more",
     "tietokone;1:1\r\ntietokoneet;1:1\r\ntietokoneohjelma;1:1\r\ntietokoneohjelmat;1:1\r\n"
     "tietokoneohjelmaa;1:1\r\ntietokoneohjelmi;1:1\r\ntietokone;2:1\r\ntietoko;1:1\r\n"},
    {"alike_up_to_the_semicolon", "abcdefgh;1:1\r\nabcdefgh ;1:1\r\nabcdefgh!;1:1\r\nabcdefgh;2:1\r\n"},
    {"characters_above_127", "k\xE4si;1:1\r\nk\xE4rry;1:1\r\nkaari;1:1\r\nk\xE4\xE4pi\xF6;1:1\r\nk\xF6;1:1\r\n"},
    {"key_comes_back", "koivu;3:1\r\nkissa;1:1\r\nkoira;2:1\r\n"},
    {"last_line_without_lf", "kissa;1:1\r\nkissat;1:1"},
    {"last_line_short", "kissa;1:1\r\nkissat;1:1\r\nkis;1\r\nk;1"},
    {"last_line_a_cr", "kissa;1:1\r\nkissat;1:1\r\n\r"},
    {"cr_inside_lines", "ki\rssa;1:1\r\nkis\rsat;1:1\r\r\nkissat;1:1\r\n"},
    {"only_keyless_lines", "garbage\r\n\r\nmore garbage\n"},
    {"semicolon_and_line_end_at_every_place_of_eight",
     "a;1:1\r\nabcdefg;1:1\r\nabcdefgh;1:1\r\nabcdefghi;1:1\r\nabcdefghijklmno;1:1\r\nabcdefghijklmnop;1:1\r\n"
     "abcdefghijklmnopq;1:1\nabcdefg;\nabcdefgh\nabcdefghijklmno\r\n"},
    {"bytes_a_bit_away_from_semicolon_and_lf",
     "ab\xBB\x8A\x3A\x0B\x1A\x3F;1:1\r\nab\xBB\x8Axyzwv\x0A\x3B;1:1\r\nab\xBB\x8A\x1B\x2Bxyzw\r\nab\xBB;1:1\r\n"},
    {"long_keyless_line", "kissa;1:1\r\nabcdefghijklmnopqrstuvwxyz0123456789\r\nkissat;1:1\r\n"},
    {"semicolon_the_last_byte", "kissa;1:1\r\nkissat;"},
    {"semicolon_before_the_line_end", "kissa;\nkissat;\r\nkissoja;1:1\r\n"},
    {"empty", ""},
};

// One engine loads every text in turn: each loading starts afresh.
TEST(IndexLoadFastPaths, BucketsAreWhatAPlainReadingOfTheLinesMakes) {
    TestEngine t;
    for (const IndexText& text : kIndexTexts) {
        for (const bool at_start_up : {false, true}) {
            t.data.write("Finnish.db", text.bytes);
            t.data.write("English.db", text.bytes);
            DataFileBytes read;
            if (at_start_up)
                Load_Bilingual_Dictionaries(t.e, read);
            else
                Load_Bilingual_Dictionaries(t.e);
            const std::string name = std::string(text.name) + (at_start_up ? " (start-up)" : "");
            Expect_Loaded_As_Plain(t.e, text.bytes, false, name);
            Expect_Loaded_As_Plain(t.e, text.bytes, true, name);
        }
    }
}

// The checks made on the way, through the loading of a file and its word file: the same fault
// as the two checks of the whole file name, or none, and the same blame on the word file.
TEST(IndexLoadFastPaths, ChecksOnTheWayAnswerAsTheChecksOfTheWholeFile) {
    // Word file lines start at 1, 7 and 15.
    const std::string words = "kissa\r\ncat 2\r\ndog\r\n";
    std::vector<std::string> indexes;
    for (const IndexText& text : kIndexTexts)
        indexes.push_back(text.bytes);
    const std::string entries[] = {
        "kissa;1:1",          "kissa;1:1,7:2",         "kissa;7:1,F:1",        "kissa;1:1,",         "kissa;",
        "kissa;,1:1",         "kissa;1:",              "kissa;1:a",            "kissa;:1",           "kissa;1:12",
        "kissa;1:1x",         "kissa;a:1",             "kissa;1a:1",           "kissa;G:1",          "kissa;1;1:1",
        "kissa;1:1,,7:2",     "kissa;0:1",             "kissa;000000000001:1", "kissa;0000000000001:1",
        "kissa;FFFFFFFFFFFF:1", "kissa;FFFFFFFFFFFFF:1", "kissa;2:1",          "kissa;3:1",          "kissa;10:1",
        ";1:1",               "kissa",                 "kissa;1:1:1",          "kissa;1::1",         "kissa;1:1,7",
        "kissa;1:1,7:",       "kissa; 1:1",            "kissa;1:1 ",           "kissa;F:1\r",        "\r",
        "kissa;00000000000F:1", "kissa;0000000000007:1", "kissa;1:1,F:1,7:2,1:3",
    };
    for (const std::string& line : entries)
        for (const char* end : {"\r\n", "\r\r\n"})
            indexes.push_back("kaura;F:1\r\n" + line + end + "\r\nkuusi;7:1\r\n");
    TestEngine t;
    for (const std::string& index : indexes) {
        for (const bool with_words : {true, false}) {
            t.data.write("Finnish.db", index);
            t.data.write("English.db", index);
            for (const char* name : {"English.wds", "finnish.wds"}) {
                if (with_words)
                    t.data.write(name, words);
                else
                    std::filesystem::remove(t.data.path() / name);
            }
            DataFileBytes read;
            Load_Bilingual_Dictionaries(t.e, read);
            for (const bool english : {false, true}) {
                const DataFileRead& kept = read.files[english ? "English.db" : "Finnish.db"];
                ASSERT_TRUE(kept.checked);
                const std::string_view view(words);
                bool words_at_fault = false;
                std::string fault = Index_File_Shape_Fault(index, with_words ? &view : nullptr, words_at_fault);
                if (fault.empty()) fault = Index_Key_Order_Fault(index, english);
                EXPECT_EQ(kept.fault, fault) << ::testing::PrintToString(index);
                EXPECT_EQ(kept.words_at_fault, words_at_fault) << ::testing::PrintToString(index);
            }
        }
    }
}

// The line checks fed one index as the loading cuts it, against the two checks of the whole file.
void Expect_Line_Checks_As_Whole_File(const std::string& index, const std::string_view* words, bool english) {
    IndexLineChecks checks(index, words);
    std::string previous;
    for (size_t at = 0; at < index.size();) {
        size_t end = index.find('\n', at);
        if (end == std::string::npos) end = index.size();
        std::string_view line(index.data() + at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        checks.Line(line, line.find(';'));
        const std::string key = Dictionary_Line_Key(line, english);
        if (!key.empty() && key != previous) checks.New_Key(key);
        if (!key.empty()) previous = key;
    }
    bool fast_words = true, plain_words = true;
    std::string plain = Index_File_Shape_Fault(index, words, plain_words);
    if (plain.empty()) plain = Index_Key_Order_Fault(index, english);
    ASSERT_EQ(checks.Fault(english, fast_words), plain) << ::testing::PrintToString(index);
    ASSERT_EQ(fast_words, plain_words) << ::testing::PrintToString(index);
}

// The digits of an entry, read up to the first byte that is none (five of them before a ":" at
// once): every count of digits from none to fourteen, each of them any digit or letter, or at one
// place a byte just outside those ranges or one with its high bit set, followed by what ends an
// entry or spoils it, the line the file's last or not.
TEST(IndexLoadFastPaths, EntryDigitsOfEveryCountAndKind) {
    // A word file whose every position up to 0x30 starts a line (LF alone after each byte: the
    // positions are read, not the line ends).
    std::string words(0x30, '\n');
    const std::string_view view(words);
    const std::string digits = "0123456789ABCDEF";
    const std::string strangers = std::string("/:@G`afg \x80\xB0\xC1\xC6\xFF", 14);
    for (size_t count = 0; count <= 14; ++count) {
        for (size_t variant = 0; variant < 2 * (digits.size() + strangers.size()); ++variant) {
            // Mixed digits, or zeros before the last one (small positions that the word file has).
            const bool zeros = variant % 2 == 1;
            const size_t which = variant / 2;
            // A byte that is no digit stands at a place that moves from case to case.
            const size_t odd_one = count > 0 ? (which * 3 + 1) % count : 0;
            std::string entry;
            for (size_t k = 0; k < count; ++k)
                entry += k == odd_one && which >= digits.size() ? strangers[which - digits.size()]
                         : zeros && k + 1 < count               ? '0'
                                                                 : digits[(which + k * 7) % digits.size()];
            for (const char* after : {":1", ":1,1:2", ":x", ",", "", ":"}) {
                for (const char* tail : {"\r\n", "\r\nkuusi;1:1\r\n"}) {
                    const std::string index = "kaura;1:1\r\nkissa;" + entry + after + tail;
                    Expect_Line_Checks_As_Whole_File(index, &view, false);
                    Expect_Line_Checks_As_Whole_File(index, nullptr, false);
                }
            }
        }
    }
}

// The line checks on their own, fed the lines as the loading cuts them, on random texts of the
// characters that matter to them.
TEST(IndexLoadFastPaths, LineChecksOnRandomTexts) {
    const std::string words = "kissa\r\ncat 2\r\ndog\r\n";
    const std::string_view view(words);
    std::mt19937 random(23);
    const char pieces[] = {'1', '7', 'F', 'a', ':', ',', ';', '\n', '\r', 'k', '0', '9', ' '};
    for (int n = 0; n < 4000; ++n) {
        std::string index = n % 2 ? "k;" : "koira;1:1\r\nk";
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k)
            index += pieces[random() % sizeof pieces];
        if (n % 3 != 0) index += "\r\n";
        for (const bool english : {false, true})
            Expect_Line_Checks_As_Whole_File(index, &view, english);
    }
}

} // namespace
} // namespace ombrix::testing
