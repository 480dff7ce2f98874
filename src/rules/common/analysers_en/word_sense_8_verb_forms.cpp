// Word-sense rules, last block: -ing and "d" forms read as verbs, "s" words as plural nouns,
// "that" + verb as "joka", "parties", passive participles, "is being", be + -ing as one Finnish
// verb group in "massa" ("on laulamassa"), the second two-word phrase, "according to", and a
// word in "s" after a verbal noun in "minen" tried as a verb.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// The verb look-up with a hit of another class withdrawn; answers whether a hit stands.
bool Verb_Sense(Engine& e) {
    Look_Up_English_Verb(e);
    return WithdrawUnless(e, cls::Verb);
}

/// A word in "s" as a plural noun. Answers whether the word is done.
bool Plural_Noun(Engine& e, SenseCall& s) {
    // Before a form of "be" or "have".
    if (InWords<" is are am was were has have had be been ">(Next(e))) {
        CutWord(e, 1);
        ClassLookUp(e, ":1");
        if (Found(e)) {
            e.PluralFlag = 1;
            return true;
        }
        e.LookupKey = s.SavedKey;
    }
    // After "are" or "there are", which count as an auxiliary (a hit of the whole word stays).
    if (PrevWord(e) == "are" || PrevWord(e) == "there are") {
        SetCode(e, e.TargetIndex - 1, code::Auxiliary);
        ClassLookUp(e, ":1");
        if (EndsWith(Word(e), "s") && NotFound(e)) {
            CutWord(e, 1);
            ClassLookUp(e, ":1");
            if (Found(e)) {
                e.PluralFlag = 1;
                return true;
            }
        }
        e.LookupKey = s.SavedKey;
    }
    // After any target word: the singular, "cities" as "citie" and then "city".
    if (!Trim(PrevTarget(e)).empty()) {
        e.LookupKey = CutRight(s.SavedKey, 1);
        ClassLookUp(e, ":1");
        if (NotFound(e)) {
            e.LookupKey = CutRight(s.SavedKey, 3) + "y";
            ClassLookUp(e, ":1");
        }
        if (Found(e)) {
            e.PluralFlag = 1;
            return true;
        }
        e.LookupKey = s.SavedKey;
    }
    return false;
}

/// A word in "d" after an article or "there": a passive participle; "to be" after it is
/// skipped. Answers whether the word is done.
bool Passive_After_Article(Engine& e, SenseCall& s) {
    e.Tense = 3;
    Look_Up_English_Verb(e);
    if (!LastCodeIs(e, code::Auxiliary) && Next(e) == "to" && AfterNext(e) == "be" && Found(e)) {
        ConsumeWords(e, 2);
        e.Tense = 0;
    }
    if (Found(e) && e.WordClass == cls::Verb) return true;
    if (NotFound(e)) {
        e.LookupKey = s.SavedKey;
        e.Tense = 0;
    }
    return false;
}

/// "is singing" -> "on laulamassa", "by swimming" -> "uidamalla". Answers whether the word is
/// done; when the -ing form is no verb, the key is left holding it.
bool Massa_Form(Engine& e) {
    e.LookupKey = LCase(Next(e));
    FirstHit(e, {{3, ""}, {4, ""}}, cls::Verb);
    if (NotFound(e)) return false;
    std::string slot = TW(e);
    std::string ending = "massa";
    if (RightView(slot, 1) != "a") ending = "m\xE4ss\xE4";
    if (slot.empty()) ending = "massa";
    const std::string source = Token(e);
    if (source == "by") ending = Replace(ending, "ss", "ll");
    if (Len(slot) >= 2 && InStr("aeiouy\xE4\xF6", Mid(slot, Len(slot) - 1, 1)) > 0) slot = CutRight(slot, 1);
    slot += ending;
    if (source == "is") slot = "on " + slot;
    if (source == "are") slot = "ovat " + slot;
    if (source == "was") slot = "oli " + slot;
    if (source == "were") slot = "olivat " + slot;
    SetTW(e, slot);
    ConsumeWords(e, 1);
    e.WordClass = cls::Adverbial;
    return true;
}

} // namespace

