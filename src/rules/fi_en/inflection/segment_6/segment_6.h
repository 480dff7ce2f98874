// The sixth segment of the inflection analysis: what one run shares between its groups of rules.
#pragma once

#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/fi_en/inflection/suffix_rules.h"

namespace ombrix::inflection {

/// Values of one run of the sixth segment; they start afresh with every call. `SavedKey` is the
/// key as the fifth segment handed it on; the segment puts it back before the hand-on.
struct Segment6Run : suffix_rules::SegmentRun {};

/// The groups of the segment, in list order; each answers whether it completed the word.
suffix_rules::Outcome Segment_6_Group_1(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_2(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_3(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_4(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_5(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_6(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_7(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_8(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_9(Engine& e, Segment6Run& run);
suffix_rules::Outcome Segment_6_Group_10(Engine& e, Segment6Run& run);

/// The whole rule list of the segment, its groups in order, without the hand-on to the next
/// segment: answers whether a rule completed the word. A word it leaves unfinished stands as the
/// segment hands it on, with the key put back as the segment received it.
suffix_rules::Outcome Apply_Segment_6_Rules(Engine& e);

} // namespace ombrix::inflection
