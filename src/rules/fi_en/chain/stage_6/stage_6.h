// The sixth Finnish-to-English rule stage: its per-call locals and its rule blocks in list order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>

namespace ombrix::stage_6 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;
using stage_flow::Merge;

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    std::string Article;     ///< the article the article choice gives
    int ParticipleFired = 0; ///< fired flag of the participle phrases
    int AuxiliarySlot = 0;   ///< slot of the sentence's first auxiliary code "95", 0 for none
    int NegationSlot = 0;    ///< slot of the sentence's first negation code "78", 0 for none
    int FirstBlank = 0;      ///< position of the first blank in the current slot, 0 for none
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

Flow Verb_Groups_Noun_Joins_And_Postpositions(Engine& e, Locals& v);
Flow Adjective_Joins_Fixed_Words_And_Question_Words(Engine& e, Locals& v);
Flow Genitive_Joins_Agreement_And_Set_Phrases(Engine& e, Locals& v);
Flow Verbs_After_Modals_Of_The_And_Number_Joins(Engine& e, Locals& v);
Flow Articles_Pending_Prepositions_And_Possessives(Engine& e, Locals& v);
Flow Participle_Phrases_Ages_And_Pending_Pronouns(Engine& e, Locals& v);
Flow Joins_Number_Phrases_And_Agreement(Engine& e, Locals& v);
Flow Verb_Forms_First_Words_And_Perfect_Auxiliaries(Engine& e, Locals& v);
Flow And_Joins_Adverbs_Infinitives_And_Names(Engine& e, Locals& v);
Flow Numbers_Phrase_Order_And_Hyphen_Pairs(Engine& e, Locals& v);
Flow Hyphen_Joins_Genitives_Articles_And_Adverbs(Engine& e, Locals& v);
Flow Word_Choice_Verb_Forms_And_Genitive_Joins(Engine& e, Locals& v);
Flow Joins_Modal_Verbs_And_Word_Corrections(Engine& e, Locals& v);
Flow Genitive_Links_Infinitives_And_Pending_Prepositions(Engine& e, Locals& v);
Flow Auxiliaries_And_Negation(Engine& e, Locals& v);
Flow Pronouns_Names_And_Word_Choice(Engine& e, Locals& v);
Flow Fixed_Phrases_Modals_And_Participles(Engine& e, Locals& v);

} // namespace ombrix::stage_6
