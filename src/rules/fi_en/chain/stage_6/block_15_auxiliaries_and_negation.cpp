// Fifteenth block: verb groups completed around the sentence's first auxiliary or modal and its
// negative verb: be-auxiliaries become have-auxiliaries for a perfect, the negation moves into its
// right slot ("has not", "would not", "cannot", "does not", "did not", "have not", "is not"), a
// leading "has" / "have" / "had" goes into the auxiliary's slot, runs of figures are joined.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Auxiliaries_And_Negation(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const int& a = v.AuxiliarySlot;
    const int& n = v.NegationSlot;

    // The sentence's first auxiliary or modal.
    v.AuxiliarySlot = FirstCode(e, code::Auxiliary);
    // "was", "were" before a perfect: the past perfect with "had".
    if (a > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g(i) == 0 &&
        !EndsWith(s(j), "iin") && InWords<" was were ">(w(a))) {
        SetTgt(e, a, "had");
        SetCode(e, a, code::Consumed);
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // Before a perfect or passive the be-auxiliary becomes a have-auxiliary.
    if (a > 0 && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty() && g(i) == 0) {
        if (w(a) == "is") SetTgt(e, a, "has");
        if (w(a) == "are") SetTgt(e, a, "have");
        if (w(a) == "was" || w(a) == "were") SetTgt(e, a, "had");
    }
    // "has not" two slots back before a perfect is held for the verb.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1 && w(i - 4) == "has not") {
        SetTgt(e, i - 4, "");
        e.PendingWord = "has not";
    }
    // The sentence's first negative verb.
    v.NegationSlot = FirstCode(e, code::Negation);
    // "be" after a negative verb: "has not".
    if (n > 0 && w(i) == "be") {
        SetTgt(e, n, "");
        SetCode(e, n, code::Consumed);
        SetTgt(e, i, "has not");
    }
    // A negated perfect: "has not" is held for the verb.
    if (n > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty()) {
        SetTgt(e, n, "");
        SetCode(e, n, code::Consumed);
        e.PendingWord = "has not";
    }
    // A negated conditional: "would not".
    if (n > 0 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord == "would") {
        SetTgt(e, n, "");
        SetCode(e, n, code::Consumed);
        SetTgt(e, i, "would not " + w(i));
        return Emit(e, code::Verb);
    }
    // A negated "can": "cannot".
    if (n > 0 && w(i) == "can") {
        SetTgt(e, n, "");
        SetCode(e, n, code::Consumed);
        SetTgt(e, i, "cannot ");
        return Emit(e, code::Consumed);
    }
    // The negative verb takes its form from the verb's tense.
    if (n > 0 && e.WordClass == cls::Verb) {
        if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.Tense == 0 && i > 4) {
            SetTgt(e, i - 4, "does not " + w(i));
            i -= 2;
            return Leave();
        }
        if (e.Tense == 0) SetTgt(e, n, "does not");
        if (e.Tense == 1) {
            SetTgt(e, n, "did not");
            e.Tense = 0;
        }
        if (w(n) == "don't" && e.Tense == 2) {
            SetTgt(e, n, "have not");
            SetCode(e, n, code::Consumed);
        }
        if (w(n) == "doesn't" && e.Tense == 2) {
            SetTgt(e, n, "has not");
            SetCode(e, n, code::Consumed);
        }
        if (InWords<" ta t\xE4 ">(LastChars(e.CurrentSourceWord, 2)) && e.Tense == 2) {
            SetTgt(e, n, "is not");
            SetCode(e, n, code::Consumed);
            Make_Past_Form(e);
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Leave();
        }
    }
    // The first blank of the current slot.
    v.FirstBlank = PositionOf(w(i), ' ');
    // A leading "has", "have", "had" goes into the auxiliary's slot.
    if (v.FirstBlank > 0 && a > 0 && InWords<" has have had ">(Left(w(i), v.FirstBlank - 1))) {
        SetTgt(e, a, Left(w(i), v.FirstBlank - 1));
        SetTgt(e, i, Mid(w(i), v.FirstBlank + 1));
        SetCode(e, a, code::Consumed);
        return Emit(e, code::Verb);
    }
    // A run of figures: one number.
    if (LastCodeIs(e, code::Adjective) && EndsInDigit(s(j)) && i > 2 &&
        holds([&] { return EndsInDigit(w(i - 2)); })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "tapaa" with no genitive before it is "is meeting".
    if (LastCodeIs(e, code::Noun) && w(i) == "way" && s(j) == "tapaa" && e.PreviousPendingWord.empty() &&
        holds([&] { return g(i - 2) == 0; })) {
        SetTgt(e, i, "is meeting");
        return Emit(e, code::Verb);
    }
    // A noun after a verb: "the" before the verb's single word; "is accompanying" + a verb: "could".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>)) {
        if (holds([&] { return PositionOf(w(i - 2), ' ') == 0; }))
            AssignW(e, i - 2, [&] { return "the " + w(i - 2); });
        if (e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0 && i > 4 &&
            holds([&] { return w(i - 4) == "is accompanying"; })) {
            SetTgt(e, i - 4, "could " + w(i));
            i -= 2;
            return Leave();
        }
    }
    // "not be" before a perfect is "not have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g(i) == 0 &&
        holds([&] { return EndsWith(w(i - 2), "not be"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), "not be", "not have"); });
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
