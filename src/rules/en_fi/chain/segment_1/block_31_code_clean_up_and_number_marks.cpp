// Chain rules, thirty-first block: "09" codes turned adverbial, the perfect after has/had/have,
// an English "has" left in the target, genitives released before a past verb, the passive after
// a past verb, capitals kept, the source read again as "to" after a form of "k\xE4yd\xE4", "noin"
// before a -minen noun and number words two slots back.
#include "rules/en_fi/chain/segment_1/chain_rules.h"

#include "rules/en_fi/chain/state.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix::enfi_chain {

Flow Apply_Code_Clean_Up_And_Number_Mark_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (i > 2) {
        // Every word coded "09" is an adverbial; a "09" across two codes is no code.
        for (int p = 1; p + 1 <= Len(e.ClassCodes); p += 2)
            if (MidView(e.ClassCodes, p, 2) == code::Other) SetCode(e, p, code::Adverbial);
        if (e.WordClass == cls::Verb && e.Tense == 1 && holds([&] {
                const std::string before = Tgt(e, i - 2);
                return (LastChars(before, 4) == " has"sv) | (LastChars(before, 4) == " had"sv) | (LastChars(before, 5) == " have"sv);
            }))
            e.Tense = 2;
    }

    if (holds([&] { return word() == "has"sv; })) {
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // The word before a past verb is its subject, not a genitive.
    if (CodesEndIn(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 1)
        for (const char* mark : {"'", " of ", ":n"})
            if (holds([&] { return InStr(Tgt(e, i - 2), mark) > 0; })) {
                SetTag(e, i - 2, tag::None);
                attempt([&] { e.GenitiveMarks[i - 2] = 0; });
            }

    if (CodesEndIn(e, code::Verb) && e.PreviousTense == 1 && e.WordClass == cls::Verb && e.Tense == 1)
        e.Tense = 3;

    if (e.WordClass == cls::Adverbial &&
        holds([&] { return (LastChars(word(), 5) == "minen"sv) & (LastChars(Src(e, j), 3) == "ing"sv); }))
        e.WordClass = cls::ProperNoun;

    // A source word without lower-case letters keeps its capitals (NATO, OWN). It takes two
    // letters to tell: a single letter, a number or a sign has no lower case to lack, and the
    // slot it closes may hold the words before it ("(Ctrl + D" is no "(CTRL + D").
    if (e.CurrentSourceWord == UCase(e.CurrentSourceWord) &&
        std::count_if(e.CurrentSourceWord.begin(), e.CurrentSourceWord.end(), IsLetter1252) >= 2)
        attempt([&] { TgtRef(e, i) = UCase(Tgt(e, i)); });

    if (CodesEndIn(e, code::Consumed) && e.WordClass == cls::Adjective) {
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }

    // been to: a form of "k\xE4yd\xE4" reads the current position again as "to". Once per position:
    // a "to" that is itself rendered so must not bring the reader back for ever.
    if (holds([&] { return (LastChars(word(), 7) == " k\xE4ynyt"sv) | (LastChars(word(), 8) == " k\xE4yneet"sv); }) &&
        std::find(EnFiChain(e).ToRereadPositions.begin(), EnFiChain(e).ToRereadPositions.end(), j) == EnFiChain(e).ToRereadPositions.end()) {
        const int position = j;
        EnFiChain(e).ToRereadPositions.push_back(position);
        Move_Source(e, -2);
        attempt([&] { e.SourceWords[position] = "to"; });
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    if (i > 2) {
        Fill_Empty_Separator(e);
        if (holds([&] { return (Tgt(e, i - 2) == "noin"sv) & (LastChars(word(), 5) == "minen"sv); })) {
            attempt([&] { TgtRef(e, i - 2) = "from"; });
            SetCode(e, i - 2, code::Preposition);
        }
    }

    if (e.WordClass < cls::Verb && j > 2 && holds([&] { return IsNumberWord(e, Src(e, j - 2)); })) {
        SetTag(e, i - 2, tag::Numeral);
        e.PluralFlag = 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
