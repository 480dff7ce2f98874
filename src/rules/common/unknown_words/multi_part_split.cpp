// The multi-part split: passes over the text still to be split, each scanning it for a known
// first part from two characters up, and ending the word as soon as a part's remainder is found.
#include "rules/common/unknown_words/stages.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// Looks the candidate first part up: a listed head, an -elais- form, the plain look-up.
void Look_Up_Candidate(Engine& e) {
    const bool first_pass = e.PartsText.empty();
    if (SplitsFinnish(e) && first_pass) {
        if (const CompoundHead* listed = Find_Compound_Prefix(e.LookupKey)) {
            e.TargetIndex += 1;
            SetSlot(e, std::string(listed->english));
            e.WordClass = cls::ProperNoun;
            e.WordFound = static_cast<int>(listed - kCompoundPrefixes) + 1;
        } else if (LastChars(e.LookupKey, 5) == "elais" || LastChars(e.LookupKey, 5) == "el\xE4is") {
            LookUp(e, 4);
            if (!Found(e)) LookUp(e, 5, "i");
        }
    }
    if (!Found(e)) LookUp(e, 0);
}

/// Genitive forms of a candidate that no look-up found, with consonant gradation.
void Look_Up_Genitive_Candidate(Engine& e) {
    if (!SplitsFinnish(e) || Found(e) || !(EndsWith(e.LookupKey, "n") || EndsWith(e.LookupKey, "s"))) return;
    Look_Up_Genitive_Base_Form(e);
    if (Found(e)) return;
    if (EndsWith(e.LookupKey, "non"))
        LookUp(e, 3, "to");
    else if (EndsWith(e.LookupKey, "n\xF6n"))
        LookUp(e, 3, "t\xF6");
    else if (EndsWith(e.LookupKey, "nan"))
        LookUp(e, 3, "ta");
}

/// The remainder after a part the scan took, looked up and analysed; true when it is found.
bool Find_Remainder(Engine& e) {
    e.LookupKey = DropFirst(e.CompoundWord, e.SplitPos);
    e.SavedWord = e.LookupKey;
    LookUp(e, 0);
    if (SplitsFinnish(e) && Found(e) && e.WordClass == cls::Verb) Withdraw(e);
    // A preposition in front of a function word's translation is held back.
    if (SplitsFinnish(e) && Found(e) && e.WordClass == cls::Other) {
        std::string rest = Slot(e);
        const int blank = InStr(rest, " ");
        if (blank > 0 && InStr(e.EnglishCasePrepositions, " " + Left(rest, blank)) > 0) {
            e.PendingWord = Left(rest, blank - 1);
            rest = DropFirst(rest, blank);
            if (StartsWith(rest, "the ")) rest.erase(0, 4);
            SetSlot(e, rest);
        }
    }
    if (SplitsFinnish(e) && !Found(e)) {
        Analyse_Inflection(e);
        // A remainder in -sta read as a verb is tried as the partitive of a noun in -s; the
        // verb's slot is taken back first, so that a miss leaves the remainder unfound.
        if (Found(e) && e.WordClass == cls::Verb &&
            (EndsWith(e.SavedWord, "sta") || EndsWith(e.SavedWord, "st\xE4"))) {
            Withdraw(e);
            LookUp(e, 2);
        }
        if (Found(e) && EndsWith(e.SavedWord, "miehen")) e.PluralFlag = 0;
        // "ajan" and "ajat" read as forms of the verb "ajaa": time.
        if (Found(e) && Slot(e) == "drive") {
            const std::string pending = LCase(e.PendingWord);
            if (pending == "i") e.GenitiveMarks.set(e.TargetIndex, 1);
            if (pending == "you") e.PluralFlag = 1;
            if (pending == "i" || pending == "you") {
                SetSlot(e, "time");
                e.WordClass = cls::Noun;
                e.PendingWord.clear();
            }
        }
    }
    return Found(e);
}

/// One candidate of the scan: the first `SplitPos` characters of the text of the pass.
Flow Scan_Candidate(Engine& e) {
    const bool first_pass = e.PartsText.empty();
    e.WordFound = 0;
    e.LookupKey = Left(e.CompoundWord, e.SplitPos);
    Look_Up_Candidate(e);
    // Later parts are nouns, names or adjectives.
    if (SplitsFinnish(e) && !first_pass && Found(e) && e.WordClass > cls::ProperNoun &&
        e.WordClass != cls::Adjective)
        Withdraw(e);
    // A first part that leaves three characters or fewer ends the split.
    if (SplitsFinnish(e) && first_pass && Found(e) && e.SplitPos + 3 >= e.WordLength) {
        Withdraw(e);
        return Flow::Leave;
    }
    if (Found(e)) e.LastHeadPos = e.SplitPos;
    if (SplitsFinnish(e) && Found(e) && e.WordClass == cls::Other) Withdraw(e);
    if (Found(e) && e.WordClass == cls::Verb) Withdraw(e);
    Look_Up_Genitive_Candidate(e);
    if (SplitsFinnish(e) && !first_pass && Found(e)) {
        if (Slot(e) == "manure") {
            Withdraw(e);
            return Flow::Leave;
        }
        if (e.WordClass == cls::Verb) Withdraw(e);
    }
    // A part that ends in a hyphen is written as typed.
    if (!Found(e) && EndsWith(e.LookupKey, "-")) {
        const int offset = Len(e.SplitWord) - Len(e.CompoundWord);
        std::string typed;
        assign(typed, [&] { return Mid(Token(e), offset + 1, e.SplitPos); });
        Write(e, typed, cls::Noun);
    }
    if (!Found(e)) return Flow::GoOn;

    // The part of this pass; its slot is free again while the remainder is tried.
    e.MatchedSplitPos = e.SplitPos;
    e.TailTranslation = Slot(e);
    GiveUpPart(e);
    if (Find_Remainder(e)) {
        std::string rest = Slot(e);
        if (StartsWith(rest, "to be ")) {
            rest.erase(0, 6);
            e.PartsText = "to be " + e.PartsText;
        }
        SetSlot(e, e.PartsText + " " + e.TailTranslation + " " + rest);
        return Flow::Leave;
    }
    e.LookupKey = e.SavedWord;
    return Flow::GoOn;
}

} // namespace

Flow Split_In_Parts(Engine& e) {
    e.WordFound = 0;
    e.LookupKey = e.SplitWord;
    for (;;) {
        e.LastHeadPos = 0;
        e.TailTranslation.clear();
        e.WordLength = Len(e.LookupKey);
        for (e.SplitPos = 2; e.SplitPos <= e.WordLength; ++e.SplitPos)
            if (Scan_Candidate(e) == Flow::Leave) return Flow::Leave;
        switch (Finish_Part_Pass(e)) {
        case PassEnd::Leave:
            return Flow::Leave;
        case PassEnd::EndPasses:
            return Flow::GoOn;
        case PassEnd::NextPass:
            break;
        }
    }
}

} // namespace ombrix::unknown_words
