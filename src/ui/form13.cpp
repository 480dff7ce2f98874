// The dictionary window: a one-word run for the base form, its dictionary lines decoded, synonyms.
#include "ui/form13.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "data/ui_texts.h"
#include "data/word_lists.h"
#include "driver/driver.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"
#include "ui/form1.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace ombrix {

namespace {

constexpr int kMaxListedLines = 5000;

std::string Class_Label(char digit) {
    switch (digit) {
    case '1':
    case '2':
        return " (n) ";
    case '3':
        return " (v) ";
    case '5':
        return " (a) ";
    case '4':
    case '6':
    case '7':
    case '8':
    case '9':
        return " (-) ";
    default:
        return "";
    }
}

/// The word file line at a hexadecimal position; an invalid position or one outside the file
/// reads as nothing.
std::string Word_File_Line(Engine& e, const std::string& hex) {
    bool ok = false;
    const long long position = ParseHex(Trim(hex), ok);
    std::string line;
    if (!ok || !e.TargetWordFile.ReadLineAt(position, line)) return "";
    return line;
}

/// The run gave back the search word itself (the fall-back for an unknown word copies it,
/// lower-cased, less a genitive "n" or "in"): no look-up found it.
bool Copied_Unchanged(const std::string& searched, const std::string& translation) {
    const std::string word = LCase(Trim(searched));
    const std::string copy = LCase(Trim(translation));
    if (copy == word) return true;
    for (const char* genitive : {"n", "in"})
        if (EndsWith(word, genitive) && copy == Left(word, Len(word) - Len(genitive))) return true;
    return false;
}

/// The user's own pair for the word, as a sense line: the word, its class and the translation
/// the user gave it; "" when the user has none. The pairs are those the run has just read.
std::string User_Pair_Senses(Engine& e, const std::string& word) {
    const std::string key = LCase(Trim(word));
    if (key.empty()) return "";
    const int at = Find_User_Pair_Line(e, key);
    if (at <= 0) return "";
    const std::string& pairs = e.TextParts.get(2);
    // The line begins after the line end at `at` and runs to the next line end.
    const size_t from = static_cast<size_t>(at);
    const size_t end = std::min(pairs.find_first_of("\r\n", from), pairs.size());
    const std::string line = pairs.substr(from, end - from);
    const size_t open = line.find('{');
    const size_t close = line.find('}', open);
    if (open == std::string::npos || close == std::string::npos || close != open + 2) return "";
    std::string label = Class_Label(line[open + 1]);
    if (label == " (-) ") label = " - ";
    return " " + line.substr(0, open) + label + line.substr(close + 1) + "\r\n";
}

/// The direction's word file, when no run has left one open; a file that cannot be used is
/// named in `LoadErrors`.
void Open_Word_File(Engine& e) {
    if (!e.TargetWordFile.IsOpen()) Open_Target_Word_File(e);
}

} // namespace

void Get_DicWord(Engine& e, std::string& SourceWord, std::string& GotWord) {
    const int colon = InStr(SourceWord, ":");
    const char label_digit = colon > 0 ? Mid(SourceWord, colon + 1, 1)[0] : Left(SourceWord, 1)[0];
    const std::string label = Class_Label(label_digit);
    const int semicolon = InStr(SourceWord, ";");
    assign(GotWord, [&] { return " " + Left(SourceWord, semicolon - 1) + label; });
    std::string rest = Mid(SourceWord, semicolon + 1);
    while (!Trim(rest).empty()) {
        const int comma = InStr(rest, ",");
        const int next_colon = InStr(rest, ":");
        int c = 0;
        if (comma > 0 && (next_colon == 0 || comma < next_colon))
            c = comma;
        else
            c = next_colon;
        if (c == 0) break;
        // Entry lists are also written "pos:d,pos:d": the comma after an entry's class digit
        // only separates entries, it names no position and adds nothing.
        if (c == 1 && Mid(rest, 1, 1) == ",") {
            rest = Mid(rest, 2);
            continue;
        }
        std::string separator = ",";
        const bool group_end = Mid(rest, c, 1) == ":";
        const int k = group_end ? c + 1 : c;
        if (group_end) {
            const int later = InStr(c + 1, rest, ":");
            if (later > 0) {
                const char this_class = Mid(rest, c + 1, 1)[0];
                const char next_class = Mid(rest, later + 1, 1)[0];
                // An entry of the same class continues its group.
                if (next_class == this_class)
                    separator = ",";
                else if (next_class == '1' || next_class == '2')
                    separator = " (n) ";
                else if (next_class == '3')
                    separator = " (v) ";
                else if (next_class == '5')
                    separator = " (a) ";
            }
        }
        const std::string line = Word_File_Line(e, Left(rest, c - 1));
        rest = Mid(rest, k + 1);
        if (Trim(rest).empty() || Trim(rest) == ",") separator.clear();
        GotWord += line + separator;
        DoEvents(e);
    }
    SourceWord = rest;
}

