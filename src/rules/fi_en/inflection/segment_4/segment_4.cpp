// The fourth segment of the inflection analysis: plural partitives, cases with possessive
// suffixes, negative passives, conditional and past persons, participles, the guards that end
// the analysis of word groups and broken keys, in eight blocks of suffix rules, then the hand-on
// to the fifth segment.
#include "rules/fi_en/inflection/segment_4/segment_4.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"

namespace ombrix {

namespace inflection {

void Analyse_Case_Ending_Of_Key(Engine& e) {
    int mode = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(e, mode, ending);
    clear_fault();
}

bool KeyEndsInCaseEnding(const Engine& e) {
    // Before a possessive suffix the translative is -kse- (iloksemme): a key in -ksi less its
    // suffix is a verb's past with a person ending (juoksimme), not a translative.
    if (suffix_rules::Tail(e.LookupKey, 3) == "ksi") return false;
    return InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " ") > 0;
}

void CutKey(Engine& e, int n) {
    if (Len(e.LookupKey) >= n) e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - n);
}

} // namespace inflection

using inflection::Segment4Run;
using suffix_rules::Flow;

Flow inflection::Apply_Segment_4_Rules(Engine& e) {
    clear_fault();
    Segment4Run run;
    run.SavedKey = e.LookupKey;

    using Block = Flow (*)(Engine&, Segment4Run&);
    static constexpr Block kBlocks[] = {
        Segment_4_Block_1, Segment_4_Block_2, Segment_4_Block_3, Segment_4_Block_4,
        Segment_4_Block_5, Segment_4_Block_6, Segment_4_Block_7, Segment_4_Block_8,
    };
    for (Block block : kBlocks)
        if (block(e, run) == Flow::Leave) return Flow::Leave;
    return Flow::GoOn;
}

void Analyse_Finnish_Inflection_4(Engine& e) {
    rule_trace::InflectionSegment(e, 4);
    if (inflection::Apply_Segment_4_Rules(e) == Flow::GoOn) Analyse_Finnish_Inflection_5(e);
}

} // namespace ombrix
