// Possessive-suffix analysis: the suffix itself (-ni, -si, -mme, -nne, -nsa/-nsä) and the word
// without it: -essani as "have" and the past participle, past tenses with a person ending,
// participles, the stems "vuote" and "toiste", and the plain word with its owner held back.
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

/// A possessive suffix: the owner, the suffix's length and its subject; "" stands for the
/// current `Possessive`.
struct Suffix {
    std::string_view ending;
    std::string_view owner;
    int length;
    std::string_view subject;
};
constexpr Suffix kSuffixes[] = {
    {"ni", "my", 2, "I"},      {"si", "your", 2, "you"}, {"mme", "our", 3, "we"},
    {"nne", "your", 3, "you"}, {"nsa", "", 3, ""},       {"ns\xE4", "", 3, ""},
};

/// The characters of `key` that end `back` characters before its end: the tested letters
/// before a suffix. A key too short for them faults, and the test counts as met.
bool Letters_Before_In(std::string_view key, int back, int n, std::string_view list) {
    return holds([&] { return InList(list, Mid(key, Len(key) - back - n + 1, n)); });
}

/// The stem's owner as a subject in lower case: i, you, we.
std::string Lower_Subject(const std::string& owner) {
    if (owner == "my") return "i";
    if (owner == "your") return "you";
    if (owner == "our") return "we";
    return owner;
}

} // namespace

Flow Possessive_Suffix_Recognition_Rules(Engine& e, PossessiveCall& c) {
    std::string& key = e.LookupKey;

    // The possessive suffix: its owner, length and subject
    c.PossessiveWord.clear();
    c.SuffixLength = 0;
    for (const Suffix& s : kSuffixes) {
        if (Right(key, Len(s.ending)) != s.ending) continue;
        c.PossessiveWord = s.owner.empty() ? e.Possessive : std::string(s.owner);
        c.SuffixLength = s.length;
        c.SubjectWord = s.subject.empty() ? e.Possessive : std::string(s.subject);
        break;
    }
    if (!c.PossessiveWord.empty()) {
        key = CutRight(key, c.SuffixLength);

        // -essani: "have" and the past participle ("while I spoke" as "have spoken")
        if (LastIn(key, 5,
                   " aessa \xE4"
                   "ess\xE4 uessa yess\xE4 ") &&
            e.TargetIndex > 1) {
            Try_While_Unfound(e, {cut(4), cut(4, "a"), cut(6, "da")});
            if (Found(e) && e.WordClass == cls::Verb) {
                if (Left(Target(e), 3) == "be ") {
                    Target(e) = Mid(Target(e), 4);
                } else {
                    e.Tense = 2;
                    Make_Past_Form(e);
                    e.Tense = 0;
                }
                attempt([&] {
                    if (e.GenitiveMarks[e.TargetIndex - 2] > 0)
                        e.TargetWords[e.TargetIndex - 2] =
                            "as " + c.PossessiveWord + " " + e.TargetWords[e.TargetIndex - 2];
                });
                Target(e) = "have " + Target(e);
                return Flow::Leave;
            }
            if (Found(e)) Withdraw(e);
        }
        // -tini: the past of a -taa verb with its subject
        if (LastChars(key, 2) == "ti") {
            LookUp(e, 1, "taa");
            if (Found(e)) {
                e.PendingWord = c.SubjectWord;
                e.Tense = 1;
                return Flow::Leave;
            }
        }
    }

    // -miani: the agent participle in the plural, a passive
    if (Letters_Before_In(key, 3, 3, " mia mi\xE4 ")) {
        VerbStem(e, 1, 6);
        if (Found(e)) {
            e.Tense = 3;
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }
    // -va- eight letters from the end: a participle
    if (Letters_Before_In(key, 6, 2, " va v\xE4 ")) {
        if (c.SuffixLength == 3) LookUp(e, 3);
        if (!Found(e)) LookUp(e, 6);
        if (Found(e)) {
            e.PendingWord = c.PossessiveWord;
            return Flow::Leave;
        }
    }

    key = c.EntryKey;
    const std::string stem = CutRight(key, c.SuffixLength);

    // -eiseni: plural of an -eia word
    if (EndsWith(stem, "eise")) {
        key = stem;
        LookUp(e, 1, "ia");
        if (Found(e)) {
            e.PendingWord = c.PossessiveWord;
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        key = c.EntryKey;
    }
    // -doimme: the past of a -taa verb with the gradation ("hoidoimme": we took care of)
    if (EndsWith(stem, "doi")) {
        key = stem;
        LookUp(e, 3, "taa");
        if (Found(e)) {
            e.PendingWord = Lower_Subject(c.PossessiveWord);
            e.Tense = 1;
            return Flow::Leave;
        }
        key = c.EntryKey;
    }
    // vuote-: the year
    if (stem == "vuote") {
        Write(e, "year", cls::Noun);
        e.PendingWord = c.PossessiveWord;
        return Flow::Leave;
    }
    // toiste-: each other
    if (stem == "toiste") {
        Write(e, "other", cls::Adjective);
        e.PendingWord = c.PossessiveWord;
        return Flow::Leave;
    }

    // -vansa after a verb: "said that he speaks"
    if (holds([&] {
            return InList(" va v\xE4 ", Mid(key, Len(key) - c.SuffixLength - 1, 2)) &
                   (e.PreviousWordClass == cls::Verb);
        })) {
        Try_While_Unfound(e, {cut(c.SuffixLength + 2, "a"), cut(c.SuffixLength + 3, "ta")});
        if (Found(e)) {
            Put_Subject_Form(e, c.PossessiveWord);
            return Flow::Leave;
        }
    }

    // The word without its suffix
    if (c.SuffixLength == 0) return Flow::GoOn;

    // the plain word: "huoneemme" is "huone" and "our"
    if (!Found(e) && EndsWith(key, "eeni")) LookUp(e, 3);
    if (!Found(e) && EndsWith(key, "eesi")) LookUp(e, 3);
    if (!Found(e) && EndsWith(key, "eemme")) LookUp(e, 4);
    if (!Found(e)) LookUp(e, c.SuffixLength);
    Discard_Other_Word(e);

    // -mani: the agent participle, "that I wrote" as the past form with the owner
    if (!Found(e) && Letters_Before_In(key, c.SuffixLength, 3, " ama \xE4m\xE4 ")) {
        LookUp(e, c.SuffixLength + 2, "a");
        if (Found(e)) {
            e.Tense = 1;
            Make_Past_Form(e);
            e.Tense = 0;
            e.PendingWord = c.PossessiveWord;
            e.WordClass = cls::PossessedParticiple;
            return Flow::Leave;
        }
    }
    // -iani: a plural partitive
    if (!Found(e) && Letters_Before_In(key, c.SuffixLength, 2, " ia i\xE4 ")) LookUp(e, c.SuffixLength + 1);
    // -oini: the past of an -aa verb with its subject
    if (!Found(e) && Letters_Before_In(key, c.SuffixLength, 2, " oi \xF6i ")) {
        LookUp(e, c.SuffixLength + 1, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Tense = 1;
            Put_Subject_Form(e, c.PossessiveWord);
            return Flow::Leave;
        }
        if (Found(e)) Withdraw(e);
    }
    // the stems of the word without its suffix
    if (!Found(e)) {
        if (c.SuffixLength == 2) {
            NounStem(e, 5, 2);
        } else {
            if (EndsWith(key, "mme")) {
                VerbStem(e, 1, 3);
                if (Found(e)) c.PossessiveWord = "we";
            }
            if (!Found(e)) NounStem(e, 5, 3);
        }
    }
    // other words are let go; a -ni word of another class may be a past verb
    if (EndsWith(c.EntryKey, "si")) Discard_Other_Word(e);
    if (EndsWith(c.EntryKey, "ni")) Discard_Other_Word(e);
    if (EndsWith(key, "ni") && Found(e) && e.WordClass == cls::Other) {
        Withdraw(e);
        VerbStem(e, 2, 0);
        if (Found(e)) return Flow::Leave;
    }
    if (c.PossessiveWord == "our" && Found(e) && e.WordClass == cls::Verb) c.PossessiveWord = "we";
    if (Found(e)) {
        e.PendingWord = c.PossessiveWord;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
