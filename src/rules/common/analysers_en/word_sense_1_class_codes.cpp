// Word-sense rules, first block: the sense from the previous word's code, phrases with the next
// words, the third-person and plural "s", the "'s" genitive, past forms in "ed", and English
// function words kept in the slot for the later rules.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// "do", "does", "did", "has", "have", "had": a phrase of up to four words, else the auxiliary
/// stays in English for the later rules.
Flow Auxiliary_Phrases(Engine& e, SenseCall& s) {
    TrialLookUp(e);
    const std::string w0 = Token(e), w1 = Next(e), w2 = AfterNext(e), w3 = ThirdNext(e);
    PhraseLookUp(e, Joined({w0, w1, w2, w3}));
    if (Found(e)) {
        ConsumeWords(e, 3);
        return Flow::Leave;
    }
    PhraseLookUp(e, Joined({w0, w1, w2}));
    if (Found(e)) {
        ConsumeWords(e, 2);
        return Flow::Leave;
    }
    PhraseLookUp(e, Joined({Trim(w0), Trim(w1)}));
    if (Found(e)) {
        ConsumeWords(e, 1);
        return Flow::Leave;
    }
    e.LookupKey = s.SavedKey;
    if (InWords<" have has had ">(Word(e))) return KeepWordWithClass(e, 95);
    return Flow::GoOn;
}

} // namespace