Flow Choose_Sense_Of_Verb_Forms(Engine& e, SenseCall& s) {
    // A long -ing form: the verb.
    if (Len(Word(e)) > 5 && EndsWith(Word(e), "ing") && NotFound(e)) {
        if (Verb_Sense(e)) return Flow::Leave;
    }
    // -ing after an adjective, or after a noun: the verb.
    if ((LastCodeIs(e, code::Adjective) && EndsWith(Word(e), "ing")) ||
        (LastCodeIs(e, code::Noun) && EndsWith(Word(e), "ing") && NotFound(e))) {
        if (Verb_Sense(e)) return Flow::Leave;
    }
    // A word in "s": a plural noun.
    if (EndsWith(Word(e), "s") && NotFound(e) && e.SourceIndex > 2) {
        if (Plural_Noun(e, s)) return Flow::Leave;
    }
    // A noun, a preposition and a noun before a word in "d": the verb.
    if (LastCodes(e, 3) == Seq<code::Noun, code::Preposition, code::Noun> && EndsWith(Word(e), "d") &&
        NotFound(e)) {
        Look_Up_English_Verb(e);
        if (Found(e) && e.WordClass != cls::Verb) {
            Withdraw(e);
            ClassLookUp(e, ":3");
            WithdrawUnless(e, cls::Verb);
        }
        if (Found(e)) return Flow::Leave;
    }
    // After an adjective: the verb.
    if (LastCodeIs(e, code::Adjective)) {
        if (Verb_Sense(e)) return Flow::Leave;
    }
    // "that" + verb + preposition: the verb; "that" becomes the relative "joka".
    if (e.SourceIndex > 2 && NotFound(e) && PrevWord(e) == "that" && IsCasePreposition(e, Next(e))) {
        ClassLookUp(e, ":3");
        if (EndsWith(Word(e), "s") && NotFound(e)) {
            CutWord(e, 1);
            ClassLookUp(e, ":3");
            if (Found(e)) {
                e.PluralFlag = 1;
                e.TargetWords.set(e.TargetIndex - 2, "joka");
                return Flow::Leave;
            }
        }
        e.LookupKey = s.SavedKey;
    }
    // "parties" after a capitalised word: celebrations.
    if (Word(e) == "parties" && NotFound(e) && e.SourceIndex > 2 && IsCapitalised(PrevWord(e))) {
        WriteWord(e, "juhla", cls::Noun);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // A word in "d" after an article or "there": a passive participle.
    if (EndsWith(Word(e), "d") && NotFound(e) && e.TargetIndex > 2 &&
        InWords<" the a an there ">(PrevWord(e))) {
        if (Passive_After_Article(e, s)) return Flow::Leave;
    }
    // An -ing form before an object pronoun: the verb.
    if (EndsWith(Word(e), "ing") && InWords<" me you us them him her it ">(Next(e)) && NotFound(e)) {
        if (Verb_Sense(e)) {
            e.IngFlag = 1;
            return Flow::Leave;
        }
    }
    // "is being", "are being": the auxiliary alone, at the position of "being".
    if (InWords<" is are ">(Word(e)) && Next(e) == "being" && NotFound(e)) {
        e.SourceWords.set(e.SourceIndex + 2, Word(e));
        ConsumeWords(e, 1);
    }
    // be + -ing, by + -ing: the Finnish form in "massa" or "malla".
    if (InWords<" is are was were by ">(Word(e)) && EndsWith(Next(e), "ing") &&
        !InWords<" and or ">(AfterNext(e)) && NotFound(e)) {
        if (Massa_Form(e)) return Flow::Leave;
    }
    // After a preposition, a word in "d": a past participle used as a passive.
    if (LastCodeIs(e, code::Preposition) && EndsWith(Word(e), "d") && NotFound(e)) {
        if (FirstHit(e, {{1, ""}, {2, ""}}, cls::Verb)) {
            e.Tense = 3;
            return Flow::Leave;
        }
    }
    // After an auxiliary, a word in "d": the perfect (the hit stands for the rules after).
    if (LastCodeIs(e, code::Auxiliary) && EndsWith(Word(e), "d") && NotFound(e)) {
        if (FirstHit(e, {{1, ""}, {2, ""}, {3, ""}}, cls::Verb)) {
            e.Tense = 2;
            if (e.TargetWords.get(e.TargetIndex - 2) == "be") e.TargetWords.set(e.TargetIndex - 2, "olla");
        }
    }
    // A sentence so far of one noun, the word in -ing: a noun only.
    if (e.ClassCodes == code::Noun && EndsWith(Word(e), "ing") && NotFound(e)) {
        PlainLookUp(e);
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // The word and the next word as a dictionary phrase, the second time.
    if (Sep(e) == " " && NotFound(e)) {
        PhraseLookUp(e, Word(e) + " " + LCase(Next(e)));
        if (Found(e)) {
            ConsumeWords(e, 1);
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
            return Flow::Leave;
        }
        e.LookupKey = LCase(Token(e));
    }
    // "according to": the postposition "mukaan".
    if (Word(e) == "according" && Next(e) == "to" && NotFound(e)) {
        WriteWord(e, "mukaan", cls::Phrase);
        ConsumeWords(e, 1);
        return Flow::Leave;
    }
    // A word in "s" after a verbal noun in "minen": the verb.
    if (holds([&] {
            return EndsWith(Word(e), "s") & NotFound(e) & (e.PreviousWordClass < cls::Verb) &
                   (e.PreviousPendingWord == "") & (e.GenitiveMarks[e.TargetIndex - 1] == 0) &
                   EndsWith(PrevTarget(e), "minen");
        })) {
        Look_Up_English_Verb(e);
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense
