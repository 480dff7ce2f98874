// Past form and participle: the perfect auxiliary before the verb, did for do, and special verbs.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::word_forms {

namespace {

/// A verb whose past form the regular rules would get wrong, and the condition it needs.
Flow Fixed_Past_Forms(Engine& e) {
    std::string& w = T(e, 0);
    auto becomes = [&](std::string form) {
        w = std::move(form);
        return Flow::Leave;
    };
    if (w == "breast-feed" && e.Tense > 0) return becomes("breast-fed");
    if (w == "overstep") return becomes("overstepped");
    if (!Contains(w, " ") && EndsWith(w, "step") && e.Tense > 0) return becomes(w + "ped");
    // have to -> had to
    if (StartsWith(w, "have ")) return becomes(ReplaceWords(w, "have ", "had "));
    // overstep the mark -> overstepped the mark (one blank after the verb)
    if (StartsWith(w, "overstep ")) return becomes(ReplaceWords(w, "overstep ", "overstepped "));
    if (StartsWith(w, "could ")) return Flow::Leave;
    if (e.PendingWord == "would not") return Flow::Leave;
    if (!Contains(w, " ") && EndsWith(w, "ool")) return becomes(w + "ed");
    if (w == "be" && (e.Tense == 2 || e.Tense == 3)) return becomes("been");
    if (w == "does") return Flow::Leave;
    if (w == "have") return becomes("had");
    if (w == "mislead") return becomes("misled");
    if (w == "repel") return becomes("repelled");
    if (w == "commit") return becomes("committed");
    if (w == "stride" && e.Tense == 1) return becomes("strode");
    if (w == "stride" && e.Tense == 2) return becomes("stridden");
    if (w == "panic") return becomes("panicked");
    if (w == "snap at") return becomes("snapped at");
    if (w == "step") return becomes(w + "ped");
    // lie (tell an untruth, its entry a verb) -> lied; lie (recline) is irregular
    if (w == "lie" && FirstChars(e.CurrentEntryKey, 1) == "v") return becomes("lied");
    if (w == "fit") return becomes("fitted");
    if (w == "equip with") return becomes("equipped with");
    if (InWords<" cancel travel ">(w)) return becomes(w + "led");
    if (StartsWith(w, "in ") || StartsWith(w, "let's ") || StartsWith(w, "from ")) return Flow::Leave;
    return Flow::GoOn;
}

} // namespace

Flow Past_Form_Auxiliary_Rules(Engine& e) {
    // The present auxiliary of the previous word turns perfect before a participle (he is -> he has)
    if (e.TargetIndex > 2 && e.Tense == 2 && e.PendingWord.empty() && !EndsWith(S(e, 0), "neen")) {
        std::string& before = T(e, -2);
        if (!EndsWith(before, "ing") && !Contains(before, "ing ")) {
            if (StartsWith(before, "am ")) before = "have" + Mid(before, 3);
            if (StartsWith(before, "is ")) before = "has" + Mid(before, 3);
            if (StartsWith(before, "are ")) before = "have" + Mid(before, 4);
            // The subject keeps its one blank before the new auxiliary
            if (EndsWith(before, " am")) before = Left(before, Len(before) - 2) + "have";
            if (EndsWith(before, " is")) before = Left(before, Len(before) - 2) + "has";
            if (EndsWith(before, " are")) before = Left(before, Len(before) - 3) + "have";
        }
    }

    // they do -> they did, and the verb keeps its base form
    if (e.TargetIndex > 2) {
        std::string& before = T(e, -2);
        int cut = 0;
        if (StartsWith(before, "did ")) return Flow::Leave;
        if (EndsWith(before, " do")) cut = 3;
        if (EndsWith(before, " does")) cut = 5;
        if (cut > 0) {
            before = Left(before, Len(before) - cut) + " did";
            return Flow::Leave;
        }
    }

    // After "must" the verb keeps its base form
    if (e.WordClass == cls::Verb && e.TargetIndex > 2 && T(e, -2) == "must") return Flow::Leave;

    // A verb in the present keeps its form
    if (e.WordClass == cls::Verb && e.Tense < 1) return Flow::Leave;

    if (Fixed_Past_Forms(e) == Flow::Leave) return Flow::Leave;

    // A possessive at the front moves to the pending word (his own -> own, pending "his")
    std::string& w = T(e, 0);
    const int blank = PositionOf(w, ' ');
    if (blank > 0 && Contains(" my your our their his her its ", " " + Left(w, blank))) {
        e.PendingWord = Trim(e.PendingWord + " " + Left(w, blank - 1));
        w = Mid(w, blank + 1);
    }
    return Flow::GoOn;
}

} // namespace ombrix::word_forms
