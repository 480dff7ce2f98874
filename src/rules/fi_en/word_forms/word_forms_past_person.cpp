// Past form and participle: auxiliaries by person after Finnish participles, and fixed past forms.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::word_forms {

namespace {

/// The perfect auxiliary for a present auxiliary with its person; "" when the slot holds none.
std::string_view Have_Form_Of(std::string_view be_form) {
    for (const auto& [from, to] : kBeToHaveForms)
        if (be_form == from) return to;
    return {};
}

} // namespace

Flow Past_Form_Person_Rules(Engine& e) {
    std::string& w = T(e, 0);

    // be able -> was/were able, or been able for a participle
    if (StartsWith(w, "be ")) {
        std::string be_form = "been";
        if (e.Tense == 1) {
            if (e.TargetIndex > 2 && (LowerCaseIs(T(e, -2), "we") || Contains(T(e, -2), " and ")))
                be_form = "were";
            else
                be_form = e.AgreementPlural == 0 ? "was" : "were";
        }
        w = be_form + Mid(w, 3);
        return Flow::Leave;
    }

    // Only verbs have a past form
    if (e.WordClass != cls::Verb) return Flow::Leave;
    if (StartsWith(w, "after ")) return Flow::Leave;

    // The past form is singular
    if (e.PluralFlag > 0) e.PluralFlag = 0;

    // Participles already formed
    if (StartsWith(w, "been ") || InWords<" been gone ">(w)) return Flow::Leave;
    if (w == "able") return Flow::Leave;

    // Perfect of a Finnish passive participle in -tu/-ty: is -> has (been)
    if (InWords<" tu ty ">(LastChars(S(e, 0), 2)) && e.TargetIndex > 2 && e.Tense == 3) {
        std::string& before = T(e, -2);
        const bool get_phrase = StartsWith(w, "get ");
        if (before == "is")
            before = get_phrase ? "has" : "has been";
        else if (before == "are")
            before = get_phrase ? "have" : "have been";
    }

    // was ... have done -> had ... done
    if (StartsWith(w, "have ") && e.TargetIndex > 4 && e.Tense > 1 && T(e, -4) == "was") {
        T(e, -4) = "had";
        w = Mid(w, 6);
        return Flow::Leave;
    }

    // A Finnish active participle after "don't" is a negative past (I don't -> I didn't)
    if (InWords<" nut nyt eet ">(LastChars(S(e, 0), 3)) && e.TargetIndex > 2 && e.Tense == 2) {
        for (int j = e.TargetIndex - 2; j >= 1; j -= 2) {
            if (Mid(e.ClassCodes, j, 2) == code::Verb) break;
            std::string& slot = e.TargetWords[j];
            if (EndsWith(slot, " don't")) {
                slot = Left(slot, Len(slot) - 5) + "didn't";
                e.Tense = 0;
                return Flow::Leave;
            }
        }
    }

    // Negative and plural perfect: eivät ... -eet, ovat ... -eet. At the first word the missing
    // source word two places back lets the test of the target word decide.
    if (e.TargetIndex > 2) {
        if (holds([&] { return S(e, -2) == "eiv\xE4t"; })) {
            if (EndsWith(S(e, 0), "eet") && T(e, -2) == "don't") T(e, -2) = "haven't";
        }
        if (holds([&] { return S(e, -2) == "ovat"; })) {
            if (EndsWith(e.LookupKey, "eet") && T(e, -2) == "are") T(e, -2) = "have";
        }
    }

    // An auxiliary with its person turns perfect after a Finnish active participle
    if (InWords<" lut lyt eet sut syt nut nyt ">(LastChars(S(e, 0), 3)) && (e.Tense == 2 || e.Tense == 3) &&
        e.TargetIndex > 4) {
        for (int j : {e.TargetIndex - 2, e.TargetIndex - 4}) {
            if (!Trim(e.TargetWords[j + 1]).empty()) break;
            const std::string_view have_form = Have_Form_Of(e.TargetWords[j]);
            if (!have_form.empty() && Mid(e.ClassCodes, j, 2) == code::Auxiliary) {
                e.TargetWords[j] = std::string(have_form);
                break;
            }
        }
    }

    // A coordinated subject is plural
    if (e.TargetIndex > 2 && Contains(T(e, -2), " and ")) e.AgreementPlural = 1;

    // Forms that are already past, modals and contractions stay
    if (StartsWith(w, "was ") || StartsWith(w, "were ") || w == "was" || w == "were") return Flow::Leave;
    if (InWords<" can can't could couldn't would wouldn't should shouldn't will won't must ">(w))
        return Flow::Leave;
    if (Contains(w, "'") && !Contains(w, " ")) return Flow::Leave;

    // is done -> has been done
    if (StartsWith(w, "is ") && !EndsWith(S(e, 0), "tiin") && e.Tense == 2) {
        if (e.TargetIndex > 2 && EndsWith(T(e, -2), " not")) {
            w = "been " + Mid(w, 4);
            return Flow::Leave;
        }
        w = "has been " + Mid(w, 4);
        if (e.TargetIndex > 2 && InWords<" am is are was were has have had ">(T(e, -2))) T(e, -2).clear();
        return Flow::Leave;
    }

    // are done -> have been done
    if (StartsWith(w, "are ") && e.Tense == 2) {
        w = "have been " + Mid(w, 5);
        return Flow::Leave;
    }

    // be -> was / were
    if (w == "be") {
        w = e.AgreementPlural > 0 ? "were" : "was";
        return Flow::Leave;
    }

    // is ready -> was ready, were ready after a coordinated subject
    if (StartsWith(w, "is ")) {
        if (e.TargetIndex > 2 && Contains(T(e, -2), " and "))
            w = "were" + Mid(w, 3);
        else
            w = "was " + Mid(w, 4);
        return Flow::Leave;
    }

    // are ready -> were ready
    if (StartsWith(w, "are ")) {
        w = "were" + Mid(w, 4);
        return Flow::Leave;
    }

    // has gone -> had gone
    if (StartsWith(w, "has ")) {
        MidSet(w, 3, 1, "d");
        return Flow::Leave;
    }

    // Markup, infinitives and long future phrases stay
    if (FirstChars(w, 1) == "\\" || StartsWith(w, "to ") ||
        (StartsWith(w, "will ") && Len(w) > 8 && !StartsWith(w, "will be ")))
        return Flow::Leave;

    // go home -> went home / gone home
    if (StartsWith(w, "go ")) {
        w = (e.Tense == 1 ? "went " : "gone ") + Mid(w, 4);
        return Flow::Leave;
    }

    // Fixed past forms
    if (w == "visit") {
        w = "visited";
        return Flow::Leave;
    }
    if (w == "forecast") {
        w = "forecasted";
        return Flow::Leave;
    }
    if (w == "equip") {
        w = "equipped";
        return Flow::Leave;
    }
    if (w == "born") return Flow::Leave;
    if (w == "saw" && StartsWith(S(e, 0), "sah")) {
        w = "sawn";
        return Flow::Leave;
    }

    // will -> will be before a passive
    if (e.SourceIndex > 2 && e.TargetIndex > 2 && T(e, -2) == "will") T(e, -2) = "will be";
    return Flow::GoOn;
}

} // namespace ombrix::word_forms