Flow Choose_Sense_By_Class_Codes(Engine& e, SenseCall& s) {
    // After a possessive determiner: the noun.
    if (LastCodeIs(e, code::Possessive) && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (Found(e)) return Flow::Leave;
    }
    // After a personal pronoun: the verb.
    if (LastCodeIs(e, code::Pronoun) && NotFound(e)) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // After a noun with a plural subject: the verb.
    if (LastCodeIs(e, code::Noun) && NotFound(e) && e.SubjectPlural > 0) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // After an adjective: the noun.
    if (LastCodeIs(e, code::Adjective) && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (Found(e)) return Flow::Leave;
    }
    // The word and the next word as one dictionary phrase.
    if (Sep(e) == " " && NotFound(e)) {
        PhraseLookUp(e, Joined({Word(e), Next(e)}));
        if (Found(e)) {
            ConsumeWords(e, 1);
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // "to" + a participle after a verb: the verb.
    if (LastCodes(e, 2) == Seq<code::Verb, code::Preposition> && NotFound(e) &&
        holds([&] { return (PrevWord(e) == "to") & (TagBeforePrev(e) == tag::PastParticiple); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // An -ing form with a particle: "looking after" -> "look after".
    if (EndsWith(Word(e), "ing") && NotFound(e) && !Next(e).empty()) {
        PhraseLookUp(e, CutRight(Word(e), 3) + " " + LCase(Next(e)));
        if (Found(e)) {
            e.IngFlag = 1;
            ConsumeWords(e, 1);
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // After a noun with a singular subject: a third-person verb in "s", else the noun.
    if (LastCodeIs(e, code::Noun) && NotFound(e) && e.SubjectPlural == 0) {
        if (EndsWith(Word(e), "s")) {
            CutWord(e, 1);
            ClassLookUp(e, ":3");
            if (Found(e)) {
                e.PluralFlag = 1;
                return Flow::Leave;
            }
        }
        e.LookupKey = s.SavedKey;
        ClassLookUp(e, ":1");
        if (Found(e)) return Flow::Leave;
    }
    // The first word of a sentence: a noun, a plural one without its "s" (the word stays cut).
    if (NotFound(e) && e.SourceIndex == 1) {
        if (EndsWith(Word(e), "s")) CutWord(e, 1);
        ClassLookUp(e, ":1");
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // After a preposition of place: the noun.
    if (e.SourceIndex > 2 && NotFound(e) &&
        holds([&] { return InWords<" under over above below beneath ">(PrevWord(e)); })) {
        ClassLookUp(e, ":1");
        if (Found(e)) return Flow::Leave;
    }
    // After an article: the noun.
    if (e.SourceIndex > 2 && NotFound(e) &&
        holds([&] { return InWordsLower<kArticles>(PrevWord(e)) & (SepBefore(e) == " "); })) {
        TrialLookUp(e);
        const int noted = e.TargetIndex;
        ClassLookUp(e, ":1");
        if (NotFound(e)) e.TargetIndex = noted;
        if (Found(e)) return Flow::Leave;
    }
    // Before an article: the verb.
    if (e.SourceIndex > 2 && NotFound(e) && InWordsLower<kArticles>(Next(e)) && Sep(e) == " ") {
        TrialLookUp(e);
        const int noted = e.TargetIndex;
        ClassLookUp(e, ":3");
        if (NotFound(e)) e.TargetIndex = noted;
        if (Found(e)) return Flow::Leave;
    }
    // After a modal: the verb.
    if (e.TargetIndex > 1 && NotFound(e) &&
        holds([&] { return InWords<" could would should ">(PrevWord(e)); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // After "on pakko" (must): the verb.
    if (e.TargetIndex > 1 && NotFound(e) &&
        holds([&] { return RightView(PrevTarget(e), 8) == "on pakko"; })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // "hard to", "harder to" + the word: the verb.
    if (e.SourceIndex > 4 && NotFound(e) &&
        holds([&] { return (PrevWord(e) == "to") & InWords<" hard harder ">(WordBeforePrev(e)); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // "'s": the genitive is marked on the coming slot and the word goes on without it.
    if (EndsWith(Word(e), "'s")) {
        e.SourceWords.set(e.SourceIndex, Replace(Token(e), "'s", ""));
        e.LookupKey = LCase(Token(e));
        e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        s.SavedKey = e.LookupKey;
    }
    // A plural first word of a phrase: "brothers in" -> "brother in".
    if (EndsWith(Word(e), "s") && NotFound(e) && Sep(e) == " ") {
        PhraseLookUp(e, CutRight(Word(e), 1) + " " + LCase(Next(e)));
        if (Found(e)) {
            e.PluralFlag = 1;
            s.SavedKey = e.LookupKey;
            ConsumeWords(e, 1);
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // "Met" after the first word: the Metropolitan.
    if (Token(e) == "Met" && e.SourceIndex > 1) {
        e.SourceWords.set(e.SourceIndex, "metropolitan");
        e.LookupKey = "metropolitan";
    }
    // A preposition stays in English for the case rules.
    if (ToFinnish(e) && IsCasePreposition(e, Word(e))) return KeepWordWithClass(e, 90);
    // Before a possessive determiner: the verb.
    if (Sep(e) == " " && InWords<kPossessives>(Next(e))) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // A possessive determiner stays in English.
    if (InWords<kPossessives>(Word(e))) return KeepWordWithClass(e, 98);
    // An -ing form before a possessive determiner: the verb.
    if (EndsWith(Word(e), "ing") && InWords<kPossessives>(Next(e))) {
        Look_Up_English_Verb(e);
        if (Found(e)) {
            e.IngFlag = 1;
            return Flow::Leave;
        }
    }
    // After "not": the verb.
    if (e.SourceIndex > 2 &&
        holds([&] { return (PrevWord(e) == "not") | (RightView(PrevWord(e), 4) == " not"); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // Personal pronouns and "of" stay in English.
    if (InWords<" i you we they his her it ">(Word(e))) return KeepWordWithClass(e, 29);
    if (Word(e) == "of") return KeepWordWithClass(e, 91);
    // A hyphenated word.
    if (InStr(Word(e), "-") > 0) {
        Translate_English_Hyphen_Word(e);
        if (Found(e)) return Flow::Leave;
        e.LookupKey = s.SavedKey;
    }
    // Auxiliaries: phrases, else kept in English.
    if (InWords<" do does did has have had ">(Word(e)) && NotFound(e)) {
        if (Auxiliary_Phrases(e, s) == Flow::Leave) return Flow::Leave;
    }
    // A past form in "ed" or "d": the verb.
    if (EndsWith(Word(e), "d") && NotFound(e)) {
        s.SavedKey = e.LookupKey;
        CutWord(e, 1);
        ClassLookUp(e, ":3");
        if (NotFound(e)) {
            CutWord(e, 1);
            ClassLookUp(e, ":3");
        }
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense
