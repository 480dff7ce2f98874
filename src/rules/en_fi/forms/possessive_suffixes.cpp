// Possessive suffixes: an English possessive determiner becomes a Finnish genitive pronoun and its
// noun takes the suffix (my house -> minun taloni); after a preposition the noun takes the case
// ending too and the preposition goes (in his house -> hänen talossaan).
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// A possessive slot's text, what it becomes, and the suffix of its noun directly after it and
/// after a preposition. The third person takes its suffix from the noun (directly after it: talonsa,
/// kylänsä) or from the case ending (after a preposition), so "nsa" there stands for that choice
/// and an empty suffix directly after it for the other.
struct PossessiveRow {
    std::string_view holds;
    std::string_view becomes; ///< empty: the slot keeps its text
    std::string_view suffix;
    std::string_view suffix_in_phrase;
};
constexpr std::string_view kThirdPerson = "nsa";
constexpr std::array<PossessiveRow, 13> kPossessives{{
    {"my", "minun", "ni", "ni"},
    {"your", "sinun", "si", "si"},
    {"our", "meid\xE4n", "mme", "mme"},
    {"their", "heid\xE4n", "", kThirdPerson},
    {"his", "h\xE4nen", "", kThirdPerson},
    {"her", "h\xE4nen", "", kThirdPerson},
    {"its", "sen", "", kThirdPerson},
    {"minun", "", "ni", "ni"},
    {"sinun", "", "si", "si"},
    {"meid\xE4n", "", "mme", "mme"},
    // the Finnish third-person genitives count only after a preposition
    {"heid\xE4n", "", "", kThirdPerson},
    {"h\xE4nen", "", "", kThirdPerson},
    {"sen", "", "", kThirdPerson},
}};
/// The rows that a possessive directly before its noun is tested against.
constexpr size_t kRowsBeforeNoun = 10;

/// Applies the possessive rows to `slot`; a matching row rewrites it and, where it has one, sets
/// the suffix.
void Translate_Possessive(std::string& slot, std::string& suffix, bool in_phrase) {
    const size_t rows = in_phrase ? kPossessives.size() : kRowsBeforeNoun;
    for (size_t k = 0; k < rows; ++k) {
        const PossessiveRow& row = kPossessives[k];
        if (slot != row.holds) continue;
        if (!row.becomes.empty()) slot = std::string(row.becomes);
        const std::string_view s = in_phrase ? row.suffix_in_phrase : row.suffix;
        if (!s.empty()) suffix = std::string(s);
    }
}

} // namespace

void Attach_Possessive_Suffix(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    (void)FiredFlag; // the calling rule goes on with the word whatever this builds
    clear_fault();
    const std::string& codes = e.ClassCodes;
    // possessive, adjective, noun: the adjective is taken with its noun
    if (e.WordClass < cls::Verb && EndsWith(codes, Seq<code::Possessive, code::Adjective>))
        SetCode(e, e.TargetIndex - 2, code::Noun);
    // possessive and noun before a word that is not a noun: the noun is two slots back
    const int shift =
        e.WordClass > cls::ProperNoun && EndsWith(codes, Seq<code::Possessive, code::Noun>) ? 2 : 0;
    // possessive, noun, noun (or adjective and noun): the two share one slot; a mark between them
    // ("friend (Matti") goes into the slot with them, and the separator it stood in is left blank so
    // that it does not come back when the slot moves on
    if (e.WordClass < cls::Verb && EndsWith(codes, Seq<code::Possessive, code::Noun>)) {
        const int i = e.TargetIndex;
        attempt([&] {
            TgtRef(e, i - 2) = Tgt(e, i - 2) + enfi_chain::Join_Separator(e, i - 1) + Tgt(e, i);
            if (!Trim(Tgt(e, i - 1)).empty()) TgtRef(e, i - 1) = " ";
        });
        e.TargetIndex -= 2;
    }
    const int p = First_Code(e, code::Possessive);
    if (p == 0) return;
    std::string suffix;
    TgtRef(e, p) = LCase(Tgt(e, p));
    Translate_Possessive(TgtRef(e, p), suffix, false);

    e.TargetIndex = p + 2;
    std::string& noun = TgtRef(e, e.TargetIndex);
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, noun);
    // the third person: talonsa, kylänsä, after the vowel the noun's partitive plural ends in
    if (suffix.empty()) suffix = "ns" + Right(e.InflectionTable.get(4), 1);
    int k = e.PluralFlag == 0 ? 5 : 6;
    if (e.SubjectPlural > 0) k = 6;
    // the singular takes the suffix on the strong grade, as its nominative and genitive do
    // (äitini, kenkäni), not on the weak stem of the case endings (äidissä)
    assign(noun, [&] {
        return (k == 5 ? Form_With_Tail(e, noun, Singular_Strong_Stem(e.InflectionTable)) : Table_Form(e, noun, k)) +
               suffix;
    });
    e.TargetIndex = p + 2 + shift;
    SetCodes(e, p, Seq<code::Consumed, code::Consumed>);
    // a postposition before the possessive goes behind the noun: kanssa minun ystäväni ->
    // minun ystäväni kanssa
    if (EndsWith(codes, Seq<code::Article, code::Consumed, code::Consumed>)) {
        const int i = e.TargetIndex;
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
        attempt([&] { TgtRef(e, i - 6) = ""; });
        SetCodes(e, p - 2, Seq<code::Consumed, code::Consumed>);
    }
}

