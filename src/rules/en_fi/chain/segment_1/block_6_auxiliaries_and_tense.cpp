// Chain rules, sixth block: auxiliaries and conjunctions with their codes, the verb after a
// Finnish auxiliary, "have" handed to the finite forms, "kerta", the place of "että", English
// genitives, participles after a possessive, classes from the postposition and preposition lists,
// a negative imperative in a that-clause, and the tense adjustments before the verb forms.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Auxiliary_And_Tense_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto set_word = [&](const char* text) { attempt([&] { TgtRef(e, i) = text; }); };

    // "has" rendered as "is" is "has" again; "oli" is the placeholder "was".
    if (holds([&] { return (word() == "is"sv) & (Src(e, j) == "has"sv); })) set_word("has");
    if (holds([&] { return word() == "oli"sv; })) set_word("was");

    // An auxiliary after the first word: its code.
    if (i > 2) {
        if (holds([&] { return InWords<" is are am was were has have had ">(word()); })) {
            EmitCode(e, code::Auxiliary);
            return Flow::Leave;
        }
        if (holds([&] { return InStarWords<"*on ollut*ovat olleet*oleva*">(word()); })) {
            EmitCode(e, code::Auxiliary);
            return Flow::Leave;
        }
    }

    // A verb after a Finnish auxiliary: the auxiliary's code.
    if (i > 2 && e.WordClass == cls::Verb) {
        if (holds([&] { return Tgt(e, i - 2) == "tulee olemaan"sv; })) SetCode(e, i - 2, code::Auxiliary);
        if (holds([&] { return Tgt(e, i - 2) == "ole"sv; })) SetCode(e, i - 2, code::Auxiliary);
        if (holds([&] { return Src(e, j - 2) == "oleva"sv; })) {
            attempt([&] { TgtRef(e, i - 2) = "was"; });
            SetCode(e, i - 2, code::Auxiliary);
        }
    }

    // A verb: the finite form after its auxiliary, pronoun or "to".
    if (e.WordClass == cls::Verb) {
        Translate_Have(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "time" after a number: "kerta" (three times).
    if (holds([&] { return word() == "aika"sv; }) && i > 2 && holds([&] { return (Val(Src(e, j - 2)) > 0); }))
        set_word("kerta");

    // Where "että" stands, for a negative clause after it.
    if (holds([&] { return word() == "ett\xE4"sv; })) e.ThatConjunctionIndex = e.TargetIndex;

    // An English genitive: boys', boy's.
    if (holds([&] { return EndsWith(Src(e, j), "'"); })) e.GenitiveMarks.set(i, 1);
    if (holds([&] { return EndsWith(Src(e, j), "'s"); })) e.GenitiveMarks.set(i, 1);

    // A conjunction left untranslated.
    if (holds([&] { return InWords<" and or ">(word()); })) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // A past verb after a possessive: the passive past participle as an adjective.
    if (CodesEndIn(e, code::Possessive) && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        e.Tense == 1) {
        Fill(e, kVerbParts, TgtRef(e, i));
        assign(TgtRef(e, i), [&] { return Table_Form(e, word(), 3); });
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }

    // The "of" link.
    if (e.WordClass == cls::OfLink) {
        EmitCode(e, code::OfLink);
        return Flow::Leave;
    }

    // "älkää" + verb after "että": "ettei" in the place of "että".
    if (i > 2 && e.ThatConjunctionIndex > 0 && e.WordClass == cls::Verb &&
        holds([&] { return Tgt(e, i - 2) == "\xE4lk\xE4\xE4"sv; })) {
        e.TargetWords.set(e.ThatConjunctionIndex, "ettei");
        attempt([&] { TgtRef(e, i - 2) = ""; });
        e.ThatConjunctionIndex = 0;
    }

    // Postpositions and prepositions by their lists.
    if (holds([&] { return IsPostposition(e, word()); })) e.WordClass = cls::Article;
    if (holds([&] { return IsCasePreposition(e, word()); })) e.WordClass = cls::Preposition;

    // "on" rendered as "is" is the preposition.
    if (holds([&] { return (word() == "is"sv) & (Src(e, j) == "on"sv); })) {
        set_word("on");
        e.WordClass = cls::Preposition;
    }

    // The next word repeats this translation: the driver skips it. A word past the sentence's
    // last is none.
    if (e.SourceIndex + 2 <= e.SourceLast &&
        holds([&] { return (Src(e, j + 1) == " "sv) & (Src(e, j + 2) == word()); }))
        e.SourceIndex += 2;

    // A rendering that opens with "on" is an adverbial.
    if (holds([&] { return FirstChars(word(), 3) == "on "sv; })) e.WordClass = cls::Adverbial;

    // "had been" + participle: the pluperfect passive.
    if (e.SourceIndex > 2 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return Src(e, j - 2) == "had been"sv; }))
        e.Tense = 3;

    // A dictionary phrase that opens with a preposition is an adverbial.
    call.Number = PositionOf(e.CurrentSourceWord, ' ');
    if (e.WordClass == cls::Other && call.Number > 0 &&
        InStr(e.EnglishCasePrepositions, " " + Left(e.CurrentSourceWord, call.Number)) > 0) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // An untranslated preposition left the word on an even slot: the word moves over it.
    // The slot is read on every word for its fault; the list only matters on an even slot.
    if (holds([&] {
            const std::string& before = e.TargetWords[i - 1];
            return (i % 2 == 0) && IsCasePreposition(e, before);
        })) {
        e.TargetIndex -= 1;
        assign(TgtRef(e, i), [&] { return Tgt(e, i + 1); });
        attempt([&] { TgtRef(e, i + 1) = ""; });
        assign(e.GenitiveMarks[i], [&] { return e.GenitiveMarks[i + 1]; });
    }

    // "ei" is an adverbial.
    if (holds([&] { return word() == "ei"sv; })) e.WordClass = cls::Adverbial;

    // "manage to": "ehtiä".
    if (holds(
            [&] { return (word() == "hoitaa"sv) & (e.CurrentEntryKey == "manage"sv) & (Src(e, j + 2) == "to"sv); }))
        set_word("ehti\xE4");

    // A simple past that follows no noun, or follows a negation, is the participle.
    if (!CodesEndIn(e, code::Noun) && e.PendingWord.empty() && e.Tense == 1) e.Tense = 2;
    if (CodesEndIn(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 2;

    // An adjective after "X of" and an adjective.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Adjective>) && e.WordClass == cls::Adjective) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "Herra" is a title before a name.
    if (holds([&] { return word() == "Herra"sv; })) {
        e.WordClass = cls::ProperNoun;
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
