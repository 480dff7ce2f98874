// The last stage of the Finnish-to-English rule chain: the entry rule, the rule runs in list
// order, then the closing of a word that no rule completed. Its first failing statement ends it.
#include "rules/fi_en/chain/stage_11/stage_11.h"

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

using stage_11::Flow;

/// The rule list of the stage, run by run. A later run runs only when no rule of an earlier one
/// has ended the word, and sees every change those rules made.
constexpr stage_11::Run kRuns[] = {
    stage_11::Run_1a_Codes_Possession_Joins_And_Names,
    stage_11::Run_1b_Verbs_Auxiliaries_Pronouns_And_Held_Phrases,
    stage_11::Run_2a_Participles_Reordering_Names_And_Word_Fixes,
    stage_11::Run_2b_Perfect_Forms_Titles_And_Possessive_Joins,
    stage_11::Run_3a_Names_Adverbs_And_Articles,
    stage_11::Run_3b_Relative_Clauses_Pronoun_Gender_And_Past_Forms,
    stage_11::Run_4_Noun_Joins_Immediate_Codes_And_Repairs,
    stage_11::Run_5_Genitive_Joins_Coordination_And_Participle_Forms,
    stage_11::Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins,
    stage_11::Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes,
    stage_11::Run_8_Perfect_Auxiliaries_Numbers_And_Absorbed_Words,
};

/// Where the rule list stopped, for the trace: a run's place in `kRuns`, or one of these.
constexpr size_t kEntryRule = std::size(kRuns) + 1;
constexpr size_t kClosing = std::size(kRuns);

/// The entry rule, the runs and the closing, up to the first end; `at` is left where it ended.
void Run_Rule_List(Engine& e, stage_11::Locals& v, size_t& at) {
    // An auxiliary or modal is recorded at once; no other rule runs for it.
    if (e.WordClass == cls::Auxiliary) {
        at = kEntryRule;
        stage_11::Emit(e, code::Auxiliary);
        return;
    }
    for (at = 0; at < std::size(kRuns); ++at)
        if (kRuns[at](e, v) == Flow::Leave) return;
    stage_11::Close_Word(e, v);
}

/// Names the part of the stage that ended the word, and whether a failing statement ended it.
void Trace_End(Engine& e, size_t at, bool completed) {
    std::string part = at == kEntryRule ? "the entry rule of an auxiliary or modal"
                       : at == kClosing ? "Close_Word"
                                        : std::string(rule_trace::BlockNames<kRuns>[at]);
    if (!completed) part += " (a statement failed)";
    rule_trace::ChainEnd(e, "stage", 11, part);
}

} // namespace

void Apply_FiEn_Rules_11(Engine& e) {
    if (stage_flow::Probed(e, 11)) return;
    stage_11::Locals v;
    size_t at = 0;
    const bool completed = guarded([&] {
        Run_Rule_List(e, v, at);
        // The common end: the code a rule or the closing chose.
        stage_11::RecordChosenCode(e, v);
    });
    // A failure ends the stage with its changes kept. A current slot still without a code gets
    // the one the closing would give, so the codes stay aligned with the slots for the later
    // words of the sentence.
    if (!completed && Len(e.ClassCodes) < e.TargetIndex + 1)
        slots::EmitCode(e, stage_flow::ClosingCode(e.WordClass));
    if (e.Trace) [[unlikely]]
        Trace_End(e, at, completed);
}

} // namespace ombrix
