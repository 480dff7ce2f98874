// The fifth segment of the Finnish-to-English rule chain: the stage's rule blocks in list order,
// then the hand-off to the sixth stage.
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_5::Block kBlocks[] = {
    stage_5::Genitive_Merges_And_First_Repairs,
    stage_5::Negation_Modal_And_Perfect_Auxiliaries,
    stage_5::Coordination_Possession_And_Agreement,
    stage_5::Genitive_Participle_Phrases_And_Numbers,
    stage_5::Joins_Numbers_Have_And_Negation,
    stage_5::Phrases_Coordination_And_Become,
    stage_5::Verb_Forms_Infinitives_And_Genitive_Joins,
    stage_5::Word_Classes_Pronouns_And_Set_Phrases,
    stage_5::Pronouns_Possessives_And_Names,
    stage_5::Infinitives_Quantities_And_Last_Joins,
};

} // namespace

void Apply_FiEn_Rules_5(Engine& e) {
    if (stage_flow::Probed(e, 5)) return;
    clear_fault();
    stage_5::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 5)) return;
    Apply_FiEn_Rules_6(e);
}

} // namespace ombrix
