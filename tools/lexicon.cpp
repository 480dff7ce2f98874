// Lexicon source lines: "headword | class | translation".
#include "lexicon.h"

namespace ombrix::tools {

namespace {
// Strips spaces and tabs from both ends but a carriage return only from the back, so a CRLF line
// parses like an LF one: " n\r" gives "n".
std::string trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}
} // namespace

char ClassOfPos(std::string_view pos) {
    if (pos == "n") return '1';
    if (pos == "pn") return '2';
    if (pos == "v") return '3';
    if (pos == "adj") return '5';
    if (pos == "adv") return '8';
    return '9';
}

// Appends to `out` without clearing it; the senses read before a malformed line are still in it
// when this returns false.
bool ParseLexicon(std::string_view text, const std::string& name, std::vector<LexiconSense>& out,
                  std::string& error) {
    size_t start = 0;
    int line_no = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then lands past the
        // end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++line_no;
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(line_no) + ": " + why;
            return false;
        };
        const auto bar1 = line.find('|');
        if (bar1 == std::string::npos) return fail("expected \"headword | class | translation\"");
        LexiconSense s;
        s.headword = trim(std::string_view(line).substr(0, bar1));
        // In "talo | n | house" the bars stand at 5 and 9, so the second field is the 3 characters
        // " n ", trimmed to "n". Without a second bar it runs to the end of the line.
        const auto bar2 = line.find('|', bar1 + 1);
        const std::string second = trim(std::string_view(line).substr(
            bar1 + 1, bar2 == std::string::npos ? std::string::npos : bar2 - bar1 - 1));
        if (s.headword.empty()) return fail("empty headword");
        if (bar2 == std::string::npos) {
            if (second != "only") return fail("expected a translation after the class");
            s.only = true;
            out.push_back(s);
            continue;
        }
        // A digit is stored as written, so a class that no tag maps to, such as 4, can be given
        // too.
        if (second.size() == 1 && second[0] >= '1' && second[0] <= '9')
            s.class_digit = second[0];
        else if (second == "n" || second == "pn" || second == "v" || second == "adj" || second == "adv" ||
                 second == "other")
            s.class_digit = ClassOfPos(second);
        else
            return fail("unknown class \"" + second + "\"");
        s.translation = trim(std::string_view(line).substr(bar2 + 1));
        if (s.translation.empty()) return fail("empty translation");
        // The third field took the rest of the line, so a surplus bar can only show up inside it.
        if (s.translation.find('|') != std::string::npos) return fail("more than three fields");
        out.push_back(s);
    }
    return true;
}

} // namespace ombrix::tools
