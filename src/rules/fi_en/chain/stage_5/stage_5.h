// The fifth Finnish-to-English rule stage: its per-call locals, its rule blocks in list order and
// the is/are reordering it calls.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix {

/// When the previous slot begins with "is " or "are ", the current word goes in front of it in
/// that slot ("cars are ready") with the verb agreeing in number; sets `Fired` to 1 when it has
/// acted and never clears it.
void Move_Subject_Before_Is(Engine& e, int& Fired);

} // namespace ombrix

namespace ombrix::stage_5 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::Leave;

/// The locals of one call: empty at every word, kept from rule to rule and block to block.
struct Locals {
    int StageMark = 0;         ///< a mark later rules test (> 0); some rules store a length in it
    int CodePosition = 0;      ///< a slot found through its class code (or a position in a slot)
    int NextCodePosition = 0;  ///< the next verb code after `CodePosition`
    int NegationPosition = 0;  ///< slot of the sentence's first negation code "78"
    std::string ChosenWord;    ///< a word a rule chooses before it writes it
    std::string CurrentEnding; ///< the last three letters of the current source word
    int ParticipleFired = 0;   ///< fired flag of the participle phrases and the is/are move
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// The current word joins the previous slot with the separator between them; unlike the chain's
/// `Merge`, every class code stays (the rules that drop one say so). Nothing is joined at the
/// sentence's first word.
inline void Join(Engine& e) {
    stage_flow::JoinIntoPrevious(e, e.TargetWords.get(e.TargetIndex - 1));
}

/// The current word is a "to" infinitive: the verb is complete.
inline Flow Infinitive(Engine& e) {
    fien_rules::SetTgt(e, e.TargetIndex, "to " + e.TargetWords.get(e.TargetIndex));
    return Emit(e, code::Verb);
}

/// The current slot becomes two words, `first`, a blank separator and `second`, which is the
/// current word then; `codes` are the two words' codes. A slot past the last is not written.
inline Flow SplitInTwo(Engine& e, std::string first, std::string_view second, std::string_view codes) {
    int& i = e.TargetIndex;
    fien_rules::SetTgt(e, i, std::move(first));
    ++i;
    fien_rules::SetTgt(e, i, " ");
    ++i;
    fien_rules::SetTgt(e, i, std::string(second));
    return Emit(e, codes);
}

// The stage's rule list, block by block.
Flow Genitive_Merges_And_First_Repairs(Engine& e, Locals& v);
Flow Negation_Modal_And_Perfect_Auxiliaries(Engine& e, Locals& v);
Flow Coordination_Possession_And_Agreement(Engine& e, Locals& v);
Flow Genitive_Participle_Phrases_And_Numbers(Engine& e, Locals& v);
Flow Joins_Numbers_Have_And_Negation(Engine& e, Locals& v);
Flow Phrases_Coordination_And_Become(Engine& e, Locals& v);
Flow Verb_Forms_Infinitives_And_Genitive_Joins(Engine& e, Locals& v);
Flow Word_Classes_Pronouns_And_Set_Phrases(Engine& e, Locals& v);
Flow Pronouns_Possessives_And_Names(Engine& e, Locals& v);
Flow Infinitives_Quantities_And_Last_Joins(Engine& e, Locals& v);

} // namespace ombrix::stage_5
