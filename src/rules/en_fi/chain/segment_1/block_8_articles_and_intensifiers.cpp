// Chain rules, eighth block: the look-up class of the word, an opening quotation mark, words
// coded as postpositions, articles and postpositions before the word, "that was" as "se",
// intensifiers as "tosi", agreement before a plural noun, nouns after a preposition, "määrätä",
// and a few phrases complete as they stand.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Article_And_Intensifier_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // The class the word has now counts as its look-up class.
    e.LookupClass = e.WordClass;

    // An opening quotation mark after a blank reaches the target.
    if (i > 2 && holds([&] { return Src(e, j - 1) == " \""sv; })) attempt([&] { TgtRef(e, i - 1) = " \""; });

    // A postposition takes its code.
    if (e.WordClass == cls::Article) {
        EmitCode(e, code::Article);
        return Flow::Leave;
    }

    // A postposition or an article before the word: the phrase put in Finnish order.
    call.Number = 0;
    if (CodesEndIn(e, code::Article)) call.Number = 1;
    if (CodesEndIn(e, Seq<code::Article, code::Noun>)) call.Number = 1;
    if (CodesEndIn(e, Seq<code::Article, code::Adjective>)) call.Number = 1;
    if (call.Number > 0) {
        Place_Postposition_Phrase(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "that was": "se".
    if (holds([&] { return word() == "was"sv; }) && i > 2 &&
        holds([&] { return Tgt(e, i - 2) == "ett\xE4"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "se"; });
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // An intensifier before an adjective: "tosi" (pretty good -> tosi hyvä).
    if (holds([&] { return PositionOf(word(), ' ') == 0; }) && e.SourceIndex > 2 &&
        e.WordClass == cls::Adjective &&
        holds([&] { return InWords<" pretty damn bloody fucking ">(Src(e, j - 2)); })) {
        attempt([&] { TgtRef(e, i - 2) = "tosi"; });
        SetCode(e, i - 2, code::Adjective);
    }

    // An adjective or numeral before a plural noun agrees with it; a numeral, its separator and
    // the noun share one slot.
    if (CodesEndIn(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return e.GenitiveMarks[i] == 0; })) {
        Agree_Adjective_With_Noun(e, call.Fired, Plural_Noun_Slot(e));
        if (call.Fired > 0) return Flow::Leave;
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Noun);
        return Flow::Leave;
    }

    // A preposition and its noun, then a word of another class: the noun takes the case.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass > cls::ProperNoun &&
        holds([&] { return InStr(" and or ", word() + " ") == 0; })) {
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A preposition and its noun, then another noun.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return e.GenitiveMarks[i] == 0; }) && e.PendingWord.empty()) {
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "order" before a possessive is to command.
    if (holds([&] {
            return (word() == "tilata"sv) & (Src(e, j + 1) == " "sv) &
                   InWords<" my your our their his her its ">(Src(e, j + 2));
        }))
        attempt([&] { TgtRef(e, i) = "m\xE4\xE4r\xE4t\xE4"; });

    // A verb after "olisi voinut" is complete.
    if (i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 12) == "olisi voinut"sv; })) {
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // "on mahdollista" is complete.
    if (holds([&] { return word() == "on mahdollista"sv; })) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // A preposition after a preposition and a possessive: the first one goes.
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive>) && e.WordClass == cls::Preposition) {
        attempt([&] { TgtRef(e, i - 4) = ""; });
        SetCode(e, Len(e.ClassCodes) - 3, code::Adverbial);
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
