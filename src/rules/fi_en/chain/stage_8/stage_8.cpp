// The eighth stage of the Finnish-to-English rule chain: its rule blocks in list order, then the
// hand-off to the ninth stage for a word that no rule ended.
#include "rules/fi_en/chain/stage_8/stage_8.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_8::Block kBlocks[] = {
    stage_8::Block_1_Genitive_Marks_Verb_Order_Auxiliaries_And_Questions,
    stage_8::Block_2_Pronouns_Possessives_And_Genitive_Merges,
    stage_8::Block_3_Numerals_Partitives_Held_Words_And_Agreement,
    stage_8::Block_4_Verb_Agreement_Pending_Merges_And_Comparatives,
    stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words,
    stage_8::Block_6_Merges_After_Genitives_Numerals_And_Coordinated_Nouns,
    stage_8::Block_7_Perfect_Auxiliaries_Genitive_Names_And_Postpositions,
    stage_8::Block_8_Possessive_Merges_Consumed_Slots_And_Fixed_Phrases,
};

} // namespace

// Nothing happens before the first rule: no reset, no saved value. A word that no rule ends
// goes on to stage 9 without a code of stage 8's.
void Apply_FiEn_Rules_8(Engine& e) {
    if (stage_flow::Probed(e, 8)) return;
    clear_fault();
    stage_8::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 8)) return;
    Apply_FiEn_Rules_9(e);
}

} // namespace ombrix
