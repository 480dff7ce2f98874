// The start-up shape checks answer what a plain byte-by-byte reading of the file answers.
#include "data/data_checks.h"

#include "core/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <random>
#include <string>

namespace ombrix {
namespace {

// The plain reading of "CR LF ends every line": the first LF without its CR, or CR without its
// LF, names the fault; then a last line without its end.
std::string Plain_Line_End_Fault(const std::string& bytes) {
    // Returns at the first offending byte, so its place in the file decides which fault is named:
    // "a\nb\rc\r\n" gives the LF fault, "a\rb\nc\r\n" the CR fault.
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r'))
            return "its lines end in LF alone where CR LF is expected";
        // A CR as the very last byte counts as a cut line end, not as a lone CR: "a\r" is
        // truncated, while "a\rb\r\n" has lines ending in CR alone.
        if (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'))
            return k + 1 == bytes.size() ? "it is truncated: its last line has no line end"
                                         : "its lines end in CR alone where CR LF is expected";
    }
    // Reached only when each CR and LF stands in a pair, so another last byte means text after the
    // last line end, as in "ab\r\ncd". The test for empty must come first, since back() needs a
    // byte.
    if (!bytes.empty() && bytes.back() != '\n') return "it is truncated: its last line has no line end";
    return {};
}

// The line-end reading finds no fault in an empty text, so emptiness has to be answered before it.
std::string Plain_Word_File_Fault(const std::string& bytes) {
    return bytes.empty() ? "it is empty" : Plain_Line_End_Fault(bytes);
}

TEST(DataChecks, LineEndFaultsAreTheFirstInTheFile) {
    const std::string cases[] = {
        "",          "\r\n",         "\n",          "\r",          "a",          "a\r\n",
        "a\n",       "a\r",          "\r\r\n",      "\n\r\n",      "a\r\nb",      "a\r\nb\n",
        "a\r\nb\r",  "a\rb\r\n",     "a\r\r\nb\r\n", "a\r\n\n",    "a\nb\rc\r\n", "a\rb\nc\r\n",
        "\r\n\r\n",  "ab\r\ncd\r\n", "ab\r\ncd",    "\r\na\r\n\r", "\n\n",        "x\r\r",
    };
    for (const auto& c : cases)
        EXPECT_EQ(Word_File_Shape_Fault(c), Plain_Word_File_Fault(c)) << ::testing::PrintToString(c);
}

TEST(DataChecks, LineEndFaultsOnRandomTextsOfLineEnds) {
    // Short texts of "a", CR and LF in every mix, and longer ones with mostly sound line ends.
    std::mt19937 random(7);
    const char pieces[] = {'a', '\r', '\n'};
    for (int n = 0; n < 4000; ++n) {
        std::string text;
        // The first 2000 texts have 0 to 7 pieces, the rest 0 to 199. The fixed seed gives the
        // same texts on each run, so a failure can be repeated.
        const int length = static_cast<int>(random() % (n < 2000 ? 8 : 200));
        for (int k = 0; k < length; ++k) {
            // In the long texts seven pieces of eight are sound, a CR LF or a "b". The eighth is
            // drawn freely, so a fault often stands well inside the text instead of in its first
            // few bytes.
            if (n >= 2000 && random() % 8 != 0)
                text += random() % 6 == 0 ? "\r\n" : "b";
            else
                text += pieces[random() % 3];
        }
        ASSERT_EQ(Word_File_Shape_Fault(text), Plain_Word_File_Fault(text)) << ::testing::PrintToString(text);
    }
}

// The plain reading of an index line's entries: each text up to the next "," is one entry.
long long Plain_Entry_Position(std::string_view entry) {
    // Takes 1 to 12 digits, a colon and exactly one character after it, so "1:" and "1:12" are
    // refused. Twelve hexadecimal digits are 48 bits, so the sum below cannot overflow a long
    // long.
    const size_t colon = entry.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon > 12 || colon + 2 != entry.size()) return 0;
    if (entry[colon + 1] < '0' || entry[colon + 1] > '9') return 0;
    long long p = 0;
    for (size_t k = 0; k < colon; ++k) {
        // Only upper-case hexadecimal digits count: "F" is 15 and "10" is 16, but "a" is refused.
        const char c = entry[k];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return 0;
        p = p * 16 + (c <= '9' ? c - '0' : c - 'A' + 10);
    }
    // Positions count from 1, so 0 can stand for a malformed entry; an entry written "0:1" comes
    // out as 0 too and is refused the same way.
    return p;
}

// With `words` null only the form of the entries is checked. `words_at_fault` becomes true only
// when a well-formed entry points to no line start in the word file; the message's "its" then
// means that file, not the index.
std::string Plain_Index_Fault(const std::string& bytes, const std::string* words, bool& words_at_fault) {
    words_at_fault = false;
    if (bytes.empty()) return "it is empty";
    if (bytes.back() != '\n') return "it is truncated: its last line has no line end";
    size_t pos = 0;
    long long number = 0;
    while (pos < bytes.size()) {
        // The check of the last byte above ensures that an LF is found here, so `end` is never
        // npos and the walk always moves on.
        const size_t end = bytes.find('\n', pos);
        std::string_view line(bytes.data() + pos, end - pos);
        pos = end + 1;
        // Counted before empty lines are skipped, so the number in a message is the line's place
        // in the file.
        ++number;
        // An index line may end in LF or CR LF, unlike the lines of a word file, where LF alone is
        // a fault.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(number);
        const size_t semi = line.find(';');
        if (semi == 0 || semi == std::string_view::npos) return where + " is not \"headword;position:class,...\"";
        std::string_view entries = line.substr(semi + 1);
        // Runs at least once, and once more after a trailing comma, so "kissa;" and "kissa;1:1,"
        // both yield an empty entry, which is refused.
        while (true) {
            const size_t comma = entries.find(',');
            const long long p = Plain_Entry_Position(entries.substr(0, comma));
            if (p == 0) return where + " is not \"headword;position:class,...\"";
            if (words) {
                const auto size = static_cast<long long>(words->size());
                // A position is a line start if it is 1 or the byte before it is an LF. That byte
                // has the zero-based index p - 2: for p = 15 it is (*words)[13]. Testing p against
                // the size first keeps the index inside the text.
                if (!(p == 1 || (p <= size && p >= 3 && (*words)[p - 2] == '\n'))) {
                    words_at_fault = true;
                    return p > size ? where + " of the index points past its end"
                                    : where + " of the index points into the middle of one of its lines";
                }
            }
            if (comma == std::string_view::npos) break;
            entries.remove_prefix(comma + 1);
        }
    }
    return {};
}

TEST(DataChecks, IndexEntriesAreReadAsThePlainSplitAtCommasReadsThem) {
    // Word file lines start at 1, 7 and 15.
    const std::string words = "kissa\r\ncat 2\r\ndog\r\n";
    // Twelve digits are the most allowed: "000000000001" reads as 1, one more zero is refused.
    // "FFFFFFFFFFFF" is well formed but lies past the end of the words, so its fault differs when
    // they are given.
    const std::string lines[] = {
        "kissa;1:1",          "kissa;1:1,7:2",       "kissa;7:1,F:1",          "kissa;1:1,",
        "kissa;",             "kissa;,1:1",          "kissa;1:",               "kissa;1:a",
        "kissa;:1",           "kissa;1:12",          "kissa;1:1x",             "kissa;a:1",
        "kissa;1a:1",         "kissa;G:1",           "kissa;1;1:1",            "kissa;1:1,,7:2",
        "kissa;0:1",          "kissa;000000000001:1", "kissa;0000000000001:1", "kissa;FFFFFFFFFFFF:1",
        "kissa;FFFFFFFFFFFFF:1", "kissa;2:1",          "kissa;3:1",              "kissa;10:1",
        ";1:1",               "kissa",               "kissa;1:1:1",            "kissa;1::1",
        "kissa;1:1,7",        "kissa;1:1,7:",        "kissa; 1:1",             "kissa;1:1 ",
    };
    for (const auto& line : lines) {
        for (const char* end : {"\r\n", "\n"}) {
            // The line under test is the second, between a sound line and an empty one, so a wrong
            // line count or a stop at the first line shows.
            const std::string index = "koira;F:1\r\n" + line + end + "\r\n";
            // The cast gives both list elements one type; a bare nullptr would leave the loop's
            // list without one.
            for (const std::string* w : {&words, static_cast<const std::string*>(nullptr)}) {
                // Both flags start true, so a call that finds no fault in the words must clear its
                // flag, not just leave it.
                bool fast_words = true, plain_words = true;
                EXPECT_EQ(Index_File_Shape_Fault(index, w, fast_words), Plain_Index_Fault(index, w, plain_words))
                    << ::testing::PrintToString(index);
                EXPECT_EQ(fast_words, plain_words) << ::testing::PrintToString(index);
            }
        }
    }
    // Random texts of the entry characters.
    std::mt19937 random(11);
    // A plain character array without a closing zero, so its sizeof is the number of pieces to
    // draw from.
    const char pieces[] = {'1', '7', 'F', 'a', ':', ',', ';', '\n', '\r', 'k', '0', '9'};
    for (int n = 0; n < 3000; ++n) {
        std::string index = "k;";
        const int length = static_cast<int>(random() % 16);
        for (int k = 0; k < length; ++k)
            index += pieces[random() % sizeof pieces];
        // The closing CR LF keeps each text from being refused as truncated, so its entries do get
        // read.
        index += "\r\n";
        bool fast_words = true, plain_words = true;
        ASSERT_EQ(Index_File_Shape_Fault(index, &words, fast_words), Plain_Index_Fault(index, &words, plain_words))
            << ::testing::PrintToString(index);
        ASSERT_EQ(fast_words, plain_words) << ::testing::PrintToString(index);
    }
}

// The resource file's line ends are checked in the same walk that finds its markers: a line-end
// fault anywhere is named before a missing marker, as a check of the whole file first names it.
TEST(DataChecks, ResourceLineEndFaultsComeBeforeMissingMarkers) {
    std::string good;
    if (!ReadWholeFile(std::filesystem::path(OMBRIX_DATA_DIR) / "Ombrix.mph", good)) GTEST_SKIP() << "no built data";
    ASSERT_EQ(Resource_File_Shape_Fault(good), "");
    std::string no_synonym_marker = good;
    const auto at = no_synonym_marker.find("\r\nzzzzz\r\n");
    ASSERT_NE(at, std::string::npos);
    // The nine bytes are the marker and the line ends around it. One "z" is dropped and both line
    // ends stay, so the marker is the only thing missing.
    no_synonym_marker.replace(at, 9, "\r\nzzzz\r\n");
    // The added faults stand after the last marker, so the walk has to go on to the end of the
    // file. The fifth text has both kinds of fault and must name the line end.
    const struct {
        std::string bytes;
        std::string fault;
    } cases[] = {
        {good + "x\n", "its lines end in LF alone where CR LF is expected"},
        {good + "x\ry\r\n", "its lines end in CR alone where CR LF is expected"},
        {good + "x\r", "it is truncated: its last line has no line end"},
        {good + "x", "it is truncated: its last line has no line end"},
        {no_synonym_marker + "x\n", "its lines end in LF alone where CR LF is expected"},
        {no_synonym_marker, "the \"zzzzz\" line that ends the synonyms is missing"},
        {"\r\n", "the \"xxxxx\" line that ends the grammar tables is missing"},
        {"\n", "its lines end in LF alone where CR LF is expected"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resource_File_Shape_Fault(c.bytes), c.fault) << c.fault;
}


// The look-up finds a key's lines only where they stand together: a line of a key that stood
// before, with another key between, is refused with its line number.
TEST(DataChecks, IndexLinesOfOneKeyStandTogether) {
    struct Row {
        const char* name;
        std::string index;
        bool english;
        std::string fault; // "" for none, else the start of the fault
    };
    // "koira" and "koivu" count as one key, so they may stand in either order but not with "kissa"
    // between them. The keys themselves need not be sorted, and an empty line still counts in the
    // number named.
    const Row rows[] = {
        {"in_order", "kissa;1:1\r\nkoira;2:1\r\nkoivu;3:1\r\n", false, ""},
        {"one_key_unordered_inside", "koivu;3:1\r\nkoira;2:1\r\n", false, ""},
        {"keys_unordered_but_together", "koira;2:1\r\nkissa;1:1\r\n", false, ""},
        {"key_comes_back", "koivu;3:1\r\nkissa;1:1\r\nkoira;2:1\r\n", false, "line 3 is out of order"},
        {"key_comes_back_lf", "koivu;3:1\nkissa;1:1\nkoira;2:1\n", false, "line 3 is out of order"},
        {"short_keys", "on;1:1\r\nomena;2:1\r\non;3:1\r\n", false, "line 3 is out of order"},
        {"english_one_letter", "a;1:1\r\nab;2:1\r\na;3:1\r\n", true, "line 3 is out of order"},
        {"empty_line_counted", "koivu;3:1\r\n\r\nkissa;1:1\r\nkoira;2:1\r\n", false,
         "line 4 is out of order"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string fault = Index_Key_Order_Fault(row.index, row.english);
        // Only the start of a fault is compared, by rfind at position 0, so the rest of the
        // message may change without failing the test.
        if (row.fault.empty())
            EXPECT_EQ(fault, "");
        else
            EXPECT_EQ(fault.rfind(row.fault, 0), 0u) << fault;
    }
}

} // namespace
} // namespace ombrix
