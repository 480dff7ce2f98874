// The fifth segment of the inflection analysis: six groups of suffix rules in list order, then
// the hand-on to the sixth segment with the key as the rules left it.
#include "rules/fi_en/inflection/segment_5/segment_5.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::Segment5Run;
using suffix_rules::Outcome;

Outcome inflection::Apply_Segment_5_Rules(Engine& e) {
    clear_fault();
    Segment5Run run;
    run.SavedKey = e.LookupKey;

    using Group = Outcome (*)(Engine&, Segment5Run&);
    static constexpr Group kGroups[] = {
        Segment_5_Group_1, Segment_5_Group_2, Segment_5_Group_3,
        Segment_5_Group_4, Segment_5_Group_5, Segment_5_Group_6,
    };
    for (Group group : kGroups)
        if (group(e, run) == Outcome::Completes) return Outcome::Completes;
    // The key is not put back: the sixth segment takes its own copy of it as it stands.
    return Outcome::GoOn;
}

void Analyse_Finnish_Inflection_5(Engine& e) {
    rule_trace::InflectionSegment(e, 5);
    if (inflection::Apply_Segment_5_Rules(e) == Outcome::GoOn) Analyse_Finnish_Inflection_6(e);
}

} // namespace ombrix
