// The sixth segment of the inflection analysis: its groups of suffix rules in list order, then
// the hand-on to the seventh segment with the key as this segment received it.
#include "rules/fi_en/inflection/segment_6.h"

#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

using inflection::Segment6Run;
using suffix_rules::Outcome;

void Analyse_Finnish_Inflection_6(Engine& e) {
    clear_fault();
    Segment6Run run;
    run.SavedKey = e.LookupKey;

    using Group = Outcome (*)(Engine&, Segment6Run&);
    static constexpr Group kGroups[] = {
        inflection::Segment_6_Group_1,  inflection::Segment_6_Group_2, inflection::Segment_6_Group_3,
        inflection::Segment_6_Group_4,  inflection::Segment_6_Group_5, inflection::Segment_6_Group_6,
        inflection::Segment_6_Group_7,  inflection::Segment_6_Group_8, inflection::Segment_6_Group_9,
        inflection::Segment_6_Group_10,
    };
    for (Group group : kGroups)
        if (group(e, run) == Outcome::Completes) return;

    e.LookupKey = run.SavedKey;
    Analyse_Finnish_Inflection_7(e);
}

} // namespace ombrix
