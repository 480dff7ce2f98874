// Chain rules, seventh block: dictionary choices that the context shows wrong ("jakaa", a
// surname read as a common noun, "vasen"), class fixes, a have-question opened by "is", the
// present third person singular from the infinitive, and the illative of a noun after "to".
#include "rules/en_fi/chain/segment_1/chain_rules.h"

#include "rules/vocabulary.h"

#include <array>
#include <string_view>

namespace ombrix::enfi_chain {

namespace {

/// A surname that is also an English common noun: the Finnish noun the dictionary gives for it,
/// and the name it stands for when the source word has the name's capital.
struct Surname {
    std::string_view common_noun;
    std::string_view name;
};
constexpr std::array<Surname, 1> kSurnames{{
    {"pensas", "Bush"},
}};

} // namespace

Flow Apply_Third_Person_Verb_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // "Share" alone as a command is the verb.
    if (holds([&] { return (word() == "osuus"sv) & (Src(e, j) == "Share"sv) & (e.SourceLast < 4); }))
        attempt([&] { TgtRef(e, i) = "jakaa"; });

    // A capitalised surname read as the common noun: the name.
    for (const Surname& s : kSurnames)
        if (holds([&] { return (word() == s.common_noun) & (FirstChars(Src(e, j), 1) == FirstChars(s.name, 1)); }))
            attempt([&] { TgtRef(e, i) = std::string(s.name); });

    // "puolestaan" stands after its noun.
    if (holds([&] { return word() == "puolestaan"sv; })) e.WordClass = cls::Article;

    // An English preposition left untranslated.
    // Both slots are read for their faults; the list is searched only for a word left as it was.
    if (holds([&] { return (Src(e, j) == word()) && IsCasePreposition(e, word()); }))
        e.WordClass = cls::Preposition;

    // "left" before a closing bracket is the side.
    if (holds([&] { return (word() == "l\xE4hte\xE4"sv) & (TrimView(Src(e, j + 1)) == ")"sv); })) {
        attempt([&] { TgtRef(e, i) = "vasen"; });
        e.WordClass = cls::Adverbial;
    }

    // A question opened by have/has/had: "is" in the first slot.
    if (e.ClassCodes == code::Auxiliary && e.WordClass <= cls::Adjective &&
        holds([&] { return InWordsLower<" have has had ">(Src(e, 1)) & (Src(e, e.SourceLast) == "?"sv); }))
        e.TargetWords.set(1, "is");

    // The English -s form of a verb: the Finnish third person singular from the infinitive
    // (puhua -> puhuu, kävellä -> kävele, valita -> valitse).
    if (e.WordClass == cls::Verb && e.PluralFlag == 1 && e.PendingWord.empty() && e.Tense == 0) {
        if (holds([&] { return InWords<" lla ll\xE4 ">(LastChars(word(), 3)); })) {
            assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 2) + "e"; });
            EmitCode(e, code::Verb);
            return Flow::Leave;
        }
        if (holds([&] { return InWords<" ta t\xE4 ">(LastChars(word(), 2)); })) {
            assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 1) + "se"; });
            EmitCode(e, code::Verb);
            return Flow::Leave;
        }
        assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 1); });
        assign(TgtRef(e, i), [&] { return word() + Right(word(), 1); });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // "to" found as a verb particle after an adjective: the adjective's slot is the verb's.
    if (CodesEndIn(e, code::Adjective) && holds([&] { return word() == "to"sv; }) && e.LookupClass == 3)
        SetCode(e, i - 2, code::Verb);

    // Verb + "to" + noun closing the phrase: the illative (talo -> taloon); a word that ends in a
    // long vowel is left to the later rules.
    if (CodesEndIn(e, Seq<code::Verb, code::Preposition>) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        holds([&] { return Punctuation_Follows(e) & (Tgt(e, i - 2) == "to"sv); })) {
        call.Work.clear();
        if (holds([&] { return InWords<" aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ">(LastChars(word(), 2)); }))
            call.Work.clear();
        else
            assign(call.Work, [&] { return Right(word(), 1); });
        if (!call.Work.empty()) {
            assign(TgtRef(e, i), [&] { return word() + call.Work + "n"; });
            attempt([&] { TgtRef(e, i - 2) = ""; });
            SetCode(e, i - 2, code::Consumed);
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
