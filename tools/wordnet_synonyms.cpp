// WordNet reader: synsets by byte offset, lemmas by sense order, antonyms from lexical pointers.
#include "wordnet_synonyms.h"

#include "encoding.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace ombrix::tools {

namespace {

// A pointer from one word to one word. The pair of file and offset is the key of the target
// synset, and target is the 1-based place of the word in it.
struct Antonym {
    int source = 0; // 1-based word of this synset the pointer starts from
    char file = 'n';
    long offset = 0;
    int target = 0;
};

// Words keep the order of the data line, repeats included, because antonym pointers name them by
// position.
struct Synset {
    std::vector<std::string> words;
    std::vector<Antonym> antonyms;
};

// This order is also the order of the classes within an output line.
constexpr char kFiles[] = {'n', 'v', 'a', 'r'};
const char* file_name(char f) {
    return f == 'n' ? "noun" : f == 'v' ? "verb" : f == 'a' ? "adj" : "adv";
}
const char* label(char f) {
    return f == 'n' ? "(n)" : f == 'v' ? "(v)" : f == 'a' ? "(a)" : "(adv)";
}
// Satellite adjectives ("s") stand in the adjective file, so a pointer to one must look under "a".
char file_of_pos(char pos) {
    return pos == 's' ? 'a' : pos;
}

// WordNet writes multi-word lemmas with "_" and marks adjective positions as "(a)", "(p)", "(ip)".
std::string plain_word(std::string w) {
    // Only a marker that closes the word is cut: "galore(ip)" becomes "galore".
    if (const auto paren = w.find('('); paren != std::string::npos && w.back() == ')') w.erase(paren);
    std::replace(w.begin(), w.end(), '_', ' ');
    // Data words and index lemmas both pass through here, so the later comparison of a word with
    // its lemma is exact.
    for (char& c : w)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
}

bool read_lines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + " (install the Debian package wordnet-base)";
        return false;
    }
    std::string line;
    // The licence text at the head of each WordNet file is indented by blanks, which tells it from
    // the entries. Lines are appended, so the caller empties the vector between files.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != ' ') lines.push_back(line);
    return true;
}

} // namespace

