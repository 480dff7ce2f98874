// The last two segments of the inflection analysis: what one run of each shares between its
// blocks, and the small tests their rules make on the key and the neighbouring slots.
#pragma once

#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/fi_en/inflection/suffix_rules.h"

#include <string>
#include <string_view>

namespace ombrix::inflection {

/// Values of one run of the seventh or eighth segment; they start afresh with every call.
struct ClosingRun {
    /// The key on entry; rules that shorten or rebuild `LookupKey` put it back from here.
    std::string SavedKey;
    /// "also" while the clitic -kin is stripped from the key, else ""; rules put it before the
    /// pending word they set, and single rules use it as scratch text.
    std::string CliticWord;
};

/// The blocks of the seventh segment, in list order; each answers whether it completed the word.
suffix_rules::Flow Segment_7_Block_1(Engine& e, ClosingRun& run);
suffix_rules::Flow Segment_7_Block_2(Engine& e, ClosingRun& run);
suffix_rules::Flow Segment_7_Block_3(Engine& e, ClosingRun& run);
suffix_rules::Flow Segment_7_Block_4(Engine& e, ClosingRun& run);

/// The two blocks of the eighth segment.
suffix_rules::Flow Segment_8_Block_1(Engine& e, ClosingRun& run);
suffix_rules::Flow Segment_8_Block_2(Engine& e, ClosingRun& run);

/// The key ends in one of the endings of length `k` in the blank-delimited list. Inlined, so that
/// the filters of a list written at the call are read as constants there.
[[gnu::always_inline]] inline bool KeyEnds(const Engine& e, int k, const suffix_rules::EndingList& list) {
    return suffix_rules::EndsIn(e.LookupKey, k, list);
}
/// A list written here is a literal with its suffix (" ssa ss\xE4 "_endings), kept once.
template <size_t N> bool KeyEnds(const Engine&, int, const char (&)[N]) = delete;
/// The key loses its last `n` characters (a shorter key becomes "").
inline void CutKey(Engine& e, int n) {
    e.LookupKey = word_stage::CutRight(e.LookupKey, n);
}
/// The genitive mark of slot `k`; faults outside the slots.
inline int Mark(Engine& e, int k) {
    return e.GenitiveMarks[k];
}
inline void SetMark(Engine& e, int k, int value = 1) {
    e.GenitiveMarks.set(k, value);
}
/// Prepends or appends text to the slot the last find wrote.
inline void Before(Engine& e, const std::string& text) {
    suffix_rules::SetTW(e, text + suffix_rules::TW(e));
}
inline void After(Engine& e, const std::string& text) {
    suffix_rules::SetTW(e, suffix_rules::TW(e) + text);
}
/// The tense of a participle: `Tense` `t`, the past form, then `Tense` 0.
inline void ParticipleForm(Engine& e, int t) {
    suffix_rules::Effects(e, {suffix_rules::past_form(t), suffix_rules::tense(0)});
}
/// The -ing form of the found word (`IngFlag` set around it).
inline void IngForm(Engine& e) {
    suffix_rules::Effects(e, {suffix_rules::ing_form()});
}
/// Takes back a find, unless none stands.
inline void Withdraw(Engine& e) {
    if (suffix_rules::Found(e)) suffix_rules::TakeBack(e);
}
/// `n` characters of `text` from position `start` when that position lies in the text's range
/// of Mid; a start below 1 gives "" (no match), where the plain read would fail.
inline std::string MidOrNone(std::string_view text, int start, int n) {
    return start < 1 ? std::string{} : Mid(text, start, n);
}
/// The text contains `part`.
inline bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Characters of the source and target languages as the rules write them.
inline constexpr std::string_view kNegationWords2 = " ei en et emme eiv\xE4t ettei ellei etteiv\xE4t ";
inline constexpr std::string_view kNegationWords4 =
    " ei en et emme eiv\xE4t eik\xE4 ettei ellei etteiv\xE4t ";

} // namespace ombrix::inflection
