// The second and last segment of the English-to-Finnish chain: its rule list in order and the
// closing step that records the code of a word no rule finished.
#include "core/rule_trace.h"
#include "rules/en_fi/chain/chain.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"

namespace ombrix {

namespace {

using namespace enfi_chain;

/// The blocks of the rule list, in list order.
constexpr Block kRuleList[] = {
    segment_2::Apply_Genitive_And_Noun_Phrase_Rules,
    segment_2::Apply_Word_Choice_And_Slot_Repair_Rules,
    segment_2::Apply_Coordination_And_Possession_Rules,
    segment_2::Apply_Quantity_And_That_Clause_Rules,
};

} // namespace

namespace enfi_chain::segment_2 {

std::string Closing_Class_Code(int word_class) {
    std::string code = std::to_string(word_class);
    return word_class < 10 ? "0" + code : code;
}

} // namespace enfi_chain::segment_2

void Apply_EnFi_Rules_2(Engine& e) {
    clear_fault();
    // Each call starts afresh: nothing of one word's rules reaches the next word.
    ChainCall call;
    for (size_t k = 0; k < std::size(kRuleList); ++k)
        if (kRuleList[k](e, call) == Flow::Leave) {
            rule_trace::ChainEnd(e, "segment", 2, rule_trace::BlockNames<kRuleList>[k]);
            return;
        }
    // No rule finished the word: it records its own code, so the driver records none.
    EmitCode(e, segment_2::Closing_Class_Code(e.WordClass));
    rule_trace::ChainEnd(e, "segment", 2, "the closing code");
}

} // namespace ombrix
