// The sixth segment of the inflection analysis: its groups of suffix rules in list order, then
// the hand-on to the seventh segment with the key as this segment received it.
#include "rules/fi_en/inflection/segment_6/segment_6.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

using inflection::Segment6Run;
using suffix_rules::Flow;

Flow inflection::Apply_Segment_6_Rules(Engine& e) {
    clear_fault();
    Segment6Run run;
    run.SavedKey = e.LookupKey;

    using Group = Flow (*)(Engine&, Segment6Run&);
    static constexpr Group kGroups[] = {
        Segment_6_Group_1_Necessives_And_Past_Participles,
        Segment_6_Group_2_Illatives_Essives_Genitives_And_Past_Passives,
        Segment_6_Group_3_Genitives_Conditionals_Comparatives_And_Verbal_Nouns,
        Segment_6_Group_4_English_Participles_Questions_And_Person_Endings,
        Segment_6_Group_5_Plurals_Genitives_Possessives_And_Conditionals,
        Segment_6_Group_6_Local_Cases_Plurals_And_Verb_Forms,
        Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives,
        Segment_6_Group_8_Genitives_Numeral_Plurals_And_Possessives,
        Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives,
        Segment_6_Group_10_Superlatives_Partitives_And_Illatives,
    };
    for (Group group : kGroups)
        if (group(e, run) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

void Analyse_Finnish_Inflection_6(Engine& e) {
    rule_trace::InflectionSegment(e, 6);
    if (inflection::Apply_Segment_6_Rules(e) == Flow::GoOn) Analyse_Finnish_Inflection_7(e);
}

} // namespace ombrix
