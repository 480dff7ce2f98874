// The working text behind its split-off closing marks.
#include "driver/working_text.h"

#include "core/engine.h"

#include <algorithm>

namespace ombrix::working_text {

namespace {

// The marks in the order they are read (the latest first), from the `from`-th one (0-based).
std::string MarksAsRead(const Engine& e, size_t from) {
    const std::string& m = e.SplitOffMarks;
    std::string out;
    for (size_t k = from; k < m.size(); ++k)
        out += m[m.size() - 1 - k];
    return out;
}

} // namespace

void Set(Engine& e, std::string text) {
    e.SplitOffMarks.clear();
    e.TextParts.set(1, std::move(text));
}

void PutMarkInFront(Engine& e, std::string_view mark) {
    for (size_t k = mark.size(); k-- > 0;)
        e.SplitOffMarks += mark[k];
}

std::string WrittenOut(const Engine& e) {
    return MarksAsRead(e, 0) + e.TextParts.get(1);
}

size_t Length(const Engine& e) {
    return e.SplitOffMarks.size() + e.TextParts.get(1).size();
}

bool StartsWith(const Engine& e, std::string_view prefix) {
    const std::string& m = e.SplitOffMarks;
    const std::string& body = e.TextParts.get(1);
    if (prefix.size() > m.size() + body.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k) {
        const char c = k < m.size() ? m[m.size() - 1 - k] : body[k - m.size()];
        if (c != prefix[k]) return false;
    }
    return true;
}

void DropFront(Engine& e, size_t n) {
    std::string& m = e.SplitOffMarks;
    const size_t from_marks = std::min(n, m.size());
    m.resize(m.size() - from_marks);
    n -= from_marks;
    if (n == 0) return;
    std::string& body = e.TextParts[1];
    body.erase(0, std::min(n, body.size()));
}

void Trim(Engine& e) {
    // The marks are never blanks: only the text behind them has blanks to lose at its end, and
    // at its front only when no mark stands before it.
    std::string& body = e.TextParts[1];
    const size_t last = body.find_last_not_of(' ');
    body.erase(last == std::string::npos ? 0 : last + 1);
    if (e.SplitOffMarks.empty()) body.erase(0, std::min(body.find_first_not_of(' '), body.size()));
}

bool Blank(const Engine& e) {
    return e.SplitOffMarks.empty() && e.TextParts.get(1).find_first_not_of(' ') == std::string::npos;
}

void Append(Engine& e, std::string_view text) {
    e.TextParts[1] += text;
}

int Find(const Engine& e, int start, std::string_view needle) {
    const std::string& body = e.TextParts.get(1);
    const size_t marks = e.SplitOffMarks.size();
    if (start < 1) return 0;
    const size_t from = static_cast<size_t>(start - 1);
    if (from > marks + body.size()) return 0;
    if (needle.empty()) return start;
    if (from < marks) {
        // A match that begins among the marks: search the marks from `from` and as much of the
        // text as a match could reach into.
        const std::string head = MarksAsRead(e, from) + body.substr(0, needle.size() - 1);
        const size_t p = head.find(needle);
        if (p != std::string::npos) return static_cast<int>(from + p) + 1;
    }
    const size_t p = body.find(needle, from < marks ? 0 : from - marks);
    return p == std::string::npos ? 0 : static_cast<int>(marks + p) + 1;
}

} // namespace ombrix::working_text
