// The rule trace's account of a word and its one line.
#include "core/rule_trace.h"

#include "core/text.h"

namespace ombrix::rule_trace::detail {

namespace {

/// A field of the line: the text with its blanks at both ends dropped, "-" where nothing is left.
std::string Field(std::string_view text) {
    const std::string_view shown = TrimView(text);
    return shown.empty() ? std::string("-") : std::string(shown);
}

/// The two characters of a per-slot text (`WordTags`, `ClassCodes`) that belong to slot `k`.
std::string_view OfSlot(const std::string& text, int k) {
    if (k < 1 || static_cast<size_t>(k) > text.size()) return {};
    return std::string_view(text).substr(static_cast<size_t>(k - 1), 2);
}

/// A word or a translation as the line shows it, between double quotes: UTF-8, with a quote, a
/// backslash and a control character (a line end) escaped, so that the line stays one line.
std::string Quoted(std::string_view text) {
    std::string shown = "\"";
    for (const char c : Cp1252ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[(c >> 4) & 0xF];
            shown += kHex[c & 0xF];
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

/// The tokens or slots `first` to `last` as they stand, joined.
std::string Joined(const StringSlots& slots, int first, int last) {
    std::string text;
    for (int k = first; k <= last; ++k)
        text += slots.get(k);
    return text;
}

/// Writes the word's line; `slot` is the target slot it left, 0 where it left none.
void Write_Line(Engine& e, const std::string& word, const std::string& translation, int slot) {
    RuleTrace& t = *e.Trace;
    std::string line = Quoted(word) + " -> " + Quoted(translation) + " | ";
    if (!t.Outside.empty())
        line += "not in the chain: " + t.Outside;
    else
        line += t.Ender.empty() ? std::string("-") : t.Ender;
    if (slot > 0)
        line += " | slot " + std::to_string(slot) + ", tag " + Field(OfSlot(e.WordTags, slot)) + ", code " +
                Field(OfSlot(e.ClassCodes, slot));
    else
        line += " | slot -, tag -, code -";
    if (!t.From.empty()) line += " | from " + t.From;
    t.Write(line);
}

void Begin_At(Engine& e, std::string word) {
    RuleTrace& t = *e.Trace;
    t.Word = std::move(word);
    t.FirstSource = e.SourceIndex;
    t.FirstTarget = e.TargetIndex;
    t.From.clear();
    t.Ender.clear();
    t.Nested.clear();
    t.Outside.clear();
    t.InflectionSegment = 0;
}

} // namespace

void TokenStart(Engine& e) {
    Begin_At(e, e.SourceWords.get(e.SourceIndex));
}

void StepOver(Engine& e, std::string_view passed, std::string_view taken) {
    RuleTrace& t = *e.Trace;
    if (e.SourceIndex <= t.FirstSource) return;
    std::string stepped = t.Word + Joined(e.SourceWords, t.FirstSource + 1, e.SourceIndex - 1);
    if (!TrimView(stepped).empty()) {
        const bool wrote = e.TargetIndex > t.FirstTarget;
        t.Outside = wrote ? passed : taken;
        Write_Line(e, Trim(stepped),
                   wrote ? Trim(Joined(e.TargetWords, t.FirstTarget + 1, e.TargetIndex)) : "",
                   wrote ? t.FirstTarget + 1 : 0);
    }
    Begin_At(e, e.SourceWords.get(e.SourceIndex));
}

void NotInChain(Engine& e, std::string_view why) {
    e.Trace->Outside = why;
}

void From(Engine& e, std::string_view how, std::string_view name, std::string_view after) {
    RuleTrace& t = *e.Trace;
    if (!t.From.empty()) return;
    t.From = std::string(how) + std::string(name) + std::string(after);
}

void FromInflection(Engine& e) {
    From(e, "the inflection analysis, segment ", std::to_string(e.Trace->InflectionSegment), "");
}

void ChainEnd(Engine& e, std::string_view part, int number, std::string_view block) {
    RuleTrace& t = *e.Trace;
    t.Ender = std::string(part) + " " + std::to_string(number) + ": " + std::string(block);
    if (!t.Nested.empty()) t.Ender += ", " + t.Nested;
    t.Nested.clear();
}

void NestedFired(Engine& e, std::string_view block, std::string_view segment) {
    RuleTrace& t = *e.Trace;
    if (segment.empty())
        t.Nested.clear();
    else if (t.Nested.empty())
        t.Nested = std::string(block) + ": " + std::string(segment);
}

void WordLeft(Engine& e) {
    RuleTrace& t = *e.Trace;
    // A blank token passed through (the blank that ends a text) is no word: it has no line.
    const std::string& translation = e.TargetWords.get(e.TargetIndex);
    if (!TrimView(t.Word).empty() || !TrimView(translation).empty())
        Write_Line(e, t.Word, translation, e.TargetIndex);
    Begin_At(e, std::string());
}

} // namespace ombrix::rule_trace::detail
