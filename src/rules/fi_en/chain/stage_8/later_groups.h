// What the later rule blocks of the eighth stage share: a join into the previous slot behind a
// head word, the call of the participle-phrase restructuring and the word lists they test.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

/// The possessive words a pending word may be.
inline constexpr WordList kPossessiveWords = " my your our their his her its ";
/// The subject pronouns, in lower case.
inline constexpr WordList kSubjectPronouns = " i you we they he she it ";

/// The previous slot takes `head`, itself, `joint` and the current word (a pending preposition or
/// possessive in front of the joined phrase) and becomes the current one; codes untouched. At a
/// sentence's first word nothing is joined.
inline void JoinUnderHead(Engine& e, const std::string& head, const std::string& joint) {
    const int i = e.TargetIndex;
    if (i <= 2) return;
    fien_rules::TakeIntoSlot(e, i - 2, head + e.TargetWords.get(i - 2) + joint + e.TargetWords.get(i));
}
/// Runs the participle-phrase restructuring with the stage's fired flag: true when it completed
/// the word.
inline bool Restructured(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.FiredFlag);
    return v.FiredFlag > 0;
}

} // namespace ombrix::stage_8
