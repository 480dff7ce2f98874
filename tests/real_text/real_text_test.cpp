// Real Finnish text that nobody here wrote, through the program on the generated data: the
// message strings of four Debian programs' Finnish catalogues, and running prose of three Debian
// documentation packages (README.md beside this file). A reader of the English must not meet
// Finnish words left as they were typed (names, program names and abbreviations may stay) nor
// pieces of a Finnish word that are neither the word nor a translation ("lue" of "luen", "töih"
// of "töihin").
#include "core/text.h"
#include "support/built_glosses.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(OMBRIX_SOURCE_DIR) / "tests" / "real_text";

/// The message lines of one catalogue, in Windows-1252.
std::vector<std::string> Message_Lines(const char* file) {
    std::ifstream in(kFolder / file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(Utf8To1252(line));
    return lines;
}

/// The words that may stay as typed: one word a line, lower case, "#" starts a comment.
std::set<std::string> Kept_Words() {
    std::ifstream in(kFolder / "kept_words.txt", std::ios::binary);
    std::set<std::string> kept;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(Utf8To1252(line.substr(0, line.find('#'))));
        if (!line.empty()) kept.insert(LCase(line));
    }
    return kept;
}

/// A printf directive ("%s", "%lu", "%1$s"): no word of either language.
size_t Directive_Length(const std::string& s, size_t at) {
    if (s[at] != '%') return 0;
    size_t k = at + 1;
    while (k < s.size() && std::string_view("0123456789$#-+ .*'lhzjtqL").find(s[k]) != std::string_view::npos)
        ++k;
    return k < s.size() && IsLetter1252(s[k]) ? k + 1 - at : 0;
}

/// The words of a text (runs of letters, lower case) and whether each stands in a technical
/// token: one that keeps a mark of a path, option, setting or address inside its letters
/// ("Acquire::ftp::ProxyLogin", "--file", "<URL>"), or a digit.
struct Word {
    std::string text;
    bool technical;
};

std::vector<Word> Words(const std::string& line) {
    std::vector<Word> words;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
        std::string plain;
        for (size_t k = 0; k < token.size();) {
            const size_t skip = Directive_Length(token, k);
            if (skip) {
                plain += ' ';
                k += skip;
            } else {
                plain += token[k++];
            }
        }
        const std::string core = Trim(plain);
        const size_t first = core.find_first_not_of(".,;:!?()[]\"'\x93\x94");
        const size_t last = core.find_last_not_of(".,;:!?()[]\"'\x93\x94");
        const std::string inner = first == std::string::npos ? "" : core.substr(first, last - first + 1);
        bool technical = inner.find_first_of(":/=_<>@.*\\{}$|0123456789") != std::string::npos ||
                         Left(inner, 1) == "-";
        std::string run;
        for (char c : plain + " ") {
            if (IsLetter1252(c)) {
                run += c;
            } else if (!run.empty()) {
                words.push_back({LCase(run), technical});
                run.clear();
            }
        }
    }
    return words;
}

struct Figures {
    int output_words = 0;
    int finnish_left = 0;
    int fragments = 0;
    std::map<std::string, int> left;           ///< Finnish words left as typed, and how often
    std::map<std::string, std::string> pieces; ///< fragment -> the input word it was cut from
};

Figures Measure(std::initializer_list<const char*> files) {
    BuiltProgram program;
    BuiltGlosses finnish("Ombrix_SE");
    BuiltGlosses english("Ombrix_ES");
    const std::set<std::string> kept = Kept_Words();
    // Whether the English dictionary knows a word, and whether the Finnish one does too (a word
    // of both, "on", "data", counts as Finnish where the message has it); asked once a word.
    std::map<std::string, std::pair<bool, bool>> known;
    const auto look_up = [&](const std::string& w) {
        auto [it, fresh] = known.try_emplace(w);
        if (fresh) it->second = {!english.Gloss(w).empty(), !finnish.Gloss(w).empty()};
        return it->second;
    };
    const auto is_english = [&](const std::string& w) { return look_up(w).first; };
    const auto is_english_only = [&](const std::string& w) { return look_up(w).first && !look_up(w).second; };
    Figures f;
    for (const char* file : files) {
        for (const std::string& line : Message_Lines(file)) {
            std::set<std::string> typed;     // words of the message that a reader must see translated
            std::set<std::string> all_typed; // every word of the message
            std::set<std::string> plain;     // its words outside technical tokens, names too
            for (const Word& w : Words(line)) {
                all_typed.insert(w.text);
                if (!w.technical) plain.insert(w.text);
                if (!w.technical && !kept.count(w.text) && Len(w.text) > 1) typed.insert(w.text);
            }
            for (const Word& w : Words(program.TranslateFinnish(line))) {
                ++f.output_words;
                if (w.technical || kept.count(w.text) || Len(w.text) < 2) continue;
                if (typed.count(w.text)) {
                    if (!is_english_only(w.text)) {
                        ++f.finnish_left;
                        ++f.left[w.text];
                    }
                    continue;
                }
                if (all_typed.count(w.text) || Len(w.text) < 2 || is_english(w.text)) continue;
                for (const std::string& source : plain) {
                    if (Len(source) > Len(w.text) && Left(source, Len(w.text)) == w.text) {
                        ++f.fragments;
                        f.pieces[w.text] = source;
                        break;
                    }
                }
            }
        }
    }
    return f;
}

std::string Listing(const Figures& f) {
    std::string out = "Finnish words left as typed:";
    for (const auto& [word, count] : f.left)
        out += " " + Cp1252ToUtf8(word) + (count > 1 ? " x" + std::to_string(count) : "");
    out += "\nFragments:";
    for (const auto& [piece, source] : f.pieces)
        out += " " + Cp1252ToUtf8(piece) + " (" + Cp1252ToUtf8(source) + ")";
    return out;
}

/// The share of output words that are Finnish left as typed, in percent; the figures are printed
/// with the listing of the Finnish words left and the fragments.
double Left_Share(const Figures& f) {
    const double left_share = 100.0 * f.finnish_left / std::max(f.output_words, 1);
    std::cout << "output words " << f.output_words << ", Finnish left as typed " << f.finnish_left << " ("
              << left_share << "%), fragments " << f.fragments << "\n"
              << Listing(f) << "\n";
    return left_share;
}

TEST(RealFinnishText, ProgramMessagesLeaveNoFinnishAndNoFragments) {
    const Figures f = Measure({"apt.fi.txt", "grep.fi.txt", "man-db.fi.txt", "sed.fi.txt"});
    EXPECT_LE(Left_Share(f), 3.0) << Listing(f);
    EXPECT_EQ(f.fragments, 0) << Listing(f);
}

// Running prose of manuals and help pages: longer sentences, and the vocabulary of explaining
// rather than of reporting.
TEST(RealFinnishText, DocumentationProseLeavesLittleFinnishAndNoFragments) {
    const Figures f = Measure({"aptitude-doc.fi.txt", "manpages.fi.txt", "libreoffice-help.fi.txt"});
    EXPECT_LE(Left_Share(f), 3.0) << Listing(f);
    // An English word or a program's name in the prose ("Frozen Bubble", "ShowHideDescription")
    // and the head of a hyphenated word ("Column-määritysten") keep their letters: no "-n" of
    // theirs is read as a name's genitive.
    EXPECT_EQ(f.fragments, 0) << Listing(f);
}

} // namespace
} // namespace ombrix::testing
