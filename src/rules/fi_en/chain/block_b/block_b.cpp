// Nested rule block B: the entry (the flag cleared, the negation slot taken) and the segments of
// its rule list in order. A later segment runs only when no rule of an earlier one has ended the
// block, and sees every change those rules made.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "core/engine.h"
#include "core/rule_trace.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

constexpr block_b::Segment kSegments[] = {
    block_b::Segment_1_Verb_Forms_And_Merges,
    block_b::Segment_2_Names_Possessives_And_Word_Pairs,
    block_b::Segment_3_Articles_Agreement_And_Reorderings,
    block_b::Segment_4_Negative_Verb_And_Perfects,
    block_b::Segment_5_Prepositions_And_To_Be_Phrases,
    block_b::Segment_6_Noun_Phrase_Joins,
    block_b::Segment_7_Word_Choices_And_Postposition_Phrases,
};

} // namespace

void Apply_FiEn_Rules_7_Inner(Engine& e, int& FiredFlag) {
    FiredFlag = 0;
    if (stage_flow::Probed(e, kBlockB, &FiredFlag)) return;
    clear_fault();
    // The Finnish negative verb of the sentence, found at a code boundary only.
    BlockB(e).NegationCodePosition = slots::FirstCode(e, code::Negation);
    block_b::Locals v(FiredFlag);
    rule_trace::NestedFired(e, "block B", {});
    for (size_t k = 0; k < std::size(kSegments); ++k) {
        const block_b::Flow flow = kSegments[k](e, v);
        clear_fault();
        // The segment that raised the flag ends stage 7's word; one that let it fall back does not.
        if (e.Trace) [[unlikely]]
            rule_trace::NestedFired(e, "block B", FiredFlag > 0 ? rule_trace::BlockNames<kSegments>[k] : "");
        if (flow == block_b::Flow::Leave) return;
    }
}

} // namespace ombrix