bool List_Dictionary_Entries(Engine& e, const std::string& Searchword, std::string& WordString) {
    WordString.clear();
    std::string key = Searchword;
    Load_Dictionary_Bucket(e, key);
    // A copy: the shared bucket and its key stay as later look-ups expect them.
    std::string bucket = e.DictBucket.get(1);
    const int with_blank = InStr(bucket, "\n" + Searchword + " ");
    const int with_semicolon = InStr(bucket, "\n" + Searchword + ";");
    if (with_blank == 0 && with_semicolon == 0) return false;
    int first = with_blank == 0       ? with_semicolon
                : with_semicolon == 0 ? with_blank
                                      : std::min(with_blank, with_semicolon);
    bucket = Mid(bucket, first + 1);
    std::vector<std::string> lines = Split(bucket, "\r\n");
    if (!lines.empty() && EndsWith(lines.back(), "\r")) lines.back().pop_back();
    std::vector<std::string> listed;
    const int n = Len(Searchword) + 1;
    for (const auto& line : lines) {
        if (static_cast<int>(listed.size()) >= kMaxListedLines) break;
        const std::string head = Left(line, n);
        if (head == Searchword + " " || head == Searchword + ";") listed.push_back(line);
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        const int semicolon = InStr(listed[i], ";");
        if (semicolon > 0 && Left(listed[i], semicolon - 1) == Searchword) std::swap(listed[0], listed[i]);
    }
    for (auto line : listed) {
        line = Replace(line, "#", "the");
        std::string decoded;
        Get_DicWord(e, line, decoded);
        decoded = Replace(decoded, ",", ", ");
        if (InStr(decoded, "(-)") > 0) continue;
        WordString += decoded + "\r\n";
    }
    return true;
}

std::string Find_Synonym_Line(Engine& e, const std::string& key) {
    DoEvents(e);
    const std::string prefix = LCase(Trim(key)) + " (";
    e.CurrentEntry = "0";
    std::ifstream in(e.rt.DataFolder() / "Ombrix.mph", std::ios::binary);
    if (!in) return "";
    // The section position counts from 1, as the loader records it.
    if (e.SynonymSectionPos > 1) in.seekg(e.SynonymSectionPos - 1);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (StartsWith(line, prefix)) e.CurrentEntry = "1";
        DoEvents(e);
        if (e.CurrentEntry == "1" || StartsWith(line, "zzzzz")) break;
    }
    return e.CurrentEntry == "1" ? line : "";
}

