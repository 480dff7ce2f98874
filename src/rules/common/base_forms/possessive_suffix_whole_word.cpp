// Possessive-suffix analysis: rules on the whole word. Agent participles in -mani/-maani as the
// owner and a past form, or after an owner word as "she was" and an -ing form; -nani as "as my";
// -kaamme as "we"; -nsa nouns with the current owner; -mme as "we" or "our".
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <array>

namespace ombrix::base_forms {

namespace {

/// An owner word before an agent participle, with its subject and form of "be".
struct Owner {
    std::string_view owner, subject, be;
};
constexpr std::array<Owner, 7> kOwners{{
    {"my", "i", "was"},
    {"your", "you", "were"},
    {"our", "we", "were"},
    {"their", "they", "were"},
    {"his", "he", "was"},
    {"her", "she", "was"},
    {"its", "it", "was"},
}};

/// The owner row of a previous target word; an empty word is no owner.
const Owner* Owner_Of(std::string_view word) {
    for (const Owner& o : kOwners)
        if (o.owner == word) return &o;
    return nullptr;
}

/// The length of the matched ending: the list of `k` characters first, then the longer endings.
int Cut_Found(std::string_view key, int k, std::string_view list, std::string_view longer) {
    if (LastIn(key, k, list)) return k;
    if (LastIn(key, k + 1, longer)) return k + 1;
    return 0;
}

/// The owner of the key's suffix, the past participle, and the owner before it in the slot.
void Owner_And_Past_Participle(Engine& e, PossessiveCall& c) {
    const std::string& key = e.LookupKey;
    if (LastChars(key, 2) == "ni")
        c.PossessiveWord = "my";
    else if (LastChars(key, 2) == "si")
        c.PossessiveWord = "your";
    else if (LastChars(key, 3) == "mme")
        c.PossessiveWord = "our";
    else if (LastIn(key, 3, " nsa ns\xE4 "))
        c.PossessiveWord = e.Possessive;
    e.Tense = 2;
    Make_Past_Form(e);
    e.Tense = 0;
    e.WordClass = cls::Other;
    Target(e) = c.PossessiveWord + " " + Target(e);
}

} // namespace

Flow Possessive_Whole_Word_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // -maani: the agent participle of an -aa verb; after a noun with a held word, the verb alone
    if (const int n = Cut_Found(key, 5, " maani maasi m\xE4\xE4ni m\xE4\xE4si ",
                                " maamme maansa m\xE4\xE4mme m\xE4\xE4ns\xE4 ")) {
        Try_While_Unfound(e, {cut(n), cut(n, "a"), cut(n, "da")});
        if (Found(e)) {
            if (LastCode(e) == code::Noun && !e.PreviousPendingWord.empty()) {
                e.Tense = 2;
                return Flow::Leave;
            }
            Owner_And_Past_Participle(e, c);
            return Flow::Leave;
        }
    }
    // -mani: after an owner word "her kirjoittamani" becomes "she was writing", else the owner
    // and the past form
    if (const int n =
            Cut_Found(key, 4, " mani masi m\xE4ni m\xE4si ", " mamme mansa m\xE4mme m\xE4ns\xE4 ")) {
        Try_While_Unfound(e, {cut(n), cut(n, "a")});
        if (Found(e)) {
            const Owner* owner = e.TargetIndex > 2 ? Owner_Of(e.TargetWords[e.TargetIndex - 2]) : nullptr;
            if (owner == nullptr) {
                Owner_And_Past_Participle(e, c);
                return Flow::Leave;
            }
            e.IngFlag = 1;
            Make_Ing_Form(e);
            e.IngFlag = 0;
            e.TargetIndex -= 2;
            Target(e) = std::string(owner->subject) + " " + std::string(owner->be) + " " +
                        e.TargetWords[e.TargetIndex + 2];
            e.WordClass = cls::Phrase;
            e.ClassCodes = CutRight(e.ClassCodes, 2);
            return Flow::Leave;
        }
    }
    // -nani: the essive with an owner, "as my"
    if (const int n = Cut_Found(key, 4, " nani nasi n\xE4ni n\xE4si ", " namme n\xE4mme ")) {
        if (LastChars(key, 2) == "ni")
            c.PossessiveWord = "as my";
        else if (LastChars(key, 2) == "si")
            c.PossessiveWord = "as your";
        else if (LastChars(key, 3) == "mme")
            c.PossessiveWord = "as our";
        Try_While_Unfound(e, {cut(n), cut(n, "a"), noun_stem(5, n), noun_stem(6, n)});
        if (Found(e)) {
            Target(e) = c.PossessiveWord + " " + Target(e);
            return Flow::Leave;
        }
    }
    // -kaamme: "we"
    key = c.EntryKey;
    if (LastIn(key, 6, " kaamme k\xE4\xE4mme ")) {
        Try_While_Unfound(e, {cut(6), cut(6, "a")});
        if (Found(e)) {
            e.PendingWord = "we";
            return Flow::Leave;
        }
    }
    // -nsa: a noun with the current owner; -vansa is a participle
    if (LastIn(key, 3, " nsa ns\xE4 ") && !LastIn(key, 5, " vansa v\xE4ns\xE4 ")) {
        LookUp(e, 3);
        if (Found(e) && e.WordClass == cls::Verb) Withdraw(e);
        if (!Found(e)) {
            NounStem(e, 1, 2);
            if (Found(e)) {
                e.PendingWord = e.Possessive;
                return Flow::Leave;
            }
        }
        if (!Found(e)) {
            NounStem(e, 8, 2);
            if (Found(e)) {
                e.PendingWord = "to " + e.Possessive;
                return Flow::Leave;
            }
        }
        Try_While_Unfound(e, {noun_stem(1, 2), noun_stem(2, 2), noun_stem(5, 3), noun_stem(6, 3)});
        if (Found(e)) {
            e.PendingWord = e.Possessive;
            return Flow::Leave;
        }
    }
    // -mme: "we" for a verb, "our" for anything else
    key = c.EntryKey;
    if (LastIn(key, 3, " mme ")) {
        Try_While_Unfound(e, {verb_stem(1, 3), verb_stem(2, 3)});
        if (Found(e)) {
            e.PendingWord = e.WordClass == cls::Verb ? "we" : "our";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
