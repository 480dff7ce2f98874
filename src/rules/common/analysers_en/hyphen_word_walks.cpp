// Hyphenated English words, the last rules: number ranges and storeys, the word with a blank for
// its hyphen, the walks over all its parts, numbers before the hyphen, and the rest after a first
// part kept as typed. The last walk always writes the word.
#include "core/do_events.h"
#include "rules/common/analysers_en/analysers_en.h"

#include "rules/common/analysers_en/hyphen_word_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en {

namespace {

/// Number ranges ("10-20") and storeys ("5th-floor" -> "5 kerros").
Flow Number_Forms(Engine& e, HyphenWord& w) {
    w.p = InStr(e.LookupKey, "-");
    if (Val(Left(e.LookupKey, w.p - 1)) != 0 && Val(Mid(e.LookupKey, w.p + 1)) != 0) {
        WriteWord(e, e.LookupKey, cls::Noun);
        return Flow::Leave;
    }
    w.copy = e.LookupKey;
    if (EndsWith(e.LookupKey, "-floor") && Val(CutRight(e.LookupKey, 6)) != 0) {
        std::string storey = CutRight(e.LookupKey, 6);
        if (EndsWith(storey, "th")) storey = CutRight(storey, 2);
        WriteWord(e, storey + " kerros", cls::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// The word, then the word with a blank for its first hyphen (a dictionary phrase "a b").
Flow Word_With_A_Blank(Engine& e, HyphenWord& w) {
    w.p = InStr(e.LookupKey, "-");
    LookUp(e, 0);
    if (Found(e)) return Flow::Leave;
    if (w.p > 0) e.LookupKey[static_cast<size_t>(w.p - 1)] = ' ';
    LookUp(e, 0);
    return Found(e) ? Flow::Leave : Flow::GoOn;
}

/// Every part looked up as it stands ("us" is "US"), joined with hyphens when all are found.
/// `CurrentEntry` tells afterwards whether the walk got through: "1", or "0".
Flow Walk_Found_Parts(Engine& e, HyphenWord& w) {
    e.LookupKey = w.copy + "-";
    std::string joined;
    for (;;) {
        e.CurrentEntry = "0";
        w.p = InStr(e.LookupKey, "-");
        if (w.p == 0) break;
        const std::string remainder = Mid(e.LookupKey, w.p + 1);
        e.LookupKey = Left(e.LookupKey, w.p - 1);
        if (e.LookupKey == "us") WriteWord(e, "US", cls::ProperNoun);
        if (!Found(e)) Look_Up_Part(e);
        if (!Found(e)) break;
        e.CurrentEntry = "1";
        joined += TW(e) + "-";
        // The part's hit is set aside; the next part writes the same slot.
        Withdraw(e);
        e.LookupKey = remainder;
        if (Trim(e.LookupKey).empty()) break;
    }
    if (Val(e.CurrentEntry) != 0) {
        NewSlot(e, CutRight(joined, 1));
        e.WordFound = 1;
        return Flow::Leave;
    }
    e.LookupKey = w.copy;
    return Flow::GoOn;
}

/// A number before the hyphen: "32-bit" is copied; otherwise the number and the rest's
/// translation ("100-odd"). `p` is where the walk over the parts left it.
Flow Number_Before_Hyphen(Engine& e, HyphenWord& w) {
    const std::string word = e.LookupKey;
    const std::string number = Left(word, w.p - 1);
    if (Val(number) == 0) return Flow::GoOn;
    if (Mid(word, w.p + 1) == "bit") {
        WriteWord(e, word, cls::ProperNoun);
        return Flow::Leave;
    }
    NewSlot(e, number);
    e.LookupKey = Mid(word, w.p + 1);
    e.SourceWords.set(e.SourceIndex, e.LookupKey);
    Look_Up_Or_Analyse(e);
    if (Found(e)) {
        Join_To_Previous_Slot(e, "-");
        return Flow::Leave;
    }
    // The number's text stays beyond `TargetIndex`; the source word stays the rest.
    e.TargetIndex -= 1;
    return Flow::Leave;
}

/// Numbers and clock times ("-20"), and words with a digit at both ends ("0-1"), kept as typed.
Flow Numbers_And_Times(Engine& e, HyphenWord& w) {
    e.LookupKey = w.copy;
    if (Val(e.LookupKey) != 0) {
        Translate_English_Numbers_And_Times(e);
        if (Found(e)) return Flow::Leave;
    }
    if (word_stage::IsDigit(Left(e.LookupKey, 1)) && word_stage::IsDigit(Right(e.LookupKey, 1))) {
        WriteWord(e, Token(e), cls::Adjective);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// The rest after the first hyphen, translated, with the first part as typed in front.
bool Rest_After_Typed_First_Part(Engine& e, const std::string& word, int p, bool copy_number) {
    e.LookupKey = Mid(word, p + 1);
    Look_Up_Or_Analyse(e);
    // A numeric rest is copied (b-52).
    if (copy_number && !Found(e) && Val(e.LookupKey) != 0) WriteWord(e, e.LookupKey, cls::ProperNoun);
    if (!Found(e)) return false;
    SetTW(e, Left(Token(e), p) + TW(e));
    return true;
}

/// The whole word to the affix analysis, then the rest after a first part kept as typed.
Flow Rest_After_First_Part(Engine& e, HyphenWord& w) {
    const std::string word = e.LookupKey;
    w.p = InStr(word, "-");
    if (w.p > 1 && w.p < Len(word)) {
        Look_Up_Or_Analyse(e);
        if (Found(e)) return Flow::Leave;
        if (Rest_After_Typed_First_Part(e, word, w.p, true)) return Flow::Leave;
    }
    // For any place of the first hyphen: a word that begins with "-" is its rest.
    e.LookupKey = w.copy;
    w.p = InStr(e.LookupKey, "-");
    return Rest_After_Typed_First_Part(e, e.LookupKey, w.p, false) ? Flow::Leave : Flow::GoOn;
}

/// The last walk: every part translated, or kept as typed, joined with hyphens in one slot. The
/// source word is used up part by part.
void Walk_All_Parts(Engine& e) {
    std::string joined;
    e.TargetIndex += 1;
    const int base = e.TargetIndex;
    int kept_mark = 0;
    e.SourceWords.set(e.SourceIndex, Token(e) + "-");
    for (;;) {
        e.WordFound = 0;
        const std::string source = Token(e);
        const int p = InStr(LCase(source), "-");
        if (p == 0) break;
        e.LookupKey = Left(LCase(source), p - 1);
        if (e.LookupKey == "us") e.LookupKey = "united states";
        Look_Up_Or_Analyse(e);
        if (Found(e) && e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 3;
        kept_mark = e.GenitiveMarks.get(e.TargetIndex);
        if (!Found(e)) NewSlot(e, Left(source, p - 1));
        joined += "-" + TW(e);
        SetTW(e, "");
        e.SourceWords.set(e.SourceIndex, Mid(source, p + 1));
        DoEvents(e);
        if (Len(Token(e)) < 2) break;
    }
    e.TargetWords.set(base, Mid(joined, 2));
    e.TargetIndex = base;
    e.GenitiveMarks.set(base, kept_mark);
    e.WordFound = 1;
}

} // namespace

void Apply_Hyphen_Part_Rules(Engine& e, HyphenWord& w) {
    if (Number_Forms(e, w) == Flow::Leave) return;
    if (Word_With_A_Blank(e, w) == Flow::Leave) return;
    if (Walk_Found_Parts(e, w) == Flow::Leave) return;
    if (Number_Before_Hyphen(e, w) == Flow::Leave) return;
    if (Numbers_And_Times(e, w) == Flow::Leave) return;
    if (Rest_After_First_Part(e, w) == Flow::Leave) return;
    if (InStr(w.copy, "-") == 0) return;
    Walk_All_Parts(e);
}

} // namespace ombrix::analysers_en
