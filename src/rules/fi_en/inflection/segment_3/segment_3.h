// The third segment of the inflection analysis: what one run shares between its blocks, and the
// neighbours its rules read, in absolute slots.
#pragma once

#include "rules/fi_en/inflection/suffix_rules.h"

#include <string>

namespace ombrix::inflection {

/// Values of one run of the third segment; they start afresh with every call.
struct Segment3Run {
    /// The key as the segment last took it; rules that shorten or replace `LookupKey` put it
    /// back from here.
    std::string SavedKey;
};

/// Source token `n` places from the current one (-2 the previous word, +2 the next).
inline std::string Near(Engine& e, int n) {
    return suffix_rules::Src(e, e.SourceIndex + n);
}
/// The previous English word while the current word has no find yet.
inline std::string PreviousEnglish(Engine& e) {
    return suffix_rules::T(e, e.TargetIndex - 1);
}
/// The previous word's genitive mark while the current word has no find yet; faults before the
/// first slot.
inline bool AfterGenitive(Engine& e) {
    return e.GenitiveMarks[e.TargetIndex - 1] > 0;
}
/// The last two codes of `ClassCodes`.
inline std::string LastCodes(const Engine& e, int n) {
    return Right(e.ClassCodes, 2 * n);
}
/// The first character of `word` equals its upper case (a capital, or no letter at all).
inline bool Capitalised(const std::string& word) {
    return Left(word, 1) == UCase(Left(word, 1));
}

/// A word written directly: `WordFound` 1, the next slot, the class.
inline void Write(Engine& e, const std::string& english, int word_class) {
    suffix_rules::WriteWord(e, english, word_class);
}

/// The Finnish first name that is also an ordinary word; its genitive, capitalised inside a
/// sentence, stays the name.
inline constexpr std::string_view kFirstNameAlsoWord = "Arvo";

/// The blocks of the segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_3_Block_1(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_2(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_3(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_4(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_5(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_6(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_7(Engine& e, Segment3Run& run);
suffix_rules::Flow Segment_3_Block_8(Engine& e, Segment3Run& run);

} // namespace ombrix::inflection
