// Second chance for the longest first part that the two-part split found: the rest of the word
// is tried harder, and the first part's translation is written before the rest's.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// The rest as typed after a known first part. Gives Leave when the word is written.
Flow Translate_Rest_As_Typed(Engine& e) {
    LookUp(e, 0);
    if (Found(e) && e.WordClass == cls::Verb) Withdraw(e);
    if (!Found(e) && e.LookupKey == "ajan") Write(e, "time", cls::Noun);
    if (!Found(e) && InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
    if (!Found(e)) Analyse_Inflection(e);
    if (!Found(e)) return Flow::GoOn;

    // A possessive or preposition in front of the rest's translation is held back, and the
    // article after it dropped.
    std::string rest = Slot(e);
    e.MatchPos = InStr(rest, " ");
    if (e.MatchPos > 0 &&
        InList(" my your our their his her its also to of from for in on at ", Left(rest, e.MatchPos - 1))) {
        e.SplitOffText = Left(rest, e.MatchPos - 1);
        rest = DropLeadingArticles(DropFirst(rest, e.MatchPos));
        e.PendingWord = e.PendingWord.empty() ? e.SplitOffText : e.PendingWord + " " + e.SplitOffText;
    }
    if (!e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord)) e.PendingWord += " the";
    if (!e.PendingWord.empty()) {
        SetSlot(e, e.PendingWord + " " + e.WorkWord + " " + rest);
        e.WordClass = cls::Other;
    } else {
        SetSlot(e, e.WorkWord + " " + rest);
    }
    return Flow::Leave;
}

/// The rest after the longest first part, in lower case, with the inflection analysis and a
/// verb's doubled last letter. Gives Leave when the word is written.
Flow Translate_Rest_After_Head(Engine& e) {
    const int q = e.HeadSplitPos;
    if (q <= 0 || q >= Len(e.SplitWord)) return Flow::GoOn;
    e.WordFound = 0;
    e.LookupKey = DropFirst(e.SplitWord, q);
    LookUp(e, 0);
    if (SplitsFinnish(e) && !Found(e)) {
        e.SavedEntryKey = e.CurrentEntryKey;
        // The rest may have been analysed as typed already: analysed again, since nothing shows
        // that an analysis that found nothing would find nothing with the state the stages in
        // between leave.
        Analyse_Inflection(e);
        if (Found(e)) {
            const std::string rest = Slot(e);
            e.ListPos = InStr(rest, " ");
            if (e.ListPos > 0 && !e.PendingWord.empty() &&
                InList(" my your our their his her its ", Left(rest, e.ListPos - 1))) {
                e.PendingWord += " " + Left(rest, e.ListPos - 1);
                SetSlot(e, DropFirst(rest, e.ListPos));
            }
            e.CurrentEntryKey = e.SavedEntryKey + e.CurrentEntryKey;
        }
    }
    if (Found(e) && e.WordClass == cls::Verb) {
        Withdraw(e);
        e.SplitOffText = Right(e.LookupKey, 2);
        if (Len(e.SplitOffText) == 2 && e.SplitOffText[0] == e.SplitOffText[1]) LookUp(e, 1);
    }
    if (Found(e) && e.WordClass == cls::Verb) Withdraw(e);
    if (!Found(e)) return Flow::GoOn;
    // A rest read as "vuode" (bed) is "vuosi" (year), whose forms it shares.
    if (Slot(e) == "bed") SetSlot(e, "year");
    SetSlot(e, e.WorkWord + " " + Slot(e));
    return Flow::Leave;
}

} // namespace

Flow Retry_Longest_First_Part(Engine& e) {
    e.LookupKey = Lower(e);
    e.FoundHeadword = Token(e);
    if (e.HeadSplitPos > 0) e.LookupKey = DropFirst(e.FoundHeadword, e.HeadSplitPos);
    e.MatchPos = 0;
    if (SplitsFinnish(e) && e.HeadSplitPos > 0) {
        if (const CompoundHead* listed = Find_Compound_Prefix(Left(e.FoundHeadword, e.HeadSplitPos)))
            e.WorkWord = std::string(listed->english);
    }
    if (!e.WorkWord.empty() && Translate_Rest_As_Typed(e) == Flow::Leave) return Flow::Leave;
    return Translate_Rest_After_Head(e);
}

} // namespace ombrix::unknown_words
