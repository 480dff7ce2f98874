// What the rule groups of the hyphenated English word analysis share.
#pragma once

#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/stage_flow.h"

#include <string>

namespace ombrix::analysers_en {

using stage_flow::Flow;

/// The working values of one analysis.
struct HyphenWord {
    /// The lower-case word as the phrase rule saw it (again at the storey rule); later rules
    /// restore `LookupKey` from it and split it.
    std::string copy;
    /// A hyphen position, 1-based, as the last rule that searched it left it.
    int p = 0;
};

/// `LookupKey` = the source word in lower case.
inline void Restore(Engine& e) {
    e.LookupKey = LCase(Token(e));
}
// An empty part (before a leading hyphen, between two hyphens, after a trailing one) is no
// word: nothing is looked up for it. The look-up would take an empty key for a preposition
// and leave an empty slot of its own behind.

/// The plain look-up of a part.
inline void Look_Up_Part(Engine& e) {
    if (!e.LookupKey.empty()) LookUp(e, 0);
}
/// The class-forced look-up of a noun, with a fresh tag.
inline void Look_Up_Noun_Sense(Engine& e) {
    if (e.LookupKey.empty()) return;
    std::string tag = ":1";
    Look_Up_Word_Of_Class(e, tag);
}
/// The plain look-up, then the affix analysis while nothing is found.
inline void Look_Up_Or_Analyse(Engine& e) {
    if (e.LookupKey.empty()) return;
    LookUp(e, 0);
    if (!Found(e)) Analyse_English_Affixes(e);
}
/// The slot before the current one takes `joint` and the current slot's text, and becomes the
/// current slot.
inline void Join_To_Previous_Slot(Engine& e, std::string_view joint) {
    e.TargetWords.set(e.TargetIndex - 1, e.TargetWords.get(e.TargetIndex - 1) + std::string(joint) + TW(e));
    e.TargetIndex -= 1;
}

/// The opening rules: "ex-", "'s", "-related", "co-", "-in-one", "e-mail", the phrase with the
/// next word, the word's own entry, past and plural forms, ages and durations, "g-8".
Flow Apply_Hyphen_Opening_Rules(Engine& e, HyphenWord& w);
/// "anti-", "ultra-", "inter-", "re-", "-minded", "-like", and the splits at the first hyphen.
Flow Apply_Hyphen_Prefix_Rules(Engine& e, HyphenWord& w);
/// The splits at a first hyphen inside the word: the prefix table, a capitalised abbreviation
/// before the hyphen, a known first part with a known rest.
Flow Split_At_First_Hyphen(Engine& e, HyphenWord& w);
/// Number ranges, storeys, the walks over all parts and the last fall-backs; the last walk
/// always writes the word.
void Apply_Hyphen_Part_Rules(Engine& e, HyphenWord& w);

} // namespace ombrix::analysers_en
