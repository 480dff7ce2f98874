// Word-sense rules, third block: the verb after a modal, genitive endings removed again,
// hyphenated words by their parts, a final ".", "has not" as "ei ole", and the Finnish forms of
// "to be" + -ing ("van"), "by" + -ing ("malla") and pronoun + "is"/"are" + -ing ("sa").
#include "rules/common/analysers_en/word_sense.h"

#include "rules/en_fi/forms/forms.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// A hyphenated word that nothing found whole: both parts joined by "-" in one slot.
Flow Hyphen_Parts(Engine& e, SenseCall& s) {
    Analyse_English_Affixes(e);
    if (Found(e)) return Flow::Leave;
    const int p = InStr(Word(e), "-");
    e.LookupKey = Left(Word(e), p - 1);
    PlainLookUp(e);
    if (NotFound(e)) return Flow::GoOn;
    e.LookupKey = Mid(s.KeptKey, p + 1);
    PlainLookUp(e);
    if (NotFound(e)) Analyse_English_Affixes(e);
    if (NotFound(e)) {
        // Only the first part: its slot is given up.
        e.TargetIndex -= 1;
        return Flow::GoOn;
    }
    e.TargetWords.set(e.TargetIndex - 1, e.TargetWords.get(e.TargetIndex - 1) + "-" + TW(e));
    e.TargetIndex -= 1;
    return Flow::Leave;
}

/// "to be" + -ing: the verb's present participle ("laulava") in the slot of "to". Answers
/// whether the word is done; otherwise "to" stands found in the current slot.
bool To_Be_Ing(Engine& e, SenseCall& s) {
    PhraseLookUp(e, Word(e) + " be " + AfterNext(e));
    if (Found(e)) {
        ConsumeWords(e, 2);
        return true;
    }
    e.LookupKey = s.KeptKey;
    e.PreferVerbSense = 1;
    e.PreferNominalSense = 0;
    e.LookupKey = LCase(AfterNext(e));
    FirstHit(e, {{3, ""}, {3, "e"}, {4, ""}}, cls::Verb);
    if (NotFound(e)) {
        e.WordFound = 1;
        SetTW(e, "to");
        e.WordClass = cls::Preposition;
        e.LookupKey = s.SavedKey;
        return false;
    }
    int verb = kVerbParts;
    std::string& slot = e.TargetWords[e.TargetIndex];
    Fill_Finnish_Inflection_Table(e, verb, slot);
    const std::string ending = RightView(e.InflectionTable.get(3), 3) == "nyt" ? "v\xE4n" : "van";
    e.InflectionTable.set(5, Replace(e.InflectionTable.get(5), "neet", ending));
    std::string form;
    if (assign(form, [&] { return Left(TW(e), Len(TW(e)) - e.InflectionCut) + e.InflectionTable.get(5); }))
        e.TargetWords.set(e.TargetIndex - 1, form);
    e.TargetIndex -= 1;
    ConsumeWords(e, 2);
    e.WordClass = cls::Other;
    return true;
}

/// The front-vowel letters that choose "mällä" and "sä".
bool Has_Front_Vowel(const std::string& text) {
    return InStr(text, "y") > 0 || InStr(text, "\xE4") > 0 || InStr(text, "\xF6") > 0;
}

} // namespace

Flow Choose_Sense_After_Modals(Engine& e, SenseCall& s) {
    // After a modal or "do": the verb.
    e.LookupKey = s.KeptKey;
    if (ToFinnish(e) && NotFound(e) && e.SourceIndex > 2 &&
        holds([&] { return InWords<" might may can must could would should will do does ">(PrevWord(e)); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // The genitive endings come off once more.
    if (ToFinnish(e) && NotFound(e) && InStr(Word(e), " ") == 0) {
        if (EndsWith(Word(e), "'s")) {
            CutWord(e, 2);
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
            e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        }
        if (EndsWith(Word(e), "'")) {
            CutWord(e, 1);
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
            e.GenitiveMarks.set(e.TargetIndex + 1, 1);
            e.PluralFlag = 1;
        }
    }
    // A hyphenated word by its parts.
    if (InStr(Word(e), "-") > 0 && ToFinnish(e) && NotFound(e)) {
        if (Hyphen_Parts(e, s) == Flow::Leave) return Flow::Leave;
    }
    // A final "." comes off ("etc.").
    e.LookupKey = s.KeptKey;
    if (EndsWith(Word(e), ".") && NotFound(e)) {
        CutWord(e, 1);
        e.SourceWords.set(e.SourceIndex, e.LookupKey);
    }
    // "has not", "have not", "had not": the Finnish negation.
    if (Next(e) == "not" && Found(e)) {
        if (TW(e) == "has") {
            SetTW(e, "ei ole");
            ConsumeWords(e, 1);
        }
        if (TW(e) == "have") {
            SetTW(e, "ei ole");
            ConsumeWords(e, 1);
        }
        if (TW(e) == "had") {
            SetTW(e, "ei oli");
            ConsumeWords(e, 1);
        }
    }
    // "to be" + -ing.
    if (Word(e) == "to" && Next(e) == "be" && EndsWith(AfterNext(e), "ing") && NotFound(e)) {
        if (To_Be_Ing(e, s)) return Flow::Leave;
    }
    // "by" + -ing: the verbal noun as "laulamalla".
    if (Word(e) == "by" && EndsWith(Next(e), "ing") && NotFound(e)) {
        e.PreferNominalSense = 1;
        e.LookupKey = LCase(Next(e));
        PlainLookUp(e);
        if (Found(e) && e.WordClass > cls::ProperNoun) Withdraw(e);
        if (Found(e) && !EndsWith(TW(e), "minen")) Withdraw(e);
        if (Found(e)) {
            const std::string ending = Has_Front_Vowel(TW(e)) ? "m\xE4ll\xE4" : "malla";
            SetTW(e, CutRight(TW(e), 5) + ending);
            ConsumeWords(e, 1);
            e.WordClass = cls::Adverbial;
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // A pronoun + "is"/"are" + -ing with a "to be" phrase: the phrase in "sa" or "sä".
    if (InWords<" they he she it ">(Word(e)) && NotFound(e) && InWords<" is are ">(Next(e)) &&
        EndsWith(AfterNext(e), "ing")) {
        const std::string noted = Word(e);
        PhraseLookUp(e, "to be " + AfterNext(e));
        if (Found(e)) {
            const std::string text = TW(e);
            std::string ending = "sa";
            if (Has_Front_Vowel(text)) ending = "s\xE4";
            if (InStr(text, "a") > 0 || InStr(text, "o") > 0 || InStr(text, "u") > 0) ending = "sa";
            SetTW(e, text + ending);
            ConsumeWords(e, 2);
            return Flow::Leave;
        }
        e.LookupKey = noted;
    }
    // An empty translation counts as none.
    if (TW(e).empty() && Found(e)) e.WordFound = 0;
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense
