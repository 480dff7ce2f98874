// The first Finnish-to-English rule stage: its per-call locals and its rule blocks in list order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_1 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Merge;
using fien_rules::SameLowerCase;

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    int RuleFlag = 0;        ///< scratch flag: noun candidate, verb-before and count candidates
    int FoundPos = 0;        ///< a position kept between the statements of one rule
    std::string WorkText;    ///< a text kept between the statements of one rule
    std::string Article;     ///< the article the article choice gives, or that a rule sets first
    int ParticipleFired = 0; ///< fired flag of the participle phrases and the phrase attachment
    int SpacePos = 0;        ///< first blank of the current slot, taken at the second block
    int NegationPos = 0;     ///< slot of the first negation code "78", taken at the second block
    int AuxiliaryPos = 0;    ///< slot of the first auxiliary code "95", taken at the second block
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

// Before the blocks: the auxiliary and order of a question opened by a question word.
Flow Question_Word_Order(Engine& e, Locals& v);
// Before the blocks: "it" for a weather verb with no subject.
Flow Weather_Verb_Subject(Engine& e, Locals& v);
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