namespace {

/// The look-up itself: the word translated alone, then its dictionary entries and synonym line
/// into the window's boxes.
void Look_Up_Search_Word(Engine& e, std::string& Searchword, std::string& WordString,
                         std::string& Synonym) {
    e.TargetWords.reset(0, 1000);
    e.SourceWords.reset(0, 1000);
    e.InflectionTable.reset(0, 10);
    e.PendingWord.clear();
    e.SingleWordMode = 1;
    e.SourceText = Searchword;
    Translate_Text(e);
    if (e.CurrentEntryKey.empty()) e.CurrentEntryKey = Searchword;
    Searchword = e.CurrentEntryKey;
    e.SingleWordMode = 0;
    if (Trim(Searchword).empty() || e.WordFound == 0) {
        WordString = Interface_Text(e, kNotFound);
        Synonym.clear();
    } else {
        std::string translation = e.TargetWords.get(1);
        if (EndsWith(translation, ".")) {
            translation.pop_back();
            e.TargetWords.set(1, translation);
        }
        Open_Word_File(e);
        if (!List_Dictionary_Entries(e, Searchword, WordString)) {
            // No line for it: a word the user gave a pair of their own shows that pair; one the
            // run only copied is one the dictionary does not know, and the box says so rather
            // than staying empty.
            WordString = User_Pair_Senses(e, Searchword);
            if (WordString.empty() && Copied_Unchanged(Searchword, translation))
                WordString = Interface_Text(e, kNotFound);
            Synonym.clear();
        } else {
            const bool finnish_source = IsModeAnyCase(e, Direction::FinnishToEnglish);
            Synonym = Find_Synonym_Line(e, finnish_source ? e.TargetWords.get(1) : e.CurrentEntryKey);
        }
    }
    Searchword = Trim(Searchword);
    e.ui.Form13.Text3.SetText(WordString);
    e.ui.Form13.Text2.SetText(Synonym);
}

} // namespace

void GetDictionaryWords(Engine& e, std::string& Searchword, std::string&, std::string& WordString,
                        std::string& Synonym) {
    if (Trim(Searchword).empty()) return;
    // A look-up runs the driver on the shared translation state: never beside another run.
    if (RunActive(e)) return;
    const size_t known_errors = e.LoadErrors.size();
    {
        RunScope run(e, RunKind::Lookup);
        Look_Up_Search_Word(e, Searchword, WordString, Synonym);
    }
    // A damaged or missing data file met by the look-up is named, as after a translation.
    Report_Run_Faults(e, known_errors);
}

namespace form13 {

void Form_Activate(Engine& e) {
    auto& w = e.ui.Form13;
    DoEvents(e);
    w.Image2.ToolTipText = Interface_Text(e, kSearchTip);
    for (int k = 0; k <= 1; ++k)
        w.Image1[k].ToolTipText = w.Image8[k].ToolTipText = Interface_Text(e, kDirectionTip);
    w.Text1.SelStart = 0;
    w.Text1.SelLength = Len(w.Text1.Text);
    attempt([&] { w.Text1.SetFocus(); });
    // The arrays belong to the running translation; the search waits for the next activation.
    if (RunActive(e)) return;
    e.TargetWords.reset(0, 1000);
    e.SourceWords.reset(0, 1000);
    w.Text2.SetText("");
    w.Text3.SetText("");
    if (w.Text1.Text.empty()) return;
    e.DoubleClickMode = 0;
    Image2_Click(e);
}

void Image2_Click(Engine& e) {
    if (RunActive(e)) {
        Show_Busy_Message(e);
        return;
    }
    auto& w = e.ui.Form13;
    w.Label2.Caption.clear();
    std::string text = w.Text1.Text;
    text = Replace(text, " a ", " # ");
    text = Replace(text, " an ", " # ");
    text = Replace(text, " the ", " # ");
    std::string inflected, senses, synonym;
    GetDictionaryWords(e, text, inflected, senses, synonym);
}

void Text1_KeyUp(Engine& e, int KeyCode, int) {
    if (KeyCode == kKeyEnter) {
        Image2_Click(e);
    } else if (KeyCode == kKeyEscape) {
        attempt([&] {
            if (e.ui.Form1.Text1[0].SetFocus()) Text1_GotFocus(e, 0);
        });
        Hide_Form(e, FormId::Form13);
    }
}

void Image1_Click(Engine& e, int Index) {
    if (RunActive(e)) return;
    Set_Direction(e, Index == 0 ? "SE" : "ES");
}

void Image8_Click(Engine& e, int Index) {
    if (RunActive(e)) return;
    Set_Direction(e, Index == 0 ? "ES" : "SE");
}

} // namespace form13

} // namespace ombrix
