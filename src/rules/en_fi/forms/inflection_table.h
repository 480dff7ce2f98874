// What the stages of the inflection-table fill share: the values of one call and the uniform rows
// of its override and correction lists.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::finnish_forms {

/// The values of one call of the fill, gone when it returns.
struct FillCall {
    /// For a nominal of several words: the text up to and including its first blank, put back
    /// in front of the word when the nominal path ends.
    std::string WordHead;
    /// Where the word's ending was found in its list, 0 for none; a few rules set it to mark a word
    /// as handled.
    int EndingMatch = 0;
    /// Set once the partitive tails of a -nen or -mpi word have had their vowel harmony fixed.
    int HarmonyFlag = 0;
};

/// How a row tests the word; letter case counts unless the test says otherwise.
enum class WordTest {
    Ends,      ///< the word's last letters are the text (a shorter word never passes)
    IsExactly, ///< the word is the text
    IsAnyCase, ///< the word in lower case is the text
    PassiveIs, ///< the passive past tail (verb slot 6) is the text
};

/// One principal part that a row writes: its slot and the tail; slot 0 ends a row's list.
struct Tail {
    int slot = 0;
    std::string_view text;
};

inline constexpr int kKeepCut = -1;

/// A row of an override or correction list: when the test holds, its tails replace what their
/// slots hold and the next row is tested all the same.
struct Row {
    WordTest test;
    std::string_view text;
    std::array<Tail, 9> tails;
    int cut = kKeepCut;          ///< the cut the tails are written for, when the row sets one
    bool marks_match = false;    ///< the word counts as handled (`EndingMatch` 1)
    bool needs_no_match = false; ///< only for a word that no list ending and no rule has taken
};

/// Tests every row in order on `word`, writing the tails of each that holds.
void Apply_Rows(Engine& e, FillCall& call, const std::string& word, std::span<const Row> rows);

/// The rows of a list that can hold for a word, in list order: the rows whose test the word's
/// last character cannot decide (the passive test, an empty text) for every word, and each other
/// row under the last characters a word that it holds for can have: the last letter of its text
/// (for the any-case test, each character that lower-cases to it). A row left out cannot hold
/// for the word, so testing only the rows listed writes what testing them all would.
struct RowIndex {
    std::vector<std::uint16_t> always;
    std::array<std::vector<std::uint16_t>, 256> by_last;
    /// For each last character that has rows of its own: `always` and `by_last` of it merged into
    /// list order, the rows a word ending in it is tested against (empty for the other characters,
    /// whose words are tested against `always` alone).
    std::array<std::vector<std::uint16_t>, 256> merged;
};
RowIndex Index_Rows(std::span<const Row> rows);

/// Apply_Rows over the rows that `index` (built from `rows`) lists for the word.
void Apply_Indexed_Rows(Engine& e, FillCall& call, const std::string& word, std::span<const Row> rows,
                        const RowIndex& index);

/// Apply_Rows on one of the constant lists, with the list's index built at its first use.
template <const auto& kRows> void Apply_Rows_Of(Engine& e, FillCall& call, const std::string& word) {
    static const RowIndex index = Index_Rows(kRows);
    Apply_Indexed_Rows(e, call, word, kRows, index);
}

/// The special words, tested on `word` (the caller's slot) before the class split for every class:
/// a few are rewritten in place; answers true when the word is settled and the fill ends.
bool Fill_Special_Words(Engine& e, int form_class, std::string& word);

/// The second and third stretches of the nominal override rules, after the first (every row
/// tested, a later row's tail replacing an earlier one's). The third also clears `HarmonyFlag`
/// before its last rows.
void Apply_Nominal_Overrides_2(Engine& e, FillCall& call, const std::string& word);
void Apply_Nominal_Overrides_3(Engine& e, FillCall& call, const std::string& word);

/// The stems in the strong grade that the essive takes, as tails of the table's cut: the singular
/// one from the illative singular (tasavaltaan -> tasavalta-, vapaaseen -> vapaa-, maahan ->
/// maa-), the plural one from the illative plural less its "-si-" where the weak plural stem has
/// none (merkkeihin -> merkkei-, aineisiin -> ainei-, ihmisiin -> ihmisi-). An illative too short
/// for its ending gives the stem of the weak grade (slot 5 or 6).
std::string Singular_Strong_Stem(const StringSlots& t);
std::string Plural_Strong_Stem(const StringSlots& t);
/// The stem tail of table slot `k` (5 singular, 6 plural) that a case ending goes on: the weak
/// grade of the slot, the strong one for the essive "na", "n\xE4" (merkiss\xE4, merkkin\xE4).
std::string Case_Stem(const StringSlots& t, int k, std::string_view ending);

/// Whether `word` is a superlative in -in that the degree forms built in this run: unlike an
/// adjective of the lists in a consonant, its table is sure, so it inflects before its noun.
bool Is_Built_Superlative(Engine& e, std::string_view word);
/// The table of a superlative in -in that the degree forms built in this run (isoin: isoimman,
/// isointa, isoimpaan; pienin: pienimmän), the cut 2; answers whether `word` is one.
bool Fill_Built_Superlative(Engine& e, const std::string& word);

/// The verb principal parts of `word` (the whole text, blanks included).
void Fill_Verb_Parts(Engine& e, const std::string& word);

/// The end of the nominal path: partitive harmony of -nen and -mpi words, the last ending rules,
/// the default tails of a word nothing took, the final cut, and the head put back on the word.
void Finish_Nominal(Engine& e, FillCall& call, std::string& word);

} // namespace ombrix::finnish_forms
