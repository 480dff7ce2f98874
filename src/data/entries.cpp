// Entry decoding: walking an entry list to a class and reading the entry's word-file line.
#include "data/entries.h"

#include "core/engine.h"
#include "core/text.h"

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

namespace ombrix {

void Walk_Entries(std::string& list, const std::string& selector) {
    while (!Trim(list).empty()) {
        const int p = InStr(list, ":");
        if (p == 0) return;
        if (Mid(list, p, 2) == selector) return;
        list = Mid(list, p + 2);
    }
}

std::string First_Entry_Tag(const std::string& list) {
    const int p = InStr(list, ":");
    return p > 0 ? Mid(list, p, 2) : std::string();
}

bool Read_First_Entry_Line(const Engine& e, const std::string& list, std::string& line) {
    std::string entry = list;
    if (StartsWith(entry, ",")) entry.erase(0, 1);
    const int colon = InStr(entry, ":");
    if (colon == 0) return false;
    bool ok = false;
    const long long position = ParseHex(Trim(Left(entry, colon - 1)), ok);
    if (!ok) return false;
    return e.TargetWordFile.ReadLineAt(position, line);
}

namespace {

bool Holds_Tag(const std::string& list, const char* tag) {
    return InStr(list, tag) > 0;
}

// The translation part of a word-file line for a fetch: the text before its first ";".
std::string Before_Semicolon(const std::string& line) {
    const int p = InStr(line, ";");
    return p > 0 ? Left(line, p - 1) : line;
}

void Write_Hit(Engine& e, const std::string& selector, const std::string& translation) {
    const std::string digit = Mid(selector, 2, 1);
    e.CurrentEntry = e.LookupText + "{" + digit + "}" + translation;
    e.WordClass = static_cast<int>(Val(digit));
    e.LookupClass = e.WordClass;
    e.TargetIndex = e.TargetIndex + 1;
    e.TargetWords.set(e.TargetIndex, translation);
}

bool Fetch_Direct(Engine& e, std::string& selector, std::string& list) {
    // An empty selector, or one of a class the list does not offer, takes the first entry: the
    // entry read then always matches the class recorded for it.
    if (selector.empty() || !Holds_Tag(list, selector.c_str())) selector = First_Entry_Tag(list);
    const int at = InStr(list, selector);
    if (at > 0) list = Left(list, at + 1);
    if (at > 0) {
        while (!Trim(list).empty() && First_Entry_Tag(list) != selector) {
            const int p = InStr(list, ":");
            if (p == 0) break;
            list = Mid(list, p + 2);
        }
    }
    std::string line;
    if (!Read_First_Entry_Line(e, list, line)) {
        e.WordFound = 0;
        return false;
    }
    const std::string translation = Before_Semicolon(line);
    DoEvents(e);
    Write_Hit(e, selector, translation);
    DoEvents(e);
    return true;
}

bool Fetch_In_Context(Engine& e, std::string& selector, std::string& list) {
    const std::string source = e.SourceWords.get(e.SourceIndex);
    const std::string codes2 = Right(e.ClassCodes, 2);
    // Adjective or noun: an adjective sense before punctuation or a name stays a noun.
    if (InStr(source, "-") == 0 && selector == ":5" && Holds_Tag(list, ":1")) {
        if (holds([&] { return !Trim(e.SourceWords[e.SourceIndex + 1]).empty() & e.ClassChosenFlag == 0; }))
            selector.clear();
        if (Val(codes2) < 3) selector = ":1";
        if (e.ClassChosenFlag == 0 && e.SourceIndex + 1 >= e.SourceLast) selector = ":1";
    }
    if (InStr(source, " ") == 0 && InStr(source, "-") == 0) {
        if (selector == ":5" && e.PreferNominalSense > 0 && e.PluralFlag > 0) selector = ":1";
        if (selector == ":5" && codes2 == "01" && Holds_Tag(list, ":1")) selector = ":1";
    }
    if (selector.empty() || !Holds_Tag(list, selector.c_str())) selector = First_Entry_Tag(list);
    const std::string copy = list;
    if (e.SenseChosenSlot == e.TargetIndex + 1) e.SlotEntryLists.set(e.TargetIndex + 1, list);
    if (Trim(list).empty()) {
        e.WordFound = 0;
        return false;
    }
    Walk_Entries(list, selector);
    std::string line;
    const bool read = Read_First_Entry_Line(e, Trim(list).empty() ? copy : list, line);
    if (!read) {
        e.WordFound = 0;
        return false;
    }
    const std::string translation = Before_Semicolon(line);
    DoEvents(e);
    Write_Hit(e, selector, translation);
    bool stands = true;
    // A capitalised word after one copied unchanged is a name, not a verb. The slot test comes
    // first: the first words of a sentence have no word two slots back, and a faulting read there
    // must not withdraw every hit they get.
    if (e.TargetIndex > 2 && e.WordClass == 3 && holds([&] {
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
    if (Trim(e.EntryList).empty()) {
        Translation.clear();
        return;
    }
    std::string line;
    if (!Read_First_Entry_Line(e, e.EntryList, line)) return;
    Translation = line;
    if (!ClassSelector.empty()) ClassSelector[0] = '0';
}

} // namespace ombrix
