// The start-up checks' fast paths answer what a plain line-by-line reading of the file answers:
// the line ends told from the bytes sixteen at a time, the resource file's later markers found
// without reading the lines between them.
#include "data/data_checks.h"

#include "core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {
namespace {

// The plain reading of "CR LF ends every line": the first LF without its CR, or CR without its
// LF, names the fault; then a last line without its end.
std::string Plain_Line_End_Fault(std::string_view bytes) {
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r'))
            return "its lines end in LF alone where CR LF is expected";
        if (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'))
            return k + 1 == bytes.size() ? "it is truncated: its last line has no line end"
                                         : "its lines end in CR alone where CR LF is expected";
    }
    if (!bytes.empty() && bytes.back() != '\n') return "it is truncated: its last line has no line end";
    return {};
}

// Sound texts of every length up to a few of the 64-byte blocks the scan reads at once, and each
// of them with one fault at each place: a CR or an LF dropped, changed or doubled, a lone CR or
// LF put in, the text cut. The fault then stands at every place of a block, at the blocks' seams
// and in the tail that is read a byte at a time.
TEST(DataChecksFastPaths, LineEndsAtEveryPlaceOfTheScannedBlocks) {
    std::vector<std::string> sound;
    for (const std::string_view line : {"ab", "", "abcdefghijklmnopqrstu", "x"}) {
        std::string text;
        while (text.size() < 140) {
            text += line;
            text += "\r\n";
            sound.push_back(text);
        }
    }
    struct Damage {
        const char* name;
        char find;        // the byte changed, or 0 for any byte
        std::string into; // what takes its place
    };
    const Damage damages[] = {
        {"cr_dropped", '\r', ""},  {"lf_dropped", '\n', ""},    {"cr_changed", '\r', "a"},
        {"lf_changed", '\n', "a"}, {"cr_doubled", '\r', "\r\r"}, {"lf_doubled", '\n', "\n\n"},
        {"lone_cr", 0, "\r"},      {"lone_lf", 0, "\n"},         {"crlf_reversed", '\r', "\n\r"},
    };
    for (const std::string& text : sound) {
        ASSERT_EQ(Word_File_Shape_Fault(text), "") << ::testing::PrintToString(text);
        for (const Damage& d : damages) {
            for (size_t at = 0; at < text.size(); ++at) {
                if (d.find != 0 && text[at] != d.find) continue;
                std::string damaged = text;
                if (d.find != 0)
                    damaged.replace(at, 1, d.into);
                else
                    damaged.insert(at, d.into);
                if (damaged.empty()) continue;
                ASSERT_EQ(Word_File_Shape_Fault(damaged), Plain_Line_End_Fault(damaged))
                    << d.name << " at " << at << ": " << ::testing::PrintToString(damaged);
            }
        }
        for (size_t size = 1; size < text.size(); ++size) {
            const std::string cut = text.substr(0, size);
            ASSERT_EQ(Word_File_Shape_Fault(cut), Plain_Line_End_Fault(cut)) << ::testing::PrintToString(cut);
        }
    }
}

// The marker lines of a resource file found by a plain walk over its lines: the first line that
// begins with each marker's text, each after the one before.
std::string Plain_Missing_Marker(std::string_view bytes) {
    struct Marker {
        std::string_view text;
        const char* ends;
    };
    const Marker markers[] = {{"xxxxx", "the grammar tables"},   {"zzzzz", "the synonyms"},
                              {"xxxxx", "the English messages"}, {"xxxxx", "the Finnish messages"},
                              {"xxxxx", "the English help"},     {"xxxxx", "the Finnish help"}};
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    size_t k = 0;
    for (const Marker& m : markers) {
        while (k < lines.size() && !lines[k].starts_with(m.text))
            ++k;
        if (k == lines.size()) return "the \"" + std::string(m.text) + "\" line that ends " + m.ends + " is missing";
        ++k;
    }
    return {};
}

// The built resource file's tables part (up to and with its closing marker) before synonym,
// message and help parts made up for each case, the markers moved, damaged, doubled or inside
// lines: a marker counts only at the start of a line, each after the one before.
TEST(DataChecksFastPaths, ResourceMarkersAreFoundAsAPlainWalkOverTheLinesFindsThem) {
    std::string built;
    if (!ReadWholeFile(std::filesystem::path(OMBRIX_DATA_DIR) / "Ombrix.mph", built)) GTEST_SKIP() << "no built data";
    const size_t tables_end = built.find("\r\nxxxxx\r\n") + 9;
    const std::string tables = built.substr(0, tables_end);
    const std::string sound_rest = built.substr(tables_end);
    ASSERT_EQ(Resource_File_Shape_Fault(built), "");
    const std::string rests[] = {
        sound_rest,
        "syn (a\r\nzzzzz\r\nm1\r\nxxxxx\r\nm2\r\nxxxxx\r\nh1\r\nxxxxx\r\nh2\r\nxxxxx\r\n",
        "zzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "zzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "xxxxx\r\nzzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "xxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nzzzzz\r\n",
        "a zzzzz\r\nb\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "a zzzzz\r\nzzzzz\r\nb xxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "zzzzzz and more\r\nxxxxxy\r\nxxxxx\r\nxxxxx \r\nxxxxx\r\n",
        "zzzz\r\nzzzz z\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "zzzzz\r\nxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "zzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxx\r\n",
        "zzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n\r\nxxxxx\r\n",
        "\r\n\r\nzzzzz\r\n\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
        "zzzzz\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\naxxxxx\r\n",
        "zzzzz\r\n",
        "",
        "z\r\nzz\r\nzzz\r\nzzzz\r\nzzzzz\r\nx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\nxxxxx\r\n",
    };
    for (const std::string& rest : rests) {
        const std::string bytes = tables + rest;
        ASSERT_EQ(Plain_Line_End_Fault(bytes), "");
        EXPECT_EQ(Resource_File_Shape_Fault(bytes), Plain_Missing_Marker(bytes)) << ::testing::PrintToString(rest);
    }
    // No marker after the tables part: everything is read as tables, and its marker is named.
    const std::string no_tables_end = built.substr(0, tables_end - 7) + "zzzzz\r\n";
    EXPECT_EQ(Resource_File_Shape_Fault(no_tables_end), "the \"xxxxx\" line that ends the grammar tables is missing");
}

} // namespace
} // namespace ombrix
