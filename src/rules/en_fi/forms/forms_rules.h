// Shorthands of the Finnish form builders, in absolute slot numbers: target and source slots,
// class codes and tags, and a form composed from the inflection table.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"

#include <string>
#include <string_view>

namespace ombrix::finnish_forms {

using slots::EmitCode;
using slots::LastCodeIs;
using slots::Src;
using slots::Tgt;
using word_forms::SetTag;
using word_forms::Tag;
using word_stage::IsCapitalised;
using word_stage::IsCasePreposition;
using word_stage::IsNumberWord;
using word_stage::LastCode;

/// The Finnish vowels, the letters a word's last sound is tested against.
inline constexpr std::string_view kFinnishVowels = "aeiouy\xE4\xF6";

using slots::TgtRef;

/// The class code of the word in slot `k`: characters k and k + 1 of `ClassCodes`.
inline std::string Code(const Engine& e, int k) {
    return Mid(e.ClassCodes, k, 2);
}
using slots::SetCode;
using slots::SetCodes;

/// The slot of the first word whose code, or run of codes ("9098"), is `codes`, matched at code
/// boundaries only; 0 when there is none.
inline int First_Code(const Engine& e, std::string_view codes) {
    return slots::FindClassCode(e.ClassCodes, codes);
}
/// The codes of the two words before the current one.
inline std::string Last_Two_Codes(const Engine& e) {
    return Right(e.ClassCodes, 4);
}

/// Whether the English `word` is a cardinal number above one ("two", "hundred"), which takes its
/// noun in the partitive singular (kaksi koiraa); the ordinals and "half" of the number words do not.
inline bool Is_Cardinal_Above_One(const Engine& e, std::string_view word) {
    const std::string lower = LCase(std::string(word));
    return IsNumberWord(e, lower) && !EndsWith(lower, "th") && lower != "third" && lower != "half";
}

/// `word` less its last `InflectionCut` letters, then `tail`; faults when the cut is longer than
/// the word.
inline std::string Form_With_Tail(const Engine& e, std::string_view word, std::string_view tail) {
    return Left(word, Len(word) - e.InflectionCut) + std::string(tail);
}

/// `word` less its last `InflectionCut` letters, then the tail in table slot `k`; faults when the
/// cut is longer than the word.
inline std::string Table_Form(const Engine& e, std::string_view word, int k) {
    return Form_With_Tail(e, word, e.InflectionTable.get(k));
}

/// The finite forms of a verb whose table the fill has just written (verb_persons.cpp). `ending` is
/// the person ending: "n", "t", "" (third person singular), "mme", "tte" or the third person
/// plural "vat"/"v\xE4t".
/// The stem of the third persons of the present and of the third infinitive: the strong grade
/// that the first persons' stem (slot 1) may lack (ottaa: ota-n, otta-a; tehdä: tee-n, teke-e).
std::string Strong_Present_Stem(const Engine& e, std::string_view verb);
/// The present: the first and second persons on slot 1, the third on the strong stem, whose last
/// short vowel the singular lengthens (tulee, puhuu, haluaa; saa, käy, voi as they are).
std::string Present_Person_Form(const Engine& e, std::string_view verb, std::string_view ending);
/// The past: the third persons on slot 2 (otti, ottivat), the first and second on its weak grade,
/// which the first persons' present stem shows (otin, näin, annoimme).
std::string Past_Person_Form(const Engine& e, std::string_view verb, std::string_view ending);

} // namespace ombrix::finnish_forms
