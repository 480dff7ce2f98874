// Chain rules, second block: "ja"/"tai" joined to the noun before them, "both ... and" as
// "sekä", -minen nouns before an object pronoun, X of Y merged as the genitive of Y before X,
// adjectives after a preposition, passives and perfect participles after an auxiliary, and the
// "of" links.
#include "rules/en_fi/chain/segment_1/chain_rules.h"

namespace ombrix::enfi_chain {

Exit Apply_Genitive_Phrase_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // Noun + "ja"/"tai": the conjunction goes into the noun's slot, which keeps its code "01"; the
    // mark between them (a closing quote, a comma, an opening bracket) stays between them.
    if (LastCode(e) == "01"sv && holds([&] { return InWords<" ja tai ">(word()); })) {
        assign(T(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        return Exit::Done;
    }

    // "both X and Y": "sekä", and the "and" is translated as "that" in its place.
    if (LastCode(e) == "05"sv && e.WordClass < 3 && holds([&] { return InWords<" and or ">(Src(e, j + 2)); }) &&
        holds([&] { return Src(e, j - 2) == "both"sv; })) {
        attempt([&] { T(e, i - 2) = "sek\xE4"; });
        e.SourceWords.set(j + 2, "that");
    }

    // A -minen noun before an object pronoun loses its ending.
    if (holds([&] {
            // Both slots are read for their faults; the list is searched only after a -minen noun.
            const bool minen = LastChars(word(), 5) == "minen"sv;
            const std::string& next = Src(e, j + 2);
            return minen && !next.empty() && InWords<" my you us them him her it ">(next);
        })) {
        assign(T(e, i), [&] { return Replace(word(), "minen", ""); });
        e.WordClass = 8;
    }

    // X of Y closing a phrase: "talon katto", in the slot of X.
    if (Ends(e, "0191") && holds([&] { return Punctuation_Follows(e) & (e.WordClass < 3); })) {
        Make_Genitive(e);
        assign(T(e, i - 4), [&] { return word() + " " + Tgt(e, i - 4); });
        e.TargetIndex -= 4;
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + "88"; });
        return Exit::Done;
    }

    // An adjective after a preposition and an adjective takes the case as a noun.
    if (Ends(e, "9005") && e.WordClass == 5) {
        e.WordClass = 1;
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Exit::Done;
    }

    // "tulee olemaan" + verb: the auxiliary placeholder "is".
    if (i > 2 && e.WordClass == 3 && holds([&] { return Tgt(e, i - 2) == "tulee olemaan"sv; })) {
        Set_Code(e, i - 2, "95");
        attempt([&] { T(e, i - 2) = "is"; });
    }

    // Auxiliary + verb: the passive.
    if (LastCode(e) == "95"sv && e.WordClass == 3) {
        Make_Finnish_Passive(e, call.Fired);
        if (call.Fired > 0) return Exit::Done;
    }

    // Auxiliary (or an adverb in -sti after it) + verb: the active past participle.
    call.Number = 0;
    if (LastCode(e) == "95"sv && e.WordClass == 3) {
        e.Tense = 2;
        call.Number = 1;
    }
    if (LastCode(e) == "05"sv && e.WordClass == 3 && e.Tense == 1 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 3) == "sti"sv; }))
        call.Number = 1;
    if (call.Number == 1) {
        call.Work.clear();
        call.Position = PositionOf(word(), ' ');
        if (call.Position > 0) {
            call.Work = Right(word(), Len(word()) - call.Position);
            assign(T(e, i), [&] { return Left(word(), call.Position - 1); });
        }
        // The plural participle after a Finnish auxiliary of a plural person (olemme sy�neet).
        int participle = 4;
        if (i > 2 && holds([&] {
                const std::string& auxiliary = Tgt(e, i - 2);
                return InWords<" olemme olette ovat olimme olitte olivat ">(
                    MidView(auxiliary, InStrRev(auxiliary, " ") + 1));
            }))
            participle = 5;
        Fill(e, kVerbParts, T(e, i));
        // the rest of the verb after a blank; no blank when there is none (tullut., not tullut .)
        assign(T(e, i), [&] {
            return Table_Form(e, word(), participle) + (call.Work.empty() ? "" : " " + call.Work);
        });
        Append(e, "03");
        Set_Tag(e, i, "pp");
        return Exit::Done;
    }

    // A -minen noun before "of" is a noun.
    if (holds([&] { return (LastChars(word(), 5) == "minen"sv) & (Src(e, j + 2) == "of"sv); })) {
        Append(e, "01");
        return Exit::Done;
    }

    // "of" after a noun: the "of" link.
    if (LastCode(e) == "01"sv && holds([&] { return word() == "of"sv; })) e.WordClass = 91;

    // An "of" that was written as a preposition before its noun is the link.
    if (Ends(e, "0190") && e.WordClass < 3 && holds([&] { return Src(e, j - 2) == "of"sv; }))
        Set_Code(e, i - 2, "91");
    return Exit::GoOn;
}

} // namespace ombrix::enfi_chain
