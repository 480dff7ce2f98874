// The fourth segment of the inflection analysis: plural partitives, cases with possessive
// suffixes, negative passives, conditional and past persons, participles, the guards that end
// the analysis of word groups and broken keys, in eight blocks of suffix rules, then the hand-on
// to the fifth segment.
#include "rules/fi_en/inflection/segment_4.h"
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

namespace inflection {

void Analyse_Case_Ending_Of_Key(Engine& e) {
    int mode = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(e, mode, ending);
    clear_fault();
}

bool KeyEndsInCaseEnding(const Engine& e) {
    return InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " ") > 0;
}

void CutKey(Engine& e, int n) {
    if (Len(e.LookupKey) >= n) e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - n);
}

} // namespace inflection

using inflection::Segment4Run;
using suffix_rules::Outcome;

void Analyse_Finnish_Inflection_4(Engine& e) {
    clear_fault();
    Segment4Run run;
    run.SavedKey = e.LookupKey;

    using Block = Outcome (*)(Engine&, Segment4Run&);
    static constexpr Block kBlocks[] = {
        inflection::Segment_4_Block_1, inflection::Segment_4_Block_2, inflection::Segment_4_Block_3,
        inflection::Segment_4_Block_4, inflection::Segment_4_Block_5, inflection::Segment_4_Block_6,
        inflection::Segment_4_Block_7, inflection::Segment_4_Block_8,
    };
    for (Block block : kBlocks)
        if (block(e, run) == Outcome::Completes) return;

    Analyse_Finnish_Inflection_5(e);
}

} // namespace ombrix
