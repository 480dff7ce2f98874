// Possessive-suffix analysis: the suffix comes off. A case ending before it becomes a preposition
// with the owner ("in my"), -va/-vä participles a "that" clause, -ama/-ämä a past form, an
// illative stem "to my", a participle headword "will be", any find the owner, and "voiva" "could".
// A word without a possessive suffix ends the analysis here.
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

constexpr PersonWords kLowerSubjects{"i", "you", "you", "we", "he", "she", "it", "they"};
constexpr PersonWords kSubjects{"I", "you", "you", "we", "he", "she", "it", "they"};

} // namespace

Flow Possessive_Suffix_Removal_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // The suffix cut: a word without a possessive suffix is not this analysis's
    c.SuffixLength = 0;
    if (LastIn(key, 3, " nne mme nsa ns\xE4 ")) c.SuffixLength = 3;
    if (LastIn(key, 2, " ni si ")) c.SuffixLength = 2;
    if (c.SuffixLength == 0) return Flow::Leave;
    key = CutRight(key, c.SuffixLength);

    // a case ending before the suffix: "talossani" is "in my" house
    if (const int p = InStr(e.FinnishCaseEndings, " " + Right(key, 3)); p > 0) {
        Try_While_Unfound(e, {cut(3), cut(5, "ika")});
        if (Found(e)) {
            e.PendingWord = Aligned_Preposition(e, p) + " " + c.PossessiveWord;
            return Flow::Leave;
        }
    }

    // -vani: "that I ...", the verb in the third person for his/her/its/their
    if (!Found(e) && LastIn(key, 2, " va v\xE4 ")) {
        Try_While_Unfound(e, {cut(2, "a"), cut(2), verb_stem(1, 2)});
        if (Found(e)) {
            e.PluralFlag = 1;
            c.PossessiveWord = Third_Person_Subject(e);
            if (Person_Of(c.EntryKey) != Person::Third) {
                c.PossessiveWord = Person_Word(e, c, kLowerSubjects);
                e.PluralFlag = 0;
            }
            if (e.PluralFlag != 0) Make_Plural_Form(e);
            Target(e) = "that " + c.PossessiveWord + " " + Target(e);
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }

    // the word without its suffix and its stems; other words are let go
    Try_While_Unfound(e, {cut(3, "toa"), cut(1, "s"), cut(0)});
    Discard_Other_Word(e);
    Try_While_Unfound(e, {noun_stem(5, 0), noun_stem(6, 0)});
    Discard_Other_Word(e);

    // -ama: the agent participle of a verb, as an adjective
    if (!Found(e) && LastIn(key, 3, " ama \xE4m\xE4 ")) {
        Try_While_Unfound(e, {cut(2, "a"), cut(2)});
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        if (Found(e)) Make_Participle_Adjective(e);
    }
    // the illative stem: "to my"
    if (!Found(e)) {
        NounStem(e, 8, 0, "n");
        if (Found(e)) {
            e.PendingWord = "to " + Owner_Word(e, c);
            return Flow::Leave;
        }
    }
    // -maa/-mii: the agent participle with "to"
    if (!Found(e) && LastIn(key, 3, " mii maa m\xE4\xE4 ")) {
        Try_While_Unfound(e, {cut(3, "da"), cut(3, "a"), verb_stem(1, 3)});
        if (Found(e)) {
            Make_Participle_Adjective(e);
            e.PendingWord = "to";
        }
    }
    // -mii: the past passive
    if (!Found(e) && LastChars(key, 3) == "mii") {
        VerbStem(e, 6, 3, "tiin");
        if (Found(e)) e.Tense = 3;
    }
    // a participle headword: "I will be"
    if (LastIn(Right(e.CurrentEntryKey, 3), 3, " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ") &&
        Found(e) && e.WordClass == cls::Adjective && e.PreviousWordClass != cls::Verb) {
        e.PendingWord = Person_Word(e, c, kSubjects) + " will be";
        return Flow::Leave;
    }
    // any find: the owner held back, "we" for a verb
    if (Found(e)) {
        e.PendingWord = Owner_Word(e, c);
        if (e.PendingWord == "our"sv && e.WordClass == cls::Verb) e.PendingWord = "we";
        return Flow::Leave;
    }
    // voivani: "that I could"
    if (key == "voiva"sv && !Found(e)) {
        Write(e, "could", cls::Other);
        c.PossessiveWord = Person_Word(e, c, kLowerSubjects);
        Target(e) = "that " + c.PossessiveWord + " " + Target(e);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
