// The seventh stage of the Finnish-to-English rule chain: its rule blocks in list order, then the
// hand-off to the eighth stage for a word that no rule ended.
#include "rules/fi_en/chain/stage_7/stage_7.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_7::Block kBlocks[] = {
    stage_7::Opening_Rules,
    stage_7::Leading_Prepositions_And_Genitive_Phrases,
    stage_7::Capitalised_Names_Verb_Forms_And_Word_Fixes,
    stage_7::Participle_Phrases_When_Clauses_And_Word_Senses,
    stage_7::Genitive_Joins_Name_Joins_And_Negated_Perfects,
    stage_7::Number_Joins_Be_Forms_And_Held_Verbs,
    stage_7::Genitive_Joins_Reordering_And_Agreement,
    stage_7::Verb_Groups_Agreement_And_Negation,
    stage_7::Word_Fixes_Nested_Block_And_Subject_Pronouns,
    stage_7::Passive_Groups_Quantity_Phrases_And_Merges,
    stage_7::Word_Senses_Genitive_Links_And_Adverbials,
    stage_7::Perfect_Verbs_Genitive_Coordination_And_Agreement,
    stage_7::Negation_Genitive_Phrases_And_Hand_Off,
};

} // namespace

// Nothing happens before the first rule: no reset, no saved value, no yield.
void Apply_FiEn_Rules_7(Engine& e) {
    if (stage_flow::Probed(e, 7)) return;
    clear_fault();
    stage_7::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 7)) return;
    Apply_FiEn_Rules_8(e);
}

} // namespace ombrix
