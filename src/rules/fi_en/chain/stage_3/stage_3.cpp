// The third stage of the Finnish-to-English rule chain: its eight rule blocks in list order, then
// the hand-off to the fourth stage. The stage has no set-up: its locals start empty at every word.
#include "rules/fi_en/chain/stage_3/stage_3.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_3::Block kBlocks[] = {
    stage_3::Auxiliaries_Numbers_And_Genitive_Joins, stage_3::Participles_Prepositions_And_Passives,
    stage_3::Joins_Numerals_And_Verb_Group_Repairs,  stage_3::Negation_Slot_Perfects_And_Word_Fixes,
    stage_3::Verb_Forms_Genitives_And_Names,         stage_3::Held_Verbs_Articles_And_Quantities,
    stage_3::Plural_Past_And_Possessive_Joins,       stage_3::Genitive_Joins_Pronouns_And_Word_Classes,
};

} // namespace

void Apply_FiEn_Rules_3(Engine& e) {
    if (stage_flow::Probed(e, 3)) return;
    clear_fault();
    stage_3::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 3)) return;
    // A word that no rule of the stage completed goes on, whatever the rules changed on the way.
    Apply_FiEn_Rules_4(e);
}

} // namespace ombrix
