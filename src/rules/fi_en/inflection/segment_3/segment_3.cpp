// The third segment of the inflection analysis: local cases to prepositions, possessive
// suffixes, participles, questions and plurals, in eight blocks of suffix rules, then the hand-on
// to the fourth segment with the key as the segment last took it.
#include "rules/fi_en/inflection/segment_3/segment_3.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::Segment3Run;
using suffix_rules::Flow;

void Analyse_Finnish_Inflection_3(Engine& e) {
    rule_trace::InflectionSegment(e, 3);
    clear_fault();
    Segment3Run run;
    run.SavedKey = e.LookupKey;

    using Block = Flow (*)(Engine&, Segment3Run&);
    static constexpr Block kBlocks[] = {
        inflection::Segment_3_Block_1, inflection::Segment_3_Block_2, inflection::Segment_3_Block_3,
        inflection::Segment_3_Block_4, inflection::Segment_3_Block_5, inflection::Segment_3_Block_6,
        inflection::Segment_3_Block_7, inflection::Segment_3_Block_8,
    };
    for (Block block : kBlocks)
        if (block(e, run) == Flow::Leave) return;

    e.LookupKey = run.SavedKey;
    Analyse_Finnish_Inflection_4(e);
}

} // namespace ombrix
