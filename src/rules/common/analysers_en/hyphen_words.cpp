// Hyphenated English words: "ex-", "co-", "-related", "-in-one", ages and durations with a
// number, phrases with the next word, and the word's own entry.
#include "rules/common/analysers_en.h"

#include "rules/common/analysers_en/analyser_rules.h"

namespace ombrix {

using namespace analysers_en;

namespace {

enum class Flow { GoOn, Leave };

/// `LookupKey` = the source word in lower case.
void Restore(Engine& e) {
    e.LookupKey = LCase(Token(e));
}

/// The word and the next word as one key; the word alone at the sentence end.
std::string With_Next_Word(Engine& e, const std::string& word) {
    return WordFollows(e) ? word + " " + LCase(Next(e)) : word;
}

/// A number with a time word after it: "5-year-old" -> "5 vuotias", without a look-up.
struct NumberTail {
    const char* tail;
    const char* finnish;
};
constexpr NumberTail kNumberTails[] = {
    {"-a-year", " vuosi"},
    {"-year-old", " vuotias"},
    {"-year-olds", " vuotiaita"},
    {"-second", " sekuntia"},
};

/// The prefixes and suffixes written with a hyphen, the word's own entry, its phrase with the
/// next word, its past and plural forms, ages and durations.
Flow Opening_Rules(Engine& e) {
    // An "ex-" word that the dictionary holds whole or with the next word is the dictionary's.
    if (StartsWith(e.LookupKey, "ex-")) {
        LookUp(e, 0);
        if (!Found(e)) {
            e.LookupKey = With_Next_Word(e, e.LookupKey);
            LookUp(e, 0);
        }
        Restore(e);
        if (Found(e)) {
            Withdraw(e);
            return Flow::Leave;
        }
    }
    // mother-in-law's
    if (EndsWith(e.LookupKey, "'s")) {
        LookUp(e, 2);
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    // work-related -> "työ-liittyvä"
    if (EndsWith(e.LookupKey, "-related")) {
        e.LookupKey = CutRight(e.LookupKey, 8);
        LookUp(e, 0);
        if (Found(e)) {
            SetTW(e, TW(e) + "-liittyv\xE4");
            e.WordClass = 5;
            return Flow::Leave;
        }
    }
    // co-worker -> "yhteis-" & worker
    Restore(e);
    if (StartsWith(e.LookupKey, "co-")) {
        e.LookupKey = Mid(e.LookupKey, 4);
        LookUp(e, 0);
        Restore(e);
        if (Found(e)) {
            SetTW(e, "yhteis-" + TW(e));
            return Flow::Leave;
        }
    }
    // ex-husband -> "ex-" & husband
    if (StartsWith(e.LookupKey, "ex-")) {
        e.LookupKey = Mid(e.LookupKey, 4);
        LookUp(e, 0);
        if (Found(e)) {
            SetTW(e, "ex-" + TW(e));
            return Flow::Leave;
        }
        Restore(e);
    }
    // three-in-one -> "kolme-osainen"
    if (EndsWith(e.LookupKey, "-in-one")) {
        LookUp(e, 7);
        if (Found(e)) {
            SetTW(e, TW(e) + "-osainen");
            e.WordClass = 1;
            e.WordFound = 9;
            return Flow::Leave;
        }
    }
    // e-mail is written as one word for the rules after this one
    if (e.LookupKey == "e-mail" || e.LookupKey == "e-mailed") {
        e.SourceWords.set(e.SourceIndex, e.LookupKey == "e-mail" ? "email" : "emailed");
        Restore(e);
        return Flow::Leave;
    }
    // A phrase of the word and the next word in its plural consumes the next word; the phrase
    // as it stands is left to the phrase look-ups.
    const std::string word = e.LookupKey;
    if (WordFollows(e)) {
        e.LookupKey = With_Next_Word(e, word);
        LookUp(e, 0);
        if (!Found(e) && EndsWith(e.LookupKey, "s")) {
            LookUp(e, 1);
            if (Found(e)) {
                e.PluralFlag = 1;
                ConsumeNext(e);
                return Flow::Leave;
            }
        }
        if (Found(e)) {
            Withdraw(e);
            return Flow::Leave;
        }
        e.LookupKey = word;
    }
    // x-ray
    LookUp(e, 0);
    if (Found(e)) return Flow::Leave;
    // x-rayed
    if (EndsWith(e.LookupKey, "ed") && FirstHit(e, {{2, ""}, {1, ""}, {3, "y"}})) {
        e.Tense = 1;
        return Flow::Leave;
    }
    // 5-year-old, 30-second: the number as written and the Finnish time word
    if (Val(e.LookupKey) != 0) {
        for (const NumberTail& t : kNumberTails) {
            if (!EndsWith(e.LookupKey, t.tail)) continue;
            WriteWord(e, CutRight(e.LookupKey, Len(t.tail)) + t.finnish, 1);
            return Flow::Leave;
        }
    }
    // x-rays
    if (EndsWith(e.LookupKey, "s")) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    if (e.LookupKey == "g-8") {
        WriteWord(e, "G-8", 1);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace

void Translate_English_Hyphen_Word(Engine& e) {
    Opening_Rules(e);
    clear_fault();
}

} // namespace ombrix
