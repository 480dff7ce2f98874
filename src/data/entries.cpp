// Entry decoding: walking an entry list to a class and reading the entry's word-file line.
#include "data/entries.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/vocabulary.h"
#include "ui/forms.h"

#include <algorithm>
#include <string_view>

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

namespace ombrix {

namespace {

// The ":" and class digit of the list's first entry, read in place ("" when it has none).
std::string_view First_Tag(std::string_view list) {
    const size_t p = list.find(':');
    return p == std::string_view::npos ? std::string_view() : list.substr(p, 2);
}

// The list without its first ":" and the character after it, and all before them
// (Mid(list, p + 2) for the 1-based place p of that ":"), in the list's own storage.
void Drop_Through_Tag(std::string& list, size_t colon) {
    list.erase(0, colon + 2);
}

} // namespace

void Walk_Entries(std::string& list, const std::string& selector) {
    while (!TrimView(list).empty()) {
        const size_t p = list.find(':');
        if (p == std::string::npos) return;
        if (std::string_view(list).substr(p, 2) == selector) return;
        Drop_Through_Tag(list, p);
    }
}

int Class_Digit_Value(std::string_view digit) {
    // Val of one character: the value of a digit, 0 for any other character.
    if (digit.size() == 1) return digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : 0;
    return static_cast<int>(Val(digit));
}

int Class_Code_Value(std::string_view code) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (code.size() == 2 && digit(code[0]) && digit(code[1])) return (code[0] - '0') * 10 + (code[1] - '0');
    return static_cast<int>(Val(code));
}

std::string First_Entry_Tag(const std::string& list) {
    return std::string(First_Tag(list));
}

bool Read_First_Entry_Line(const Engine& e, const std::string& list, std::string& line) {
    std::string_view entry = list;
    if (entry.starts_with(',')) entry.remove_prefix(1);
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    bool ok = false;
    // Read before `line` is written: the caller may pass one string as both.
    const long long position = ParseHex(TrimView(entry.substr(0, colon)), ok);
    if (!ok) return false;
    return e.TargetWordFile.ReadLineAt(position, line);
}

bool Holds_Tag(const std::string& list, const char* tag) {
    if (tag[0] == ':' && tag[1] != '\0' && tag[2] == '\0') {
        const char digit = tag[1];
        for (size_t p = 0; p + 1 < list.size(); ++p)
            if (list[p] == ':' && list[p + 1] == digit) return true;
        return false;
    }
    return InStr(list, tag) > 0;
}

bool Is_Compound_First_Part(std::string_view line) {
    const std::string_view translation = TrimView(line.substr(0, line.find(';')));
    return translation.size() > 1 && translation.back() == '-';
}

void Pass_Compound_First_Part(const Engine& e, const std::string& list, std::string& selector, std::string& line) {
    if (!TargetIs(e, Language::Finnish) || !Is_Compound_First_Part(line)) return;
    // First the senses of the chosen class, in list order, then those of the others.
    for (const bool same_class : {true, false}) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view entry = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            const size_t colon = entry.find(':');
            if (colon == std::string_view::npos || colon + 2 > entry.size()) continue;
            const std::string_view tag = entry.substr(colon, 2);
            if ((tag == std::string_view(selector)) != same_class) continue;
            std::string other;
            if (!Read_First_Entry_Line(e, std::string(entry), other) || Is_Compound_First_Part(other)) continue;
            line = std::move(other);
            selector = std::string(tag);
            return;
        }
    }
}

