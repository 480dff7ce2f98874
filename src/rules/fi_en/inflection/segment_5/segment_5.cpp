// The fifth segment of the inflection analysis: six groups of suffix rules in list order, then
// the hand-on to the sixth segment with the key as the rules left it.
#include "rules/fi_en/inflection/segment_5/segment_5.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::Segment5Run;
using suffix_rules::Flow;

Flow inflection::Apply_Segment_5_Rules(Engine& e) {
    clear_fault();
    Segment5Run run;
    run.SavedKey = e.LookupKey;

    using Group = Flow (*)(Engine&, Segment5Run&);
    static constexpr Group kGroups[] = {
        Segment_5_Group_1_Genitive_Plurals_Passives_Clitics_And_Conditionals,
        Segment_5_Group_2_Elatives_Illatives_Possessives_And_Derivations,
        Segment_5_Group_3_Agent_Participle_Possessives_Plurals_And_Elatives,
        Segment_5_Group_4_Participle_Possessives_Illatives_Genitives_And_Passives,
        Segment_5_Group_5_Personal_Infinitives_Translatives_And_Inessives,
        Segment_5_Group_6_Possessives_Participles_Third_Infinitives_And_Passives,
    };
    for (Group group : kGroups)
        if (group(e, run) == Flow::Leave) return Flow::Leave;
    // The key is not put back: the sixth segment takes its own copy of it as it stands.
    return Flow::GoOn;
}

void Analyse_Finnish_Inflection_5(Engine& e) {
    rule_trace::InflectionSegment(e, 5);
    if (inflection::Apply_Segment_5_Rules(e) == Flow::GoOn) Analyse_Finnish_Inflection_6(e);
}

} // namespace ombrix
