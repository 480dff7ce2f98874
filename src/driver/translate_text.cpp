// The translation run: set-up, the sentence loop and the end of the run.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "driver/driver.h"

#include "data/dictionary.h"
#include "data/word_lists.h"
#include "driver/repairs.h"
#include "driver/slot_access.h"
#include "driver/tokenizer.h"

#include <algorithm>
#include <filesystem>

namespace ombrix {

namespace {

using namespace driver;

struct Rewrite {
    const char* find;
    const char* replacement;
};

// English words that the word rules leave in a Finnish sentence.
constexpr Rewrite kFinnishTargetRepairs[] = {
    {" kerroo ", " kerrot "}, {" oli ei ", " ei oli "}, {" his ", " h\xE4nen "},    {" was ", " oli "},
    {" were ", " olivat "},   {" being ", " olla "},    {" jotkutin ", " jonkun "},
};

/// The working text, taken by reference: it holds the whole text for the whole run, and the
/// sentence steps only look at and take characters off its front.
std::string& WorkingText(Engine& e) {
    return e.TextParts[1];
}
void SetWorkingText(Engine& e, std::string w) {
    e.TextParts.set(1, std::move(w));
}
/// Removes the first `n` characters of the working text.
void DropFront(Engine& e, size_t n) {
    std::string& w = WorkingText(e);
    w.erase(0, std::min(n, w.size()));
}
void TrimWorkingText(Engine& e) {
    std::string& w = WorkingText(e);
    const size_t last = w.find_last_not_of(' ');
    w.erase(last == std::string::npos ? 0 : last + 1);
    w.erase(0, std::min(w.find_first_not_of(' '), w.size()));
}
bool BlankWorkingText(Engine& e) {
    return WorkingText(e).find_first_not_of(' ') == std::string::npos;
}

/// A full stop before a digit is a clock time or a decimal ("12.30" reads "12:30").
std::string ColonBeforeDigits(std::string w) {
    int pos = InStr(w, ".");
    while (pos > 0) {
        if (pos < Len(w)) {
            const char next = w[static_cast<size_t>(pos)];
            if (next >= '0' && next <= '9') w[static_cast<size_t>(pos - 1)] = ':';
        }
        pos = InStr(pos + 1, w, ".");
    }
    return w;
}

/// The user's word pairs of the source language. A file of four characters or fewer is deleted,
/// judged by its real size after a read that worked: a file that cannot be read is never deleted.
void ReadUserWordPairs(Engine& e) {
    e.UserDbFile = UCase(Mid(e.ModeString, 8, 1)) == "E" ? "English.oma" : "Finnish.oma";
    const auto path = e.rt.UserFolder() / e.UserDbFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::string text;
    if (!ReadWholeFile(path, text)) return;
    e.TextParts.set(2, text);
    const auto size = FileSize(path);
    if (size && *size <= 4 && Len(text) <= 4) DeleteFileAt(path);
}

/// The Finnish postpositions that the rules know beyond the grammar tables, added once.
void ExtendPostpositions(Engine& e) {
    if (e.PostpositionsExtended) return;
    e.FinnishPostpositions += "sis\xE4\xE4n puolesta rinnalle ";
    e.PostpositionsExtended = 1;
}

/// Token slots above `SourceLast` hold nothing of an earlier sentence.
void ClearSlotsAfterSentence(Engine& e) {
    for (int k = std::max(e.SourceLast + 1, e.SourceWords.lo()); k <= e.SourceWords.hi(); ++k)
        if (!e.SourceWords[k].empty()) e.SourceWords[k].clear();
}

std::string Last(const Engine& e) {
    return Src(e, e.SourceLast);
}
void SetLast(Engine& e, std::string v) {
    SetSrc(e, e.SourceLast, std::move(v));
}

/// Steps S3 and S5 to S15: the sentence's first and last tokens as the word loop expects them.
/// Answers false when an interrupt was asked for during the yield.
bool PrepareSentenceEnds(Engine& e) {
    // A run of full stops (an ellipsis) is the sentence's closing mark, not a last word.
    const auto full_stops = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of('.') == std::string::npos;
    };
    if (Len(Last(e)) > 3 && !full_stops(Last(e))) {
        ++e.SourceLast;
        SetLast(e, ".");
    }
    DoEvents(e);
    if (e.InterruptFlag > 0) return false;
    if (StartsWith(Src(e, 1), "'")) SetSrc(e, 1, Mid(Src(e, 1), 2));
    if (e.SourceLast > 2 && Trim(Last(e)) == "." && Trim(Src(e, e.SourceLast - 1)) == ".") --e.SourceLast;
    if (e.SourceLast == 2 && Trim(Src(e, 2)).empty()) e.SourceLast = 1;
    if (Len(WorkingText(e)) <= 2) SetWorkingText(e, "");
    if (e.SourceLast > 2 && Trim(Src(e, e.SourceLast - 1)) == "?") --e.SourceLast;
    if (StartsWith(Src(e, 1), "\"")) SetSrc(e, 1, Mid(Src(e, 1), 2));
    SetLast(e, Trim(Last(e)));
    if (Len(Trim(Last(e))) > 2 && !full_stops(Last(e))) {
        ++e.SourceLast;
        SetLast(e, " ");
    }
    if (StartsWith(Src(e, 1), "'")) SetSrc(e, 1, Mid(Src(e, 1), 2));
    if (e.SingleWordMode > 0) e.SourceLast = 1;
    if (Last(e).empty()) SetLast(e, ".");
    if (Trim(Last(e)).empty()) SetLast(e, ":");
    return true;
}

bool CutAfter(const Engine& e, int sentence) {
    return sentence >= 0 && static_cast<size_t>(sentence) < e.CutSentences.size() &&
           e.CutSentences[static_cast<size_t>(sentence)];
}

/// A sentence that the splitter cut to fit the token arrays reads on across the cut: the piece
/// before it takes no closing mark of its own and the piece after it no capital.
void JoinCutSentence(const Engine& e, std::string& s) {
    const std::string source = Trim(e.SourceSentences.get(e.CurrentSentence));
    if (source.empty()) return;
    if (CutAfter(e, e.CurrentSentence) && InStr(".:!?", Right(source, 1)) == 0) {
        s = RTrim(s);
        while (!s.empty() && InStr(".:", Right(s, 1)) > 0)
            s.pop_back();
    }
    if (CutAfter(e, e.CurrentSentence - 1) && !s.empty() && LCaseChar(source[0]) == source[0])
        s[0] = LCaseChar(s[0]);
}

} // namespace

