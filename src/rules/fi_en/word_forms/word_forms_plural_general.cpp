// Plural and third-person form: irregular nouns and verbs, verbs that keep their base form, and the
// general ending rule.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix::word_forms {

namespace {

/// The plural of a noun, or the third person of a verb's first word (look after -> looks after).
void Add_Plural_Ending(Engine& e) {
    std::string& w = T(e, 0);
    e.SplitTail = "";
    if (e.WordClass == cls::Verb && Contains(w, " ")) {
        e.SplitTail = " " + RestOfWords(w);
        w = FirstWord(w);
    }
    const int n = Len(w);
    const std::string last = Right(w, 1);
    const std::string last_two = Right(w, 2);
    if (last_two == "ch" || last_two == "sh" || last_two == "ss" || last_two == "us" || last == "x" ||
        last == "s") {
        w = w + "es" + e.SplitTail;
        return;
    }
    // A single "y" has no letter before it, which counts as a vowel
    if (last == "y" && n >= 2 && !InSet("aeiou", Mid(w, n - 1, 1))) {
        w = Left(w, n - 1) + "ies" + e.SplitTail;
        return;
    }
    if (EndsWith(w, "man"))
        w = Left(w, n - 2) + "en";
    else if (EndsWith(w, "lf"))
        w = Left(w, n - 1) + "ves";
    else if (EndsWith(w, "ife"))
        w = Left(w, n - 2) + "ves";
    else if (EndsWith(w, "foot"))
        w = Left(w, n - 3) + "eet";
    else
        w = w + "s";
    w += e.SplitTail;
    DoEvents(e);
}

/// The irregular plural of a noun or third person of a verb; false when the word has none.
bool Irregular_Plural(Engine& e) {
    std::string& w = T(e, 0);
    const std::string lower = LCase(w);
    auto becomes = [&](std::string form) {
        w = std::move(form);
        return true;
    };
    if (lower == "mouse") return becomes("mice");
    if (lower == "louse") return becomes("lice");
    if (lower == "go") return becomes("goes");
    if (lower == "do") return becomes("does");
    if (StartsWith(w, "do ")) return becomes("does" + Mid(w, 3));
    if (StartsWith(w, "go ") && e.WordClass == cls::Verb) return becomes("goes " + Mid(w, 4));
    if (lower == "gas") return becomes("gases");
    if (w == "godchild") return becomes("godchildren");
    if (EndsWith(w, " child")) return becomes(Left(w, Len(w) - 5) + "children");
    if (lower == "child") return becomes("children");
    if (lower == "grandchild") return becomes("grandchildren");
    if (EndsWith(w, "ief")) return becomes(Left(w, Len(w) - 1) + "ves");
    return false;
}

} // namespace

void Plural_Form_General_Rules(Engine& e) {
    std::string& w = T(e, 0);
    const int i = e.TargetIndex;

    // Irregular nouns of several words (old man -> old men, front tooth -> front teeth)
    if (EndsWith(w, " man") || EndsWith(w, " woman")) {
        MidSet(w, Len(w) - 1, 1, "e");
        return;
    }
    if (EndsWith(w, " tooth")) {
        MidSet(w, Len(w) - 3, 2, "ee");
        return;
    }
    if (w == "tooth") {
        w = "teeth";
        return;
    }
    if (w == "being" || EndsWith(w, " being")) return;

    // Only nouns and verbs take an ending
    if (e.WordClass == cls::None || e.WordClass > cls::Verb) return;
    if (EndsWith(w, "chief")) {
        w += "s";
        return;
    }
    // 3 million stays
    if (e.SourceIndex > 2 && Val(S(e, -2)) > 0 &&
        (EndsWith(w, "billion") || EndsWith(w, "million") || EndsWith(w, "thousand") ||
         EndsWith(w, "hundred")))
        return;
    if (EndsWith(w, "woman")) {
        MidSet(w, Len(w) - 1, 1, "e");
        return;
    }
    // A past form or participle has no third person
    if (e.WordClass == cls::Verb && e.Tense > 0) {
        e.PluralFlag = 0;
        return;
    }
    // A phrase with its own subject (it works)
    if (Contains(w, " ") && InWords<kSubjectPronouns>(FirstWord(w))) return;

    // Fixed forms, number phrases and be
    if (w == "passer-by") {
        w = "passers-by";
        return;
    }
    if (w == "goose") {
        w = "geese";
        return;
    }
    if (EndsWith(w, " goose")) {
        w = Left(w, Len(w) - 5) + "geese";
        return;
    }
    if (Val(w) > 0 && Contains(w, " ") && IsNumberWord(e, RestOfWords(w))) return;
    if (w == "was" || w == "were") return;
    if (StartsWith(w, "be ")) {
        w = "is" + Mid(w, 3);
        return;
    }
    if (w == "people") return;

    // A plural noun subject for the verbs after it
    if (e.WordClass != cls::Verb) e.AgreementPlural = 1;
    // A verb after an auxiliary or a modal keeps its plain form
    if (e.WordClass == cls::Verb && i > 2 && InList(e.AuxiliaryVerbs, T(e, -2))) return;
    if (w == "have to") {
        w = "has to";
        return;
    }
    if (w == "have") {
        w = "has";
        return;
    }
    if (InWords<kAuxiliariesWithMay>(w)) return;
    // where does he live: the question keeps the base form
    if (e.WordClass == cls::Verb && i > 3 && e.SourceWords[e.SourceLast] == "?" &&
        InWords<kQuestionWords>(e.TargetWords[1]) && InWords<kSubjectPronouns>(e.TargetWords[3]))
        return;
    if (w == "half" && e.WordClass == cls::Noun && i > 2 && T(e, -2) == "and") return;

    if (Irregular_Plural(e)) return;

    // Verbs that keep their plain form
    if (e.WordClass == cls::Verb && i > 2) {
        if (InWords<kAuxiliariesAndModals>(T(e, -2))) return;
        if (Contains(w, " ") && InWords<kAuxiliariesAndModals>(FirstWord(w))) return;
    }
    if (e.WordClass == cls::Verb && !Contains(w, " ") &&
        InWords<kFinnishInfinitiveEndings>(LastChars(S(e, 0), 4)))
        return;
    if (e.WordClass == cls::Verb && Contains(w, " ") && InWords<kPhraseAuxiliaries>(FirstWord(w))) return;
    if (i > 2 && Tag(e, i) != tag::MovedPreposition && InWordsLower<kPluralSubjectPronouns>(T(e, -2))) return;

    // Words that stay unchanged
    if (w == "came" || w == "finnish" || w == "met") return;
    if (Len(w) < 2) return;
    if (FirstChars(w, 1) == "\\") return;
    if (StartsWith(w, "was ") || StartsWith(w, "were ")) return;
    if (Mid(e.ClassCodes, i, 2) == code::Name) return;
    if (InWords<kModals>(w)) return;
    if (e.WordClass == cls::Verb && StartsWith(w, "to ")) return;
    if (w == "german") return;
    if (Len(w) > 6 && StartsWith(w, "would ")) return;
    if (Len(w) > 4 && EndsWith(Trim(w), "\\cf0")) return;
    if (StartsWith(w, "0")) return;
    if (Val(w) > 0 && !Contains(w, " ")) return;
    // A plural subject, and no plural form asked for
    if (e.WordClass == cls::Verb && e.AgreementPlural > 0 && e.PluralFlag == 0) return;

    Add_Plural_Ending(e);
}

} // namespace ombrix::word_forms
