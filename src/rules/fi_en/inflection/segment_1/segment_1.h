// The first segment of the inflection analysis: what one run shares between its blocks.
#pragma once

#include "rules/fi_en/inflection/suffix_rules.h"

#include <string>
#include <string_view>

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

/// Whether the -en of the key can be a genitive ending after the key's stem: after a consonant
/// ("h\xE4n-en", "ken-en") or the -e of a longer stem ("tuloste-en", "huone-en"). After another
/// vowel, or the -e of a word of two letters, the genitive is -n alone and the vowel belongs to the
/// stem ("jo-en" is "joki", "te-en" is "tee" or "tehd\xE4"), never a word of its own that the ending
/// would follow.
inline bool EndingEnAfterStem(Engine& e) {
    const std::string& key = e.LookupKey;
    if (key.size() < 3) return true;
    const char before = key[key.size() - 3];
    if (before == 'e') return key.size() > 4;
    return std::string_view("aiouy\xE4\xF6").find(before) == std::string_view::npos;
}
inline bool VowelOfStemBeforeN(Engine& e) {
    return !EndingEnAfterStem(e);
}

/// The blocks of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_1_Block_1(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_2(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_3(Engine& e, Segment1Run& run);
suffix_rules::Flow Segment_1_Block_4(Engine& e, Segment1Run& run);
/// The last block; a word it does not complete goes on to the second segment, a find of class
/// 1 or 2 of its last rule still standing.
suffix_rules::Flow Segment_1_Block_5(Engine& e, Segment1Run& run);

} // namespace ombrix::inflection
