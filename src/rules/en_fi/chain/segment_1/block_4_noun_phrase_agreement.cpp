// Chain rules, fourth block: the nouns of "of" phrases (merges, plural tags, agreement), a
// rendering ending in the verb "on"/"oli" split into the word and an auxiliary placeholder, verb
// tags, prepositions absorbed by their noun, the codes of prepositions and possessives, the
// question suffix of a do-question's verb and the participle after "to have" as "saada".
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The first place where a preposition stands directly before its noun: the preposition's slot,
/// matched at code boundaries only; 0 when there is none.
int Preposition_Before_Noun(const Engine& e) {
    return FindClassCode(e.ClassCodes, Seq<code::Preposition, code::Noun>);
}

/// The preposition at `slot` has been taken into its noun's case: its slot empty, its code "88".
void Absorb_Preposition(Engine& e, int slot) {
    attempt([&] { TgtRef(e, slot) = ""; });
    SetCode(e, slot, code::Consumed);
}

} // namespace

Flow Apply_Noun_Phrase_Agreement_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // X of Y of Z: the genitive of Z before Y, the second "of" and Z's own slot emptied.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun, code::OfLink>) && e.WordClass < cls::Verb) {
        Agree_Noun_And_Noun(e, call.Fired);
        Make_Genitive(e);
        assign(TgtRef(e, i - 4), [&] { return word() + " " + Tgt(e, i - 4); });
        attempt([&] { TgtRef(e, i - 2) = ""; });
        attempt([&] { TgtRef(e, i) = ""; });
        return Flow::Leave;
    }

    // The noun after "X of": a plural one tagged, both recorded as nouns.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink>) && e.WordClass < cls::Verb) {
        if (e.PluralFlag > 0) SetTag(e, i, tag::PluralAfterOf);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // A second "of": X of Y of.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass == cls::OfLink &&
        holds([&] { return Src(e, j) == "of"sv; })) {
        EmitCode(e, code::OfLink);
        return Flow::Leave;
    }

    // A -minen noun after a noun and an auxiliary.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary>) &&
        holds([&] { return LastChars(word(), 5) == "minen"sv; }) && e.WordClass < cls::Verb) {
        e.IngFlag = 1;
        Translate_Have(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // X of Y before punctuation, or a word of another class after it: the nouns agree.
    call.Number = 0;
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) &&
        holds([&] { return Punctuation_Follows(e); }))
        call.Number = 1;
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass > cls::ProperNoun)
        call.Number = 1;
    if (call.Number > 0) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // X of Y before an article.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) &&
        holds([&] { return InWords<" a an the ">(Src(e, j + 2)); })) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A noun after "X of" and an adjective.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Adjective>) && e.WordClass < cls::Verb) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A rendering that ends in "on"/"oli": the word, a separator and the placeholder "is"/"was",
    // where the rules go on; and three single words.
    call.Number = 0;
    if (holds([&] { return LastChars(word(), 3) == " on"sv; })) {
        call.Work = "is";
        call.Number = 3;
    }
    if (holds([&] { return LastChars(word(), 4) == " oli"sv; })) {
        call.Work = "was";
        call.Number = 4;
    }
    if (holds([&] { return word() == "his"sv; })) attempt([&] { TgtRef(e, i) = "h\xE4nen"; });
    if (holds([&] { return (word() == "is"sv) & (Src(e, j) == "on"sv); })) {
        attempt([&] { TgtRef(e, i) = "on"; });
        e.WordClass = cls::Preposition;
    }
    if (holds([&] { return word() == "with"sv; })) {
        attempt([&] { TgtRef(e, i) = "kanssa"; });
        e.WordClass = cls::Article;
    }
    if (call.Number > 0) {
        assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - call.Number); });
        EmitCode(e, code::Consumed);
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = call.Work; });
        e.WordClass = cls::Auxiliary;
    }

    // A past verb joined to a participle: has taken and given.
    if (i > 4 && e.Tense == 1 && e.WordClass == cls::Verb &&
        holds([&] { return InWords<" ja tai ">(Tgt(e, i - 2)) & (Tag(e, i - 4) == tag::PastParticiple); }))
        e.Tense = 2;

    // Verb tags: past, participle.
    if (e.WordClass == cls::Verb && e.Tense == 1) SetTag(e, i, tag::SimplePast);
    if (e.WordClass == cls::Verb && e.Tense > 1) SetTag(e, i, tag::PastParticiple);

    // A dictionary phrase that opens with a preposition ("in front of") takes the place of the
    // first preposition before a noun.
    if (PositionOf(e.CurrentSourceWord, ' ') > 0 && e.WordClass == cls::Other) {
        call.Position = PositionOf(e.CurrentSourceWord, ' ');
        if (InStr(e.EnglishCasePrepositions, " " + Left(e.CurrentSourceWord, call.Position)) > 0) {
            call.Position = Preposition_Before_Noun(e);
            if (call.Position > 0) Absorb_Preposition(e, call.Position);
            EmitCode(e, code::Consumed);
            return Flow::Leave;
        }
    }

    // A preposition, or a word that is neither noun nor adjective, after a preposition and its
    // noun: that preposition is in its noun's case ending now.
    call.Position = Preposition_Before_Noun(e);
    if (e.WordClass == cls::Preposition && call.Position > 0) Absorb_Preposition(e, call.Position);
    if (e.WordClass > cls::ProperNoun && e.WordClass != cls::Adjective && call.Position > 0)
        Absorb_Preposition(e, call.Position);

    // Prepositions and possessives record their codes.
    if (e.WordClass == cls::Preposition) {
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Possessive) {
        EmitCode(e, code::Possessive);
        return Flow::Leave;
    }

    // The verb of a do-question takes the question suffix.
    call.Position = PositionOf(e.ClassCodes, 'd');
    if (call.Position > 0 && i > 3 && e.WordClass == cls::Verb &&
        holds([&] { return Src(e, e.SourceLast) == "?"sv; })) {
        Make_Question_Person_Suffix(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "to have" as "saada" + participle: the participle in -een takes its slot (tehneen).
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 0) {
        call.Number = 0;
        if (holds([&] { return (Src(e, j - 2) == "to have"sv) & (Tgt(e, i - 2) == "saada"sv); })) call.Number = 2;
        if (call.Number > 0) {
            Fill(e, kVerbParts, TgtRef(e, i));
            assign(TgtRef(e, i), [&] { return Table_Form(e, word(), 5); });
            assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 1) + "n"; });
            assign(TgtRef(e, i - 2), [&] { return word(); });
            e.TargetIndex -= 2;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain
