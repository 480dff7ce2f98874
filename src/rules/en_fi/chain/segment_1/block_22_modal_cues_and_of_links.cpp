// Chain rules, twenty-second block: a stray "do" two slots back, the present after a modal, "joka"
// before a modal, the progressive after "ei ole", "el\xE4m\xE4" after a number word and the "of" link
// with the word after it.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

constexpr WordList kModals = " can could would should must ";

} // namespace

Flow Apply_Modal_Cue_And_Of_Link_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (i > 2 && holds([&] { return FirstChars(Tgt(e, i - 2), 3) == "do "sv; }))
        attempt([&] { TgtRef(e, i - 2) = Without_Word(Tgt(e, i - 2), "do "); });

    // After a modal the verb is in the present (could go: voisi menn\xE4).
    if (i > 2 && j > 2 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return InWords<kModals>(Src(e, j - 2)); }))
        e.Tense = 0;

    if (i > 2 && holds([&] { return (word() == "ett\xE4"sv) & InWords<kModals>(Src(e, j + 2)); }))
        attempt([&] { TgtRef(e, i) = "joka"; });

    // is not playing: "ei ole pelaamassa".
    if (i > 2 && holds([&] { return (LastChars(word(), 5) == "minen"sv) & (LastChars(Src(e, j), 3) == "ing"sv); }) &&
        holds([&] { return Tgt(e, i - 2) == "ei ole"sv; })) {
        call.Work = Inessive_Ending(word());
        attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), "minen", call.Work); });
        e.WordClass = cls::Verb;
    }

    // two living: "kaksi el\xE4m\xE4\xE4".
    if (i > 2 && j > 2 && holds([&] { return word() == "el\xE4v\xE4"sv; }) &&
        holds([&] { return IsNumberWord(e, Src(e, j - 2)); })) {
        attempt([&] { TgtRef(e, i) = "el\xE4m\xE4"; });
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }

    // "of" stays as a link for the word after it.
    if (holds([&] { return word() == "of"sv; })) {
        e.WordClass = cls::OfLink;
        EmitCode(e, code::OfLink);
        return Flow::Leave;
    }

    if (CodesEndIn(e, Seq<code::OfLink, code::Noun>) && e.WordClass == cls::Adjective &&
        e.PreviousWordClass == cls::Adjective)
        e.WordClass = cls::Noun;
    if (CodesEndIn(e, code::OfLink) || CodesEndIn(e, Seq<code::OfLink, code::Noun>)) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
