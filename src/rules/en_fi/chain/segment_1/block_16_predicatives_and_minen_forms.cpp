// Chain rules, sixteenth block: an -inen adjective after "be" in the partitive, adjectives and
// -minen nouns classed by their neighbours, -ing after "of" as -massa/-m\xE4ss\xE4, "saadakseen",
// a pronoun slot trimmed before its verb, the words around an agent participle exchanged.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The -inen partitives tried after "be" ("tinen" stays).
struct InenAfterBe {
    std::string_view ending;
    std::string_view partitive;
};
constexpr InenAfterBe kInenAfterBe[] = {
    {"ainen", "aista"},
    {"\xE4inen", "\xE4ista"},
    {"linen", "lista"},
};

} // namespace

Flow Apply_Predicative_And_Minen_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // An adjective after "be" is complete, an -inen adjective in the partitive.
    if (i > 2 && e.WordClass == cls::Adjective) {
        call.Number = 0;
        if (holds([&] { return (Src(e, j - 2) == "be"sv) | (LastChars(Src(e, j - 2), 3) == " be"sv); }))
            call.Number = 1;
        if (call.Number == 1)
            for (const InenAfterBe& p : kInenAfterBe)
                if (holds([&] { return Right(word(), 5) == p.ending; }))
                    attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), p.ending, p.partitive); });
        if (call.Number > 0) {
            EmitCode(e, code::Adjective);
            return Flow::Leave;
        }
    }

    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.PreviousWordClass == cls::Adjective &&
        e.WordClass == cls::Adjective)
        e.WordClass = cls::Noun;
    if (CodesEndIn(e, code::Verb) && holds([&] { return LastChars(word(), 5) == "minen"sv; }))
        e.WordClass = cls::Article;

    // -ing after "of": the third infinitive inessive (tekemässä).
    if (CodesEndIn(e, Seq<code::OfLink, code::Noun>) && holds([&] {
            return (LastChars(word(), 5) == "minen"sv) & (word() != "ihminen"sv) & (LastChars(Src(e, j), 3) == "ing"sv);
        })) {
        e.WordClass = cls::Verb;
        Agree_Noun_And_Noun(e, call.Fired);
        call.Work = "massa";
        if (holds([&] { return (PositionOf(word(), '\xE4') > 0) | (PositionOf(word(), '\xF6') > 0); }))
            call.Work = "m\xE4ss\xE4";
        attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), "minen", call.Work); });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // An adjective after an "of" link, before another word: "from" and a noun.
    if (CodesEndIn(e, code::OfLink) && e.WordClass == cls::Adjective &&
        holds([&] { return Src(e, j + 2) != " "sv; })) {
        e.WordClass = cls::Noun;
        attempt([&] { TgtRef(e, i - 2) = "from"; });
        SetCode(e, i - 2, code::Preposition);
    }

    // in order to get: "saadakseen" takes the verb's -kseen form.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return Tgt(e, i - 2) == "saadakseen"sv; })) {
        attempt([&] { TgtRef(e, i) = Tgt(e, i) + "kseen"; });
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A subject pronoun of several words before its verb keeps its first word.
    if (CodesEndIn(e, code::Pronoun) && e.WordClass == cls::Verb)
        attempt([&] {
            const std::string pronoun = Tgt(e, i - 2);
            const int p = PositionOf(pronoun, ' ');
            if (p > 0) TgtRef(e, i - 2) = Left(pronoun, p - 1);
        });

    // noun, agent participle, noun: the two nouns change places.
    if (CodesEndIn(e, Seq<code::Noun, code::Article, code::Noun>) && e.WordClass > cls::ProperNoun &&
        holds([&] {
            return MidView(e.WordTags, i - 6, 6) == Seq<tag::None, tag::AgentParticiple, tag::None>;
        })) {
        attempt([&] {
            std::string first = Tgt(e, i - 6);
            TgtRef(e, i - 6) = Tgt(e, i - 2);
            TgtRef(e, i - 2) = first;
        });
        if (holds([&] { return Tgt(e, i - 5) == ", "sv; })) attempt([&] { TgtRef(e, i - 5) = " "; });
        SetCodes(e, i - 6, Seq<code::Consumed, code::Consumed, code::Consumed>);
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
