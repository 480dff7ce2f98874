// The second block's rules after the stage's yield: a participle before "by" made an adjective;
// a pending preposition with a genitive and "'s"; " of " links; the "being" reordering; a noun
// joined to a previous word that begins with the pending word; "has not" before a perfect
// participle after a negation; a given name for "male"; "they have" and "their" by the subject;
// "per cent" after a number; "Is", "Am", "Are" lower-cased in the first slot.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The codes that select a case of the "being" reordering, with the word classes each takes.
struct BeingPattern {
    std::string_view codes;
    bool verb; ///< `WordClass` above 2; else a noun-like word with no pending word
};
constexpr BeingPattern kBeingPatterns[] = {
    {Seq<code::Noun, code::Consumed, code::Noun>, true},
    {Seq<code::Noun, code::Consumed, code::Adjective>, false},
    {Seq<code::Noun, code::Consumed, code::Noun>, false},
    {Seq<code::Noun, code::Consumed>, false},
};

/// A present auxiliary before a perfect participle takes its perfect form.
struct PerfectAuxiliary {
    std::string_view present;
    std::string_view perfect;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {{"am", "have"}, {"is", "has"}, {"are", "have"}};

/// A capitalised "be" form in the first slot is lower-cased once a third word follows.
constexpr std::string_view kFirstSlotBeForms[] = {"Is ", "Am ", "Are "};

} // namespace

Flow Block_2b_Being_Reordering_Merges_And_Perfects(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto no_pending = [&] { return e.PendingWord.empty(); };

    // A participle before "by" with a genitive: an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(w(), " by") &&
        g() > 0) {
        ReplaceIn(e, i, " by", "");
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // A noun after a genitive with a pending preposition: "in the owner's house".
    if (i > 2 && e.WordClass < cls::Verb && !no_pending() && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        v.a = e.SubjectPlural > 0 ? "'" : "'s";
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + Tgt(e, i - 2) + v.a + " " + w(); });
        StepBack(e, 2);
        SetG(e, i, 0);
        SetTag(e, i - 2, tag::Prepositional);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "by ") && EndsWith(w(), "ing") &&
        !e.PreviousPendingWord.empty())
        return Emit(e, code::Consumed);
    // A genitive noun at a clause's end after a noun with a pending word: the current noun
    // first, linked with " of " (a blank after a case preposition).
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && !e.PreviousPendingWord.empty() &&
        holds([&] { return Src(e, s + 1) != " "; })) {
        v.a = IsCasePreposition(e, e.PreviousPendingWord) ? " " : " of ";
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return w() + v.a + Tgt(e, i - 2); });
        StepBack(e, 2);
        return Leave();
    }
    // The "being" reordering, one case per code pattern. When it has completed the word the
    // current slot gets the consumed code of the "being" slot beside it if it has none, so the
    // codes stay one per slot.
    for (const BeingPattern& pattern : kBeingPatterns) {
        const bool takes =
            pattern.verb ? e.WordClass > cls::ProperNoun : e.WordClass < cls::Verb && no_pending();
        if (!(CodesEndIn(e, pattern.codes) && takes)) continue;
        Reorder_Being_Participle(e, v.fired);
        if (v.fired > 0) {
            v.fired = 0;
            if (Len(e.ClassCodes) < i + 1) EmitCode(e, code::Consumed);
            return Leave();
        }
    }
    // A noun after a previous slot that begins with the pending word: one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !no_pending()) {
        v.n = Len(e.PendingWord) + 1;
        if (holds([&] { return Left(Tgt(e, i - 2), v.n) == e.PendingWord + " "; })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, e.TargetWords.get(i - 1));
            return Leave();
        }
    }
    // A perfect participle after an auxiliary: the perfect auxiliary, with the sentence's
    // negation taken into it.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 && g() == 0 &&
        no_pending()) {
        Make_Past_Form(e);
        v.p = FirstCode(e, code::Negation);
        for (const PerfectAuxiliary& r : kPerfectAuxiliaries)
            if (holds([&] { return Tgt(e, i - 2) == r.present; })) SetTgt(e, i - 2, std::string(r.perfect));
        if (v.p > 0) {
            AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + " not"; });
            SetCode(e, v.p, code::Consumed);
            SetTgt(e, v.p, "");
        }
        Emit(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    if (i == 1 && e.WordClass < cls::Verb && Src(e, s + 1) != " " && e.PluralFlag > 0 && no_pending()) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    if (w() == "male" && i > 2 && StartsWith(Src(e, s), "U")) set(std::string(proper_names::kMaleName.name));
    if (e.PendingWord == "he has" && e.Possessive == "their") e.PendingWord = "they have";
    if (InWords<" vat v\xE4t ">(Right(Src(e, s), 3)) && e.WordClass == cls::Verb && e.SubjectPlural > 0)
        e.Possessive = "their";
    if (InStr(w(), "-") > 0 && Src(e, s + 1) == "- ") SetSrc(e, s + 1, " ");
    // "per cent" after a number with a pending word: one phrase in the number's slot.
    if (w() == "per cent" && s > 2 && !no_pending() && holds([&] { return Val(Tgt(e, i - 2)) > 0; })) {
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + Tgt(e, i - 2) + " per cent"; });
        SetCode(e, i, code::Noun);
        StepBack(e, 2);
        return Leave();
    }
    if (i == 3) {
        for (const std::string_view form : kFirstSlotBeForms)
            if (StartsWith(Tgt(e, 1), form)) SetTgt(e, 1, Replace(Tgt(e, 1), form, LCase(form)));
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
