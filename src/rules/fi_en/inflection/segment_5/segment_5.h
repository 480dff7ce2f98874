// The fifth segment of the inflection analysis: what one run shares between its groups of rules.
#pragma once

#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/fi_en/inflection/suffix_rules.h"

#include <string>

namespace ombrix::inflection {

/// Values of one run of the fifth segment; they start afresh with every call. `SavedKey` is the
/// key as the segment took it (a few rules make a shortened key the new saved one).
struct Segment5Run : suffix_rules::SegmentRun {
    /// The subject and modal of a conditional ("would", "i would" ...), chosen from the key's
    /// person ending before the conditional rules run.
    std::string WouldPhrase;
    /// "from your", "from my", "from our" of an elative with a possessive suffix.
    std::string FromPhrase;
};

using suffix_rules::CaseEnding;
using suffix_rules::Hit;
using suffix_rules::KeepStanding;
using suffix_rules::Put;
using suffix_rules::Rows;

/// The groups of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_5_Group_1_Genitive_Plurals_Passives_Clitics_And_Conditionals(Engine& e,
                                                                                        Segment5Run& run);
suffix_rules::Flow Segment_5_Group_2_Elatives_Illatives_Possessives_And_Derivations(Engine& e,
                                                                                    Segment5Run& run);
suffix_rules::Flow Segment_5_Group_3_Agent_Participle_Possessives_Plurals_And_Elatives(Engine& e,
                                                                                       Segment5Run& run);
suffix_rules::Flow
Segment_5_Group_4_Participle_Possessives_Illatives_Genitives_And_Passives(Engine& e, Segment5Run& run);
suffix_rules::Flow Segment_5_Group_5_Personal_Infinitives_Translatives_And_Inessives(Engine& e,
                                                                                     Segment5Run& run);
suffix_rules::Flow Segment_5_Group_6_Possessives_Participles_Third_Infinitives_And_Passives(Engine& e,
                                                                                            Segment5Run& run);

/// The whole rule list of the segment, its groups in order, without the hand-on to the next
/// segment: answers whether a rule completed the word. A word it leaves unfinished stands as the
/// segment hands it on (the key as the rules left it).
suffix_rules::Flow Apply_Segment_5_Rules(Engine& e);

} // namespace ombrix::inflection
