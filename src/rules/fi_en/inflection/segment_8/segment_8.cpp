// The last segment of the inflection analysis: elatives, passives after a negation, clitics,
// person endings, third infinitives, locative cases, place, street and water names, the name
// genitive and, for a word that nothing translated, the compound splitter. Unlike the earlier
// segments it ends at its first failing statement; the procedures it calls keep their own
// skipping.
#include "rules/fi_en/inflection/segment_7/segment_7.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

#include "core/rule_trace.h"

namespace ombrix {

using inflection::ClosingRun;
using suffix_rules::Flow;

void Analyse_Finnish_Inflection_8(Engine& e) {
    rule_trace::InflectionSegment(e, 8);
    guarded([&] {
        ClosingRun run;
        run.SavedKey = e.LookupKey;
        if (inflection::Segment_8_Block_1(e, run) == Flow::Leave) return;
        inflection::Segment_8_Block_2(e, run);
    });
}

} // namespace ombrix
