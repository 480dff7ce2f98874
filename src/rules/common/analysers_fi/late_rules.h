// What the late Finnish word analysers share (clock times, word pairs, rescue rules,
// abbreviations, fixed phrases, the necessive): the word-stage shorthands and the consuming of
// following source words.
//
// Slots are absolute: `Src(e, e.SourceIndex + 2)` is the next source word, and after a write
// `e.TargetWords[e.TargetIndex]` is the word's own slot.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/common/unknown_words/stages.h"

#include <algorithm>
#include <string>

namespace ombrix::late_rules {

using slots::EmitCode;
using slots::FindClassCode;
using slots::LastCodeIs;
using slots::SetCode;
using slots::SetTag;
using slots::Src;
using unknown_words::Analyse_Inflection;
using word_stage::CutRight;
using word_stage::FirstChars;
using word_stage::Found;
using word_stage::IsCasePreposition;
using word_stage::IsDigit;
using word_stage::IsMonthOrDayName;
using word_stage::IsNumberWord;
using word_stage::IsPostposition;
using word_stage::LastChars;
using word_stage::LastCode;
using word_stage::LookUp;
using word_stage::Next;
using word_stage::Prev;
using word_stage::Sep;
using word_stage::TargetIsEnglish;
using word_stage::Token;
using word_stage::Withdraw;
using word_stage::Write;

/// The source word two tokens ahead of the next one.
inline std::string AfterNext(Engine& e) {
    return Src(e, e.SourceIndex + 4);
}

/// The following `n` source words belong to the current one: the driver goes on after the last
/// of them. `SourceIndex` never passes `SourceLast`.
inline void Consume(Engine& e, int n) {
    e.SourceIndex = std::min(e.SourceIndex + 2 * n, std::max(e.SourceLast, e.SourceIndex));
}

/// The slot the last write or find filled.
inline std::string& Written(Engine& e) {
    return e.TargetWords[e.TargetIndex];
}

/// Marks the slot of the last write as a genitive.
inline void MarkGenitive(Engine& e) {
    e.GenitiveMarks.set(e.TargetIndex, 1);
}

/// The last character of `key` is a digit; an empty key counts as one, as the ending tests of
/// the abbreviation and fixed-phrase rules have it.
inline bool EndsInDigit(std::string_view key) {
    return key.empty() || (key.back() >= '0' && key.back() <= '9');
}

} // namespace ombrix::late_rules
