// Possessive-suffix analysis on the word without its suffix: further stems with their tense and
// number, -mie participles as "my" and a past form, -mie/-mii/-nee as "i had" and "we have",
// a case ending handed to the case-ending analysis, "we would" from -isimme, and the purpose
// form -kse as "in order for me to".
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

constexpr PersonWords kPastPerfect{"i had",  "you had", "you had", "we had",
                                   "he had", "she had", "it had",  "they had"};
constexpr PersonWords kObjects{"me", "you", "you", "us", "him", "her", "it", "them"};
constexpr PersonWords kPerfect{"i have", "you have", "you have", "we have",
                               "he has", "she has",  "it has",   "they have"};

/// The past participle with `words` of the suffix's person before it.
void Person_And_Past_Participle(Engine& e, PossessiveCall& c, std::string person_words) {
    e.Tense = 2;
    Make_Past_Form(e);
    e.Tense = 0;
    c.PossessiveWord = std::move(person_words);
    Target(e) = c.PossessiveWord + " " + Target(e);
}

} // namespace

Flow Possessive_Perfect_And_Purpose_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // the remaining word, an -eä verb or a -da infinitive
    Try_While_Unfound(e, {cut(2, "te\xE4"), cut(0), cut(0, "da")});
    Discard_Other_Word(e);
    // -ti: the past of a -taa verb
    if (!Found(e) && LastChars(key, 2) == "ti") {
        LookUp(e, 1, "taa");
        if (Found(e)) e.Tense = 1;
    }
    // -ste: plural stem of a -nen word
    if (!Found(e) && LastIn(key, 3, " ste ")) {
        LookUp(e, 3, "nen");
        if (Found(e)) e.PluralFlag = 1;
    }
    // -mieni: "my" and the past participle
    if (!Found(e) && LastIn(key, 3, " mie ")) {
        Try_While_Unfound(e, {cut(3, "da"), cut(3, "a")});
        if (Found(e)) {
            Person_And_Past_Participle(e, c, Owner_Word(e, c));
            e.WordClass = cls::ProperNoun;
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    // -neeni: "i had" and the past participle
    if (!Found(e) && LastIn(key, 3, " mie mii nee ")) {
        Try_While_Unfound(e, {cut(3, "da"), cut(3, "a")});
        if (Found(e)) {
            Person_And_Past_Participle(e, c, Person_Word(e, c, kPastPerfect));
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }
    Discard_Other_Word(e);
    // -tui: the past of a -tua verb
    if (!Found(e) && LastIn(key, 3, " tui tyi ")) {
        LookUp(e, 1, "a");
        if (Found(e)) e.Tense = 1;
    }
    // -ni/-ne: the stem less its last letter
    if (!Found(e) && LastIn(key, 2, " ni ne ")) LookUp(e, 1);

    // a case ending: the case-ending analysis finds the word and its preposition, the owner
    // goes before the word
    if (!Found(e) && InList(e.FinnishCaseEndings, Right(key, 3))) {
        int case_cut = 0;
        std::string ending;
        Analyse_Finnish_Case_Ending(e, case_cut, ending);
        if (!e.PendingWord.empty() && !c.PossessiveWord.empty() && Found(e)) {
            Target(e) = c.PossessiveWord + " " + Target(e);
            return Flow::Leave;
        }
        key = c.EntryKey;
    }

    // verb stems and the -taa/-ttaa verbs; other words are let go
    Try_While_Unfound(e, {verb_stem(1, 0), verb_stem(2, 0), cut(1, "i"), cut(1, "taa"), cut(0, "a")});
    Discard_Other_Word(e);
    if (!Found(e)) {
        Try_While_Unfound(e, {cut(0, "ta"), cut(0, "ttaa")});
        if (Found(e) && Person_Of(c.EntryKey) != Person::SecondSingular) Withdraw(e);
    }
    // -mme on a verb: "we"
    if (LastChars(c.EntryKey, 3) == "mme" && Found(e) && e.WordClass == cls::Verb) {
        e.PendingWord = "we";
        return Flow::Leave;
    }
    // -isimme: the conditional, "we would"
    if (!Found(e) && LastChars(key, 3) == "isi") {
        VerbStem(e, 3, 0);
        if (Found(e)) {
            e.PendingWord = "we would";
            return Flow::Leave;
        }
    }
    // -kseni: "in order for me to"
    if (!Found(e) && LastChars(key, 3) == "kse") {
        LookUp(e, 3);
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        if (Found(e)) {
            c.PossessiveWord = Person_Word(e, c, kObjects);
            e.PendingWord = "in order for " + c.PossessiveWord + " to";
            return Flow::Leave;
        }
    }
    // the partitive stem
    Discard_Other_Word(e);
    if (!Found(e)) NounStem(e, 7, 0);
    // -neensä: "they have" and the past participle
    if (!Found(e) && LastChars(key, 3) == "nee") {
        VerbStem(e, 5, 0, "t");
        if (Found(e)) {
            Person_And_Past_Participle(e, c, Person_Word(e, c, kPerfect));
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
