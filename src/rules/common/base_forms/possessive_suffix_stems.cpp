// Possessive-suffix analysis: stems of the word without its suffix (plural stems in -oje/-je,
// participles in -mia and -tua, the conditional in -telisi, the essive, the translative, the past
// in -dui), then the noun stems on the whole word: "my house" in one slot, "that we had done".
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

/// The subject of "that ... had": I, you, we, or the pronoun of the current owner.
std::string Had_Subject(const Engine& e, const std::string& owner) {
    std::string subject = owner;
    if (subject == "my")
        subject = "I";
    else if (subject == "your")
        subject = "you";
    else if (subject == "our")
        subject = "we";
    if (subject == e.Possessive) {
        if (subject == "their")
            subject = "they";
        else if (subject == "his")
            subject = "he";
        else if (subject == "her")
            subject = "she";
        else if (subject == "its")
            subject = "it";
    }
    return subject;
}

/// The stem rules on the word without its suffix; `Flow::Leave` when one completed it.
Flow Shortened_Stem_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // -kse: a purpose form, "we" for a verb
    if (LastChars(key, 3) == "kse") {
        LookUp(e, 3);
        if (Found(e)) {
            if (e.WordClass == cls::Verb) c.PossessiveWord = "we";
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -oje: plural stem of an -a noun ("kirjojeni": of my books)
    if (!Found(e) && LastChars(key, 3) == "oje") {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.PluralFlag = 1;
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -je: plural stem of a word in a vowel
    if (!Found(e) && LastChars(key, 2) == "je") {
        LookUp(e, 2);
        if (Found(e)) {
            e.PendingWord = c.PossessiveWord;
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // -mia/-mie: the agent participle, a passive
    if (!Found(e) && LastIn(key, 3, " mia mi\xE4 mie ")) {
        VerbStem(e, 1, 3);
        if (Found(e)) {
            e.Tense = 3;
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -telisi: the conditional, "we would"
    if (!Found(e) && LastIn(key, 6, " telisi ")) {
        LookUp(e, 6, "ella");
        if (Found(e)) {
            Put_Subject_Form(e, c.PossessiveWord);
            e.PendingWord += " would";
            return Flow::Leave;
        }
    }
    // -tua: the past passive participle; the key is left as -tiin when nothing is found
    if (!Found(e) && LastIn(key, 3, " tua ty\xE4 ")) {
        LookUp(e, 3, "la");
        if (!Found(e)) {
            key = CutRight(key, 2) + "iin";
            VerbStem(e, 6, 0);
        }
        if (Found(e)) {
            e.Tense = 3;
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -na: the essive, "as my"
    if (!Found(e) && LastIn(key, 2, " na n\xE4 ")) {
        NounStem(e, 5, 2);
        if (!Found(e)) NounStem(e, 6, 2);
        if (Found(e)) {
            e.PendingWord = "as " + c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -kse: the translative stem of a noun
    if (!Found(e) && LastIn(key, 3, " kse ")) {
        NounStem(e, 5, 3);
        if (!Found(e)) NounStem(e, 6, 3);
        if (Found(e)) {
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace

Flow Possessive_Stem_Rules(Engine& e, PossessiveCall& c) {
    if (c.SuffixLength > 0) {
        e.LookupKey = CutRight(e.LookupKey, c.SuffixLength);
        if (Shortened_Stem_Rules(e, c) == Flow::Leave) return Flow::Leave;
        e.LookupKey = c.EntryKey;
    }
    if (c.SuffixLength == 0) return Flow::GoOn;

    // the plural stem of a noun: "my house" in one slot
    NounStem(e, 6, c.SuffixLength);
    Discard_Other_Word(e);
    if (Found(e)) {
        Target(e) = c.PossessiveWord + " " + Target(e);
        return Flow::Leave;
    }

    // -duimme: "that we had done"; the -tua form is tried only while nothing is found
    VerbStem(e, 5, c.SuffixLength, "t");
    if (!Found(e) && holds([&] {
            return InList(" dui dyi ", Mid(e.LookupKey, Len(e.LookupKey) - c.SuffixLength - 2, 3));
        }))
        LookUp(e, c.SuffixLength + 3, "tua");
    if (Found(e)) {
        c.PossessiveWord = "that " + Had_Subject(e, c.PossessiveWord) + " had ";
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Other;
        Target(e) = c.PossessiveWord + Target(e);
        return Flow::Leave;
    }

    // a genitive stem: the owner's noun
    e.LookupKey = c.EntryKey;
    NounStem(e, 2, c.SuffixLength, "n");
    if (Found(e)) e.PluralFlag = 1;
    if (!Found(e)) NounStem(e, 1, c.SuffixLength, "n");
    if (Found(e)) {
        e.GenitiveMarks.set(e.TargetIndex, 0);
        e.PendingWord = c.PossessiveWord;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
