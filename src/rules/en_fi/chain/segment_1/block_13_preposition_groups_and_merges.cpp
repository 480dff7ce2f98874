// Chain rules, thirteenth block: a word group opened by a case preposition split into the
// preposition and its noun, "olla" dropped before a participle, "yli" as "from", a noun moved
// behind "of" and a possessive, tense after "did" and "that", prepositional phrases with a
// possessive.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Preposition_Group_And_Merge_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A word group opened by a case preposition (in front): the preposition in a slot of its own,
    // the translation in the next; a conjunction after it joins as "ja"/"tai".
    call.Number = PositionOf(e.CurrentSourceWord, ' ');
    if (e.WordClass == cls::Other && call.Number > 0 &&
        holds([&] { return IsCasePreposition(e, Left(e.CurrentSourceWord, call.Number - 1)); })) {
        if (j + 2 >= e.SourceLast) {
            EmitCode(e, code::Adverbial);
            return Flow::Leave;
        }
        attempt([&] { TgtRef(e, i + 2) = Tgt(e, i); });
        attempt([&] { TgtRef(e, i) = Left(e.CurrentSourceWord, call.Number - 1); });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        EmitCode(e, Seq<code::Preposition, code::Noun>);
        call.Work.clear();
        if (Src(e, j + 2) == "or"sv) call.Work = "tai";
        if (Src(e, j + 2) == "and"sv) call.Work = "ja";
        if (!call.Work.empty()) {
            attempt([&] { TgtRef(e, i) = Tgt(e, i) + " " + call.Work; });
            e.SourceIndex += 2;
        }
        return Flow::Leave;
    }

    // "will be" before a participle: the participle carries the future alone.
    if (e.WordClass == cls::Verb && e.Tense > 0 && j > 4 && holds([&] {
            return (Tgt(e, i - 2) == "olla"sv) & (Src(e, j - 4) == "will"sv) & (Src(e, j - 2) == "be"sv);
        })) {
        e.Tense = 0;
        attempt([&] { TgtRef(e, i - 2) = ""; });
        attempt([&] { e.SourceWords[j - 2] = "xx"; });
    }
    // A past form after an adjective, not before an article or preposition, is a participle.
    if (e.PreviousWordClass == cls::Adjective && e.WordClass == cls::Verb && e.Tense == 1 && !holds([&] {
            return InWords<" a an the some any more many much in on at to for from with ">(Src(e, j + 2));
        }))
        e.Tense = 3;
    if (i > 2 && e.WordClass < cls::Verb && holds([&] { return Tgt(e, i - 2) == "yli"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "from"; });
        SetCode(e, i - 2, code::Preposition);
    }
    // "... olla" before a participle: "olla" goes.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 5) == " olla"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = Left(Tgt(e, i - 2), Len(Tgt(e, i - 2)) - 5); });
        e.Tense = 0;
        attempt([&] { e.SourceWords[j - 2] = "xx"; });
    }
    // noun of possessive noun: the first noun moves behind the last.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Possessive, code::Noun>) &&
        e.WordClass > cls::ProperNoun) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 8); });
        attempt([&] { TgtRef(e, i - 8) = ""; });
        attempt([&] { TgtRef(e, i - 6) = ""; });
        SetCodes(e, i - 8, Seq<code::Consumed, code::Consumed, code::Consumed, code::Consumed>);
    }
    if (i > 2 && j > 2 && e.WordClass == cls::Verb && holds([&] {
            const std::string before = Src(e, j - 2);
            return (InStr(before, " did ") > 0) | (InStr(before, "did not") > 0) | (before == "did"sv);
        }))
        e.Tense = 2;
    if (CodesEndIn(e, Seq<code::Verb, code::Adverbial>) && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return Src(e, j - 2) == "that"sv; })) {
        e.Tense = 2;
        attempt([&] { TgtRef(e, i - 2) = "ett\xE4"; });
    }

    // A preposition, a possessive and an adjective: the adjective joins the phrase.
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive, code::Adjective>) &&
        e.WordClass == cls::Adjective) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive, code::Adjective>) && e.WordClass < cls::Verb) {
        Attach_Possessive_In_Phrase(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
