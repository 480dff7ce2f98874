// The past form and participle of the last written English verb: entry, set-up and first rules.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace word_forms;

namespace {

Flow Past_Form_First_Rules(Engine& e) {
    std::string& w = T(e, 0);

    // be able -> was able / were able, whatever the tense
    if (StartsWith(w, "be ")) {
        w = ReplaceWords(w, "be ", e.SubjectPlural == 0 ? "was " : "were ");
        return Flow::Leave;
    }

    // force-feed -> force-fed
    if (w == "force-feed") {
        w = "force-fed";
        return Flow::Leave;
    }

    // The participle of break
    if (w == "break" && e.Tense > 1) {
        w = "broken";
        return Flow::Leave;
    }

    // is -> has before a perfect participle
    if (e.TargetIndex > 2 && e.Tense == 2 && e.PendingWord.empty() && e.GenitiveMarks[e.TargetIndex] == 0 &&
        T(e, -2) == "is")
        T(e, -2) = "has";

    // A first name before the verb-like surname
    if (Following_Source(e, 2) == kVerbLikeSurname) {
        e.WordClass = cls::Noun;
        e.Tense = 0;
        return Flow::Leave;
    }
    // The verb-like surname itself is a name
    if (e.CurrentSourceWord == kVerbLikeSurname) {
        w = std::string(kVerbLikeSurname);
        e.WordClass = cls::Noun;
        e.Tense = 0;
        return Flow::Leave;
    }

    // A capitalised phrase is a name of several words (New York)
    if (StartsUpper(w) && Contains(w, " ")) {
        e.WordClass = cls::ProperNoun;
        return Flow::Leave;
    }

    // The sentence's first auxiliary turns perfect (is -> has), unless the source is an inessive
    const int p = FindClassCode(e.ClassCodes, code::Auxiliary);
    if (p > 0 && e.Tense == 2 && !InWords<" ssa ss\xE4 ">(LastChars(S(e, 0), 3))) {
        std::string& auxiliary = e.TargetWords[p];
        for (const auto& [from, to] : kPerfectAuxiliaries) {
            if (auxiliary == from) {
                auxiliary = std::string(to);
                MidSet(e.ClassCodes, p, 2, code::Consumed);
                break;
            }
        }
    }

    // A class without a name has no past form
    if (e.WordClass == cls::Unnamed) return Flow::Leave;

    // Tags: passive participle or simple past
    if (e.Tense == 3) attempt([&] { SetTag(e, e.TargetIndex, tag::PastParticiple); });
    if (e.Tense == 1) attempt([&] { SetTag(e, e.TargetIndex, tag::SimplePast); });

    // control -> controlled
    if (w == "control") {
        w = "controlled";
        return Flow::Leave;
    }

    // A negated name-like verb takes "has not"
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::ProperNoun) T(e, -2) = "has not";

    // After "would" or "let's" the verb keeps its plain form
    if (e.PendingWord == "would" || e.PendingWord == "let's") return Flow::Leave;

    // become + complement keeps its form in the perfect
    if (e.Tense == 2 && StartsWith(w, "become ")) return Flow::Leave;

    // A closing bracket moves to the separator after the word
    if (EndsWith(w, ")")) {
        w = Replace(w, ")", "");
        attempt([&] { S(e, 1) = ") "; });
    }

    // Capitals, numbers and empty slots stay
    if (w == UCase(w)) return Flow::Leave;
    if (InSet("0123456789", Right(w, 1))) return Flow::Leave;

    // A Finnish passive past participle after "it has"
    if (e.TargetIndex > 2 && InWords<" tty ttu ">(LastChars(S(e, 0), 3))) {
        if (LowerCaseIs(T(e, -2), "it has") && !Contains(w, " ")) T(e, -2) = "it has been";
    }

    // when ... had
    if (StartsWith(e.PendingWord, "when ")) e.PendingWord += " had";

    // is open -> open, are ready -> ready
    if (LowerCaseIs(Left(w, 3), "is ")) {
        w = Mid(w, 4);
        return Flow::Leave;
    }
    if (LowerCaseIs(Left(w, 4), "are ")) {
        w = Mid(w, 5);
        return Flow::Leave;
    }

    // kidnap -> kidnapped
    if (w == "kidnap") {
        w = "kidnapped";
        return Flow::Leave;
    }

    // over drive -> drive over, whose past the later rules make
    if (w == "over drive") w = "drive over";

    // football is no verb
    if (w == "football") return Flow::Leave;

    // fit in -> fitted in
    if (StartsWith(w, "fit ")) {
        w = ReplaceWords(w, "fit ", "fitted ");
        return Flow::Leave;
    }

    // freeze -> frozen, in every tense (deep-freeze -> deep-frozen)
    if (EndsWith(w, "freeze")) {
        w = Replace(w, "freeze", "frozen");
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace

void Make_Past_Form(Engine& e) {
    // Once per source position
    if (e.SourceIndex == e.PastFormIndex) return;
    e.PastFormIndex = e.SourceIndex;
    e.PastFormTense = e.Tense;

    // A verb after a possessive pending word
    if (e.PendingWord == e.Possessive) e.WordClass = cls::Verb;
    // An adjective or participle stands as a participle
    if (e.WordClass == cls::Adjective) {
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    T(e, 0) = Trim(T(e, 0));

    if (Past_Form_First_Rules(e) == Flow::Leave) return;
    if (Past_Form_Auxiliary_Rules(e) == Flow::Leave) return;
    if (Past_Form_Person_Rules(e) == Flow::Leave) return;
    Past_Form_Regular_Rules(e);
}

} // namespace ombrix
