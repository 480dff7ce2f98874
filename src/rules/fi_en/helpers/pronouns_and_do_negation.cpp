// English word order and verb forms around pronouns and negation: an object pronoun before the
// verb goes behind it (Finnish puts it first), a possessive before "is" becomes the subject
// ("my is" -> "i am"), and a negated verb gets "do not", "does not" or "did not".
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// A pronoun and what it becomes before a verb of the past, or before "is" / "are".
struct PronounSubject {
    std::string_view pronoun;
    std::string_view subject;
    std::string_view verb; // the verb form for a possessive turned subject, with its blank
};
constexpr PronounSubject kObjectSubjects[] = {
    {"me", "i am", ""},       {"you", "you are", ""}, {"us", "we are", ""},
    {"them", "they are", ""}, {"him", "he is", ""},
};
constexpr PronounSubject kPossessiveSubjects[] = {
    {"my", "i", "am "},   {"your", "you", "are "}, {"our", "we", "are "}, {"their", "they", "are "},
    {"his", "he", "is "}, {"her", "she", "is "},   {"its", "it", "is "},
};

} // namespace

void Fix_Object_Pronoun_Before_Verb(Engine& e) {
    int& i = e.TargetIndex;
    // The first word has no pronoun before it.
    if (i < 3) return;
    if (InWords<" me you us them him ">(W(e, i - 2)) && e.Tense == 0) {
        SetW(e, i - 2, e.TargetWords.get(i) + " " + W(e, i - 2));
        i -= 2;
        e.WordClass = cls::Verb;
        DropCodes(e);
        return;
    }
    if (e.Tense != 1) return;
    for (const PronounSubject& p : kObjectSubjects)
        if (LCase(W(e, i - 2)) == p.pronoun) SetW(e, i - 2, std::string(p.subject));
}

void Make_Possessive_Subject(Engine& e) {
    const int i = e.TargetIndex;
    // The first word has no possessive before it.
    if (i < 3) return;
    const std::string w = e.TargetWords.get(i);
    int v = 0;
    if (InWords<" is are ">(e.PendingWord)) v = 1;
    if (FirstChars(w, 3) == "is ") v = 1;
    if (FirstChars(w, 4) == "are ") v = 1;
    if (v == 0) return;
    std::string r;
    for (const PronounSubject& p : kPossessiveSubjects) {
        if (LCase(W(e, i - 2)) == p.pronoun) {
            SetW(e, i - 2, std::string(p.subject));
            r = p.verb;
        }
    }
    if (r.empty()) return;
    if (!e.PendingWord.empty()) {
        e.PendingWord = Trim(r);
        return;
    }
    const int n = PositionOf(w, ' ');
    SetW(e, i, r + Right(w, Len(w) - n));
}

void Insert_Do_Negation(Engine& e, int& Fired) {
    int& i = e.TargetIndex;
    // The sentence's negation word, taken before the verb gets its code.
    const int negation = FirstCode(e, code::Negation);
    const std::string pending = LCase(e.PendingWord);
    std::string t;
    if (e.PendingWord.empty() && e.Tense < 3) {
        t = e.PluralFlag > 0 ? "do not" : "does not";
        // "I", "you", "we" and "they" before the verb (or before the negation word) take "do not",
        // whatever the number says: "I does not know" is no English.
        if (PluralVerbSubjectBefore(e, i, negation)) t = "do not";
        if (e.Tense > 0) t = "did not";
        SetW(e, i, t + " " + e.TargetWords.get(i));
    } else if (InWords<" i you we they he she it ">(pending) && e.Tense < 3) {
        if (InWords<" i you we they ">(pending)) t = "do not";
        if (InWords<" he she it ">(pending)) t = "does not";
        if (e.Tense > 0) t = "did not";
        SetW(e, i, e.PendingWord + " " + t + " " + e.TargetWords.get(i));
    } else if (InWords<" was were has have had ">(pending) && e.Tense == 2) {
        e.PendingWord += " not";
        Make_Past_Form(e);
        // One "not" before the verb, whatever the past form made of the auxiliary.
        if (InStr(" " + e.PendingWord + " ", " not ") == 0) e.PendingWord += " not";
        SetW(e, i, e.PendingWord + " " + e.TargetWords.get(i));
    } else {
        return;
    }
    // The negation word is now in the verb group.
    if (negation > 0) {
        SetW(e, negation, "");
        SetCode(e, negation, code::Consumed);
    }
    EmitCode(e, code::Verb);
    Fired = 1;
}

} // namespace ombrix
