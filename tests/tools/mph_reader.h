// Reads a packed resource file back the way the program's loaders walk it, for the tests.
#pragma once

#include "data/scramble.h"

#include <map>
#include <string>
#include <vector>

namespace ombrix::tools::sample {

struct ReadBack {
    std::vector<std::string> header;
    std::map<int, std::string> paradigms; ///< slot -> line (1.. and 1951..)
    std::string verbs1, verbs2, irregular, postpositions, short_endings, long_endings;
    // Rule sections are numbered from 1, so index 0 stays empty in both lists.
    std::vector<std::string> noun_rules = std::vector<std::string>(11),
                             verb_rules = std::vector<std::string>(7);
    std::vector<std::string> trailer;
    size_t synonym_pos = 0; ///< byte offset of the first line after the tables part
    std::vector<std::string> synonyms, english, finnish, help_english, help_finnish;
    bool complete = false;
};

inline ReadBack read_back(const std::string& file) {
    ReadBack r;
    std::vector<std::string> lines;
    std::vector<size_t> ends; // byte offset after each line
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find("\r\n", start);
        // A last line without "\r\n" runs to the end of the file. Its entry in ends then lies two
        // bytes past the end.
        if (end == std::string::npos) end = file.size();
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
        ends.push_back(start);
    }
    size_t i = 0;
    TableScrambler s;
    s.Reset();
    // One scrambler is reset once and then takes the table lines strictly in file order. Past the
    // last line next() gives empty strings, so the loops below also test i to be sure of ending.
    auto next = [&]() -> std::string { return i < lines.size() ? s.Unscramble(lines[i++]) : std::string(); };
    r.header = {next(), next()};
    for (int slot = 1;; ++slot) {
        const auto l = next();
        r.paradigms[slot] = l;
        // The terminator has already been stored, so it occupies the slot after the last paradigm.
        if (l.rfind("**", 0) == 0 || i >= lines.size()) break;
    }
    // The dropped line goes through the scrambler like the others instead of being stepped over.
    next();
    for (int slot = 1951;; ++slot) {
        const auto l = next();
        r.paradigms[slot] = l;
        if (l.rfind("***", 0) == 0 || i >= lines.size()) break;
    }
    next();
    auto section = [&](std::string& into) {
        for (;;) {
            const auto l = next();
            into += l;
            if (l.rfind("***", 0) == 0 || i >= lines.size()) break;
        }
        next();
    };
    section(r.verbs2);
    section(r.verbs1);
    section(r.irregular);
    section(r.postpositions);
    section(r.short_endings);
    section(r.long_endings);
    for (int k = 1; k <= 10; ++k)
        section(r.noun_rules[k]);
    for (int k = 1; k <= 6; ++k)
        section(r.verb_rules[k]);
    // The marker is looked for in the raw line: from here on the text is read without
    // unscrambling.
    while (i < lines.size() && lines[i].rfind("xxxxx", 0) != 0)
        r.trailer.push_back(next());
    if (i >= lines.size()) return r;
    r.synonym_pos = ends[i++];
    auto block = [&](std::vector<std::string>& into, const char* marker) {
        while (i < lines.size() && lines[i].rfind(marker, 0) != 0)
            into.push_back(lines[i++]);
        // Steps over the marker, or one past the end when there was none.
        ++i;
    };
    block(r.synonyms, "zzzzz");
    block(r.english, "xxxxx");
    block(r.finnish, "xxxxx");
    block(r.help_english, "xxxxx");
    // A missing marker leaves i beyond lines.size(), and later blocks only push it further. The
    // test comes before the last block, so the Finnish help needs no closing marker.
    r.complete = i <= lines.size();
    block(r.help_finnish, "xxxxx");
    return r;
}

} // namespace ombrix::tools::sample
