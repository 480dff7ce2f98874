// The sixth segment of the inflection analysis: what one run shares between its groups of rules.
#pragma once

#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/fi_en/inflection/suffix_rules.h"

namespace ombrix::inflection {

/// Values of one run of the sixth segment; they start afresh with every call. `SavedKey` is the
/// key as the fifth segment handed it on; the segment puts it back before the hand-on.
struct Segment6Run : suffix_rules::SegmentRun {};

/// The groups of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_6_Group_1_Necessives_And_Past_Participles(Engine& e, Segment6Run& run);
suffix_rules::Flow Segment_6_Group_2_Illatives_Essives_Genitives_And_Past_Passives(Engine& e,
                                                                                   Segment6Run& run);
suffix_rules::Flow Segment_6_Group_3_Genitives_Conditionals_Comparatives_And_Verbal_Nouns(Engine& e,
                                                                                          Segment6Run& run);
suffix_rules::Flow Segment_6_Group_4_English_Participles_Questions_And_Person_Endings(Engine& e,
                                                                                      Segment6Run& run);
suffix_rules::Flow Segment_6_Group_5_Plurals_Genitives_Possessives_And_Conditionals(Engine& e,
                                                                                    Segment6Run& run);
suffix_rules::Flow Segment_6_Group_6_Local_Cases_Plurals_And_Verb_Forms(Engine& e, Segment6Run& run);
suffix_rules::Flow
Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives(Engine& e, Segment6Run& run);
suffix_rules::Flow Segment_6_Group_8_Genitives_Numeral_Plurals_And_Possessives(Engine& e, Segment6Run& run);
suffix_rules::Flow Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives(Engine& e,
                                                                                     Segment6Run& run);
suffix_rules::Flow Segment_6_Group_10_Superlatives_Partitives_And_Illatives(Engine& e, Segment6Run& run);

/// The whole rule list of the segment, its groups in order, without the hand-on to the next
/// segment: answers whether a rule completed the word. A word it leaves unfinished stands as the
/// segment hands it on, with the key put back as the segment received it.
suffix_rules::Flow Apply_Segment_6_Rules(Engine& e);

} // namespace ombrix::inflection
