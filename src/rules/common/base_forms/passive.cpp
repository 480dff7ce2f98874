// The present passive of a Finnish verb (-ttaan, -taan, -daan, -laan) as an English past
// participle with "is", "are" or "will be" held back; "let's" at the start of a sentence, an
// object pronoun before it made the subject ("me" -> "I am"); last, a noun with a possessive
// suffix.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/vocabulary.h"

#include <utility>

namespace ombrix {

using namespace std::literals;

using namespace base_forms;

namespace {

/// The slot `k` back from the word's own; faults before the first slot.
std::string& Back(Engine& e, int k) {
    return e.TargetWords[e.TargetIndex - k];
}

/// The auxiliary with the negation of an emptied "no" before the verb.
std::string Negated(const std::string& auxiliary) {
    if (auxiliary == "will be") return "will not be";
    return auxiliary.empty() ? auxiliary : auxiliary + " not";
}

/// The verb found: its auxiliary, subject and "let's" from the words before it.
void Complete_Passive(Engine& e) {
    e.PendingWord.clear();
    const bool initial =
        e.TargetIndex == 1 || (e.TargetIndex > 1 && holds([&] { return Trim(Back(e, 1)) == "\""; }));
    if (initial) {
        e.Tense = 0;
        if (e.SourceLast > 2) {
            Target(e) = (e.CurrentEntryKey == "tarvita"sv ? "we " : "let's ") + Target(e);
            return;
        }
        e.PendingWord = e.SubjectPlural == 0 ? "is" : "are";
        e.Tense = 2;
        return;
    }

    e.Tense = 2;
    bool negated = false;
    if (e.TargetIndex > 2) {
        // an object pronoun before the verb is its subject, with the auxiliary
        constexpr std::pair<const char*, const char*> kSubjects[] = {
            {"me", "I am"}, {"us", "we are"}, {"them", "they are"}, {"him", "he is"}, {"its", "it is"}};
        for (const auto& [object, subject] : kSubjects) {
            if (Back(e, 2) == object) {
                Back(e, 2) = subject;
                return;
            }
        }
        if (Back(e, 2) == "their") {
            Back(e, 2) = "they";
            e.SubjectPlural = 1;
        }
        if (Back(e, 2) == "his") Back(e, 2) = "he";
        // "no" before the verb: the negation goes with the auxiliary
        if (Back(e, 2) == "no") {
            Back(e, 2) = "";
            negated = true;
        }
    }

    std::string auxiliary = e.SubjectPlural > 0 ? "are" : "is";
    if (e.TargetIndex > 2) {
        const std::string previous = Back(e, 2);
        if (InList(" you we they ", previous)) auxiliary = "are";
        if (EndsWith(previous, " wasn't")) auxiliary = "";
        if (EndsWith(previous, " weren't")) auxiliary = "";
        if (holds([&] { return LastChars(Prev(e), 1) == "t"; }) && e.SubjectPlural > 0) auxiliary = "will be";
        if (e.GenitiveMarks.get(e.TargetIndex - 2) == 0 && e.SourceIndex + 2 > e.SourceLast)
            auxiliary = "will be";
    }
    if (e.TargetIndex > 4) {
        const std::string be_not = e.SubjectPlural == 0 ? " is not" : " are not";
        if (Back(e, 4) == "that not") {
            Back(e, 4) = "that";
            Back(e, 2) += be_not;
        }
        if (LCase(Back(e, 4)) == "and not") {
            Back(e, 4) = "and";
            Back(e, 2) += be_not;
        }
    }
    e.PendingWord = negated ? Negated(auxiliary) : auxiliary;
}

} // namespace

void Analyse_Finnish_Passive(Engine& e) {
    clear_fault();
    const std::string& key = e.LookupKey;

    // -ttaan: a noun in the illative with the owner's possessive, else the passive of a verb
    if (LastIn(key, 5, " ttaan tt\xE4\xE4n ") && e.TargetIndex > 1) {
        if (LastCode(e) != code::Noun) NounStem(e, 7, 2);
        if (Found(e) && e.WordClass != cls::Verb) {
            e.PendingWord = e.Possessive;
            return;
        }
        if (Found(e)) Withdraw(e);
        VerbStem(e, 6, 3, "iin");
        if (Found(e)) {
            e.PendingWord = e.AgreementPlural == 0 ? "is" : "are";
            e.Tense = 2;
            return;
        }
    }
    // -taan, -daan, -laan: the passive, or a noun in the illative
    if (LastIn(key, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ")) {
        if (key == "alutaan"sv) LookUp(e, 5, "kaa");
        if (!Found(e)) VerbStem(e, 6, 3, "tiin");
        if (!Found(e)) {
            NounStem(e, 8, 0);
            if (Found(e)) return;
        }
        if (!Found(e)) VerbStem(e, 6, 3, "ttiin");
        if (!Found(e)) VerbStem(e, 6, 3, "iin");
        if (!Found(e)) VerbStem(e, 6, 3, "tettiin");
        if (Found(e)) {
            Complete_Passive(e);
            return;
        }
    }
    // a noun with a possessive suffix
    NounStem(e, 6, 4);
    if (!Found(e)) NounStem(e, 5, 4);
    if (Found(e)) e.PendingWord = e.Possessive;
}

} // namespace ombrix
