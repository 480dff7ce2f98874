// The first segment of the inflection analysis: what one run shares between its blocks.
#pragma once

#include "rules/fi_en/inflection/suffix_rules.h"

#include <string>

namespace ombrix::inflection {

/// Values of one run of the first segment; they start afresh with every call.
struct Segment1Run {
    /// The key after the entry's rewrites; rules that change `LookupKey` put it back from here.
    std::string SavedKey;
    /// Slot of the first negation word (the first code "78"), 0 when there is none.
    int NegationSlot = 0;
    /// The auxiliary that a negated passive written back to its affirmative form asks for.
    std::string NegativeAuxiliary;
};

/// The blocks of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_1_Block_1(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_2(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_3(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_4(Engine& e, Segment1Run& run);
/// The last block; a word it does not complete goes on to the second segment, a find of class
/// 1 or 2 of its last rule still standing.
suffix_rules::Flow Segment_1_Block_5(Engine& e, Segment1Run& run);

} // namespace ombrix::inflection
