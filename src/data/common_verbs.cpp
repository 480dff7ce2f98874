// The common Finnish verbs' data file: its text and its checks.
#include "data/common_verbs.h"

#include <unordered_set>

namespace ombrix {

namespace {

// Compares single Windows-1252 bytes (ä, ö, å), so upper case, spaces, hyphens and the bytes of a
// UTF-8 "ä" are all refused.
bool Is_Verb_Letter(char c) {
    return (c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5';
}

} // namespace

std::string Common_Verbs_Text(const std::vector<std::string>& verbs) {
    std::string text;
    for (const std::string& verb : verbs)
        text += verb + "\r\n";
    return text;
}

std::string Parse_Common_Verbs(std::string_view text, std::vector<std::string>& verbs) {
    verbs.clear();
    // The views point into `text`, not into the strings of `verbs`, which may move as the vector
    // grows.
    std::unordered_set<std::string_view> seen;
    auto fail = [&](std::string why) {
        verbs.clear();
        return why;
    };
    if (text.size() > kLargestCommonVerbsFile) return fail("it is too large");
    size_t at = 0;
    int line_number = 0;
    while (at < text.size()) {
        ++line_number;
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return fail("its last line has no line end");
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Drops one CR at most: a second one stays in the line and fails the letter check.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(line_number);
        if (line.size() < 3) return fail(where + " is no verb");
        for (char c : line)
            if (!Is_Verb_Letter(c)) return fail(where + " is no verb");
        // The length check above guarantees a last character; "asua" and "näkyä" pass, "talo" does
        // not.
        const char last = line.back();
        if (last != 'a' && last != '\xE4') return fail(where + " is no verb");
        if (!seen.insert(line).second) return fail(where + " repeats a verb");
        // Tested before adding, so verb 1000 is kept and verb 1001 fails; a repeat there is
        // reported as a repeat.
        if (verbs.size() == kCommonVerbs)
            return fail("it holds more than " + std::to_string(kCommonVerbs) + " verbs");
        verbs.emplace_back(line);
    }
    // Reached with no verbs only for an empty text, since each line either adds a verb or fails.
    if (verbs.empty()) return fail("it holds no verbs");
    return "";
}

} // namespace ombrix
