// The possessive-suffix analysis of a Finnish word: its per-call state, the person words of the
// suffixes and the blocks of its rule list.
//
// Uniform rules with a class test are rows of the suffix-rule layer (`suffix_rules::Row`): a hit of
// the wrong class is taken back and the next rule runs. Rules with steps of their own are short
// code blocks in list order, built from the look-up attempts of base_form_rules.h.
#pragma once

#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/inflection/suffix_rules.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::base_forms {

namespace sr = ::ombrix::suffix_rules;
using word_stage::CutRight;

/// What one call of the possessive-suffix analysis keeps while its rules run.
struct PossessiveCall {
    /// `LookupKey` as it came in; rules that shorten the key restore it from here.
    std::string EntryKey;
    /// The English possessive, pronoun or phrase chosen by the latest rule that set one.
    std::string PossessiveWord;
    /// Length of the recognised suffix: 2 for -ni/-si, 3 for -mme/-nne/-nsa/-nsä, 0 for none.
    int SuffixLength = 0;
    /// The subject pronoun of the suffix ("I", "you", "we" or the current `Possessive`).
    std::string SubjectWord;
    /// Length of the person ending of a -tua/-tyä form (2 or 3).
    int PersonLength = 0;
};

/// The person of the entry key's suffix, read from its last two letters: "ni", "si", "ne"
/// (-nne), "me" (-mme); anything else is the third person.
enum class Person : std::uint8_t { FirstSingular, SecondSingular, SecondPlural, FirstPlural, Third };

inline Person Person_Of(std::string_view entry_key) {
    const std::string letters = Right(entry_key, 2);
    if (letters == "ni") return Person::FirstSingular;
    if (letters == "si") return Person::SecondSingular;
    if (letters == "ne") return Person::SecondPlural;
    if (letters == "me") return Person::FirstPlural;
    return Person::Third;
}

/// One person's words: the first four persons in order, then the third person, whose word is
/// chosen by the current `Possessive`.
struct PersonWords {
    std::string_view first_singular, second_singular, second_plural, first_plural;
    std::string_view his, her, its, their;
};

/// The word of the entry key's person from `words`; a third person with a `Possessive` outside
/// his/her/its/their has none.
inline std::string Person_Word(const Engine& e, const PossessiveCall& c, const PersonWords& words) {
    switch (Person_Of(c.EntryKey)) {
    case Person::FirstSingular:
        return std::string(words.first_singular);
    case Person::SecondSingular:
        return std::string(words.second_singular);
    case Person::SecondPlural:
        return std::string(words.second_plural);
    case Person::FirstPlural:
        return std::string(words.first_plural);
    case Person::Third:
        break;
    }
    if (e.Possessive == "his") return std::string(words.his);
    if (e.Possessive == "her") return std::string(words.her);
    if (e.Possessive == "its") return std::string(words.its);
    if (e.Possessive == "their") return std::string(words.their);
    return {};
}

/// The owner of the suffix: my, your, your, our, or `Possessive` itself.
inline std::string Owner_Word(const Engine& e, const PossessiveCall& c) {
    if (Person_Of(c.EntryKey) == Person::Third) return e.Possessive;
    return Person_Word(e, c, {"my", "your", "your", "our", {}, {}, {}, {}});
}

/// The third-person subject of `Possessive`: he, she, it, they ("" for another value).
inline std::string Third_Person_Subject(const Engine& e) {
    if (e.Possessive == "his") return "he";
    if (e.Possessive == "her") return "she";
    if (e.Possessive == "its") return "it";
    if (e.Possessive == "their") return "they";
    return {};
}

/// The subject form of an owner word into `PendingWord`: my -> I, your -> you, our -> we,
/// their -> they, its -> it; his -> he and her -> she with the verb's third-person form
/// (`PluralFlag` 1). Any other word leaves `PendingWord` as it is.
void Put_Subject_Form(Engine& e, const std::string& owner);

/// Runs the attempts in order while nothing is found; a find that stands already keeps them all
/// from running.
inline void Try_While_Unfound(Engine& e, std::initializer_list<Try> tries) {
    if (!Found(e)) First_Hit(e, std::span<const Try>(tries.begin(), tries.size()));
}

/// A find of class 9 (another word) is let go.
inline void Discard_Other_Word(Engine& e) {
    if (Found(e) && e.WordClass == cls::Other) Withdraw(e);
}

// The blocks of the rule list, in their order.
Flow Possessive_First_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Infinitive_And_Plural_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Suffix_Recognition_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Stem_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Whole_Word_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Suffix_Removal_Rules(Engine& e, PossessiveCall& c);
Flow Possessive_Perfect_And_Purpose_Rules(Engine& e, PossessiveCall& c);
/// The last rules always end the analysis.
void Possessive_Last_Rules(Engine& e, PossessiveCall& c);

} // namespace ombrix::base_forms
