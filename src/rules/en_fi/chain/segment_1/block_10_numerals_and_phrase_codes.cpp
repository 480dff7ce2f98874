// Chain rules, tenth block: an -inen adjective after a numeral, codes of prepositional phrases
// and of "ja"/"tai" joins, be-forms and titles, "ei", "sekÃ¤", "vaikka", "sinun", a first name
// kept as typed, tense from the neighbours and -ava participles before a plural noun.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// -inen adjectives and their partitive singular (kaksi suomalaista).
struct Partitive {
    std::string_view ending;
    std::string_view partitive;
};
constexpr Partitive kInenPartitives[] = {
    {"ainen", "aista"},
    {"\xE4inen", "\xE4ista"},
    {"linen", "lista"},
    {"tinen", "tista"},
};

/// A subject pronoun before the negation verb "ei" (as its slot holds it, lower-cased) and the
/// negation in its person; the first and second persons need no pronoun.
struct NegationPerson {
    std::string_view pronoun;
    std::string_view negation;
};
constexpr NegationPerson kNegationPersons[] = {
    {"i", "en"},           {"you", "et"},         {"we", "emme"},        {"they", "he eiv\xE4t"},
    {"he", "h\xE4n ei"},   {"she", "h\xE4n ei"},  {"h\xE4n", "h\xE4n ei"}, {"it", "se ei"},
};

const NegationPerson* Find_Negation_Person(std::string_view pronoun) {
    for (const NegationPerson& row : kNegationPersons)
        if (row.pronoun == pronoun) return &row;
    return nullptr;
}

/// A first name that stays as typed, though it is also a common word.
constexpr std::string_view kKeptFirstName = "Frank";

} // namespace

Flow Apply_Numeral_And_Phrase_Code_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // An adjective after a numeral joins it, an -inen adjective in the partitive.
    if (CodesEndIn(e, code::Adjective) && e.WordClass == cls::Adjective &&
        FindClassCode(e.ClassCodes, code::Preposition) == 0 &&
        FindClassCode(e.ClassCodes, code::Possessive) == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        for (const Partitive& p : kInenPartitives)
            if (holds([&] { return Right(word(), 5) == p.ending; }))
                attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), p.ending, p.partitive); });
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A preposition and a noun, then a word of another class: the preposition is consumed.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass > cls::ProperNoun)
        SetCode(e, i - 4, code::Adverbial);
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && holds([&] { return Src(e, j) == "of"sv; }) &&
        e.PreviousWordClass < cls::Verb) {
        Apply_Preposition_Case(e, call.Fired);
        SetCode(e, i - 2, code::Noun);
    }

    // Titles are adjective-like; be-forms left in English are auxiliaries.
    if (holds([&] { return InWords<" Mr Mrs Ms ">(Src(e, j)); })) e.WordClass = cls::Adjective;
    if (holds([&] { return InWords<" is are am was were ">(word()); })) e.WordClass = cls::Auxiliary;

    if (holds([&] { return word() == "on pakko"sv; }) && e.PreviousWordClass > cls::Adjective) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    if (holds([&] { return Src(e, j) == kKeptFirstName; })) {
        attempt([&] { TgtRef(e, i) = Src(e, j); });
        e.WordClass = cls::ProperNoun;
    }

    // A verb after a noun joined by "ja"/"tai": the two words before it are consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adverbial>) && e.WordClass == cls::Verb &&
        holds([&] { return InWords<" ja tai ">(Tgt(e, i - 2)); }))
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
    // both ... and: "sekÃ¤".
    if (i > 2 && e.WordClass == cls::Adjective &&
        holds([&] { return (Tgt(e, i - 2) == "molempi"sv) & (Src(e, j + 2) == "and"sv); }))
        attempt([&] { TgtRef(e, i - 2) = "sek\xE4"; });
    if (holds([&] { return word() == "ei"sv; })) e.WordClass = cls::Negation;
    // The negation verb after its subject pronoun takes the pronoun's person, in the pronoun's
    // slot (I do not -> en, they do not -> he eivät); the verb after it keeps the connegative.
    if (e.WordClass == cls::Negation && i > 2 && CodesEndIn(e, code::Pronoun)) {
        const NegationPerson* person = nullptr;
        attempt([&] { person = Find_Negation_Person(LCase(Tgt(e, i - 2))); });
        if (person != nullptr) {
            attempt([&] { TgtRef(e, i - 2) = std::string(person->negation); });
            e.TargetIndex -= 2;
            SetCode(e, Len(e.ClassCodes) - 1, code::Negation);
            return Flow::Leave;
        }
    }
    // A subject pronoun that no verb took in (an adverb or a modal came next) stays in its slot in
    // Finnish: I always eat -> minä aina ..., she should go -> hän ... . A question keeps it for
    // the person ending of its verb.
    if (e.WordClass != cls::Verb && i > 2 && CodesEndIn(e, code::Pronoun) &&
        holds([&] { return Src(e, e.SourceLast) != "?"sv; })) {
        std::string pronoun;
        assign(pronoun, [&] { return LCase(Tgt(e, i - 2)); });
        const std::string_view finnish = Finnish_Subject_Pronoun(pronoun);
        if (!finnish.empty()) attempt([&] { TgtRef(e, i - 2) = std::string(finnish); });
    }
    // even before a preposition: "vaikka".
    if (holds([&] {
            // Both slots are read for their faults; the list is searched only for "tasainen".
            const bool tasainen = word() == "tasainen"sv;
            const std::string& next = Src(e, j + 2);
            return tasainen && IsCasePreposition(e, next);
        })) {
        e.WordClass = cls::Adverbial;
        attempt([&] { TgtRef(e, i) = "vaikka"; });
    }
    if (holds([&] { return (word() == "tukea"sv) & (Src(e, j + 2) == "by"sv); })) e.Tense = 2;
    if (CodesEndIn(e, code::Article) && e.WordClass == cls::Verb && e.Tense > 0) e.Tense = 3;
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass == cls::Preposition)
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
    // A past verb after an adverbial at the end of the sentence is perfect.
    if (e.PreviousWordClass == cls::Adverbial && e.WordClass == cls::Verb && e.Tense == 1 &&
        j + 2 >= e.SourceLast)
        e.Tense = 2;
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) &&
        holds([&] { return InWords<" and or ">(Src(e, j)); }) && e.PreviousWordClass < cls::Verb)
        Apply_Preposition_Case(e, call.Fired);
    if (CodesEndIn(e, code::Verb) && holds([&] { return word() == "you"sv; }))
        attempt([&] { TgtRef(e, i) = "sinun"; });
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass > cls::ProperNoun)
        Agree_Noun_And_Noun(e, call.Fired);

    // An -ava/-\xE4v\xE4 participle before a plural noun is plural (tulevia).
    if (CodesEndIn(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        if (holds([&] { return LastChars(Tgt(e, i - 2), 3) == "ava"sv; }))
            attempt([&] { TgtRef(e, i - 2) = Replace(Tgt(e, i - 2), "ava", "avia"); });
        if (holds([&] { return LastChars(Tgt(e, i - 2), 3) == "\xE4v\xE4"sv; }))
            attempt([&] { TgtRef(e, i - 2) = Replace(Tgt(e, i - 2), "\xE4v\xE4", "\xE4vi\xE4"); });
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
