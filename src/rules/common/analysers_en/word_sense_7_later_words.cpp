// Word-sense rules, seventh block: the verb after a token ending in " not", plurals in "ves"
// after a genitive, "may" and "WHO", and the block for words after the first of the sentence
// (prepositions, "heading to", "am", perfects of verbs in "ave", genitives, articles, adjectives
// and verbs before the word).
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// A noun look-up whose hit stands only as a noun or name.
bool Noun_Sense(Engine& e) {
    ClassLookUp(e, ":1");
    return WithdrawUnlessNominal(e);
}

/// The block for a word that is not the first of its sentence. Answers whether it is done.
bool Later_Word(Engine& e, SenseCall& s) {
    TrialLookUp(e);
    // After a preposition: the noun, a plural one through its singular.
    if (LastCodeIs(e, code::Preposition)) {
        ClassLookUp(e, ":1");
        if (EndsWith(Word(e), "s") && NotFound(e)) {
            CutWord(e, 1);
            ClassLookUp(e, ":1");
        }
        if (Found(e)) return true;
        e.LookupKey = s.SavedKey;
    }
    // "heading to": on the way; "to" stays for the next word.
    if (Word(e) == "heading" && Next(e) == "to") {
        WriteWord(e, "suuntautumassa", cls::Adverbial);
        return true;
    }
    if (Word(e) == "am") {
        WriteWord(e, "olen", cls::Adverbial);
        return true;
    }
    // A word in "t" after an auxiliary: the perfect of a verb in "ave" ("has left" -> "leave").
    if (EndsWith(Word(e), "t") && e.PreviousWordClass == cls::Auxiliary) {
        e.LookupKey = CutRight(s.SavedKey, 2) + "ave";
        ClassLookUp(e, ":3");
        if (Found(e)) {
            e.Tense = 2;
            return true;
        }
        e.LookupKey = s.SavedKey;
    }
    // A word in "d": a verb only when its line has a verb sense.
    if (EndsWith(Word(e), "d") && NotFound(e)) {
        Look_Up_English_Verb(e);
        if (Found(e) && InStr(e.DictionaryLine, ":3") == 0) Withdraw(e);
        e.LookupKey = s.SavedKey;
        if (Found(e)) return true;
    }
    // After a genitive: the noun.
    if (RightView(PrevWord(e), 2) == "'s") {
        if (Noun_Sense(e)) return true;
    }
    if (e.TargetIndex > 1 && e.GenitiveMarks.get(e.TargetIndex - 1) > 0) {
        if (Noun_Sense(e)) return true;
    }
    // After an article, "more", "much", an adjective or a verb: the noun.
    if (InWordsLower<" a an the more much ">(PrevWord(e)) || LastCodeIs(e, code::Adjective) ||
        e.PreviousWordClass == cls::Verb) {
        if (Noun_Sense(e)) return true;
        if (EndsWith(Word(e), "s") && NotFound(e)) {
            CutWord(e, 1);
            if (Noun_Sense(e)) {
                e.PluralFlag = 1;
                return true;
            }
            e.LookupKey = s.SavedKey;
        }
    }
    return false;
}

} // namespace

Flow Choose_Sense_Of_Later_Words(Engine& e, SenseCall& s) {
    // After a token such as "does not": the verb.
    if (e.SourceIndex > 2 && NotFound(e) && RightView(PrevWord(e), 4) == " not") {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // A plural in "ves" after a genitive: "wolves" -> "wolf".
    if (EndsWith(Word(e), "ves") && e.TargetIndex > 1 && NotFound(e)) {
        if (e.GenitiveMarks.get(e.TargetIndex - 1) > 0) {
            e.PreferNominalSense = 1;
            PlainLookUp(e, 3, "f");
        }
        e.PreferNominalSense = 0;
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // "may" in lower case is the verb of permission; "May" is left for the month.
    if (Token(e) == "may" && NotFound(e)) {
        WriteWord(e, "saa", cls::Verb);
        return Flow::Leave;
    }
    // The organisation's abbreviation stays as it is.
    if (Token(e) == "WHO" && NotFound(e)) {
        WriteWord(e, Token(e), cls::ProperNoun);
        return Flow::Leave;
    }
    if (e.SourceIndex > 2 && NotFound(e)) {
        if (Later_Word(e, s)) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense
