// The seventh Finnish-to-English rule stage: its per-call locals, its rule blocks in list order
// and the five procedures its rules call (the perfect and negation auxiliaries, and the three
// that rebuild earlier slots in another order).
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_7 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::JoinWithSeparator;
using stage_flow::Leave;

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    int FiredFlag = 0;    ///< the stage's one fired flag, handed to the procedures that take one
    int BlankPos = 0;     ///< a blank's position that a rule keeps between its statements
    int NegationPos = 0;  ///< slot of the first negation code "78", taken by the last rules
    std::string WorkText; ///< a text a rule keeps between its statements (a joint, an auxiliary)
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// Records the current word's code and tag and ends the word.
inline Flow EmitTagged(Engine& e, std::string_view code, std::string_view tag) {
    fien_rules::EmitCode(e, code);
    fien_rules::SetTag(e, e.TargetIndex, tag);
    return Flow::EndsWord;
}

// The rule list, block by block.
Flow Opening_Rules(Engine& e, Locals& v);
Flow Leading_Prepositions_And_Genitive_Phrases(Engine& e, Locals& v);
Flow Capitalised_Names_Verb_Forms_And_Word_Fixes(Engine& e, Locals& v);
Flow Participle_Phrases_When_Clauses_And_Word_Senses(Engine& e, Locals& v);
Flow Genitive_Joins_Name_Joins_And_Negated_Perfects(Engine& e, Locals& v);
Flow Number_Joins_Be_Forms_And_Held_Verbs(Engine& e, Locals& v);
Flow Genitive_Joins_Reordering_And_Agreement(Engine& e, Locals& v);
Flow Verb_Groups_Agreement_And_Negation(Engine& e, Locals& v);
Flow Word_Fixes_Nested_Block_And_Subject_Pronouns(Engine& e, Locals& v);
Flow Passive_Groups_Quantity_Phrases_And_Merges(Engine& e, Locals& v);
/// The degree words, agreement repairs and name genitives that the passive groups' block runs
/// twice: once in their place and once more after its negated verbs.
Flow Degree_Words_Agreement_And_Names(Engine& e, Locals& v);
Flow Word_Senses_Genitive_Links_And_Adverbials(Engine& e, Locals& v);
Flow Perfect_Verbs_Genitive_Coordination_And_Agreement(Engine& e, Locals& v);
Flow Negation_Genitive_Phrases_And_Hand_Off(Engine& e, Locals& v);

// The stage's own procedures.

/// Before a perfect verb (`WordClass` 3, `Tense` 2), the auxiliary in each of the three previous
/// word slots becomes the perfect one: do -> have, does -> has, did -> had, is -> has, are ->
/// have (is and are not in a consumed slot four or six back). Changes slot texts only.
void Make_Perfect_Auxiliary(Engine& e);
/// The slot of the sentence's negation verb (code "78") takes the English auxiliary and "not"
/// ("does not", "did not", "has not" ...), is marked consumed, and the current verb is complete
/// ("03"). Sets `FiredFlag` when it acted, never clears it.
void Insert_Negation_Auxiliary(Engine& e, int& FiredFlag);
/// A pending preposition + possessive whose preposition already heads the previous slot: the
/// current word joins that slot. Clears `FiredFlag` on entry, sets it when it merged.
void Merge_Possessive_Pending(Engine& e, int& FiredFlag);
/// A sentence that opens with a preposition phrase and a genitive noun (and an adjective) is
/// rebuilt into slot 1 as "noun of the genitive phrase", with a comma after it. Sets `FiredFlag`
/// when it rebuilt, never clears it.
void Invert_Initial_Genitive(Engine& e, int& FiredFlag);
/// An -ly adverb from a Finnish -sti adverb goes behind the auxiliary that heads the previous
/// verb slot, or in front of a one-word verb. Sets `FiredFlag` when it moved, never clears it.
void Place_Ly_Adverb(Engine& e, int& FiredFlag);

} // namespace ombrix::stage_7
