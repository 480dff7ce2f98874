// The first Finnish-to-English rule stage: its per-call locals, the way a rule leaves the stage
// and its rule blocks in list order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_1 {

/// How a rule leaves the stage.
enum class Flow {
    GoOn,     ///< the next rule runs
    EndsWord, ///< the word is complete: no later rule of the stage and no later stage runs for it
};

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    int RuleFlag = 0;        ///< scratch flag: noun candidate, verb-before and count candidates
    int FoundPos = 0;        ///< a position kept between the statements of one rule
    std::string WorkText;    ///< a text kept between the statements of one rule
    std::string Article;     ///< the article the article choice gives, or that a rule sets first
    int ParticipleFired = 0; ///< fired flag of the participle phrases and the phrase attachment
    int HisPos = 0;          ///< position of " his " in the current slot
    int SpacePos = 0;        ///< first blank of the current slot, taken at the second block
    int NegationPos = 0;     ///< slot of the first negation code "78", taken at the second block
    int AuxiliaryPos = 0;    ///< slot of the first auxiliary code "95", taken at the second block
};

/// `LCase(a) == LCase(b)` without the two lower-cased copies.
inline bool SameLowerCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (LCaseChar(a[k]) != LCaseChar(b[k])) return false;
    return true;
}

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// Records the current word's code and ends the word.
inline Flow Emit(Engine& e, std::string_view code) {
    fien_rules::EmitCode(e, code);
    return Flow::EndsWord;
}

/// The previous slot takes the current word: W(i-2) = W(i-2) & joint & W(i), i two back. A
/// sentence's first word has no previous slot: nothing is joined and i stays.
inline void JoinIntoPrevious(Engine& e, const std::string& joint) {
    const int i = e.TargetIndex;
    if (i <= 2) return;
    fien_rules::SetW(e, i - 2, e.TargetWords.get(i - 2) + joint + e.TargetWords.get(i));
    e.TargetIndex = i - 2;
}
/// The plain join: with the separator between the two slots, and the previous code dropped, so
/// the joined slot is the current word.
inline void Merge(Engine& e) {
    if (e.TargetIndex <= 2) return;
    JoinIntoPrevious(e, e.TargetWords.get(e.TargetIndex - 1));
    fien_rules::DropCodes(e);
}

// The first block: articles and word fixes, joins and coordination.
Flow Articles_And_Word_Fixes(Engine& e, Locals& v);
Flow Joins_And_Coordination(Engine& e, Locals& v);
// The second block: verb groups, prepositions and genitive phrases; word senses, infinitives and
// agreement.
Flow Verb_Groups_And_Genitive_Phrases(Engine& e, Locals& v);
Flow Word_Senses_Infinitives_And_Agreement(Engine& e, Locals& v);
// The third block: negations, pronoun gender and years; noun groups, genitive chains and
// participles.
Flow Negations_Pronoun_Gender_And_Years(Engine& e, Locals& v);
Flow Noun_Groups_Genitive_Chains_And_Participles(Engine& e, Locals& v);
// The fourth block: agreement, set phrases and quantities; verbal nouns, clock times and modals.
Flow Agreement_Set_Phrases_And_Quantities(Engine& e, Locals& v);
Flow Verbal_Nouns_Clock_Times_And_Modals(Engine& e, Locals& v);

} // namespace ombrix::stage_1
