// Words in capitals, the remaining -lainen forms, rapids in -kosken, and capitalised words next to
// other capitalised words, which are names.
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// The token is unchanged by upper-casing.
bool WrittenInCapitals(std::string_view token) {
    return token == UCase(token);
}

/// A word in capitals after another word in capitals (not a number) is a heading or a shout, not
/// an abbreviation: it goes on in lower case, in the source too.
void Lower_Word_In_Capital_Run(Engine& e) {
    if (Token(e) != UCase(e.LookupKey) || e.SourceIndex <= 2) return;
    const std::string previous = Prev(e);
    if (!WrittenInCapitals(previous) || Val(previous) != 0) return;
    e.SourceWords.set(e.SourceIndex, LCase(Token(e)));
    e.LookupKey = LCase(e.LookupKey);
}

/// Finnish derivatives: -laislasta (a child of the origin), rapids in -kosken, -laiselle.
Flow Translate_Finnish_Derivatives(Engine& e) {
    if (Val(e.LookupKey) != 0 || !SourceIsFinnish(e) || InStr(e.LookupKey, "-") > 0) return Flow::GoOn;
    if (EndsWith(e.LookupKey, "laislasta")) {
        LookUp(e, 6, "nen");
        if (Found(e)) {
            Append(e, " child");
            e.WordClass = cls::Noun;
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // The genitive of rapids: imatrankosken is imatrankoski's.
    if (EndsWith(e.LookupKey, "kosken")) {
        Write(e, CutRight(e.LookupKey, 2) + "i", cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Flow::Leave;
    }
    if (EndsWith(e.LookupKey, "laiselle")) {
        LookUp(e, 8);
        if (!Found(e)) LookUp(e, 9, "i");
        if (Found(e)) {
            Append(e, " resident");
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// The second of two capitalised words: two known words written together, or else a name, with
/// the preposition of a case ending held back.
Flow Translate_Second_Capitalised_Word(Engine& e) {
    for (e.SplitPos = 3; e.SplitPos <= Len(e.SavedWord); ++e.SplitPos) {
        e.LookupKey = Left(e.SavedWord, e.SplitPos);
        LookUp(e, 0);
        if (!Found(e)) continue;
        e.LookupKey = DropFirst(e.SavedWord, e.SplitPos);
        LookUpPart(e);
        if (Found(e)) {
            e.TargetWords.set(e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + " " + Slot(e));
            e.TargetIndex -= 1;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    e.LookupKey = e.SavedWord;
    e.MatchPos = InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3));
    if (e.MatchPos > 0) {
        const int end = InStr(e.MatchPos + 1, e.FinnishCaseEndings, " ");
        e.PendingWord = AlignedPreposition(e, e.MatchPos, end);
        e.LookupKey = CutRight(e.LookupKey, 3);
        if (StartsWithCapital(e)) e.LookupKey = UCase(Left(e.LookupKey, 1)) + Mid(e.LookupKey, 2);
    }
    Write(e, e.LookupKey, cls::ProperNoun);
    e.CurrentEntryKey = e.LookupKey;
    return Flow::Leave;
}

} // namespace

Flow Apply_Capital_And_Name_Rules(Engine& e) {
    Lower_Word_In_Capital_Run(e);
    if (Translate_Finnish_Derivatives(e) == Flow::Leave) return Flow::Leave;

    // An English name before another name is kept as typed (a next word past the sentence's end
    // reads empty and passes).
    if (StartsWithCapital(e) && SourceIsAnyCase(e, Language::English) && e.SourceIndex > 1 &&
        IsCapitalised(Next(e)) && Val(Next(e)) == 0) {
        Write(e, Token(e), cls::ProperNoun);
        return Flow::Leave;
    }
    if (e.SourceIndex > 2 && IsCapitalised(Prev(e)) && StartsWithCapital(e))
        return Translate_Second_Capitalised_Word(e);
    return Flow::GoOn;
}

} // namespace ombrix::unknown_words
