// The sixth Finnish-to-English rule stage: its rule blocks in list order, then the hand-off to
// the seventh stage.
#include "rules/fi_en/chain/stage_6/stage_6.h"

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/chain.h"

namespace ombrix {

namespace {

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_6::Block kBlocks[] = {
    stage_6::Verb_Groups_Noun_Joins_And_Postpositions,
    stage_6::Adjective_Joins_Fixed_Words_And_Question_Words,
    stage_6::Genitive_Joins_Agreement_And_Set_Phrases,
    stage_6::Verbs_After_Modals_Of_The_And_Number_Joins,
    stage_6::Articles_Pending_Prepositions_And_Possessives,
    stage_6::Participle_Phrases_Ages_And_Pending_Pronouns,
    stage_6::Joins_Number_Phrases_And_Agreement,
    stage_6::Verb_Forms_First_Words_And_Perfect_Auxiliaries,
    stage_6::And_Joins_Adverbs_Infinitives_And_Names,
    stage_6::Numbers_Phrase_Order_And_Hyphen_Pairs,
    stage_6::Hyphen_Joins_Genitives_Articles_And_Adverbs,
    stage_6::Word_Choice_Verb_Forms_And_Genitive_Joins,
    stage_6::Joins_Modal_Verbs_And_Word_Corrections,
    stage_6::Genitive_Links_Infinitives_And_Pending_Prepositions,
    stage_6::Auxiliaries_And_Negation,
    stage_6::Pronouns_Names_And_Word_Choice,
    stage_6::Fixed_Phrases_Modals_And_Participles,
};

} // namespace

void Apply_FiEn_Rules_6(Engine& e) {
    if (stage_flow::Probed(e, 6)) return;
    clear_fault();
    stage_6::Locals v;
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 6)) return;
    Apply_FiEn_Rules_7(e);
}

} // namespace ombrix