namespace {

// The translation part of a word-file line for a fetch: the text before its first ";".
std::string Before_Semicolon(const std::string& line) {
    const int p = InStr(line, ";");
    return p > 0 ? Left(line, p - 1) : line;
}

// A word-file line cut to its translation part in its own storage, as `Before_Semicolon` gives it.
void Cut_At_Semicolon(std::string& line) {
    const size_t p = line.find(';');
    if (p != std::string::npos) line.resize(p);
}

// Whether a text holds nothing but blanks (or nothing), as TrimView(s).empty() tells; most
// entry lists start with another character.
bool Blank(std::string_view s) {
    if (!s.empty() && s[0] != ' ') return false;
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// `InStr(list, tag)`, found in one pass for a tag of ":" and one character.
int Tag_Position(const std::string& list, const std::string& tag) {
    if (tag.size() == 2 && tag[0] == ':') {
        const char c = tag[1];
        for (size_t p = 0; p + 1 < list.size(); ++p)
            if (list[p] == ':' && list[p + 1] == c) return static_cast<int>(p) + 1;
        return 0;
    }
    return InStr(list, tag);
}

void Write_Hit(Engine& e, const std::string& selector, std::string translation) {
    const std::string_view digit = MidView(selector, 2, 1);
    e.CurrentEntry.assign(e.LookupText);
    e.CurrentEntry += '{';
    e.CurrentEntry += digit;
    e.CurrentEntry += '}';
    e.CurrentEntry += translation;
    e.WordClass = Class_Digit_Value(digit);
    e.LookupClass = e.WordClass;
    e.TargetIndex = e.TargetIndex + 1;
    e.TargetWords.set(e.TargetIndex, std::move(translation));
}

bool Fetch_Direct(Engine& e, std::string& selector, std::string& list) {
    // An empty selector, or one of a class the list does not offer, takes the first entry: the
    // entry read then always matches the class recorded for it.
    if (selector.empty() || !Holds_Tag(list, selector.c_str())) selector = First_Entry_Tag(list);
    const std::string whole = list;
    const int at = Tag_Position(list, selector);
    if (at > 0) list.resize(std::min(list.size(), static_cast<size_t>(at) + 1));
    if (at > 0) {
        while (!Blank(list) && First_Tag(list) != std::string_view(selector)) {
            const size_t p = list.find(':');
            if (p == std::string::npos) break;
            Drop_Through_Tag(list, p);
        }
    }
    std::string line;
    if (!Read_First_Entry_Line(e, list, line)) {
        e.WordFound = 0;
        return false;
    }
    Pass_Compound_First_Part(e, whole, selector, line);
    Cut_At_Semicolon(line);
    DoEvents(e);
    Write_Hit(e, selector, std::move(line));
    DoEvents(e);
    return true;
}

bool Fetch_In_Context(Engine& e, std::string& selector, std::string& list) {
    const std::string source = e.SourceWords.get(e.SourceIndex);
    const std::string codes2 = Right(e.ClassCodes, 2);
    // Adjective or noun: an adjective sense before punctuation or a name stays a noun.
    if (InStr(source, "-") == 0 && selector == ":5" && Holds_Tag(list, ":1")) {
        if (holds([&] { return !TrimView(e.SourceWords[e.SourceIndex + 1]).empty() & e.ClassChosenFlag == 0; }))
            selector.clear();
        if (Val(codes2) < 3) selector = ":1";
        if (e.ClassChosenFlag == 0 && e.SourceIndex + 1 >= e.SourceLast) selector = ":1";
    }
    if (InStr(source, " ") == 0 && InStr(source, "-") == 0) {
        if (selector == ":5" && e.PreferNominalSense > 0 && e.PluralFlag > 0) selector = ":1";
        if (selector == ":5" && codes2 == code::Noun && Holds_Tag(list, ":1")) selector = ":1";
    }
    if (selector.empty() || !Holds_Tag(list, selector.c_str())) selector = First_Entry_Tag(list);
    const std::string copy = list;
    if (e.SenseChosenSlot == e.TargetIndex + 1) e.SlotEntryLists.set(e.TargetIndex + 1, list);
    if (TrimView(list).empty()) {
        e.WordFound = 0;
        return false;
    }
    Walk_Entries(list, selector);
    std::string line;
    const bool read = Read_First_Entry_Line(e, TrimView(list).empty() ? copy : list, line);
    if (!read) {
        e.WordFound = 0;
        return false;
    }
    Pass_Compound_First_Part(e, copy, selector, line);
    const std::string translation = Before_Semicolon(line);
    DoEvents(e);
    Write_Hit(e, selector, translation);
    bool stands = true;
    // A capitalised word after one copied unchanged is a name, not a verb. The slot test comes
    // first: the first words of a sentence have no word two slots back, and a faulting read there
    // must not withdraw every hit they get.
    if (e.TargetIndex > 2 && e.WordClass == cls::Verb && holds([&] {
            const std::string back = e.TargetWords[e.TargetIndex - 2];
            return back == e.SourceWords[e.SourceIndex - 2] & Val(back) == 0 &
                   Left(source, 1) == UCase(Left(source, 1));
        })) {
        e.WordFound = 0;
        e.TargetIndex = e.TargetIndex - 1;
        stands = false;
    }
    e.PreferNominalSense = 0;
    e.PreferVerbSense = 0;
    e.LastEntryList = copy;
    DoEvents(e);
    return stands;
}

} // namespace

bool Fetch_Entry_Translation(Engine& e, std::string& ClassSelector, std::string& EntryList) {
    if (e.ui.Form13.Visible) return Fetch_In_Context(e, ClassSelector, EntryList);
    return Fetch_Direct(e, ClassSelector, EntryList);
}

void Get_Translation_By_Class(Engine& e, std::string& Translation, std::string& ClassSelector) {
    // A slot outside the array has no list: it must not fall back on the list of another word.
    e.EntryList = e.SlotEntryLists.get(e.EntrySlotIndex);
    const int semi = InStr(e.EntryList, ";");
    if (semi > 0) e.EntryList = Mid(e.EntryList, semi + 1);
    e.EntryList = Replace(e.EntryList, ":2", ":1");
    Walk_Entries(e.EntryList, ClassSelector);
    if (TrimView(e.EntryList).empty()) {
        Translation.clear();
        return;
    }
    std::string line;
    if (!Read_First_Entry_Line(e, e.EntryList, line)) return;
    Translation = line;
    if (!ClassSelector.empty()) ClassSelector[0] = '0';
}

} // namespace ombrix