void Attach_Possessive_In_Phrase(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    const std::string& codes = e.ClassCodes;
    if (EndsWith(codes, Seq<code::Preposition, code::Possessive, code::Adjective>))
        SetCode(e, e.TargetIndex - 2, code::Noun);
    // two nouns after the possessive are written as one compound
    if (e.WordClass < cls::Verb && EndsWith(codes, Seq<code::Preposition, code::Possessive, code::Noun>)) {
        attempt([&] { TgtRef(e, e.TargetIndex - 2) = Tgt(e, e.TargetIndex - 2) + Tgt(e, e.TargetIndex); });
        e.TargetIndex -= 2;
    }
    const int p = First_Code(e, Seq<code::Preposition, code::Possessive>);
    if (p == 0) return;
    const int n = p + 4;
    std::string suffix;
    Translate_Possessive(TgtRef(e, p + 2), suffix, true);

    std::string ending;
    std::string tail;
    int nominal = kNominalParts;
    if (e.WordClass < cls::Verb && EndsWith(codes, Seq<code::Preposition, code::Possessive>)) {
        int position = e.TargetIndex - 4;
        Attach_Case_Ending(e, TgtRef(e, n), ending, position, tail);
        Fill_Finnish_Inflection_Table(e, nominal, TgtRef(e, e.TargetIndex));
    } else {
        int position = p;
        Attach_Case_Ending(e, TgtRef(e, n), ending, position, tail);
        Fill_Finnish_Inflection_Table(e, nominal, TgtRef(e, n));
    }
    // the third person after the case ending's vowel: talossaan, kylässään, talolleen
    if (suffix == kThirdPerson) suffix = Right(ending, 1) + "n";
    const int k = e.PluralFlag > 0 ? 6 : 5;
    std::string conjunction;
    if (Src(e, e.SourceIndex + 2) == "and") conjunction = "ja";
    if (Src(e, e.SourceIndex + 2) == "or") conjunction = "tai";

    // in my house and ...: the noun with the conjunction; the next word keeps the phrase going
    if (!conjunction.empty()) {
        assign(TgtRef(e, e.TargetIndex),
               [&] { return Table_Form(e, Tgt(e, n), k) + ending + suffix + " " + conjunction; });
        e.SourceIndex += 2;
        EmitCode(e, code::Noun);
        FiredFlag = 1;
        return;
    }
    assign(TgtRef(e, n), [&] { return Table_Form(e, Tgt(e, n), k) + ending + suffix; });
    SetCodes(e, e.TargetIndex - 6, Seq<code::Consumed, code::Consumed, code::Consumed>);
    // the English preposition is carried by the case ending
    attempt([&] { TgtRef(e, p) = ""; });
    FiredFlag = 1;
}

} // namespace ombrix