// Reads all the files before it writes a line, since an antonym may lie in a file read later. On
// failure `out` is left empty and `error` says why.
bool BuildSynonymLines(const std::string& dir, std::vector<std::string>& out, std::string& error,
                       int per_class) {
    out.clear();
    std::map<std::pair<char, long>, Synset> synsets;
    // lemma -> per file, the synset offsets in sense order
    std::map<std::string, std::map<char, std::vector<long>>> lemmas;
    for (char f : kFiles) {
        std::vector<std::string> lines;
        if (!read_lines(dir + "/data." + file_name(f), lines, error)) return false;
        for (const auto& line : lines) {
            std::istringstream s(line.substr(0, line.find(" | ")));
            long offset = 0;
            std::string lex, type, count_hex;
            s >> offset >> lex >> type >> count_hex;
            Synset syn;
            // The word count is hexadecimal ("0a" is ten words), while the pointer count below is
            // decimal.
            const int words = static_cast<int>(std::strtol(count_hex.c_str(), nullptr, 16));
            for (int i = 0; i < words; ++i) {
                std::string w, lex_id;
                s >> w >> lex_id;
                syn.words.push_back(plain_word(w));
            }
            int pointers = 0;
            s >> pointers;
            for (int i = 0; i < pointers; ++i) {
                std::string symbol, pos, st;
                long target = 0;
                s >> symbol >> target >> pos >> st;
                // Each pointer's four fields are read before this test, which keeps the stream in
                // step. The last field holds two hexadecimal pairs: "0102" leads from word 1 here
                // to word 2 of the target.
                if (symbol != "!" || st.size() != 4 || pos.empty()) continue;
                Antonym a;
                a.source = static_cast<int>(std::strtol(st.substr(0, 2).c_str(), nullptr, 16));
                a.target = static_cast<int>(std::strtol(st.substr(2).c_str(), nullptr, 16));
                a.file = file_of_pos(pos[0]);
                a.offset = target;
                syn.antonyms.push_back(a);
            }
            // A failed read makes all later ones fail too, so one test covers the whole line.
            if (!s) {
                error = dir + "/data." + file_name(f) + ": unreadable synset at " + std::to_string(offset);
                return false;
            }
            // An offset is unique only within its file, hence the file letter in the key.
            synsets[{f, offset}] = std::move(syn);
        }
        lines.clear();
        if (!read_lines(dir + "/index." + file_name(f), lines, error)) return false;
        for (const auto& line : lines) {
            std::istringstream s(line);
            std::string lemma, pos;
            int count = 0, pointer_count = 0;
            s >> lemma >> pos >> count >> pointer_count;
            std::string skip;
            // The pointer symbols are read only to reach the counts and offsets behind them.
            for (int i = 0; i < pointer_count; ++i)
                s >> skip;
            int sense_count = 0, tagged = 0;
            s >> sense_count >> tagged;
            auto& offsets = lemmas[plain_word(lemma)][f];
            for (int i = 0; i < count; ++i) {
                long off = 0;
                if (s >> off) offsets.push_back(off);
            }
        }
    }
    for (const auto& [lemma, by_file] : lemmas) {
        std::string text;
        std::vector<std::string> antonyms;
        for (char f : kFiles) {
            const auto it = by_file.find(f);
            if (it == by_file.end()) continue;
            std::vector<std::string> synonyms;
            for (long off : it->second) {
                const auto syn = synsets.find({f, off});
                if (syn == synsets.end()) continue;
                // Place of the lemma in this synset, counted from 1 like the pointer sources; 0
                // means not found.
                int self = 0;
                for (size_t i = 0; i < syn->second.words.size(); ++i) {
                    const auto& w = syn->second.words[i];
                    if (w == lemma) {
                        if (self == 0) self = static_cast<int>(i) + 1;
                        continue;
                    }
                    // A full list does not end the loop, as the lemma's own place may still
                    // follow. Senses come in index order, so the cap drops synonyms of the later
                    // ones.
                    if (static_cast<int>(synonyms.size()) < per_class &&
                        std::find(synonyms.begin(), synonyms.end(), w) == synonyms.end())
                        synonyms.push_back(w);
                }
                // Antonymy holds between words, not synsets: a pointer from word 2 says nothing
                // about word 1.
                for (const auto& a : syn->second.antonyms) {
                    if (a.source != self || self == 0) continue;
                    const auto target = synsets.find({a.file, a.offset});
                    if (target == synsets.end() || a.target < 1 ||
                        a.target > static_cast<int>(target->second.words.size()))
                        continue;
                    const auto& w = target->second.words[a.target - 1];
                    if (std::find(antonyms.begin(), antonyms.end(), w) == antonyms.end())
                        antonyms.push_back(w);
                }
            }
            // Antonyms found for this class are kept even when it has no synonyms.
            if (synonyms.empty()) continue;
            if (!text.empty()) text += "; ";
            text += label(f);
            for (size_t i = 0; i < synonyms.size(); ++i)
                text += (i ? ", " : " ") + synonyms[i];
        }
        // Antonyms of all classes share one closing group, which `per_class` does not limit.
        if (!antonyms.empty()) {
            if (!text.empty()) text += "; ";
            text += "(antonyms)";
            for (size_t i = 0; i < antonyms.size(); ++i)
                text += (i ? ", " : " ") + antonyms[i];
        }
        if (text.empty()) continue;
        // A line with no Windows-1252 form is dropped whole.
        auto line = Utf8To1252(lemma + " " + text);
        if (line) out.push_back(*line);
    }
    return true;
}

} // namespace ombrix::tools
