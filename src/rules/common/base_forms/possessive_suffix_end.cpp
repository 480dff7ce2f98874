// Possessive-suffix analysis, the last rules: an added "n" for the illative and genitive stems,
// noun and verb stems, -va participles and -man forms, the essive "as my", and the end of the
// list: without a translation the key comes back; with one, "they will be" for an -ing word of a
// -va participle, or the owner of the suffix held back ("to my", "as your").
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

constexpr std::string_view kParticipleEndings = " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ";

/// The subject of the suffix as typed: i, you, we, you; "" for the third person and for a word
/// typed in capitals.
std::string Typed_Subject(Engine& e) {
    const std::string letters = Right(Token(e), 2);
    if (letters == "ni") return "i";
    if (letters == "si") return "you";
    if (letters == "me") return "we";
    if (letters == "ne") return "you";
    return {};
}

} // namespace

void Possessive_Last_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // an added "n": the illative and the genitive plural, "to my"
    e.PendingWord.clear();
    if (!Found(e)) {
        key += "n";
        NounStem(e, 8, 0);
        if (!Found(e)) {
            NounStem(e, 2, 0);
            if (Found(e)) e.PluralFlag = 1;
        }
        if (!Found(e)) {
            NounStem(e, 9, 0);
            if (Found(e)) e.PluralFlag = 1;
        }
        if (Found(e))
            e.PendingWord = "to";
        else
            key = CutRight(key, 1);
    }
    // noun and verb stems with their number and tense
    if (!Found(e)) {
        NounStem(e, 4, 0);
        if (Found(e)) e.PluralFlag = 1;
    }
    if (!Found(e)) VerbStem(e, 1, 0);
    if (!Found(e)) NounStem(e, 5, 0);
    if (!Found(e)) {
        VerbStem(e, 2, 0);
        if (Found(e)) e.Tense = 1;
    }
    if (!Found(e)) {
        NounStem(e, 6, 0);
        if (Found(e)) e.PluralFlag = 1;
    }
    // -ma: the -man form of the agent participle
    if (!Found(e) && LastIn(key, 2, " ma m\xE4 ")) key += "n";
    Discard_Other_Word(e);
    // -va: the present participle of a verb
    if (!Found(e) && LastIn(key, 3, kParticipleEndings)) {
        LookUp(e, 2, "a");
        if (Found(e) && e.WordClass == cls::Verb)
            e.IngFlag = 1;
        else if (Found(e))
            Withdraw(e);
    }
    // -maa and -mien to -man
    if (!Found(e) && LastIn(key, 3, " maa m\xE4\xE4 ")) key = CutRight(key, 1) + "n";
    if (!Found(e) && LastIn(key, 4, " mien ")) key = CutRight(key, 3) + "an";
    // -man: the agent participle, as an adjective
    if (!Found(e) && LastIn(key, 3, " man m\xE4n ")) {
        key = CutRight(key, 3);
        Try_While_Unfound(e, {cut(0, "da"), verb_stem(1, 0)});
        if (Found(e)) Make_Participle_Adjective(e);
    }
    // -senani: the essive of a -nen word, "as my"
    if (!Found(e) && LastIn(key, 4, " sena sen\xE4 ")) {
        LookUp(e, 4, "nen");
        if (Found(e)) e.PendingWord = "as";
    }
    // -nani: the essive, "as my"
    if (!Found(e) && LastIn(key, 2, " na n\xE4 ")) {
        LookUp(e, 2);
        if (!Found(e)) {
            key = CutRight(key, 2);
            NounStem(e, 5, 2);
        }
        if (Found(e)) e.PendingWord = "as";
    }

    // Nothing found: the word goes back as it came
    if (!Found(e)) {
        key = c.EntryKey;
        return;
    }

    // an -ing word of a -va participle: "they will be"
    if (LastChars(Target(e), 3) == "ing" && LastIn(key, 2, " va v\xE4 ")) {
        e.PendingWord = Typed_Subject(e);
        if (e.PendingWord.empty()) e.PendingWord = Third_Person_Subject(e);
        e.PendingWord += " will be";
        return;
    }

    // the owner of the suffix, after a "to" or "as" of the rules above
    c.PossessiveWord = e.Possessive;
    switch (Person_Of(c.EntryKey)) {
    case Person::FirstSingular:
        c.PossessiveWord = "my";
        break;
    case Person::SecondSingular:
        // a verb in -si is the past of its second person
        if (e.WordClass == cls::Verb) {
            e.Tense = 1;
            return;
        }
        c.PossessiveWord = "your";
        break;
    case Person::SecondPlural:
        c.PossessiveWord = "your";
        break;
    case Person::FirstPlural:
        c.PossessiveWord = e.WordClass == cls::Verb ? "we" : "our";
        break;
    case Person::Third:
        break;
    }
    e.PendingWord = e.PendingWord.empty() ? c.PossessiveWord : e.PendingWord + " " + c.PossessiveWord;
}

} // namespace ombrix::base_forms
