// Chain rules, eleventh block: agent participles of "... by" groups, the imperative at the start
// of a sentence, "liike", two adjectives in one slot, nouns before "of" and titles after a verb,
// "one in 5", "joka" for "että", English genitives, preposition codes and tense from the
// auxiliary before a past verb.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The auxiliary that ends the previous slot and the tense it gives a past verb after it.
struct AuxiliaryTense {
    std::string_view ending;
    int tense;
};
constexpr AuxiliaryTense kAuxiliaryTenses[] = {
    {" on", 2},
    {" ovat", 2},
    {" ollut", 3},
    {" olleet", 3},
};

} // namespace

Flow Apply_Imperative_And_Adjective_Pair_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A word group in "... by" rendered by an agent participle (tekemä).
    if (holds([&] { return (LastChars(Src(e, j), 3) == " by"sv) & InWords<" ma m\xE4 ">(LastChars(word(), 2)); }))
        e.WordClass = cls::Article;
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == " oli"sv; }))
        e.Tense = 2;
    // a firm: "liike".
    if (holds([&] { return Src(e, j) == "firm"sv; }) && j > 2 &&
        holds([&] { return InWordsLower<" a an the ">(Src(e, j - 2)); })) {
        e.WordClass = cls::Noun;
        attempt([&] { TgtRef(e, i) = "liike"; });
    }

    // A present verb opening the sentence is an imperative: its present stem; so is the verb
    // after an opening "Please" (Ole hyvä ja sulje ovi).
    if ((i == 1 || (i == 3 && holds([&] { return LCaseEquals(Tgt(e, 1), "ole hyv\xE4 ja"); }))) &&
        e.WordClass == cls::Verb && e.Tense == 0) {
        Inflect_First_Word(e, call.Fired);
        EmitCode(e, code::Verb);
        // the tag "iv" tells the object's rules that the verb is an imperative
        SetTag(e, i, tag::Imperative);
        return Flow::Leave;
    }

    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return InWords<" a an the ">(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Adverbial);
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass > cls::ProperNoun) {
        Apply_Preposition_Case(e, call.Fired);
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
        attempt([&] { TgtRef(e, i - 4) = ""; });
    }

    // An adjective after an adjective shares its slot ("kovin iso" -> "hyvin iso").
    if (CodesEndIn(e, code::Adjective) && e.WordClass == cls::Adjective) {
        if (holds([&] { return Tgt(e, i - 2) == "kovin"sv; })) attempt([&] { TgtRef(e, i - 2) = "hyvin"; });
        if (holds([&] {
                return (Tag(e, i - 2) == tag::Numeral) & (InStr("aeiouy\xE4\xF6", Right(word(), 1)) > 0);
            }))
            Agree_Adjective_With_Noun(e, call.Fired);
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A noun after a verb, before "of".
    if (CodesEndIn(e, code::Verb) && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j + 2) == "of"sv; })) {
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // "one in 5": the number takes the elative (yksi viidest\xE4).
    if (holds([&] {
            // The three tokens are read for their faults; the number words are asked only before
            // "in" and a number.
            const std::string& number = Src(e, j);
            const bool in = Src(e, j + 2) == "in"sv;
            const bool value = (Val(Src(e, j + 4)) > 0);
            return in && value && (number == "one"sv || IsNumberWord(e, number));
        })) {
        attempt([&] { e.SourceWords[j + 2] = "from"; });
        e.WordClass = cls::Adjective;
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }

    if (i > 2 && e.WordClass == cls::Auxiliary && holds([&] { return Tgt(e, i - 2) == "ett\xE4"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "joka"; });
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return Tgt(e, i - 2) == "ovat olleet"sv; }))
        e.Tense = 3;
    if (holds([&] { return LastChars(Src(e, j), 2) == "'s"sv; })) attempt([&] { e.GenitiveMarks[i] = 1; });

    // A preposition earlier in the sentence and a noun before a word of another class.
    call.Number = FindClassCode(e.ClassCodes, code::Preposition);
    if (call.Number > 0 && e.WordClass > cls::ProperNoun && CodesEndIn(e, code::Noun))
        SetCode(e, call.Number, code::Adverbial);

    // A title after a verb.
    if (holds([&] { return InWordsLower<" mr mrs ms ">(Src(e, j)); }) && e.PreviousWordClass == cls::Verb) {
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // is/am/are two words back: a passive participle.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return InWords<" is am are ">(Src(e, j - 4)); }))
        e.Tense = 3;

    // The auxiliary before a past verb gives its tense.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1)
        for (const AuxiliaryTense& a : kAuxiliaryTenses)
            if (holds([&] { return Right(Tgt(e, i - 2), Len(a.ending)) == a.ending; })) e.Tense = a.tense;
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
