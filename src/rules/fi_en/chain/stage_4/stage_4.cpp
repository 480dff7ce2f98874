// The fourth stage of the Finnish-to-English rule chain: its runs of rules in list order, with the
// word-choice block after the first run's first half and nested block A in the middle of the
// fourth run, then the hand-off to the fifth stage.
#include "rules/fi_en/chain/stage_4/stage_4.h"

#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

using stage_4::Flow;
using stage_4::Locals;

/// The word-choice block: a word it finishes ends the stage, with no code of the stage's own.
Flow Word_Choice(Engine& e, Locals& v) {
    Apply_FiEn_Word_Choice_Rules(e, v.WordChoiceFlag);
    return v.WordChoiceFlag > 0 ? Flow::Leave : Flow::GoOn;
}

/// Nested block A runs for every word that reaches it, and the stage goes on with the state it
/// left, whatever it did.
Flow Nested_Block_A(Engine& e, Locals&) {
    Apply_FiEn_Rules_4_Inner(e);
    return Flow::GoOn;
}

/// The rule list of the stage. A later run is tested only when no rule of an earlier one has
/// ended the word, and sees every change those rules made.
constexpr stage_4::Run kRuns[] = {
    stage_4::Run_1a_Verb_Forms_Essives_And_Progressives,
    Word_Choice,
    stage_4::Run_1b_Word_Fixes_Genitives_And_Joins,
    stage_4::Run_2_Auxiliaries_Participles_And_Negations,
    stage_4::Run_3_Fixed_Phrases_Possessives_And_Held_Prepositions,
    stage_4::Run_4a_Negated_Have_And_Noun_Groups,
    Nested_Block_A,
    stage_4::Run_4b_Held_Prepositions_Quantities_And_Numbers,
    stage_4::Run_5_Genitives_Postpositions_And_Agreement,
    stage_4::Run_6_Perfects_Noun_Groups_And_Quantities,
    stage_4::Run_7_Last_Joins_And_Tenses,
};

} // namespace

void Apply_FiEn_Rules_4(Engine& e) {
    if (stage_flow::Probed(e, 4)) return;
    clear_fault();
    Locals v;
    if (!stage_flow::RunBlocks<kRuns>(e, v, 4)) return;
    Apply_FiEn_Rules_5(e);
}

} // namespace ombrix
