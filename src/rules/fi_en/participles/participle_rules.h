// The terms the participle-phrase rules are written in, and the four ways a rule rebuilds the
// last slots: collapse (absorb the current word and fire), shift (merge the earlier words and
// keep the current one), re-code (mark an earlier word consumed) and comma.
//
// Slots are absolute numbers; every rule takes i (`TargetIndex`) and s (`SourceIndex`) as they
// stand when the rule is tested and counts all its positions from them, also after it moved them.
// Tests that cannot fail are plain; reads that can (a slot, tag or source word before the first)
// go inside `holds`, so such a read counts as met for what it guards.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>
#include <utility>

namespace ombrix::participles {

using namespace fien_rules;

using stage_flow::Flow;

inline Flow Leave() {
    return Flow::Leave;
}
inline Flow Fire(int& Fired) {
    Fired = 1;
    return Flow::Leave;
}

/// The last codes are `codes` (oldest first).
inline bool Codes(const Engine& e, std::string_view codes) {
    return CodesEndIn(e, codes);
}
/// `ClassCodes` is exactly `codes`: these are all the words of the sentence so far.
inline bool AllCodes(const Engine& e, std::string_view codes) {
    return e.ClassCodes == codes;
}
inline bool Starts(Engine& e, int k, std::string_view lit) {
    return StartsWith(Tgt(e, k), lit);
}
inline bool Ends(Engine& e, int k, std::string_view lit) {
    return EndsWith(Tgt(e, k), lit);
}
inline bool Has(Engine& e, int k, std::string_view lit) {
    return InStr(Tgt(e, k), lit) > 0;
}
/// " " & Right(Src(k), n) & " " occurs in the blank-delimited `endings`.
inline bool SourceEndsIn(Engine& e, int k, int n, std::string_view endings) {
    return InStr(endings, " " + Right(Src(e, k), n) + " ") > 0;
}

inline void Fix(Engine& e) {
    Fix_Target_Case_And_Number(e);
}

/// Writes T(k) from a value whose computation may fail; a failing write is skipped.
template <class F> inline void Put(Engine& e, int k, F&& compute) {
    AssignW(e, k, std::forward<F>(compute));
}

/// The separator after the current source word becomes ", "; the driver copies it after the word.
inline void Comma(Engine& e, int s) {
    SetSrc(e, s + 1, ", ");
}
inline void CommaIfBlank(Engine& e, int s) {
    if (holds([&] { return Src(e, s + 1) == " "; })) Comma(e, s);
}

/// Marks the word of slot j as consumed.
inline void Recode(Engine& e, int j) {
    SetCode(e, j, code::Consumed);
}

/// The phrase stands in T(j), j = i - 2k: slot j becomes the current word's slot with `code`,
/// the codes of the k merged words go, n tag characters from j are blanked, and the rule fires.
/// A merge that would reach before the first slot is not made: `TargetIndex` never goes below 1,
/// and the rule goes on with nothing moved.
inline Flow Collapse(Engine& e, int& Fired, int i, int j, int n, std::string_view code = code::Consumed) {
    if (j < 1) return Flow::GoOn;
    e.TargetIndex = j;
    DropCodes(e, (i - j) / 2);
    EmitCode(e, code);
    BlankTags(e, j, n);
    return Fire(Fired);
}

/// The phrase stands in T(j): a comma slot follows it, the current word moves down to j + 2 and
/// stays the word still to be completed (no code of its own yet), and the rule leaves. As with a
/// collapse, nothing moves before the first slot.
inline Flow Shift(Engine& e, int i, int j, int n) {
    if (j < 1) return Flow::GoOn;
    SetTgt(e, j + 1, ", ");
    SetTgt(e, j + 2, e.TargetWords.get(i));
    e.TargetIndex = j + 2;
    DropCodes(e, (i - j) / 2);
    EmitCode(e, code::Consumed);
    BlankTags(e, j + 2, n);
    return Leave();
}

/// `TargetIndex` set to a slot of a whole-sentence merge, never below the first slot.
inline void MoveTo(Engine& e, int k) {
    e.TargetIndex = k < 1 ? 1 : k;
}

/// Looks the next source word up (cut 0, no ending) after setting `LookupKey` to its lower case;
/// `LookupKey` keeps it.
inline void LookUpNext(Engine& e, int s) {
    e.LookupKey = LCase(Src(e, s + 2));
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
}

/// The blocks of the ordered list, in order.
Flow Rules_R1_To_R41(Engine& e, int& Fired);
Flow Rules_R42_To_R78(Engine& e, int& Fired);
Flow Rules_Middle(Engine& e, int& Fired);
Flow Rules_Closing_First(Engine& e, int& Fired);
Flow Rules_Closing_Second(Engine& e, int& Fired);

} // namespace ombrix::participles
