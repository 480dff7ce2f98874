// What the Finnish word analysers share: how a rule ends, the locals of one call, the blocks of
// the two rule lists in their order, and shorthands in absolute slot numbers.
//
// Both analysers run while `TargetIndex` stands on the separator slot after the previous word:
// a word they translate goes into the next slot (`Write`, or a look-up's hit). To withdraw a hit
// gives that slot up again; its text stays beyond `TargetIndex` until the next write.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/stage_flow.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix::analysers_fi {

using slots::LastCodeIs;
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
using word_stage::LookUp;
using word_stage::LowerCaseIs;
using word_stage::Withdraw;
using word_stage::Write;

using stage_flow::Flow;

// Shorthands.

using slots::SetSrc;
using slots::Src;

/// The current source word as typed and the separator after it.
inline const std::string& Token(Engine& e) {
    return Src(e, e.SourceIndex);
}
inline const std::string& Sep(Engine& e) {
    return Src(e, e.SourceIndex + 1);
}
/// The word after the separator.
inline const std::string& Next(Engine& e) {
    return Src(e, e.SourceIndex + 2);
}
using slots::SetTgt;
using slots::Tgt;

/// The slot at `TargetIndex` (the last written one).
inline const std::string& Slot(Engine& e) {
    return e.TargetWords.get(e.TargetIndex);
}
inline void SetSlot(Engine& e, std::string text) {
    SetTgt(e, e.TargetIndex, std::move(text));
}
/// The genitive mark of slot k; a slot outside the array is simply not marked.
inline void Mark(Engine& e, int k, int mark = 1) {
    e.GenitiveMarks.set(k, mark);
}
/// The previous word's class code while the current word has none.
inline std::string LastCode(const Engine& e) {
    return Right(e.ClassCodes, 2);
}
/// The last character of `w` is one of `chars` (an empty text has none).
inline bool LastIn(std::string_view w, std::string_view chars) {
    return !w.empty() && chars.find(w.back()) != std::string_view::npos;
}
/// The first character of `w` is one of `chars`.
inline bool FirstIn(std::string_view w, std::string_view chars) {
    return !w.empty() && chars.find(w.front()) != std::string_view::npos;
}
inline constexpr std::string_view kDigits = "0123456789";
/// The current word moves on by n source slots; it never passes the sentence's last token.
inline void MoveOn(Engine& e, int n) {
    e.SourceIndex = std::min(e.SourceIndex + n, std::max(e.SourceLast, e.SourceIndex));
}

/// `text` begins with an English preposition of `EnglishCasePrepositions` and goes on after it
/// ("in the house"). A text that begins with a blank has no first word and never passes (the
/// list holds double blanks, which an empty first word would match).
inline bool StartsWithCasePreposition(const Engine& e, std::string_view text) {
    const int b = InStr(text, " ");
    return b > 1 && InStr(e.EnglishCasePrepositions, " " + Left(text, b)) > 0;
}

// The second-chance analysis of a word the plain look-up missed, in four blocks.

/// The locals of one call of the second-chance analysis.
struct SecondChance {
    /// `LookupKey` on entry; rules and the end of the list put it back.
    std::string EntryKey;
    /// `TargetIndex` before the fall-backs of a word before punctuation.
    int SavedTargetIndex = 0;
    /// Position of the first hyphen in the key, later of its first comma.
    int HyphenPosition = 0;
};

/// Names, "lisää", verbs in -aa/-ää, two-word groups, colon genitives and fixed abbreviations.
Flow Second_Chance_First_Rules(Engine& e, SecondChance& s);
/// The necessive, fixed words, hyphens inside the word and the fall-backs before punctuation.
Flow Second_Chance_Necessive_And_Fallbacks(Engine& e, SecondChance& s);
/// Genitive pronouns before "on", phrases, the elided compound "X- ja Y" and fixed names.
Flow Second_Chance_Pronouns_Phrases_And_Names(Engine& e, SecondChance& s);
/// Colon case endings, abbreviations, numbers and the last fixed words.
Flow Second_Chance_Colon_Endings_And_Numbers(Engine& e, SecondChance& s);

// The analysis of a hyphenated Finnish word, in five blocks.

/// The locals of one call of the hyphenated-word analysis.
struct HyphenWord {
    /// `LookupKey` on entry: the lower-case hyphenated word.
    std::string EntryWord;
    /// Position of the first hyphen (of the second one in a number range).
    int HyphenPosition = 0;
    /// Position of the hyphen after the first one, 0 when there is none.
    int SecondHyphenPosition = 0;
};

/// Plural, genitive and essive endings of the whole word, contest prefixes, the whole word.
Flow Hyphen_Whole_Word_Rules(Engine& e, HyphenWord& h);
/// Words led by a number or a single character: ages, decades, page counts, road numbers.
Flow Hyphen_Number_Led_Rules(Engine& e, HyphenWord& h);
/// Ending retries on the whole word, then the head and the tail translated apart.
Flow Hyphen_Ending_Retries_And_Halves(Engine& e, HyphenWord& h);
/// Fixed words, genitives, ages, numbers, an agency prefix and the table of known prefixes.
Flow Hyphen_Late_Rules_And_Prefixes(Engine& e, HyphenWord& h);
/// Every part translated by itself and joined into one slot, or the word given up.
void Translate_Hyphen_Word_Parts(Engine& e);

} // namespace ombrix::analysers_fi
