// Chain rules, twenty-fifth block: two adverbials in one slot, "paitsi", object pronouns after
// "to"/"from", number words as adjectives, the adverbial's code, numerals tagged and a plural
// noun after a numeral or adjective in the partitive plural.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

constexpr WordList kObjectPronouns = " me you us him her them it ";

} // namespace

Flow Apply_Adverbial_Join_And_Numeral_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // Two adverbials in a row share one slot and one code.
    if (CodesEndIn(e, code::Adverbial) && e.WordClass == cls::Adverbial) {
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // except of: "paitsi", the "of" skipped.
    if (holds([&] { return word() == "paitsi"sv; })) {
        e.WordClass = cls::Adverbial;
        if (holds([&] { return Src(e, j + 2) == "of"sv; })) Move_Source(e, 2);
    }

    // An object pronoun before punctuation or after an auxiliary.
    if (holds([&] { return (Src(e, j + 1) != " "sv) & InWords<kObjectPronouns>(word()); }))
        Translate_Pronoun_To_From(e);
    if (CodesEndIn(e, code::Auxiliary) && holds([&] { return InWords<kObjectPronouns>(word()); }))
        Translate_Pronoun_To_From(e);

    if (e.WordClass == cls::Pronoun && holds([&] { return (word() == "he"sv) & (Src(e, j) == "he"sv); }))
        attempt([&] { TgtRef(e, i) = "h\xE4n"; });

    if (e.WordClass < cls::Verb && !e.CurrentEntryKey.empty() && IsNumberWord(e, e.CurrentEntryKey))
        e.WordClass = cls::Adjective;

    if (i > 1) Fill_Empty_Separator(e);

    if (e.WordClass == cls::Adverbial) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // A numeral: its code and the tag the noun after it looks for.
    if (holds([&] { return (Val(word()) > 0); }) && !CodesEndIn(e, code::Adjective)) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }

    // A plural noun after a numeral or adjective: the partitive plural in the same slot, an
    // "or"/"and" after it taken along.
    if (CodesEndIn(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 4); });
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Noun);
        if (holds([&] { return Src(e, e.SourceIndex + 2) == "or"sv; })) {
            attempt([&] { TgtRef(e, i) = Tgt(e, i) + " tai"; });
            Move_Source(e, 2);
        }
        if (holds([&] { return Src(e, e.SourceIndex + 2) == "and"sv; })) {
            attempt([&] { TgtRef(e, i) = Tgt(e, i) + " ja"; });
            Move_Source(e, 2);
        }
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
