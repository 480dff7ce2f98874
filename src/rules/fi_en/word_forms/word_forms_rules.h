// What the English word-form rule lists share: their exit contract, slot access and word tests.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/stage_flow.h"

#include <string>
#include <string_view>

namespace ombrix::word_forms {

using slots::LastCodeIs;
using word_stage::FirstChars;
using word_stage::IsNumberWord;
using word_stage::LastChars;
using word_stage::LowerCaseIs;

using stage_flow::Flow;

/// T[k]: the target slot `k` places from the last written one. Before the first slot it faults.
inline std::string& T(Engine& e, int k) {
    return e.TargetWords[e.TargetIndex + k];
}
/// S[k]: the source slot `k` places from the current one. Before the first slot it faults.
inline std::string& S(Engine& e, int k) {
    return e.SourceWords[e.SourceIndex + k];
}
/// S[k] for reading a token after the current one: past the sentence's last token it is empty, so a
/// token left over from a longer earlier sentence never counts.
inline std::string Following_Source(Engine& e, int k) {
    return e.SourceIndex + k > e.SourceLast ? std::string() : S(e, k);
}

inline bool Contains(std::string_view s, std::string_view x) {
    return InStr(s, x) > 0;
}

/// The first character is unchanged by upper-casing: a capital, a digit, a sign, or no character.
inline bool StartsUpper(std::string_view s) {
    return s.empty() || UCaseChar(s.front()) == s.front();
}

/// A character of a letter set. The empty text (a position beyond a short word) is in every set.
inline bool InSet(std::string_view set, std::string_view c) {
    return InStr(set, c) > 0;
}

/// The class code of the previous word: the last two characters of `ClassCodes`.
inline std::string LastCode(const Engine& e) {
    return Right(e.ClassCodes, 2);
}

/// The tag of slot `i`; faults for a slot before the first.
inline std::string Tag(const Engine& e, int i) {
    return Mid(e.WordTags, i, 2);
}
/// Overwrites the tag of slot `i`; faults (and writes nothing) for a slot outside the tags.
inline void SetTag(Engine& e, int i, std::string_view tag) {
    MidSet(e.WordTags, i, 2, tag);
}

/// The slot of the first word whose class code is `code`, 0 when there is none. Codes stand at
/// odd positions, so a match straddling two codes ("0950" holds no "95") is not a code.
inline int FindClassCode(const std::string& codes, std::string_view code) {
    for (int p = 1; p + 1 <= Len(codes); p += 2)
        if (Mid(codes, p, 2) == code) return p;
    return 0;
}

/// The part of a phrase before its first blank (the whole phrase when it has none).
inline std::string FirstWord(std::string_view s) {
    const int blank = PositionOf(s, ' ');
    return blank > 0 ? Left(s, blank - 1) : std::string(s);
}
/// The part of a phrase after its first blank ("" when it has none).
inline std::string RestOfWords(std::string_view s) {
    const int blank = PositionOf(s, ' ');
    return blank > 0 ? Mid(s, blank + 1) : std::string();
}

// The stretches of the past-form rule list after its entry and first rules, in order.
Flow Past_Form_Auxiliary_Rules(Engine& e);
Flow Past_Form_Person_Rules(Engine& e);
void Past_Form_Regular_Rules(Engine& e);
/// InStr(IrregularVerbs, "*" & base & "#"): where the irregular verb `base` stands in the list,
/// answered from an index of the list's bases (`IrregularBases`, built again when the list is
/// another).
int Irregular_Base_In_List(Engine& e, const std::string& base);

// The stretches of the plural rule list after its entry and first rules, in order.
Flow Plural_Form_Exception_Rules(Engine& e);
void Plural_Form_General_Rules(Engine& e);

} // namespace ombrix::word_forms
