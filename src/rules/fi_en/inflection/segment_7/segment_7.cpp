// The seventh segment of the inflection analysis: four blocks of suffix rules sharing the entry
// key and the clitic word, then the hand-on to the last segment with the entry key.
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::ClosingRun;
using suffix_rules::Flow;

void Analyse_Finnish_Inflection_7(Engine& e) {
    rule_trace::InflectionSegment(e, 7);
    clear_fault();
    ClosingRun run;
    run.SavedKey = e.LookupKey;

    using Block = Flow (*)(Engine&, ClosingRun&);
    static constexpr Block kBlocks[] = {
        inflection::Segment_7_Block_1,
        inflection::Segment_7_Block_2,
        inflection::Segment_7_Block_3,
        inflection::Segment_7_Block_4,
    };
    for (Block block : kBlocks)
        if (block(e, run) == Flow::Leave) return;

    e.LookupKey = run.SavedKey;
    Analyse_Finnish_Inflection_8(e);
}

} // namespace ombrix
