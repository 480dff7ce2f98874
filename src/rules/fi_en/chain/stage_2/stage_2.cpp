// The second segment of the Finnish-to-English rule chain: the per-word set-up, the stage's rule
// blocks in list order, and the hand-off to the third stage for every word no rule completed.
#include "rules/fi_en/chain/stage_2/stage_2.h"

#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

using namespace fien_rules;
using stage_2::Flow;

/// The negation slot after the first rules: an age phrase may have joined two slots and dropped
/// a code.
Flow Retake_Negation_Slot(Engine& e, stage_2::Locals& v) {
    v.NegationPos = FirstCode(e, code::Negation);
    return Flow::GoOn;
}

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_2::Block kBlocks[] = {
    stage_2::Verb_Negations_And_Progressives,       Retake_Negation_Slot,
    stage_2::Joins_Articles_And_Possession,         stage_2::Genitives_First_Words_And_Tenses,
    stage_2::Negated_Auxiliaries_Joins_And_Adverbs, stage_2::Quantities_Clock_Times_And_Modals,
    stage_2::Numbers_Possessives_And_Perfects,      stage_2::Coordination_Names_And_Word_Senses,
    stage_2::Fixed_Phrases_Prepositions_And_Titles, stage_2::Verb_Forms_Merges_And_Months,
};

void SetUp(Engine& e, stage_2::Locals& v) {
    v.BlankPos = PositionOf(e.TargetWords.get(e.TargetIndex), ' ');
    // The sentence's negation word, found at a code boundary.
    v.NegationPos = FirstCode(e, code::Negation);
}

} // namespace

void Apply_FiEn_Rules_2(Engine& e) {
    if (stage_flow::Probed(e, 2)) return;
    clear_fault();
    stage_2::Locals v;
    SetUp(e, v);
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 2)) return;
    Apply_FiEn_Rules_3(e);
}

} // namespace ombrix
