// Chain rules, thirty-second block: what an English past form becomes (the perfect at the end of
// the sentence, after an adjective or "being"; the passive after a genitive, an article or a
// perfect of "olla"), "as" as "kuin", a capitalised verb kept as a name, a verb after an article
// looked up again as an adjective, and the codes of "p\xE4\xE4lle" and prepositions.
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Past_Form_Tense_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto simple_past = [&] { return e.WordClass == cls::Verb && e.Tense == 1; };

    if (simple_past() && e.PendingWord.empty() && j + 2 >= e.SourceLast) e.Tense = 2;

    if (holds([&] {
            // Both slots are read for their faults; the list is searched only for "as".
            const bool as = word() == "as"sv;
            const std::string& next = Src(e, j + 2);
            return as && IsCasePreposition(e, next);
        })) {
        attempt([&] { TgtRef(e, i) = "kuin"; });
        e.WordClass = cls::Adverbial;
    }

    if (i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 6) == " pakko"sv; })) {
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // A capitalised verb before a capitalised word is a name.
    if (e.WordClass == cls::Verb && i > 2 && holds([&] { return IsCapitalised(Src(e, j)); }) &&
        holds([&] { return IsCapitalised(Src(e, j + 2)); })) {
        attempt([&] { TgtRef(e, i) = Src(e, j); });
        e.WordClass = cls::ProperNoun;
    }

    if (holds([&] { return word() == "p\xE4\xE4lle"sv; })) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Preposition) {
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }

    if (CodesEndIn(e, code::Noun) && simple_past() && e.PendingWord.empty() &&
        holds([&] { return PositionOf(Src(e, j - 2), '\'') > 0; }))
        e.Tense = 3;

    // A verb after an article: its adjective sense, when it has one (the written word).
    if (j > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return InWords<" a an the ">(Src(e, j - 2)); })) {
        e.WordFound = 0;
        std::string tag = ":5";
        Look_Up_Word_Of_Class(e, tag);
        if (e.WordFound > 0) {
            call.Work = word();
            e.TargetIndex = Len(e.ClassCodes) + 1;
            e.LookupKey = e.FoundHeadword;
            attempt([&] { TgtRef(e, i) = call.Work; });
        }
    }

    if (CodesEndIn(e, code::Adjective) && simple_past() &&
        holds([&] { return !InWords<" my your our their his her its ">(Src(e, j + 2)); }))
        e.Tense = 2;

    // After a perfect of "olla": the passive past participle (on ollut rakennettu).
    if (i > 2 && simple_past()) {
        if (holds([&] {
                const std::string before = Tgt(e, i - 2);
                return (before == "ovat olleet"sv) | (before == "on ollut"sv) | InWords<" ollut lleet ">(LastChars(before, 5));
            }))
            e.Tense = 3;
        if (e.Tense == 3) {
            attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 3); });
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Flow::Leave;
        }
    }

    if (i > 2 && j > 2 && simple_past() && holds([&] { return Src(e, j - 2) == "being"sv; })) e.Tense = 2;
    if (CodesEndIn(e, code::Article) && simple_past()) e.Tense = 3;
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
