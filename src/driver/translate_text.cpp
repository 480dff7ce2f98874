// The translation run: set-up, the sentence loop and the end of the run.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "driver/driver.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"

#include "data/dictionary.h"
#include "data/word_lists.h"
#include "driver/repairs/repairs.h"
#include "driver/slot_access.h"
#include "driver/tokenizer/tokenizer.h"
#include "driver/working_text.h"
#include "forms/folders.h"
#include "ui/forms.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ombrix {

namespace {

using namespace driver;

// English words that the word rules leave in a Finnish sentence.
constexpr TextRewrite kFinnishTargetRepairs[] = {
    {" kerroo ", " kerrot "}, {" oli ei ", " ei oli "}, {" his ", " h\xE4nen "},    {" was ", " oli "},
    {" were ", " olivat "},   {" being ", " olla "},    {" jotkutin ", " jonkun "},
};

// A dash between blanks introduces what follows it; a dash before a word is dropped.
constexpr TextRewrite kSetUpRewrites[] = {{" \x96 ", ": "}, {"\x96 ", ""}, {"@@@@", "@@"}};

/// The working text (driver/working_text.h): the whole text for the whole run, read behind the
/// marks the tokenizer split off; the sentence steps only look at and take characters off its front.
void SetWorkingText(Engine& e, std::string w) {
    working_text::Set(e, std::move(w));
}
void DropFront(Engine& e, size_t n) {
    working_text::DropFront(e, n);
}
void TrimWorkingText(Engine& e) {
    working_text::Trim(e);
}
bool BlankWorkingText(Engine& e) {
    return working_text::Blank(e);
}
bool WorkingTextStartsWith(const Engine& e, std::string_view prefix) {
    return working_text::StartsWith(e, prefix);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether a currency follows the number that ends before `end` ("3.50 euroa", "3.50 \x80",
/// "2.20 e"): the number is a price, not a clock time.
bool PriceFollows(std::string_view w, size_t end) {
    size_t k = end;
    if (k < w.size() && w[k] == ' ') ++k;
    const std::string_view rest = w.substr(std::min(k, w.size()));
    if (rest.empty()) return false;
    if (rest[0] == '\x80') return true;
    const auto letter_at = [&](size_t i) { return i < rest.size() && IsLetter1252(rest[i]); };
    if ((rest[0] == 'e' || rest[0] == 'E') && !letter_at(1)) return true;
    for (const std::string_view currency : {"euro", "snt", "sentti", "dollari", "punta", "puntaa", "kruunu"})
        if (LCaseEquals(rest.substr(0, std::min(rest.size(), currency.size())), currency)) return true;
    return false;
}

/// A Finnish clock time writes its full stop as a colon ("12.30" reads "12:30"): one or two
/// digits of hours up to 24, a full stop and two digits of minutes up to 59, standing alone. A
/// full stop inside a longer number ("2.0.1", "3.14159", the date "24.12.2020"), a decimal
/// ("3.5") and a price ("3.50 euroa") are a number's and stay.
std::string ColonInClockTimes(std::string w) {
    const size_t n = w.size();
    auto digit_at = [&](size_t k) { return k < n && IsDigit(w[k]); };
    for (size_t dot = w.find('.'); dot != std::string::npos; dot = w.find('.', dot + 1)) {
        size_t first = dot;
        while (first > 0 && IsDigit(w[first - 1]))
            --first;
        const size_t hours = dot - first;
        if (hours < 1 || hours > 2 || !digit_at(dot + 1) || !digit_at(dot + 2) || digit_at(dot + 3)) continue;
        // A number mark before the hours or after the minutes makes the time part of a longer number.
        if (first > 0 && (w[first - 1] == '.' || w[first - 1] == ',' || w[first - 1] == ':')) continue;
        if ((dot + 3 < n) && (w[dot + 3] == '.' || w[dot + 3] == ',' || w[dot + 3] == ':') &&
            digit_at(dot + 4))
            continue;
        if (PriceFollows(w, dot + 3)) continue;
        const int h = std::stoi(w.substr(first, hours));
        const int m = (w[dot + 1] - '0') * 10 + (w[dot + 2] - '0');
        if (h <= 24 && m <= 59) w[dot] = ':';
    }
    return w;
}

/// The user's word pairs of the source language. A file of four characters or fewer is deleted,
/// judged by its real size after a read that worked: a file that cannot be read is never deleted.
void ReadUserWordPairs(Engine& e) {
    e.UserDbFile = SourceIsAnyCase(e, Language::English) ? "English.oma" : "Finnish.oma";
    // Most runs find no file: it is asked for by its name as the folder's path and the file name
    // make it, without the path of its parts being made, and that path only for a file found.
    const std::filesystem::path& folder = e.rt.UserFolderInPlace();
    const std::string file = FileInFolder(folder, e.UserDbFile);
    if (!IsRegularFile(file) && !PathExists(file)) return;
    const auto path = folder / e.UserDbFile;
    std::string text;
    // The file deleted is the one read, before any save could go into it. A file that is there
    // but cannot be read (not a regular file, too large, not readable) is named, and the run
    // goes on without its pairs.
    if (!ReadWholeFileDeletingShort(path, text, 4)) {
        const std::string line = "Cannot read the word-pair file \"" + e.UserDbFile +
                                 "\" in the user folder \"" + folder.string() +
                                 "\"; the translation goes on without its pairs.";
        Add_Load_Warning(e, line);
        return;
    }
    // A pair is looked for after a line end; the file's first line is a pair as well, so the
    // text starts with a line break when the file does not.
    if (!text.empty() && text.front() != '\n' && text.front() != '\r') text.insert(0, 1, '\n');
    // A pair's target goes into the translation as it stands: control characters other than the
    // line ends are left out of it, a tab is a blank, as in the text the user translates.
    std::erase_if(text, [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 32 && c != '\t' && c != '\r' && c != '\n';
    });
    std::replace(text.begin(), text.end(), '\t', ' ');
    e.TextParts.set(2, std::move(text));
}

/// The Finnish postpositions that the rules know beyond the grammar tables, added once.
void ExtendPostpositions(Engine& e) {
    if (e.PostpositionsExtended) return;
    e.FinnishPostpositions += "sis\xE4\xE4n puolesta rinnalle ";
    e.PostpositionsExtended = 1;
}

/// Token slots above `SourceLast` hold nothing of an earlier sentence.
void ClearSlotsAfterSentence(Engine& e) {
    // Past the last element written since the tokenizer emptied the array every slot is empty.
    for (int k = std::max(e.SourceLast + 1, e.SourceWords.lo()); k <= e.SourceWords.last_written(); ++k)
        if (!e.SourceWords.get(k).empty()) e.SourceWords[k].clear();
}

const std::string& Last(const Engine& e) {
    return SrcOrEmpty(e, e.SourceLast);
}
void SetLast(Engine& e, std::string v) {
    SetSrc(e, e.SourceLast, std::move(v));
}

/// The sentence's first and last tokens as the word loop expects them.
/// Answers false when an interrupt was asked for during the yield.
bool PrepareSentenceEnds(Engine& e) {
    // A run of full stops (an ellipsis), or a closing mark with the bracket or quote it closes
    // ("?)."), is the sentence's closing mark, not a last word.
    const auto closing_marks = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of(".?!)\"") == std::string::npos;
    };
    if (Len(Last(e)) > 3 && !closing_marks(Last(e))) {
        ++e.SourceLast;
        SetLast(e, ".");
    }
    DoEvents(e);
    if (e.InterruptFlag > 0) return false;
    if (StartsWith(SrcOrEmpty(e, 1), "'")) SetSrc(e, 1, Mid(SrcOrEmpty(e, 1), 2));
    if (e.SourceLast > 2 && TrimView(Last(e)) == "." && TrimView(SrcOrEmpty(e, e.SourceLast - 1)) == ".")
        --e.SourceLast;
    if (e.SourceLast == 2 && TrimView(SrcOrEmpty(e, 2)).empty()) e.SourceLast = 1;
    if (working_text::Length(e) <= 2) SetWorkingText(e, "");
    if (e.SourceLast > 2 && TrimView(SrcOrEmpty(e, e.SourceLast - 1)) == "?") --e.SourceLast;
    if (StartsWith(SrcOrEmpty(e, 1), "\"")) SetSrc(e, 1, Mid(SrcOrEmpty(e, 1), 2));
    SetLast(e, Trim(Last(e)));
    if (TrimView(Last(e)).size() > 2 && !closing_marks(Last(e))) {
        ++e.SourceLast;
        SetLast(e, " ");
    }
    if (StartsWith(SrcOrEmpty(e, 1), "'")) SetSrc(e, 1, Mid(SrcOrEmpty(e, 1), 2));
    if (e.SingleWordMode > 0) e.SourceLast = 1;
    if (Last(e).empty()) SetLast(e, ".");
    if (TrimView(Last(e)).empty()) SetLast(e, ":");
    return true;
}

bool IsMark(char c) {
    return c != ' ' && std::string_view(".,;:!?-\"'()").find(c) != std::string_view::npos;
}

/// What the word stages leave out of a sentence's marks comes back: a sentence of marks only
/// ("....") keeps them when nothing else is left, and the double quotes around a quotation stay
/// around its translation ("\"koira\"" -> "\"Dog\"").
void KeepMarksOfTheSource(const Engine& e, std::string& s) {
    const std::string_view source = TrimView(e.SourceSentences.get(e.CurrentSentence));
    if (source.empty()) return;
    if (TrimView(s).empty() || std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '-'; })) {
        if (std::all_of(source.begin(), source.end(), [](char c) { return IsMark(c) || c == ' '; }))
            s = source;
        return;
    }
    const auto quotes = [](std::string_view t) { return std::count(t.begin(), t.end(), '"'); };
    if (quotes(s) >= quotes(source)) return;
    if (StartsWith(source, "\"") && !StartsWith(s, "\"")) s = "\"" + s;
    if (quotes(s) >= quotes(source)) return;
    // The closing quote goes before the sentence's own final mark, where the source has it.
    size_t end = source.size();
    while (end > 0 && InStr(".!?", std::string(1, source[end - 1])) > 0)
        --end;
    if (end == 0 || source[end - 1] != '"') return;
    size_t cut = s.size();
    while (cut > 0 && InStr(".!?", std::string(1, s[cut - 1])) > 0)
        --cut;
    if (cut > 0 && s[cut - 1] == ' ') --cut;
    s = s.substr(0, cut) + "\"" + s.substr(cut);
}

