// The rule list of the word translation stage: its exits, its per-call state and the shorthands
// that every rule segment uses.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "rules/slot_access.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>
#include <utility>

namespace ombrix::word_stage {

/// How a rule leaves the stage. Every rule of the list ends in one of these.
enum class Exit {
    GoOn,      ///< the rule did not complete the word: the next rule runs
    Plain,     ///< the word is complete as written: the stage ends at once
    Finishing, ///< the stage ends through the finishing step (phrases, plurals, names)
};

/// What one call of the stage keeps while its rules run; gone when the stage returns.
struct WordStage {
    /// The key at entry (refreshed by a few state steps); rules restore `LookupKey` from it.
    std::string EntryLookupKey;
    /// The fired flag handed to the sub-stages that report through one.
    int StageResult = 0;
};

/// One rule segment: its rules in list order.
using Segment = Exit (*)(Engine&, WordStage&);

Exit Apply_Word_Rules_1(Engine& e, WordStage& st);
Exit Apply_Word_Rules_2(Engine& e, WordStage& st);
Exit Apply_Word_Rules_3(Engine& e, WordStage& st);
Exit Apply_Word_Rules_4(Engine& e, WordStage& st);
Exit Apply_Word_Rules_5(Engine& e, WordStage& st);
Exit Apply_Word_Rules_6(Engine& e, WordStage& st);
Exit Apply_Word_Rules_7(Engine& e, WordStage& st);
Exit Apply_Word_Rules_8(Engine& e, WordStage& st);
Exit Apply_Word_Rules_9(Engine& e, WordStage& st);
Exit Apply_Word_Rules_10(Engine& e, WordStage& st);
Exit Apply_Word_Rules_11(Engine& e, WordStage& st);
Exit Apply_Word_Rules_12(Engine& e, WordStage& st);
Exit Apply_Word_Rules_13(Engine& e, WordStage& st);
Exit Apply_Word_Rules_14(Engine& e, WordStage& st);
Exit Apply_Word_Rules_15(Engine& e, WordStage& st);
Exit Apply_Word_Rules_16(Engine& e, WordStage& st);
Exit Apply_Word_Rules_17(Engine& e, WordStage& st);

// Shorthands, in absolute slot numbers.

// The slots are read with the one family of rules/slot_access.h.
using slots::EmitCode;
using slots::FindClassCode;
using slots::kNoWord;
using slots::LastCodeIs;
using slots::SetCode;
using slots::SetTag;
using slots::Src;
using slots::Tgt;

[[gnu::always_inline]] inline const std::string& Token(Engine& e) {
    return Src(e, e.SourceIndex);
}
[[gnu::always_inline]] inline const std::string& Next(Engine& e) {
    return Src(e, e.SourceIndex + 2);
}
[[gnu::always_inline]] inline const std::string& Prev(Engine& e) {
    return Src(e, e.SourceIndex - 2);
}
/// The separator token after the current word.
[[gnu::always_inline]] inline const std::string& Sep(Engine& e) {
    return Src(e, e.SourceIndex + 1);
}
/// The previous target word while the current word has no slot yet.
inline const std::string& PrevTarget(Engine& e) {
    return Tgt(e, e.TargetIndex - 1);
}
inline std::string LastCode(Engine& e) {
    return Right(e.ClassCodes, 2);
}

/// `Right(s, n)` and `Left(s, n)` without a copy, for a tail or head that is only compared or
/// looked for in a list (`n` is never negative here, so there is no fault to raise).
using ::ombrix::FirstChars;
using ::ombrix::LastChars;
/// `InStr("aa\xE4\xE4", Right(w, 2)) > 0` without the copy: the last two characters of `w` (all
/// of a shorter `w`, none of an empty one, which is found at once) stand in "aaää".
inline bool LastTwoInDoubleA(std::string_view w) {
    const std::string_view t = LastChars(w, 2);
    if (t.empty()) return true;
    const auto is_a = [](char c) { return c == 'a' || c == '\xE4'; };
    if (t.size() == 1) return is_a(t[0]);
    // "aa", "aä" and "ää" stand in the text; "äa" does not.
    return is_a(t[0]) && is_a(t[1]) && !(t[0] == '\xE4' && t[1] == 'a');
}
/// `InList(list, w)` for the lists that rules test at every word, answered by their sets.
inline bool IsNumberWord(const Engine& e, std::string_view w) {
    return e.NumberWordSet.InList(e.NumberWords, w, e.FixedListsRun);
}
inline bool IsPostposition(const Engine& e, std::string_view w) {
    return e.PostpositionSet.InList(e.FinnishPostpositions, w, e.FixedListsRun);
}
inline bool IsCasePreposition(const Engine& e, std::string_view w) {
    return e.CasePrepositionSet.InList(e.EnglishCasePrepositions, w, e.FixedListsRun);
}
inline bool IsMonthOrDayName(const Engine& e, std::string_view w) {
    return e.MonthDayNameSet.InList(e.MonthDayNames, w, e.FixedListsRun);
}
/// `LCase(w) == lower` without building the lower-cased copy.
inline bool LowerCaseIs(std::string_view w, std::string_view lower) {
    if (w.size() != lower.size()) return false;
    for (size_t k = 0; k < w.size(); ++k)
        if (LCaseChar(w[k]) != lower[k]) return false;
    return true;
}
/// The target language, read from the mode's last character in either case.
inline bool TargetIsEnglish(Engine& e) {
    return ModeEndsInAnyCase(e, Language::English);
}
inline bool TargetIsFinnish(Engine& e) {
    return ModeEndsInAnyCase(e, Language::Finnish);
}
/// An English -ing form that the dictionary has only as an adjective (its index line `entries`
/// holds no noun, name or verb entry), of class `word_class` with the first gloss
/// `gloss`, an adjective that is no present participle in Finnish (interesting:
/// mielenkiintoinen, boring: tyls\xE4): after "be" it is the predicative, not the progressive.
/// Where the adjective is the participle (amazing: h\xE4mm\xE4stytt\xE4v\xE4), the finite verb says
/// the same; an -ing form that is a noun too (eating, reading) is the verb's.
inline bool Is_Ing_Adjective(int word_class, std::string_view gloss, std::string_view entries) {
    return word_class == cls::Adjective && !gloss.empty() && !InWords<" va v\xE4 ">(LastChars(gloss, 2)) &&
           entries.find(":1") == std::string_view::npos && entries.find(":2") == std::string_view::npos &&
           entries.find(":3") == std::string_view::npos;
}
inline bool Found(Engine& e) {
    return e.WordFound > 0;
}

/// A single character that is one of 0..9 (an empty text is no digit).
inline bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
/// The first character is unchanged by upper-casing (a capital, a digit or a sign).
inline bool IsCapitalised(std::string_view w) {
    return w.empty() || UCaseChar(w.front()) == w.front();
}

/// Two numbers split by a blank are digit groups of one number ("3 500", "10 000") only when
/// neither carries a point or a comma of its own: a date ("1.1.2020") or a decimal ("2.5",
/// "2,5") is a whole number, and a list of them keeps its numbers apart.
inline bool DigitGroups(std::string_view number, std::string_view next) {
    return number.find_first_of(".,") == std::string_view::npos &&
           next.find_first_of(".,") == std::string_view::npos;
}

/// A number as typed: the hyphen the splitter marked between two digits ("555-1234") is a hyphen
/// again.
inline std::string NumberAsTyped(std::string_view w) {
    return Replace(w, std::string(1, kDigitHyphen), "-");
}

/// `s` without its last `n` characters; a text shorter than `n` gives "", never a stale value.
inline std::string CutRight(std::string_view s, int n) {
    const int keep = Len(s) - n;
    return keep > 0 ? Left(s, keep) : std::string{};
}

/// The look-up of `LookupKey` less `cut` characters with `ending` appended.
inline void LookUp(Engine& e, int cut, std::string ending = {}) {
    Look_Up_Word(e, cut, ending);
}

/// The result convention: the translation goes into the next target slot.
inline void Write(Engine& e, const std::string& text, int word_class) {
    e.WordFound = 1;
    e.TargetIndex += 1;
    e.TargetWords.set(e.TargetIndex, text);
    e.WordClass = word_class;
}

/// A look-up that must find a verb: the verb sense is preferred and any other hit withdrawn.
inline void TryVerb(Engine& e, int cut, std::string ending = {}) {
    e.PreferVerbSense = 1;
    e.PreferNominalSense = 0;
    LookUp(e, cut, std::move(ending));
    if (e.WordFound > 0 && e.WordClass != cls::Verb) {
        e.WordFound = 0;
        e.TargetIndex -= 1;
    }
}

/// A look-up that prefers the noun (or adjective) sense.
inline void LookUpNoun(Engine& e, int cut, std::string ending = {}) {
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 1;
    LookUp(e, cut, std::move(ending));
}

/// Discards a hit of the wrong kind; the abandoned slot is overwritten by the next write.
inline void Withdraw(Engine& e) {
    e.WordFound = 0;
    e.TargetIndex -= 1;
}

/// Element 1 of the bucket the last look-up left loaded holds a line feed and then `text`.
inline bool InBucket(Engine& e, const std::string& text) {
    return Bucket_Has_Line_Starting(e, text);
}

/// A clock-time hour as "09:00" from "9", "12:00" from "12"; longer times stay.
inline std::string FullClockTime(const std::string& t) {
    if (Len(t) == 1) return "0" + t + ":00";
    if (Len(t) == 2) return t + ":00";
    return t;
}

} // namespace ombrix::word_stage
