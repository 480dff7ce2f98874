// The fourth run, first half: a noun joined into a capitalised genitive, into a preceding noun
// or adjective; codes given at once to several-word prepositions, pronoun phrases, plain
// adjectives and verbs in the third person; "would not"; the possessive "'s" after a question's
// held verb; repairs keyed on the Finnish word ("kuin", "katkoi", "muuta").
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The previous slot is a number (in digits or a number word): the noun after it is plural.
void PluralAfterNumber(Engine& e, int k) {
    const std::string& before = Tgt(e, k);
    if ((Val(before) > 0) | IsNumberWord(e, LCase(before))) e.PluralFlag = 1;
}

} // namespace

Flow Run_4_Noun_Joins_Immediate_Codes_And_Repairs(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };
    const auto join = [&] { WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w()); };

    // The current slot's first blank, taken once before the joins below.
    v.BlankPos = PositionOf(w(), ' ');
    // A noun after a capitalised genitive joins it; the joined slot is the current word.
    if (!e.PendingWord.empty() && e.WordClass < cls::Verb && LastCodeIs(e, code::Noun)) {
        // nested
        if (BeginsUpper(Tgt(e, t - 2)) & (Tag(e, t - 2) == tag::Genitive)) {
            join();
            t -= 2;
            DropCodes(e, 1);
            WriteG(e, t, 0);
            ClearTag(e, t);
        }
    }
    // A case preposition heading a several-word slot at the sentence's end, after a genitive: a
    // possession clause.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && s + 2 >= e.SourceLast && v.BlankPos > 0) {
        // nested
        if (IsCasePreposition(e, Left(w(), v.BlankPos - 1)) & (G(e, t - 2) > 0)) {
            v.BlankPos = 0;
            skipping([&] { Build_Possession_Clause(e, v.FiredFlag); });
            if (v.FiredFlag > 0) return Leave();
        }
    }
    // Any other several-word preposition at the sentence's end that is not the pending word.
    if (v.BlankPos > 0 && e.WordClass == cls::Other && s + 2 >= e.SourceLast) {
        // nested
        if (Left(w(), v.BlankPos - 1) != e.PreviousPendingWord) return EndWithCode(v, code::Other);
    }
    if (!e.HeldVerb.empty() && !e.HeldPhrase.empty()) e.HeldVerb.clear();
    // A phrase that begins with a personal pronoun.
    v.SecondBlankPos = PositionOf(w(), ' ');
    if (v.SecondBlankPos > 0) {
        // nested
        if (InWords<" i you we they he she it ">(Left(w(), v.SecondBlankPos - 1)))
            return EndWithCode(v, code::Consumed);
    }
    // A consumed word's genitive tag goes.
    if (LastCodeIs(e, code::Consumed)) {
        // nested
        if (Tag(e, t - 2) == tag::Genitive) ClearTag(e, t - 2);
    }
    // "kuin" after a comparative: "than".
    if (LastCodeIs(e, code::Adjective) && w() == "as" && Src(e, s) == "kuin") {
        // nested
        if (Right(Src(e, s - 2), 3) == "mpi") WriteW(e, t, "than");
    }
    if (e.WordClass == cls::Adjective && G(e, t) == 0 && e.PendingWord.empty() && e.HeldPhrase.empty())
        return EndWithCode(v, code::Adjective);
    // A noun joins the noun before it when neither is a genitive.
    if (e.PendingWord.empty() && G(e, t) == 0 && e.WordClass < cls::Verb && LastCodeIs(e, code::Noun)) {
        // nested
        if (G(e, t - 2) == 0) {
            PluralAfterNumber(e, t - 2);
            skipping([&] { Fix_Target_Case_And_Number(e); });
            join();
            t -= 2;
            DropCodes(e, 1);
            EmitCode(e, code::Noun);
            ClearTag(e, t);
            return Leave();
        }
    }
    // A noun joins the adjective before it; the adjective's leading "the" goes.
    if (e.PendingWord.empty() && G(e, t) == 0 && e.WordClass < cls::Verb && LastCodeIs(e, code::Adjective)) {
        PluralAfterNumber(e, t - 2);
        if (StartsWith(Tgt(e, t - 2), "the "sv)) WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), "the ", ""));
        skipping([&] { Fix_Target_Case_And_Number(e); });
        join();
        t -= 2;
        SetCode(e, t, code::Noun);
        ClearTag(e, t);
        return Leave();
    }
    // A verb whose subject is singular: the third person.
    if (e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() && e.HeldPhrase.empty()) {
        skipping([&] { Make_Plural_Form(e); });
        return EndWithCode(v, code::Verb);
    }
    // A pending "would" after a negation and a noun: "would not"; the negation's slot is consumed.
    if (e.PendingWord == "would" && e.WordClass == cls::Verb &&
        CodesEndIn(e, Seq<code::Negation, code::Noun>)) {
        if (Tgt(e, t - 4) == "not") WriteW(e, t - 4, "");
        WriteW(e, t - 4, ReplaceWords(Tgt(e, t - 4), " not", ""));
        e.PendingWord = "would not";
        SetCode(e, t - 4, code::Consumed);
    }
    // A capitalised genitive after a noun and a verb, the noun untagged: the verb is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && G(e, t) > 0 &&
        BeginsUpper(Src(e, s))) {
        // nested
        if (Tag(e, t - 4) == tag::None) SetCode(e, t - 2, code::Consumed);
    }
    // The possessive "'s" after a question's held verb and a genitive.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass == cls::Adjective && G(e, t) == 0 &&
        !e.HeldPhrase.empty()) {
        // nested
        if (TagPair(e, t - 4) == "??g1"sv) {
            v.Joint = e.SubjectPlural == 0 ? "'s " : "' ";
            if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
            // The suffix's blank and the joint's make two; the final repairs make them one.
            WriteW(e, t - 2, Tgt(e, t - 2) + v.Joint + " " + w());
            t -= 2;
            SetCode(e, t, code::Adjective);
            ClearTag(e, t);
            WriteG(e, t, 0);
            return Leave();
        }
    }
    if (Src(e, s) == "katkoi" && w() == "break") {
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // The company's name, not a plane.
    if (Left(Src(e, s), 1) == "K" && w() == proper_names::kPlaneName.english && s > 2)
        WriteW(e, t, std::string(proper_names::kPlaneName.name));
    // A comma after "... of them", over a plain blank only: the sentence's closing mark stays.
    if ((Right(w(), 8) == " of them") & (Src(e, s + 1) == " ")) WriteS(e, s + 1, ", ");
    if (Right(w(), 7) == " sister") e.Possessive = "her";
    // "muuta" after a negation and a noun: the verb "change", the noun with its article.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && Src(e, s) == "muuta") {
        if (PositionOf(Tgt(e, t - 2), ' ') == 0) WriteW(e, t - 2, "the " + Tgt(e, t - 2));
        WriteW(e, t, "change");
        e.WordClass = cls::Verb;
    }
    // The run goes on in its second half.
    return Run_4b_Word_Repairs_And_Coordinated_Nouns(e, v);
}

} // namespace ombrix::stage_11