/// Square brackets are read as round ones (the rules know one kind of bracket); the translation
/// gets its source's kinds back: its round brackets, in order, take the kinds of the source
/// sentence's brackets where both have as many and each opens or closes as its source does.
void KeepBracketKinds(const Engine& e, std::string& s) {
    const std::string_view source = e.SourceSentences.get(e.CurrentSentence);
    if (source.find_first_of("[]") == std::string_view::npos) return;
    std::string kinds;
    for (const char c : source)
        if (c == '(' || c == ')' || c == '[' || c == ']') kinds += c;
    std::vector<size_t> at;
    for (size_t k = 0; k < s.size(); ++k)
        if (s[k] == '(' || s[k] == ')') at.push_back(k);
    if (at.size() != kinds.size()) return;
    for (size_t k = 0; k < at.size(); ++k)
        if ((s[at[k]] == '(') != (kinds[k] == '(' || kinds[k] == '[')) return;
    for (size_t k = 0; k < at.size(); ++k)
        s[at[k]] = kinds[k];
}

bool CutAfter(const Engine& e, int sentence) {
    return sentence >= 0 && static_cast<size_t>(sentence) < e.CutSentences.size() &&
           e.CutSentences[static_cast<size_t>(sentence)];
}

/// A sentence that the splitter cut to fit the token arrays reads on across the cut: the piece
/// before it takes no closing mark of its own and the piece after it no capital.
void JoinCutSentence(const Engine& e, std::string& s) {
    const std::string_view source = TrimView(e.SourceSentences.get(e.CurrentSentence));
    if (source.empty()) return;
    if (CutAfter(e, e.CurrentSentence) && InStr(".:!?", Right(source, 1)) == 0) {
        s = RTrim(s);
        while (!s.empty() && InStr(".:", Right(s, 1)) > 0)
            s.pop_back();
    }
    if (CutAfter(e, e.CurrentSentence - 1) && !s.empty() && LCaseChar(source[0]) == source[0])
        s[0] = LCaseChar(s[0]);
}

/// A sentence that goes on after a quotation ("\"Stop!\" he shouted.") or a colon ("Note: the
/// shop") keeps the small letter of its source: only the quotation or the lead-in ended there.
void GoOnAfterQuotationOrColon(const Engine& e, std::string& s) {
    if (e.CurrentSentence < 1 || s.empty()) return;
    const std::string_view before = TrimView(e.SourceSentences.get(e.CurrentSentence - 1));
    const std::string_view source = TrimView(e.SourceSentences.get(e.CurrentSentence));
    if (!(EndsWith(before, "\"") || EndsWith(before, ":")) || source.empty()) return;
    const char c = source[0];
    if (LCaseChar(c) == c && UCaseChar(c) != c) s[0] = LCaseChar(s[0]);
}

} // namespace

void Finish_Translated_Sentence(Engine& e) {
    if (TgtOrEmpty(e, 1) == "," && TgtOrEmpty(e, 2) == " ") SetTgt(e, 1, "-");
    DoEvents(e);
    Join_Target_Words(e);
    DoEvents(e);

    std::string& s = e.TranslatedSentence;
    if (StartsWith(s, "\n")) {
        s.erase(0, 1);
        working_text::Append(e, "\r");
    }
    if (const std::string_view trimmed = TrimView(s); trimmed.size() != s.size()) s = std::string(trimmed);
    if (LCaseEquals(LeftView(s, 8), "the the ")) s.erase(0, 4);
    if (WorkingTextStartsWith(e, "\"")) {
        DropFront(e, 1);
        s += "\"";
    }
    if (EndsWith(s, " of")) s.resize(s.size() - 3);
    Polish_Translated_Sentence(e);
    if (TargetIs(e, Language::Finnish)) ReplaceRows(s, kFinnishTargetRepairs);
    KeepMarksOfTheSource(e, s);
    KeepBracketKinds(e, s);
    JoinCutSentence(e, s);
    GoOnAfterQuotationOrColon(e, s);
    // Blanks and line breaks at the front of the working text follow this sentence's translation.
    if (WorkingTextStartsWith(e, " ")) {
        s += " ";
        DropFront(e, 1);
    }
    TrimWorkingText(e);
    if (WorkingTextStartsWith(e, "\r\n")) {
        s = RTrim(s) + "\r\n";
        DropFront(e, 2);
        TrimWorkingText(e);
    }
    ReplaceInPlace(s, "nenn ", "nen ");
    e.TranslatedSentences.set(e.CurrentSentence, s);
}

namespace {

/// Marks the sentence loop of a run as one in which the ending lists do not change (they are
/// written only when the tables are loaded, before it), with a number of its own.
struct FixedListsScope {
    explicit FixedListsScope(Engine& e) : e_(e) {
        if (++e.LastRun == 0) ++e.LastRun;
        e.FixedListsRun = e.LastRun;
    }
    ~FixedListsScope() { e_.FixedListsRun = 0; }
    FixedListsScope(const FixedListsScope&) = delete;
    FixedListsScope& operator=(const FixedListsScope&) = delete;
    Engine& e_;
};

} // namespace

void Translate_Text(Engine& e) {
    clear_fault();
    // Set-up.
    e.TargetWordFile.Close();
    Reset_Run_State(e);
    e.ui.Form1.Combo1.Clear();
    e.ui.Form2.Combo2.Clear();
    e.WordStateLines.clear();
    // Clock times are rewritten in a Finnish source only: an English "3.5" is a decimal.
    const bool finnish_source = !SourceIsAnyCase(e, Language::English);
    std::string w = finnish_source ? ColonInClockTimes(e.SourceText) : e.SourceText;
    ReplaceInPlace(w, "p\xE4ivitetty", " p\xE4ivitetty");
    SetWorkingText(e, std::move(w));
    DoEvents(e);
    ReadUserWordPairs(e);
    Init_Word_Lists(e);
    // After the word lists: the run that loads the grammar tables sets the list afresh.
    ExtendPostpositions(e);
    e.TargetWordFile.Close();
    Open_Target_Word_File(e);
    e.AuxiliaryVerbs =
        " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
    // The working text is taken, rewritten in place and handed back.
    w = std::move(e.TextParts[1]);
    w += "@@";
    ReplaceRows(w, kSetUpRewrites);
    // Handed over, not copied: a long text is not held twice for the whole run.
    SetWorkingText(e, std::move(w));
    if (e.SingleWordMode == 0) Split_Into_Sentences(e);
    Reset_Run_Values_After_Split(e);

    // Sentence loop. The ending lists of the word forms stay as they are while it runs.
    FixedListsScope fixed_lists(e);
    while (true) {
        Reset_Sentence_State(e);
        if (e.SingleWordMode == 0) {
            Tokenize_Sentence(e);
        } else {
            e.SourceLast = 1;
            SetSrc(e, 1, e.SourceText);
        }
        ClearSlotsAfterSentence(e);
        if (!PrepareSentenceEnds(e)) {
            // Stopped before this sentence ran: the sentence before is the last one translated.
            --e.CurrentSentence;
            break;
        }
        e.DashSeparatorIndex = 0;
        e.SavedPluralFlag = 0;
        if (Translate_Sentence_Words(e) == WordLoopExit::EndRun) return;
        Finish_Translated_Sentence(e);
        List_Untranslated_Words(e);
        if (BlankWorkingText(e) || e.InterruptFlag > 0 || e.CurrentSentence + 1 >= e.LastSentenceIndex) break;
    }

    // End of the run.
    if (e.ui.Form1.Combo1.ListCount() >= 1) e.ui.Form1.Combo1.Select(0);
    DoEvents(e);
}

} // namespace ombrix
