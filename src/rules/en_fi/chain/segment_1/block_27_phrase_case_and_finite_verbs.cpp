// Chain rules, twenty-seventh block: an adjective after punctuation, the -van participle in the
// place of "olevan", the case ending of a closed prepositional phrase, codes of word groups, and
// the finite verb form from the tense, number and -ing requests.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The current slot's first word; the rest, a blank before it, into `rest` ("" for one word).
void Split_Off_Rest(Engine& e, std::string& rest) {
    rest.clear();
    attempt([&] {
        std::string& w = TgtRef(e, e.TargetIndex);
        const int p = PositionOf(w, ' ');
        if (p > 0) {
            rest = " " + Mid(w, p + 1);
            w = Left(w, p - 1);
        }
    });
}

/// The words after the preposition at slot `p` up to slot `end` take its case ending; the
/// preposition is then marked done ("80").
void Close_Prepositional_Phrase(Engine& e, int p, int end) {
    for (int k = p + 2; k <= end; k += 2) {
        std::string ending, result;
        int position = p;
        attempt([&] { Attach_Case_Ending(e, TgtRef(e, k), ending, position, result); });
        attempt([&] { Fill(e, kNominalParts, TgtRef(e, k)); });
        attempt([&] { TgtRef(e, k) = Table_Form(e, Tgt(e, k), e.PluralFlag > 0 ? 6 : 5) + ending; });
    }
    SetCodes(e, p, "8");
}

} // namespace

Flow Apply_Phrase_Case_And_Finite_Verb_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (i > 2 && e.WordClass == cls::Adjective && holds([&] { return !Trim(Tgt(e, i - 1)).empty(); })) {
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }

    // olevan + verb: the verb's own -van participle in its place (asuvan).
    if (CodesEndIn(e, code::Adverbial) && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense > 0 &&
        holds([&] { return Tgt(e, i - 2) == "olevan"sv; })) {
        std::string rest;
        Split_Off_Rest(e, rest);
        call.Work = word();
        call.Work2 = "v" + Right(call.Work, 1) + "n";
        if (holds([&] { return InStr("aeiou\xE4\xF6y", Mid(call.Work, Len(call.Work) - 1, 1)) > 0; }))
            attempt([&] { call.Work = Left(call.Work, Len(call.Work) - 1); });
        attempt([&] { TgtRef(e, i - 2) = call.Work + call.Work2 + rest; });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A prepositional phrase is closed by a verb, a word above the adjectives or a noun at the
    // end of the sentence; a word inside it waits with "01".
    call.Position = FindClassCode(e.ClassCodes, code::Preposition);
    if (call.Position > 0) {
        const int p = call.Position;
        int end = 0;
        if (e.WordClass == cls::Verb || e.WordClass > cls::Adjective) end = i - 2;
        if (e.WordClass < cls::Verb && j + 2 >= e.SourceLast) end = i;
        if (end == 0) {
            if (holds([&] { return IsCapitalised(Src(e, j)); }))
                attempt([&] { TgtRef(e, i) = Capitalise_First(Tgt(e, i)); });
            EmitCode(e, code::Noun);
            return Flow::Leave;
        }
        Close_Prepositional_Phrase(e, p, end);
        if (end == i) return Flow::Leave;
    }

    if (e.WordClass == cls::Other || e.WordClass == cls::FixedPhrase) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    if (i > 2 && holds([&] { return IsCapitalised(Src(e, j)); })) e.WordClass = cls::Noun;

    // The finite verb: past, perfect, passive participle, plural or -ing stem from the table.
    if (e.WordClass == cls::Verb) {
        const std::string whole = word();
        e.ExtraText = LastChars(whole, 1) == "a"sv ? "massa" : "m\xE4ss\xE4";
        std::string rest;
        Split_Off_Rest(e, rest);
        attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
        call.Number = 0;
        if (e.Tense == 1) call.Number = 2;
        if (e.Tense == 2) call.Number = 4;
        if (e.Tense == 3) call.Number = 3;
        if (e.PluralFlag > 0) call.Number = 1;
        if (e.IngFlag > 0) call.Number = 1;
        if (call.Number > 0) {
            if (e.IngFlag == 0) e.ExtraText.clear();
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), call.Number) + e.ExtraText + rest; });
            EmitCode(e, code::Verb);
            if (e.Tense == 1) SetTag(e, i, tag::SimplePast);
            if (e.Tense == 2) SetTag(e, i, tag::PastParticiple);
            return Flow::Leave;
        }
        attempt([&] { TgtRef(e, i) = whole; });
    }

    if (LastChars(e.ClassCodes, 1) == "8"sv && e.WordClass == cls::Preposition) {
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }
    if (CodesEndIn(e, code::Verb) && e.WordClass == cls::Preposition) {
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }
    if (CodesEndIn(e, code::Adverbial) && e.WordClass == cls::Adjective) {
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
