// Chain rules, twenty-fourth block: a long gerund and its object at the end of a sentence, the
// perfect infinitive after "saada" (-neen), the conditional after "eik\xF6h\xE4n" and "would", and the
// agent participle in -ma/-m\xE4 before "by".
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The verb without its last letter and the conditional "isi" (menisi).
void Conditional(Engine& e) {
    attempt([&] {
        TgtRef(e, e.TargetIndex) = Left(Tgt(e, e.TargetIndex), Len(Tgt(e, e.TargetIndex)) - 1) + "isi";
    });
}

} // namespace

Flow Apply_Gerund_Conditional_And_Agent_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    const bool sentence_end = j + 2 >= e.SourceLast;

    // A long -minen noun before a noun takes the article code.
    if (CodesEndIn(e, code::Noun) && e.WordClass < cls::Verb &&
        holds([&] { return (Len(Tgt(e, i - 2)) > 7) & (LastChars(Tgt(e, i - 2), 5) == "minen"sv); }))
        SetCode(e, i - 2, code::Article);

    // At the end of the sentence the noun in the genitive goes before the gerund, after a
    // possessive between them.
    if (CodesEndIn(e, code::Article) && e.WordClass < cls::Verb && sentence_end) {
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i) + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2) + std::string(code::Adverbial); });
        return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Article, code::Possessive>) && e.WordClass < cls::Verb && sentence_end) {
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i - 4) = Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 4); });
        e.TargetIndex -= 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Adverbial); });
        return Flow::Leave;
    }

    // to have done: the marker stays for the verbs after it.
    if (j > 4 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return (Src(e, j - 4) == "to"sv) & (Src(e, j - 2) == "have"sv); }))
        e.PreviousEntryKey = "to have";

    // to have done after "saada": the -neen form in the place of "saada".
    if (e.PreviousEntryKey == "to have"sv && i > 2 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return Tgt(e, i - 2) == "saada"sv; })) {
        attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 1) + "neen"; });
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Verb);
        return Flow::Leave;
    }

    // The conditional after "eik\xF6h\xE4n" and after "voisi" for "would".
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && i > 2 && e.Tense == 0) {
        if (holds([&] { return Tgt(e, i - 2) == "eik\xF6h\xE4n"sv; })) {
            attempt([&] { TgtRef(e, i - 2) = "ei"; });
            Conditional(e);
            EmitCode(e, code::Verb);
            return Flow::Leave;
        }
        if (holds([&] { return (Tgt(e, i - 2) == "voisi"sv) & (Src(e, j - 2) == "would"sv); })) {
            Conditional(e);
            attempt([&] { TgtRef(e, i - 2) = ""; });
            EmitCode(e, code::Verb);
            return Flow::Leave;
        }
    }

    // written by: the agent participle (kirjoittama), "by" skipped.
    if (e.PreviousWordClass < cls::Verb && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return Src(e, j + 2) == "by"sv; })) {
        attempt([&] { TgtRef(e, i - 1) = ", "; });
        Move_Source(e, 2);
        call.Work = holds([&] { return LastChars(word(), 1) == "a"sv; }) ? "ma" : "m\xE4";
        if (holds([&] { return InStr("aeiou\xE4\xF6y", Mid(word(), Len(word()) - 1, 1)) > 0; }))
            attempt([&] { TgtRef(e, i) = Left(Tgt(e, i), Len(Tgt(e, i)) - 1); });
        attempt([&] { TgtRef(e, i) = Tgt(e, i) + call.Work; });
        EmitCode(e, code::Article);
        SetTag(e, i, tag::AgentParticiple);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
