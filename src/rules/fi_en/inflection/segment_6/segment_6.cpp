// The sixth segment of the inflection analysis: its groups of suffix rules in list order, then
// the hand-on to the seventh segment with the key as this segment received it.
#include "rules/fi_en/inflection/segment_6/segment_6.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::Segment6Run;
using suffix_rules::Outcome;

Outcome inflection::Apply_Segment_6_Rules(Engine& e) {
    clear_fault();
    Segment6Run run;
    run.SavedKey = e.LookupKey;

    using Group = Outcome (*)(Engine&, Segment6Run&);
    static constexpr Group kGroups[] = {
        Segment_6_Group_1, Segment_6_Group_2, Segment_6_Group_3, Segment_6_Group_4, Segment_6_Group_5,
        Segment_6_Group_6, Segment_6_Group_7, Segment_6_Group_8, Segment_6_Group_9, Segment_6_Group_10,
    };
    for (Group group : kGroups)
        if (group(e, run) == Outcome::Completes) return Outcome::Completes;
    e.LookupKey = run.SavedKey;
    return Outcome::GoOn;
}

void Analyse_Finnish_Inflection_6(Engine& e) {
    rule_trace::InflectionSegment(e, 6);
    if (inflection::Apply_Segment_6_Rules(e) == Outcome::GoOn) Analyse_Finnish_Inflection_7(e);
}

} // namespace ombrix
