// The tenth stage of the Finnish-to-English rule chain: its rule blocks in list order, with the
// stage's one yield to the window's events inside the second block, then the hand-off to the last
// stage for a word that no rule ended.
#include "rules/fi_en/chain/stage_10/stage_10.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rules before the stage's yield, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_10::Block kBeforeYield[] = {
    stage_10::Block_1_Verb_Forms_Negation_And_Phrase_Moves,
    stage_10::Block_2a_Joins_Verb_Forms_And_Pronouns,
};
/// The rules after it.
constexpr stage_10::Block kAfterYield[] = {
    stage_10::Block_2b_Being_Reordering_Merges_And_Perfects,
    stage_10::Block_3_Names_Merges_Negation_And_Held_Phrases,
    stage_10::Block_4_To_Be_Phrases_Numerals_And_Articles,
    stage_10::Block_5_Held_Phrases_Dates_Genitive_Chains_And_Questions,
    stage_10::Block_6_Agreement_Word_Choices_And_Genitive_Phrases,
    stage_10::Block_7_Genitive_Marks_Perfects_Numbers_And_Participles,
    stage_10::Block_8_Possessor_Merges_Verbs_And_Participle_Phrases,
};

} // namespace

// Nothing happens before the first rule: the locals start empty, there is no reset and no saved
// value.
void Apply_FiEn_Rules_10(Engine& e) {
    if (stage_flow::Probed(e, 10)) return;
    clear_fault();
    stage_10::Locals v;
    if (!stage_flow::RunBlocks<kBeforeYield>(e, v, 10)) return;
    // The window's events run once per word here.
    DoEvents(e);
    if (!stage_flow::RunBlocks<kAfterYield>(e, v, 10)) return;
    Apply_FiEn_Rules_11(e);
}

} // namespace ombrix
