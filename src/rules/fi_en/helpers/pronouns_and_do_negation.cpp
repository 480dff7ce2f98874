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

/// A Finnish personal pronoun in the partitive before a passive verb, the English object form
/// its slot holds, and the subject and the forms of "be" it takes: the passive's one person
/// ("meit\xE4 kehuttiin": "we were praised", "meit\xE4 kehutaan": "we are praised").
struct PassiveSubject {
    std::string_view pronoun; // lower case
    std::string_view object;
    std::string_view subject;
    std::string_view was;
    std::string_view is;
};
constexpr PassiveSubject kPassiveSubjects[] = {
    {"minua", "me", "i", "was", "am"},         {"sinua", "you", "you", "were", "are"},
    {"meit\xE4", "us", "we", "were", "are"},   {"heit\xE4", "them", "they", "were", "are"},
    {"h\xE4nt\xE4", "him", "he", "was", "is"}, {"h\xE4nt\xE4", "her", "she", "was", "is"},
    {"sit\xE4", "it", "it", "was", "is"},
};

} // namespace

void Fix_Object_Pronoun_Before_Verb(Engine& e) {
    int& i = e.TargetIndex;
    // The first word has no pronoun before it.
    if (i < 3) return;
    if (InWords<" me you us them him ">(Tgt(e, i - 2)) && e.Tense == 0) {
        SetTgt(e, i - 2, e.TargetWords.get(i) + " " + Tgt(e, i - 2));
        i -= 2;
        e.WordClass = cls::Verb;
        DropCodes(e);
        return;
    }
    if (e.Tense != 1) return;
    for (const PronounSubject& p : kObjectSubjects)
        if (LCase(Tgt(e, i - 2)) == p.pronoun) SetTgt(e, i - 2, std::string(p.subject));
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
        if (LCase(Tgt(e, i - 2)) == p.pronoun) {
            SetTgt(e, i - 2, std::string(p.subject));
            r = p.verb;
        }
    }
    if (r.empty()) return;
    if (!e.PendingWord.empty()) {
        e.PendingWord = Trim(r);
        return;
    }
    const int n = PositionOf(w, ' ');
    SetTgt(e, i, r + Right(w, Len(w) - n));
}

void Make_Pronoun_Passive_Subject(Engine& e, bool past) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    // The first word has no pronoun before it.
    if (i < 3 || j < 3) return;
    // The slot holds the object form, or the subject and the auxiliary that the passive's
    // analysis and a perfect made of it ("us" -> "we are" -> "we have").
    const std::string before = LCase(Tgt(e, i - 2));
    const int blank = PositionOf(before, ' ');
    const std::string first = blank > 0 ? Left(before, blank - 1) : before;
    const bool auxiliary = blank > 0 && InWords<" am is are has have ">(Mid(before, blank + 1));
    for (const PassiveSubject& p : kPassiveSubjects) {
        const bool object = before == p.object || (auxiliary && first == p.subject);
        if (LowerCaseIs(Src(e, j - 2), p.pronoun) && object) {
            SetTgt(e, i - 2, std::string(p.subject));
            SetCode(e, i - 2, code::Pronoun);
            e.PendingWord = past ? p.was : p.is;
            return;
        }
    }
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
        SetTgt(e, i, t + " " + e.TargetWords.get(i));
    } else if (InWords<" i you we they he she it ">(pending) && e.Tense < 3) {
        if (InWords<" i you we they ">(pending)) t = "do not";
        if (InWords<" he she it ">(pending)) t = "does not";
        if (e.Tense > 0) t = "did not";
        SetTgt(e, i, e.PendingWord + " " + t + " " + e.TargetWords.get(i));
    } else if (InWords<" was were has have had ">(pending) && e.Tense == 2) {
        e.PendingWord += " not";
        Make_Past_Form(e);
        // One "not" before the verb, whatever the past form made of the auxiliary.
        if (InStr(" " + e.PendingWord + " ", " not ") == 0) e.PendingWord += " not";
        SetTgt(e, i, e.PendingWord + " " + e.TargetWords.get(i));
    } else {
        return;
    }
    // The negation word is now in the verb group.
    if (negation > 0) {
        SetTgt(e, negation, "");
        SetCode(e, negation, code::Consumed);
    }
    EmitCode(e, code::Verb);
    Fired = 1;
}

} // namespace ombrix
