// The end of a pass of the multi-part split: the pass's part joins the collected translation and
// the remainder is tried as the last part or becomes the text of the next pass.
#include "core/do_events.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// The analysers of the source language, for a part that no look-up found.
void Analyse_Part(Engine& e) {
    if (Found(e)) return;
    if (SplitsFinnish(e))
        Analyse_Inflection(e);
    else
        Analyse_English_Affixes(e);
}

/// The collected translation with `last` as the last part, written into the word's slot.
void Write_Collected_Parts(Engine& e, const std::string& last) {
    e.PartsText += " " + last;
    e.TargetIndex = e.PartStartSlot;
    SetSlot(e, e.PartsText);
    if (e.WordClass == cls::None) e.WordClass = cls::Noun;
    e.CompoundWord.clear();
    e.LookupKey.clear();
}

/// The pass found no part but earlier passes did: the rest of the text is tried as the last part.
PassEnd Try_Rest_As_Last_Part(Engine& e) {
    if (!e.SavedWord.empty()) e.LookupKey = e.SavedWord;
    if (Found(e) && e.MatchedSplitPos == e.WordLength) e.PartMatched = true;

    // The genitive "n" or "in" of the previous part, carried over into the rest.
    e.CutLength = 0;
    if (!Found(e) && StartsWith(e.LookupKey, "n")) e.CutLength = 1;
    if (!Found(e) && StartsWith(e.LookupKey, "in")) e.CutLength = 2;
    if (e.CutLength > 0) {
        e.WordFound = 0;
        e.LookupKey = DropFirst(e.LookupKey, e.CutLength);
        LookUp(e, 0);
        if (Found(e) && e.WordClass == cls::Verb) Withdraw(e);
        DoEvents(e);
        Analyse_Part(e);
        if (Found(e)) {
            SetSlot(e, e.PartsText + " " + Slot(e));
            return PassEnd::Leave;
        }
    }
    if (e.PartMatched) return PassEnd::EndPasses;

    const bool finnish = SplitsFinnish(e);
    if (finnish && e.CompoundWord == "lan") {
        e.PendingWord.clear();
        e.WordFound = 0;
        return PassEnd::Leave;
    }
    e.LookupKey = e.CompoundWord;
    LookUp(e, 0);
    Analyse_Part(e);
    if (!Found(e)) return PassEnd::EndPasses;
    if (finnish && e.WordClass == cls::Verb) {
        e.PendingWord.clear();
        Withdraw(e);
        return PassEnd::Leave;
    }
    // The rest is the last part: the word is complete.
    e.TailTranslation = Slot(e);
    GiveUpPart(e);
    e.PartMatched = true;
    Write_Collected_Parts(e, e.TailTranslation);
    e.WordFound = 1;
    return PassEnd::Leave;
}

} // namespace

PassEnd Finish_Part_Pass(Engine& e) {
    const bool finnish = SplitsFinnish(e);
    if (!e.PartsText.empty() && e.TailTranslation.empty()) return Try_Rest_As_Last_Part(e);
    if (e.TailTranslation.empty()) return PassEnd::EndPasses;
    // A first part that reaches into the last three characters ends the split.
    if (e.PartsText.empty() && e.LastHeadPos + 3 > e.WordLength) {
        e.WordFound = 0;
        return PassEnd::Leave;
    }

    e.WordFound = 1;
    if (finnish && e.TailTranslation == "daddy") e.TailTranslation = " ";
    if (finnish && e.TailTranslation == "i drive") e.TailTranslation = "time";
    e.PartsText += " " + e.TailTranslation;
    e.LookupKey = DropFirst(e.LookupKey, e.MatchedSplitPos);
    e.CompoundWord = e.LookupKey;

    if (finnish && e.LookupKey == "vuoden") {
        Write(e, Trim(e.PartsText) + " year", cls::Noun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return PassEnd::Leave;
    }
    // A capitalised name in the genitive "-lan": the name as typed without its "n".
    if (finnish && e.LookupKey == "lan" && StartsWithCapital(e)) {
        Write(e, CutRight(Token(e), 1), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return PassEnd::Leave;
    }

    // The remainder as the last part.
    LookUp(e, 0);
    if (finnish && Found(e) && e.WordClass == cls::Verb) Withdraw(e);
    if (!Found(e)) {
        Analyse_Part(e);
        if (finnish && Found(e) && e.WordClass == cls::Verb) Withdraw(e);
        if (finnish && Found(e)) {
            if (const CompoundHead* special = Find_Special_Head(e.CurrentEntryKey))
                SetSlot(e, std::string(special->english));
        }
    }
    if (Found(e) && e.CurrentEntryKey == "henkinen") SetSlot(e, "person");
    e.LookupKey = e.CompoundWord;
    if (Found(e)) {
        // "jätin" read as a form of "jättää" (leave): a giant.
        if (e.CurrentEntryKey == "j\xE4tt\xE4\xE4") {
            SetSlot(e, "giant");
            e.WordClass = cls::Noun;
            e.PendingWord.clear();
            e.Tense = 0;
            if (e.LookupKey == "j\xE4tin") e.GenitiveMarks.set(e.TargetIndex, 1);
        }
        Write_Collected_Parts(e, Slot(e));
    }
    // A remainder too short to split ends the word, written or not.
    if (Len(e.LookupKey) < 3) return PassEnd::Leave;
    return e.PartMatched ? PassEnd::EndPasses : PassEnd::NextPass;
}

} // namespace ombrix::unknown_words
