// First rules of the general analysis: -laisella, -tapahtumassa, the -sen- split and -lais- compounds.
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// The adessive of a -lainen word: the place is written as typed, as a name with "on".
Flow Write_Laisella_Place(Engine& e, int ending_length) {
    Write(e, CutRight(Token(e), ending_length), cls::ProperNoun);
    e.PendingWord = "on";
    return Flow::Leave;
}

/// A last part in the genitive: tried without its "n", and the slot marked when that hits.
void Look_Up_Genitive_Rest(Engine& e) {
    if (Found(e) || !EndsWith(e.LookupKey, "n")) return;
    LookUpPart(e, 1);
    if (Found(e)) e.GenitiveMarks.set(e.TargetIndex, 1);
}

/// A compound whose first part is a genitive in -sen: ihmisensyöjä is ihminen + syöjä. The key is
/// left as the rule made it for the rules after it.
Flow Split_Sen_Genitive(Engine& e) {
    e.MatchPos = InStr(e.LookupKey, "sen");
    if (e.MatchPos == 0) return Flow::GoOn;
    e.LookupKey = Left(e.LookupKey, e.MatchPos - 1) + "nen";
    e.MatchPos += 2;
    LookUp(e, 0);
    if (!Found(e)) return Flow::GoOn;
    e.WordFound = 0;
    e.LookupKey = DropFirst(e.SavedWord, e.MatchPos);
    LookUpPart(e);
    Look_Up_Genitive_Rest(e);
    if (Found(e)) {
        JoinParts(e);
        return Flow::Leave;
    }
    GiveUpPart(e);
    return Flow::GoOn;
}

/// A fixed last part after a place: -laistila (a farm), -lähteiden (of sources).
Flow Translate_Place_Tails(Engine& e) {
    if (EndsInOneOf(e, " laistila l\xE4istila ")) {
        LookUp(e, 8);
        if (!Found(e)) LookUp(e, 9, "i");
        if (Found(e)) {
            Append(e, " farm");
            return Flow::Leave;
        }
    }
    if (EndsWith(e.LookupKey, "l\xE4hteiden")) {
        LookUp(e, 9);
        if (Found(e)) {
            Append(e, " source");
            e.PluralFlag = 1;
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// A compound whose first part is a -lainen adjective and whose last part is found; the position
/// of "lais" in the key is cut from the saved word.
Flow Split_Lais_Adjective_Compound(Engine& e) {
    e.MatchPos = InStr(e.LookupKey, "lais");
    if (e.MatchPos == 0) e.MatchPos = InStr(e.LookupKey, "l\xE4is");
    if (e.MatchPos == 0) return Flow::GoOn;
    e.MatchPos += 3;
    e.LookupKey = Left(e.LookupKey, e.MatchPos - 1) + "nen";
    LookUp(e, 0);
    if (!Found(e)) return Flow::GoOn;
    e.WordFound = 0;
    e.LookupKey = DropFirst(e.SavedWord, e.MatchPos);
    // A partitive in -aa or -ää loses its last letter (maa is looked up as ma).
    LookUpPart(e, InStr("aa\xE4\xE4", Right(e.LookupKey, 2)) > 0 ? 1 : 0);
    Look_Up_Genitive_Rest(e);
    if (!Found(e)) {
        GiveUpPart(e);
        return Flow::GoOn;
    }
    // A rest read as a phrase with a preposition in front: the preposition waits for the next word.
    const int blank = InStr(Slot(e), " ");
    if (blank > 0 && InStr(e.EnglishCasePrepositions, " " + Left(Slot(e), blank)) > 0) {
        e.PendingWord = Left(Slot(e), blank - 1);
        SetSlot(e, DropFirst(Slot(e), blank));
        if (StartsWith(Slot(e), "the ")) SetSlot(e, DropFirst(Slot(e), 4));
    }
    JoinParts(e);
    return Flow::Leave;
}

} // namespace

Flow Translate_General_Fixed_Endings(Engine& e) {
    if (EndsWith(e.LookupKey, "ilaisella")) return Write_Laisella_Place(e, 9);
    if (EndsWith(e.LookupKey, "laisella")) return Write_Laisella_Place(e, 8);
    // An event: the look-up's class stands.
    if (EndsWith(e.LookupKey, "tapahtumassa")) {
        LookUp(e, 12);
        if (Found(e)) {
            Append(e, " event");
            e.PendingWord = "in";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

Flow Apply_Genitive_And_Lais_Rules(Engine& e) {
    if (Split_Sen_Genitive(e) == Flow::Leave) return Flow::Leave;
    if (Translate_Place_Tails(e) == Flow::Leave) return Flow::Leave;
    if (Split_Lais_Adjective_Compound(e) == Flow::Leave) return Flow::Leave;

    // A capitalised plural -laiset: the place in lower case, as a name.
    e.LookupKey = e.SavedWord;
    if (EndsInOneOf(e, " laiset l\xE4iset ") && StartsWithCapital(e)) {
        Write(e, CutRight(e.LookupKey, 6), cls::ProperNoun);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::unknown_words
