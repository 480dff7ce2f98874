// The rule list of the English-to-Finnish chain's second and last segment: its blocks in list
// order and the few shorthands they add to the chain's own (chain_rules.h). Slots are absolute:
// the current Finnish word stands at `TargetIndex`, the current English word at `SourceIndex`,
// the previous words two slots before each. When the segment starts, `ClassCodes` holds the
// codes of the earlier words only, so its last code is the previous word's.
#pragma once

#include "rules/en_fi/chain/segment_1/chain_rules.h"

#include <string>
#include <string_view>

namespace ombrix::enfi_chain::segment_2 {

/// Genitives from "'s" and possessor tags, nouns after an article, an "of" link or a numeral,
/// the case ending in place of an English preposition, possessive suffixes, phrase joins.
Flow Apply_Genitive_And_Noun_Phrase_Rules(Engine& e, ChainCall& call);
/// Word choices keyed on the Finnish word, pronoun and auxiliary classes, perfect tense marks,
/// relative pronouns, percentages, name words, the adjective reading, the verb after do/did,
/// and the repairs of `TargetIndex` when it and `ClassCodes` have drifted apart.
Flow Apply_Word_Choice_And_Slot_Repair_Rules(Engine& e, ChainCall& call);
/// The future with "tulla", coordination with "ja"/"tai", the progressive, the subject or the
/// possessor before has/have/had, imperatives, "by ...-ing", genitive joins, have + participle.
Flow Apply_Coordination_And_Possession_Rules(Engine& e, ChainCall& call);
/// Quantities and "noin", verb + "to" + verb, ages, plurals after quantity words and numerals,
/// possessive phrases, the object after a verb and a noun, partitives after "yhtä", the verb
/// after a pronoun, the "että"/"ettei" mark.
Flow Apply_Quantity_And_That_Clause_Rules(Engine& e, ChainCall& call);

/// The code a word that no rule finished records: its class as two digits ("0" before one).
std::string Closing_Class_Code(int word_class);

/// Capitalises target slot `k` (its first character upper-cased; an empty slot stays empty).
inline void Capitalise(Engine& e, int k) {
    assign(TgtRef(e, k), [&] { return Capitalise_First(Tgt(e, k)); });
}
/// Capitalises target slot `k` when `source` begins with a capital (or a digit, or is empty).
inline void Capitalise_Like(Engine& e, int k, std::string_view source) {
    if (IsCapitalised(source)) Capitalise(e, k);
}

/// Fills the inflection table for the word in target slot `k` (`kNominalParts`, `kVerbParts`).
/// Outside the target slots the statement is skipped and the table stays as it was.
inline void Fill_Slot(Engine& e, int k, int kind) {
    if (e.TargetWords.in_range(k)) Fill(e, kind, TgtRef(e, k));
}
/// Target slot `k` becomes its form `n` from the table the last fill left.
inline void Become_Form(Engine& e, int k, int n) {
    assign(TgtRef(e, k), [&] { return Table_Form(e, Tgt(e, k), n); });
}

/// `ClassCodes` loses its last `cut` characters and gets `codes`; with fewer characters than
/// `cut` it is left unchanged.
inline void Cut_Codes(Engine& e, int cut, std::string_view codes) {
    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - cut) + std::string(codes); });
}

/// `FindClassCode(tags, tag)`: the tags' text is long and mostly blank, so the places where
/// `tag` stands are found by a search of the text, and the first at an odd position is taken.
inline int Find_Tag_Slot(std::string_view tags, std::string_view tag) {
    for (size_t q = tags.find(tag); q != std::string_view::npos; q = tags.find(tag, q + 1))
        if (q % 2 == 0) return static_cast<int>(q) + 1;
    return 0;
}

/// The slot of the first tag `tag` written at a word slot of `WordTags` (an odd position), 0
/// when there is none: the two letters of neighbouring tags never count as one.
inline int Tag_Slot(const Engine& e, std::string_view tag) {
    return Find_Tag_Slot(e.WordTags, tag);
}

} // namespace ombrix::enfi_chain::segment_2
