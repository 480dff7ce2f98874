// Nested block A: the rule list that stage 4 runs once for every word in the middle of its own
// rules. Its blocks run in list order; a rule that leaves ends the block, never the word's
// chain, and stage 4 then goes on with its own following rules.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/state.h"

namespace ombrix {

namespace {

/// The rule list of the block, block by block. A later block runs only when no rule of an
/// earlier one has left, and sees every change those rules made.
constexpr block_a::Block kBlocks[] = {
    block_a::Pronouns_Possessives_And_Restructuring,
    block_a::Perfect_Auxiliaries_Articles_And_Joins,
    block_a::Possessives_Quantities_And_Participles,
    block_a::Subject_Pronouns_Perfects_And_Dash_Compounds,
    block_a::Negative_Perfects_Genitive_Joins_And_Lainen_Words,
    block_a::Word_Glosses_Pronoun_Gender_And_Names,
};

} // namespace

void Apply_FiEn_Rules_4_Inner(Engine& e) {
    if (stage_flow::Probed(e, kBlockA)) return;
    clear_fault();
    block_a::Locals v;
    for (const block_a::Block block : kBlocks) {
        const block_a::Flow flow = block(e, v);
        clear_fault();
        if (flow == block_a::Flow::Leave) return;
    }
}

} // namespace ombrix
