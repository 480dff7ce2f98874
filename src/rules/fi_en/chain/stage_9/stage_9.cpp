// The ninth stage of the Finnish-to-English rule chain: its rule blocks in list order, then the
// hand-off to the tenth stage for a word that no rule ended.
#include "rules/fi_en/chain/stage_9/stage_9.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_9::Block kBlocks[] = {
    stage_9::Participles_Genitive_Joins_And_Pending_Words,
    stage_9::Word_Choices_Possessives_And_Numbers,
    stage_9::Infinitives_Genitive_Phrases_And_First_Words,
    stage_9::Agent_Phrases_Even_And_When_Clauses,
    stage_9::Dates_Numerals_And_Of_Phrases,
    stage_9::Agreement_Massa_Verbs_And_Street_Names,
    stage_9::Modal_Negation_And_Separator_Repairs,
    stage_9::Last_Genitive_And_Name_Rules,
};

} // namespace

// Nothing happens before the first rule: no reset, no saved value, no yield.
void Apply_FiEn_Rules_9(Engine& e) {
    if (stage_flow::Probed(e, 9)) return;
    clear_fault();
    stage_9::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 9)) return;
    Apply_FiEn_Rules_10(e);
}

} // namespace ombrix
