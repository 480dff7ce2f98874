// Word-sense rules, second block: verb readings after auxiliaries, before possessives and
// articles and after pronouns; past forms in "ied"; the "'s" and "s'" genitives and plural nouns;
// "do"/"does" + "not" as "ei"; and the Finnish forms of -ing after "olen" and after "when".
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// The verbal noun in "minen" after "olen", "olet", "olemme": "laulaminen" -> "laulamassa".
void Make_Massa_Form(Engine& e) {
    std::string ending = "m\xE4ss\xE4";
    if (holds([&] {
            const std::string c = Mid(TW(e), 2, 1);
            return !c.empty() && InStr("aeiou", c) > 0;
        }))
        ending = "massa";
    SetTW(e, Replace(TW(e), "minen", ending));
}

/// The verb after "when" or "while": "laulaa" -> "laulaessa". Only these letter tests decide.
void Make_Essa_Form(Engine& e) {
    std::string text = TW(e);
    const std::string c = Mid(text, std::max(1, Len(text) - 1), 1);
    if (c != "a" && c != "\xE4") text += c;
    const std::string ending = RightView(text, 1) == "a" ? "essa" : "ess\xE4";
    SetTW(e, CutRight(text, 1) + ending);
}

/// A second class look-up ":3" of the word without its "s" (a third-person form).
void Verb_Without_S(Engine& e) {
    if (!EndsWith(Word(e), "s") || !NotFound(e)) return;
    CutWord(e, 1);
    ClassLookUp(e, ":3");
    if (Found(e)) e.PluralFlag = 1;
}

/// The "'s" and "s'" genitives and plural nouns in "s". Answers whether the word is done.
bool Genitives_And_Plurals(Engine& e) {
    const std::string w = Word(e);
    if (EndsWith(w, "'s") || EndsWith(w, "s'")) {
        PlainLookUp(e, 2);
        e.PluralFlag = EndsWith(w, "s'") ? 1 : 0;
        if (Found(e) && e.WordClass > cls::ProperNoun) {
            Withdraw(e);
            ClassLookUp(e, ":1");
        }
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return true;
        }
    }
    if (EndsWith(w, "s")) {
        PlainLookUp(e);
        if (Found(e)) return true;
        e.PreferNominalSense = 1;
        e.PreferVerbSense = 0;
        PlainLookUp(e, 1);
        if (NotFound(e)) PlainLookUp(e, 3, "y");
        if (Found(e) && e.WordClass > cls::ProperNoun) {
            Withdraw(e);
            ClassLookUp(e, ":1");
        }
        if (Found(e)) {
            e.PluralFlag = 1;
            return true;
        }
    }
    return false;
}

} // namespace

Flow Choose_Sense_By_Verb_Readings(Engine& e, SenseCall& s) {
    // After "has", "have", "had": the participle of a verb.
    if (e.SourceIndex > 2 && NotFound(e) && holds([&] { return InWords<" has have had ">(PrevWord(e)); })) {
        TrialLookUp(e);
        ClassLookUp(e, ":3");
        if (Found(e)) {
            e.Tense = 2;
            return Flow::Leave;
        }
    }
    // Before a possessive determiner: a verb, past or third-person (the hit stays).
    if (Sep(e) == " " && NotFound(e) && InWords<kPossessives>(Next(e))) {
        TrialLookUp(e);
        ClassLookUp(e, ":3");
        if (Found(e)) e.Tense = 1;
        Verb_Without_S(e);
    }
    // After a personal pronoun: a verb (the hit stays).
    if (LastCodeIs(e, code::Pronoun) && NotFound(e)) {
        TrialLookUp(e);
        ClassLookUp(e, ":3");
        Verb_Without_S(e);
    }
    // A word in "s" opening the translation.
    if (EndsWith(Word(e), "s") && e.TargetIndex == 0 && NotFound(e)) {
        PlainLookUp(e);
        if (Found(e)) return Flow::Leave;
    }
    // The first word of a sentence: an adjective.
    e.LookupKey = s.SavedKey;
    if (e.SourceIndex == 1 && NotFound(e)) {
        ClassLookUp(e, ":5");
        if (Found(e) && e.WordClass == cls::Adjective) return Flow::Leave;
        if (Found(e)) Withdraw(e);
    }
    // After "... pakko": the verb.
    if (e.TargetIndex > 1 && NotFound(e) && holds([&] { return RightView(PrevTarget(e), 6) == " pakko"; })) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // After a kept "to" in a prepositional phrase: the verb (a hit of another class stays).
    if (LastCodeIs(e, code::Preposition) && NotFound(e) &&
        holds([&] { return (PrevTarget(e) == "to") & (TagBeforePrev(e) == tag::Prepositional); })) {
        ClassLookUp(e, ":3");
        if (Found(e) && e.WordClass == cls::Verb) return Flow::Leave;
    }
    // A past form in "ied": "tried" -> "try" (the word stays changed).
    if (EndsWith(Word(e), "ied") && NotFound(e)) {
        TrialLookUp(e);
        e.LookupKey = CutRight(Word(e), 3) + "y";
        ClassLookUp(e, ":3");
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }
    // After a noun and before an article: a verb (the hit stays).
    if (LastCodeIs(e, code::Noun) && NotFound(e) && InWords<kArticles>(Next(e))) {
        TrialLookUp(e);
        ClassLookUp(e, ":3");
        Verb_Without_S(e);
    }
    // -ing after "olen", "olet", "olemme": the Finnish form in "massa".
    if (EndsWith(Word(e), "ing") && e.TargetIndex > 1 && NotFound(e) &&
        holds([&] { return InWordsLower<" olen olet olemme ">(PrevTarget(e)); })) {
        PlainLookUp(e);
        if (Found(e) && !EndsWith(TW(e), "minen")) Withdraw(e);
        if (Found(e)) {
            Make_Massa_Form(e);
            e.WordClass = cls::Adverbial;
            return Flow::Leave;
        }
    }
    // Genitives and plural nouns.
    e.LookupKey = s.SavedKey;
    if (Len(Word(e)) > 2 && e.SourceIndex > 2 && NotFound(e)) {
        if (Genitives_And_Plurals(e)) return Flow::Leave;
    }
    // The genitive endings come off the word and the source word.
    e.LookupKey = s.SavedKey;
    s.KeptKey = e.LookupKey;
    if (NotFound(e)) {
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
        s.SavedKey = e.LookupKey;
    }
    // "do not", "does not": the negation verb "ei".
    if (InWords<" do does ">(Word(e)) && Next(e) == "not" && e.SourceIndex > 2 && NotFound(e)) {
        ConsumeWords(e, 1);
        WriteWord(e, "ei", cls::Negation);
        return Flow::Leave;
    }
    // "will be" + -ing: the verb of the -ing form decides.
    if (EndsWith(AfterNext(e), "ing") && NotFound(e) && Word(e) == "will" && Next(e) == "be") {
        ConsumeWords(e, 2);
        e.LookupKey = LCase(Token(e));
        Look_Up_English_Verb(e);
        if (Found(e)) return Flow::Leave;
        e.SourceIndex = std::max(1, e.SourceIndex - 2);
        e.LookupKey = LCase(Token(e));
    }
    // "when", "while" + -ing: the Finnish form in "essa".
    if (InWords<" when while ">(Word(e)) && EndsWith(Next(e), "ing") && NotFound(e)) {
        e.LookupKey = LCase(Next(e));
        PlainLookUp(e, 4);
        WithdrawUnless(e, cls::Verb);
        if (NotFound(e)) Look_Up_English_Verb(e);
        if (Found(e) && !Trim(TW(e)).empty()) {
            Make_Essa_Form(e);
            ConsumeWords(e, 1);
            e.WordClass = cls::Adverbial;
            return Flow::Leave;
        }
        e.LookupKey = LCase(Token(e));
    }
    // After an adverb in "sesti": only a verb reading.
    if (ToFinnish(e) && e.TargetIndex > 1 && NotFound(e) && holds([&] {
            return (RightView(PrevTarget(e), 5) == "sesti") & (SepBefore(e) == " ") &
                   !EndsWith(Word(e), "ly");
        })) {
        PlainLookUp(e);
        if (NotFound(e)) Analyse_English_Affixes(e);
        WithdrawUnless(e, cls::Verb);
        if (NotFound(e)) {
            e.LookupKey = e.FoundHeadword;
            ClassLookUp(e, ":3");
        }
        if (Found(e)) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense
