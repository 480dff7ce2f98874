// The fifth segment of the inflection analysis: what one run shares between its groups of rules,
// and the look-up shorthands that carry the run's handling of a find that stays.
#pragma once

#include "rules/fi_en/inflection/segment_3.h"
#include "rules/fi_en/inflection/suffix_rules.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ombrix::inflection {

/// Values of one run of the fifth segment; they start afresh with every call.
struct Segment5Run {
    /// The key as the segment took it; rules that change `LookupKey` put it back from here, and
    /// a few make a shortened key the new saved one.
    std::string SavedKey;
    /// The subject and modal of a conditional ("would", "i would" ...), chosen from the key's
    /// person ending before the conditional rules run.
    std::string WouldPhrase;
    /// "from your", "from my", "from our" of an elative with a possessive suffix.
    std::string FromPhrase;
    /// Once a rule has kept a find of the wrong class and gone on, later look-ups of this run
    /// write the slot after it.
    suffix_rules::Standing Finds = suffix_rules::Standing::TakeBack;
};

/// The run's look-ups, in the run's handling of a standing find.
inline int Hit(Engine& e, const Segment5Run& run, std::initializer_list<suffix_rules::Attempt> tries) {
    return suffix_rules::FirstHit(e, tries, run.Finds);
}
inline suffix_rules::Outcome Rows(Engine& e, const Segment5Run& run, std::span<const suffix_rules::Row> rows) {
    return suffix_rules::Run(e, rows, run.Finds);
}
/// A word written directly into the next slot, reported as found.
inline void Put(Engine& e, const Segment5Run& run, const std::string& english, int word_class) {
    suffix_rules::WriteWord(e, english, word_class, run.Finds);
}
/// The case-ending analysis in place of a look-up (no cut, no ending): it finds the ending
/// itself. Without a find it may leave the key cut and a preposition pending.
inline void CaseEnding(Engine& e, const Segment5Run& run) {
    suffix_rules::Prepare(e, run.Finds);
    int cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(e, cut, ending);
}
/// The rule keeps a find of the wrong class and lets the next rule run.
inline void KeepStanding(Segment5Run& run) {
    run.Finds = suffix_rules::Standing::Stays;
}

/// The groups of the segment, in list order; each answers whether it completed the word.
suffix_rules::Outcome Segment_5_Group_1(Engine& e, Segment5Run& run);
suffix_rules::Outcome Segment_5_Group_2(Engine& e, Segment5Run& run);
suffix_rules::Outcome Segment_5_Group_3(Engine& e, Segment5Run& run);
suffix_rules::Outcome Segment_5_Group_4(Engine& e, Segment5Run& run);
suffix_rules::Outcome Segment_5_Group_5(Engine& e, Segment5Run& run);
suffix_rules::Outcome Segment_5_Group_6(Engine& e, Segment5Run& run);

} // namespace ombrix::inflection
