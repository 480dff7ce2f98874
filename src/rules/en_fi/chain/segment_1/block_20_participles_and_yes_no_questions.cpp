// Chain rules, twentieth block: a past verb after an earlier word as a participle or a perfect
// (possession turned into the perfect auxiliary), a sentence-initial auxiliary, "kuka" as the
// relative "joka", a word after a preposition, "did not" and the yes/no question word.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// Possession before a past verb and the perfect auxiliary it becomes.
constexpr Rewrite kPossessionAsPerfect[] = {
    {"minulla on", "olen"},       {"sinulla on", "olet"},      {"meill\xE4 on", "olemme"},
    {"heill\xE4 on", "he ovat"},  {"h\xE4nell\xE4 on", "h\xE4n on"}, {"silla on", "se on"},
};

/// A pronoun after a sentence-initial auxiliary in a question and the question word both make.
constexpr Rewrite kPronounQuestions[] = {
    {"i", "olenko"},       {"you", "oletko"},     {"we", "olemmeko"}, {"they", "olevatko he"},
    {"he", "onko h\xE4n"}, {"she", "onko h\xE4n"}, {"it", "onko se"},
};

/// A be-form opening a question and its question word.
constexpr Rewrite kBeQuestions[] = {
    {"is", "onko"},
    {"are", "ovatko"},
    {"was", "oliko"},
    {"were", "oliko"},
};

} // namespace

Flow Apply_Participle_And_Yes_No_Question_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    const bool question = holds([&] { return Src(e, e.SourceLast) == "?"sv; });

    // A past verb after an earlier word.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1) {
        // After a verb: the participle.
        if (CodesEndIn(e, code::Verb) && e.PreviousTense < 2) {
            attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 3); });
            e.WordClass = cls::Adjective;
        }
        // being done: "olla" and the participle in -na/-n\xE4.
        if (holds([&] { return Tgt(e, i - 2) == "olemasta"sv; })) {
            attempt([&] { TgtRef(e, i - 2) = "olla"; });
            e.Tense = 3;
            attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
            e.ExtraText = LastChars(e.InflectionTable.get(3), 1) == "u"sv ? "na" : "n\xE4";
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 3) + e.ExtraText; });
            e.WordClass = cls::Adverbial;
        }
        for (const Rewrite& r : kPossessionAsPerfect)
            if (holds([&] { return Tgt(e, i - 2) == r.from; })) {
                attempt([&] { TgtRef(e, i - 2) = r.to; });
                e.Tense = 2;
            }
        if (holds([&] { return InWords<" is are am was were has have had ">(Src(e, j - 2)); })) e.Tense = 2;
    }

    // A sentence-initial auxiliary keeps its code for the question word of the next word.
    if (i == 1 && e.WordClass == cls::Auxiliary) {
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // "kuka" before a verb or an auxiliary outside a question is the relative "joka".
    if (i > 2 && (e.WordClass == cls::Verb || e.WordClass == cls::Auxiliary) && !question &&
        holds([&] { return Tgt(e, i - 2) == "kuka"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "joka"; });

    if (CodesEndIn(e, code::Preposition) || CodesEndIn(e, Seq<code::Preposition, code::Noun>) ||
        CodesEndIn(e, Seq<code::Preposition, code::Adjective>)) {
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A pronoun after an adverbial is left as it stands.
    if (CodesEndIn(e, code::Adverbial) && e.WordClass == cls::Pronoun) return Flow::Leave;

    if (j > 4 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return (Src(e, j - 4) == "did"sv) & (Src(e, j - 2) == "not"sv); }))
        e.Tense = 2;

    // A yes/no question opened by an auxiliary: the question word in the first slot.
    if (CodesEndIn(e, code::Auxiliary) && i == 3 && question) {
        if (e.WordClass == cls::Pronoun) {
            for (const Rewrite& r : kPronounQuestions)
                if (holds([&] { return LowerCaseIs(word(), r.from); })) {
                    attempt([&] { TgtRef(e, i - 2) = r.to; });
                    e.TargetIndex -= 2;
                    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
                    e.WordClass = cls::Other;
                    break;
                }
        } else {
            for (const Rewrite& r : kBeQuestions)
                if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), r.from); })) {
                    attempt([&] { TgtRef(e, i - 2) = r.to; });
                    break;
                }
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
