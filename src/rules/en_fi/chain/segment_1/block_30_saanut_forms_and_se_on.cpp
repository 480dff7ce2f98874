// Chain rules, thirtieth block: a stray "on" after "onko", "have had" as the perfect of "saada",
// "se on" in two slots, -ing verbs, an adjective in -linen with its noun, the current slot kept
// in step with the codes, "oliko", "yksi" and the preposition of a word group held back.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// A subject before "have had" and the perfect of "saada"; a later row that holds wins.
struct SaanutRow {
    bool (*holds)(const Engine& e, std::string_view subject);
    std::string_view perfect;
};
constexpr SaanutRow kHaveHad[] = {
    {[](const Engine& e, std::string_view) {
         return e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0;
     },
     "on saanut"},
    {[](const Engine& e, std::string_view) { return e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0; },
     "ovat saaneet"},
    {[](const Engine&, std::string_view s) { return s == "I"sv; }, "olen saanut"},
    {[](const Engine&, std::string_view s) { return s == "you"sv; }, "olet saanut"},
    {[](const Engine&, std::string_view s) { return s == "we"sv; }, "olemme saaneet"},
    {[](const Engine&, std::string_view s) { return s == "they"sv; }, "he ovat saaneet"},
    {[](const Engine&, std::string_view s) { return s == "he"sv; }, "h\xE4n on saanut"},
    {[](const Engine&, std::string_view s) { return s == "it"sv; }, "se on saanut"},
};

} // namespace

Flow Apply_Saanut_And_Se_On_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // onko ... on: the second "on" goes.
    if (i > 4 && holds([&] { return (LastChars(Tgt(e, i - 2), 3) == " on"sv) & (LowerCaseIs(Tgt(e, i - 4), "onko")); }))
        attempt([&] { TgtRef(e, i - 2) = Without_Word(Tgt(e, i - 2), " on"); });

    // I have had: "olen saanut", "have" and "had" skipped.
    if (holds([&] { return (Src(e, j + 2) == "have"sv) & (Src(e, j + 4) == "had"sv); })) {
        call.Work.clear();
        for (const SaanutRow& r : kHaveHad)
            if (holds([&] { return r.holds(e, word()); })) call.Work = r.perfect;
        if (!call.Work.empty()) {
            e.WordClass = cls::Adverbial;
            attempt([&] { TgtRef(e, i) = call.Work; });
            EmitCode(e, code::Verb);
            Move_Source(e, 4);
            return Flow::Leave;
        }
    }

    // "se on" in two slots: the pronoun and the auxiliary.
    if (holds([&] { return word() == "se on"sv; })) {
        attempt([&] { TgtRef(e, i) = "se"; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = "on"; });
        EmitCode(e, Seq<code::Pronoun, code::Auxiliary>);
        return Flow::Leave;
    }

    if (e.WordClass == cls::Verb && e.IngFlag > 0) {
        Make_Third_Infinitive_Inessive(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // An adjective in -linen before its noun: the partitive, the noun in the same slot.
    if (CodesEndIn(e, code::Adjective) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 5) == "linen"sv; })) {
        attempt([&] {
            const std::string adjective = Tgt(e, i - 2);
            const char* ending = PositionOf(adjective, 'a') > 0 ? "sta" : "st\xE4";
            TgtRef(e, i - 2) =
                Left(adjective, Len(adjective) - 3) + ending + Join_Separator(e, i - 1) + Tgt(e, i);
        });
        e.TargetIndex -= 2;
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
    }

    if (e.TargetIndex == 0) {
        e.TargetIndex = 1;
        attempt([&] { TgtRef(e, 1) = Tgt(e, 0); });
    }

    if (i == 1 && holds([&] { return (Src(e, e.SourceLast) == "?"sv) & (LowerCaseIs(word(), "was")); })) {
        attempt([&] { TgtRef(e, i) = "oliko"; });
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // The current word moves to the slot whose code follows the last one.
    if (e.TargetIndex - 1 != Len(e.ClassCodes)) {
        call.Work = Tgt(e, i);
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex = Len(e.ClassCodes) + 1;
        attempt([&] { TgtRef(e, i) = call.Work; });
    }

    if (holds([&] { return word() == "yksi"sv; })) e.WordClass = cls::Adjective;

    // A word group opened by a case preposition: the preposition waits for the noun.
    call.Position = PositionOf(e.FoundHeadword, ' ');
    if (i > 2 && e.WordClass == cls::Other && call.Position > 0 && !IsPostposition(e, e.FoundHeadword) &&
        Val(Right(e.ClassCodes, 2)) > 2 && holds([&] {
            return (InStr(e.EnglishCasePrepositions, " " + Left(e.FoundHeadword, call.Position)) > 0) &
                   (Tag(e, i - 2) != tag::Prepositional);
        })) {
        attempt([&] { e.PendingWord = Left(Tgt(e, i), call.Position - 1); });
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
