// The fourth segment of the inflection analysis: what one run shares between its blocks and the
// few steps several of its blocks take. The neighbours in absolute slots come from segment_3.h.
#pragma once

#include "rules/fi_en/inflection/segment_3/segment_3.h"

#include <string>

namespace ombrix::inflection {

/// Values of one run of the fourth segment; they start afresh with every call.
struct Segment4Run {
    /// The key as the segment last took it (at entry and at the restart point of block 5);
    /// rules that shorten `LookupKey` put it back from here.
    std::string SavedKey;
};

/// The case-ending analysis of `LookupKey` as it stands (mode 0, no ending).
void Analyse_Case_Ending_Of_Key(Engine& e);

/// " " & the last three letters of `LookupKey` & " " stand in `FinnishCaseEndings`: the case
/// ending of a key less its possessive suffix (the callers' only use), so never "ksi".
bool KeyEndsInCaseEnding(const Engine& e);

/// `LookupKey` less its last `n` characters; a key shorter than that stays as it is.
void CutKey(Engine& e, int n);

/// The previous English word while the current word has no find yet, in lower case.
inline std::string PreviousEnglishLower(Engine& e) {
    return LCase(PreviousEnglish(e));
}

/// The blocks of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_4_Block_1(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_2(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_3(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_4(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_5(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_6(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_7(Engine& e, Segment4Run& run);
suffix_rules::Flow Segment_4_Block_8(Engine& e, Segment4Run& run);

/// The whole rule list of the segment, its blocks in order, without the hand-on to the next
/// segment: answers whether a rule completed the word. A word it leaves unfinished stands as the
/// segment hands it on (the key as the rules left it).
suffix_rules::Flow Apply_Segment_4_Rules(Engine& e);

} // namespace ombrix::inflection