void Finish_Translated_Sentence(Engine& e) {
    if (Tgt(e, 1) == "," && Tgt(e, 2) == " ") SetTgt(e, 1, "-");
    DoEvents(e);
    Join_Target_Words(e);
    DoEvents(e);

    std::string& s = e.TranslatedSentence;
    if (StartsWith(s, "\n")) {
        s.erase(0, 1);
        WorkingText(e) += "\r";
    }
    s = Trim(s);
    if (LCase(Left(s, 8)) == "the the ") s.erase(0, 4);
    if (StartsWith(WorkingText(e), "\"")) {
        DropFront(e, 1);
        s += "\"";
    }
    if (EndsWith(s, " of")) s.resize(s.size() - 3);
    Polish_Translated_Sentence(e);
    if (TargetLetter(e) == 'S') {
        for (const auto& row : kFinnishTargetRepairs)
            s = Replace(s, row.find, row.replacement);
    }
    JoinCutSentence(e, s);
    // Blanks and line breaks at the front of the working text follow this sentence's translation.
    if (StartsWith(WorkingText(e), " ")) {
        s += " ";
        DropFront(e, 1);
    }
    TrimWorkingText(e);
    if (StartsWith(WorkingText(e), "\r\n")) {
        s = RTrim(s) + "\r\n";
        DropFront(e, 2);
        TrimWorkingText(e);
    }
    s = Replace(s, "nenn ", "nen ");
    e.TranslatedSentences.set(e.CurrentSentence, s);
}

void Translate_Text(Engine& e) {
    clear_fault();
    // Set-up.
    e.TargetWordFile.Close();
    Reset_Run_State(e);
    e.ui.Form1.Combo1.Clear();
    e.ui.Form2.Combo2.Clear();
    std::string w = ColonBeforeDigits(e.SourceText);
    w = Replace(w, "p\xE4ivitetty", " p\xE4ivitetty");
    SetWorkingText(e, w);
    DoEvents(e);
    ReadUserWordPairs(e);
    Init_Word_Lists(e);
    // After the word lists: the run that loads the grammar tables sets the list afresh.
    ExtendPostpositions(e);
    e.TargetWordFile.Close();
    Open_Target_Word_File(e);
    e.AuxiliaryVerbs =
        " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
    w = WorkingText(e) + "@@";
    w = Replace(w, " \x96 ", ": ");
    w = Replace(w, "\x96 ", "");
    w = Replace(w, "@@@@", "@@");
    SetWorkingText(e, w);
    if (e.SingleWordMode == 0) Split_Into_Sentences(e);
    Reset_Run_Values_After_Split(e);

    // Sentence loop.
    while (true) {
        Reset_Sentence_State(e);
        if (e.SingleWordMode == 0) {
            Tokenize_Sentence(e);
        } else {
            e.SourceLast = 1;
            SetSrc(e, 1, e.SourceText);
        }
        ClearSlotsAfterSentence(e);
        if (!PrepareSentenceEnds(e)) break;
        e.DashSeparatorIndex = 0;
        e.SavedPluralFlag = 0;
        if (Translate_Sentence_Words(e) == WordLoopExit::EndRun) return;
        Finish_Translated_Sentence(e);
        if (BlankWorkingText(e) || e.InterruptFlag > 0 || e.CurrentSentence + 1 >= e.LastSentenceIndex) break;
    }

    // End of the run.
    if (e.ui.Form1.Combo1.ListCount() >= 1) e.ui.Form1.Combo1.Select(0);
    DoEvents(e);
}

} // namespace ombrix
