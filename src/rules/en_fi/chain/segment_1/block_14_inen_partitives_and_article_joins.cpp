// Chain rules, fourteenth block: the predicative adjective of a plural subject in the partitive
// plural, -inen adjectives after an auxiliary, an adverbial or an article in the partitive, an
// adjective between an article and a noun coded as a noun, an article joined by the word after it.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// -inen adjectives and their partitive singular, in the order they are tried.
struct InenPartitive {
    std::string_view ending;
    std::string_view partitive;
};
constexpr InenPartitive kInenPartitiveRows[] = {
    {"ainen", "aista"},
    {"\xE4inen", "\xE4ista"},
    {"linen", "lista"},
    {"tinen", "tista"},
};

/// Slot `k` with the first `rows` rows tried on it, each on the word as the row before left it;
/// every occurrence of a matched ending is replaced.
void Make_Inen_Partitive(Engine& e, int k, int rows) {
    for (int r = 0; r < rows; ++r) {
        const InenPartitive& p = kInenPartitiveRows[r];
        if (holds([&] { return Right(Tgt(e, k), 5) == p.ending; }))
            attempt([&] { TgtRef(e, k) = Replace(Tgt(e, k), p.ending, p.partitive); });
    }
}

/// The words of a be-form that say its subject is plural: the English ones as the source pass
/// keeps them after a noun, as an auxiliary, and the Finnish ones it writes after a pronoun
/// (olemme, he ovat, emme ole).
constexpr WordList kPluralBeWordsEnglish = " are were ";
constexpr WordList kPluralBeWordsFinnish = " ovat olivat olemme olimme olette olitte ";
/// The words that continue a predicative without a noun of its own: "and", "or", "but".
constexpr WordList kPredicativeJoins = " ja tai mutta ";

/// The code of slot `slot` is `c`; a slot before the first has none.
bool Code_Is(Engine& e, int slot, std::string_view c) {
    return slot >= 1 &&
           std::string_view(e.ClassCodes).substr(std::min<size_t>(e.ClassCodes.size(), slot - 1), 2) == c;
}

/// Slot `slot` holds a be-form of a plural subject: a plural form of "olla", or a plural negation
/// verb with "ole" or "olleet" (emme ole, eiv\xE4t olleet), not another verb after the negation.
bool Is_Plural_Be_Form(Engine& e, int slot) {
    if (slot < 1) return false;
    const bool auxiliary = Code_Is(e, slot, code::Auxiliary);
    bool plural = false, negation = false, negated_be = false;
    attempt([&] {
        const std::string_view words = Tgt(e, slot);
        for (size_t at = 0; at <= words.size();) {
            const size_t blank = std::min(words.find(' ', at), words.size());
            const std::string_view w = words.substr(at, blank - at);
            plural = plural || InWords<kPluralBeWordsFinnish>(w) ||
                     (auxiliary && InWordsLower<kPluralBeWordsEnglish>(w));
            negation = negation || InWords<" emme ette eiv\xE4t ">(w);
            negated_be = negated_be || InWords<" ole olleet ">(w);
            at = blank + 1;
        }
    });
    return plural || (negation && negated_be);
}

/// The current adjective is the predicative of a plural subject: right after its be-form, after
/// an intensifier there, or after "and" that joins it to such a predicative (uusia ja nopeita).
bool Predicative_Of_Plural_Subject(Engine& e) {
    const int i = e.TargetIndex;
    auto after_be = [&](int slot) {
        return Is_Plural_Be_Form(e, slot) ||
               (Code_Is(e, slot, code::Adverbial) && Is_Plural_Be_Form(e, slot - 2));
    };
    if (after_be(i - 2)) return true;
    return i > 4 && holds([&] { return InWords<kPredicativeJoins>(Tgt(e, i - 2)); }) &&
           Code_Is(e, i - 4, code::Adjective) && after_be(i - 6);
}

} // namespace

Flow Apply_Inen_Partitive_And_Article_Join_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    // The source slot of the next word holds more than a blank (or lies past the sentence).
    auto next_not_blank = [&] { return Src(e, j + 2) != " "sv; };

    // The predicative adjective of a plural subject is the partitive plural (Autot ovat uusia,
    // Olemme v\xE4syneit\xE4, He olivat hyvin iloisia); so is a word the look-up gave as a singular
    // noun there, which English leaves singular only as an adjective (Autot ovat punaisia). One
    // that a noun follows is an attribute of that noun and is left to the noun phrase.
    // A word already in a local case (my\xF6h\xE4ss\xE4, kunnossa) or of several words keeps its form.
    const bool adjective =
        (e.WordClass == cls::Adjective || (e.WordClass == cls::Noun && e.PluralFlag == 0)) && !holds([&] {
            return InWords<" ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ">(LastChars(Tgt(e, i), 3)) |
                   (PositionOf(Tgt(e, i), ' ') > 0);
        });
    if (i > 2 && adjective && Predicative_Of_Plural_Subject(e)) {
        const bool noun_follows = holds([&] { return Src(e, j + 1) == " "sv; }) && [&] {
            const int next = Probe_Word_Class(e, LCase(Src(e, j + 2)));
            return next == cls::Noun || next == cls::ProperNoun;
        }();
        if (!noun_follows) {
            attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 4); });
            EmitCode(e, code::Adjective);
            return Flow::Leave;
        }
    }

    // auxiliary, adjective and adverbial, then an -inen adjective.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adjective, code::Adverbial>) &&
        e.WordClass == cls::Adjective && holds(next_not_blank)) {
        Make_Inen_Partitive(e, i, 4);
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adjective>) && e.WordClass > cls::Adjective)
        Make_Inen_Partitive(e, i - 2, 4);
    if (CodesEndIn(e, Seq<code::Article, code::Adjective>) && e.WordClass < cls::Verb)
        Make_Inen_Partitive(e, i - 2, 4);
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adverbial>) && e.WordClass == cls::Adjective &&
        holds(next_not_blank))
        Make_Inen_Partitive(e, i, 3);
    // An adjective between an article and a noun is coded as a noun.
    if (CodesEndIn(e, Seq<code::Article, code::Adjective>) && e.WordClass < cls::Verb)
        SetCode(e, i - 2, code::Noun);

    // An article, then a word of class 4: one slot, the word first.
    if (CodesEndIn(e, code::Article) && e.WordClass == cls::Unnamed) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i) + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Adverbial);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
