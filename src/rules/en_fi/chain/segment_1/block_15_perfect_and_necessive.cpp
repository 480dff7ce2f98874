// Chain rules, fifteenth block: the perfect after "had" and "olisi", the necessive after "on",
// "on oltava" and "on pakko", "of" as "from" after a noun and a verb, noun-and-noun agreement and
// the case of a noun after a sentence-initial preposition.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Perfect_And_Necessive_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto before = [&] { return Tgt(e, i - 2); };

    if (i > 2 && j > 2 && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return LastChars(Src(e, j - 2), 4) == " had"sv; }))
        e.Tense = 2;

    // A present verb after an auxiliary.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0) {
        // would have: "tulee olemaan" and the perfect.
        if (holds([&] { return before() == "olisi"sv; })) {
            attempt([&] { TgtRef(e, i - 2) = "tulee olemaan"; });
            e.Tense = 2;
        }
        // must, has to: the necessive (on ostettava).
        if (holds([&] { return LastChars(before(), 9) == "on oltava"sv; }) ||
            holds([&] { return (LastChars(before(), 3) == " on"sv) | (before() == "on"sv); }) ||
            holds([&] { return before() == "on pakko"sv; })) {
            Make_Finnish_Necessive(e);
            return Flow::Leave;
        }
    }

    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && holds([&] { return word() == "of"sv; }))
        attempt([&] { TgtRef(e, i) = "from"; });
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && holds([&] { return word() == "of"sv; }))
        Agree_Noun_And_Noun(e, call.Fired);
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass > cls::ProperNoun)
        Agree_Noun_And_Noun(e, call.Fired);
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass < cls::ProperNoun &&
        holds([&] { return e.GenitiveMarks[i] > 0; }))
        Agree_Noun_And_Noun(e, call.Fired);

    // A noun after the preposition that opens the sentence.
    if (LastChars(e.ClassCodes, 4) == code::Preposition && e.WordClass < cls::Verb) {
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
