// Hyphenated English words: "ex-", "co-", "-related", "-in-one", ages and durations with a
// number, phrases with the next word, the word's own entry; prefixes and suffixes written with a
// hyphen ("anti-", "re-", "-like" ...) and the splits at the first hyphen.
#include "rules/common/analysers_en/analysers_en.h"

#include "rules/common/analysers_en/hyphen_word_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;

namespace {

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

} // namespace

Flow analysers_en::Apply_Hyphen_Opening_Rules(Engine& e, HyphenWord& w) {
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
            e.WordClass = cls::Adjective;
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
            e.WordClass = cls::Noun;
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
    w.copy = e.LookupKey;
    if (WordFollows(e)) {
        e.LookupKey = With_Next_Word(e, w.copy);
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
        e.LookupKey = w.copy;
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
            WriteWord(e, CutRight(e.LookupKey, Len(t.tail)) + t.finnish, cls::Noun);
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
        WriteWord(e, "G-8", cls::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

namespace {

/// A prefix written with a hyphen whose Finnish goes before the translation of the rest.
struct HyphenPrefix {
    std::string_view prefix; // with its hyphen
    std::string_view finnish;
};

/// The prefix table of the split at the first hyphen: the first part and what stands for it.
constexpr HyphenPrefix kFirstPartPrefixes[] = {
    {"ex", "ex"}, {"us", "US"}, {"pre", "esi"}, {"pro", "pro"}, {"pc", "pc"},
    {"eu", "EU"}, {"uk", "UK"}, {"yk", "YK"},   {"ey", "eu"},
};

const HyphenPrefix* Find_First_Part_Prefix(std::string_view first) {
    for (const HyphenPrefix& h : kFirstPartPrefixes)
        if (h.prefix == first) return &h;
    return nullptr;
}

enum class Sense { Nominal, Verb };

/// The word without `prefix`, looked up with the sense preferred; the hit stands, or the word
/// is restored. The preference is off afterwards.
bool Look_Up_Without_Prefix(Engine& e, std::string_view prefix, Sense sense) {
    e.LookupKey = Mid(e.LookupKey, Len(prefix) + 1);
    int& preference = sense == Sense::Verb ? e.PreferVerbSense : e.PreferNominalSense;
    preference = 1;
    Look_Up_Part(e);
    preference = 0;
    if (!Found(e)) Restore(e);
    return Found(e);
}

/// The prefixes "anti-", "ultra-", "inter-", "re-" and the suffixes "-minded", "-like".
Flow Prefix_And_Suffix_Rules(Engine& e) {
    // anti-war -> "anti-sota"
    if (StartsWith(e.LookupKey, "anti-") && Look_Up_Without_Prefix(e, "anti-", Sense::Nominal)) {
        SetTW(e, "anti-" + TW(e));
        return Flow::Leave;
    }
    // ultra-modern -> "huippu-moderni"
    if (StartsWith(e.LookupKey, "ultra-") &&
        Look_Up_Without_Prefix(e, "ultra-", Sense::Nominal)) {
        SetTW(e, "huippu-" + TW(e));
        return Flow::Leave;
    }
    // inter-company -> "yhtiö kesken"
    if (StartsWith(e.LookupKey, "inter-")) {
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
        if (Look_Up_Without_Prefix(e, "inter-", Sense::Nominal)) {
            SetTW(e, TW(e) + " kesken");
            return Flow::Leave;
        }
    }
    // re-open -> "avata uudestaan"
    if (StartsWith(e.LookupKey, "re-")) {
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
        if (Look_Up_Without_Prefix(e, "re-", Sense::Verb)) {
            SetTW(e, TW(e) + " uudestaan");
            return Flow::Leave;
        }
    }
    // open-minded -> "avoin-mielinen"
    if (EndsWith(e.LookupKey, "-minded")) {
        LookUp(e, 7);
        if (Found(e)) {
            SetTW(e, TW(e) + "-mielinen");
            e.WordClass = cls::Adjective;
            return Flow::Leave;
        }
    }
    // child-like -> "lapsimainen": the Finnish suffix joins the translation
    if (EndsWith(e.LookupKey, "-like")) {
        LookUp(e, 5);
        if (Found(e)) {
            SetTW(e, TW(e) + "mainen");
            e.WordClass = cls::Adjective;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// A text in the next slot that counts as found; `WordClass` stays.
void New_Found_Slot(Engine& e, const std::string& text) {
    NewSlot(e, text);
    e.WordFound = 1;
}

/// The first part (translated, or as typed) and the rest as a noun: xyz-house -> "xyz-talo".
Flow First_Part_And_Noun(Engine& e, HyphenWord& w) {
    const std::string saved = e.LookupKey;
    w.p = InStr(saved, "-");
    const std::string rest = Mid(saved, w.p + 1);
    e.LookupKey = Left(saved, w.p - 1);
    if (e.LookupKey == "post") New_Found_Slot(e, "j\xE4lki");
    if (e.LookupKey == "counter") New_Found_Slot(e, "vasta");
    e.PreferNominalSense = 1;
    if (!Found(e)) Look_Up_Part(e);
    if (!Found(e)) New_Found_Slot(e, Left(Token(e), w.p - 1));
    // The first part's text is set aside; the rest's translation takes its slot.
    const std::string first = TW(e);
    e.LookupKey = rest;
    Withdraw(e);
    Look_Up_Noun_Sense(e);
    if (!Found(e) && !e.LookupKey.empty()) Analyse_English_Affixes(e);
    e.PreferNominalSense = 0;
    if (Found(e)) {
        SetTW(e, first + "-" + TW(e));
        // A past or perfect form of the rest is the passive participle.
        if (e.Tense > 0) e.Tense = 3;
        return Flow::Leave;
    }
    e.LookupKey = saved;
    return Flow::GoOn;
}

} // namespace

Flow analysers_en::Split_At_First_Hyphen(Engine& e, HyphenWord& w) {
    w.p = InStr(e.LookupKey, "-");
    if (w.p <= 1 || w.p >= Len(e.LookupKey)) return Flow::GoOn;
    const std::string first = Left(e.LookupKey, w.p - 1);

    // pre-war -> "esi-sota"
    if (const HyphenPrefix* prefix = Find_First_Part_Prefix(first)) {
        e.LookupKey = Mid(e.LookupKey, w.p + 1);
        Look_Up_Or_Analyse(e);
        if (Found(e)) {
            SetTW(e, std::string(prefix->finnish) + "-" + TW(e));
            return Flow::Leave;
        }
        Restore(e);
    }

    // US-led: the abbreviation follows the previous word as a word of its own, and the rest is
    // the word.
    const std::string typed_first = Left(Token(e), w.p - 1);
    if (typed_first == UCase(typed_first) && Val(first) == 0 && e.TargetIndex > 1) {
        e.TargetWords.set(e.TargetIndex - 1, e.TargetWords.get(e.TargetIndex - 1) + " " + typed_first);
        e.LookupKey = LCase(Mid(e.LookupKey, w.p + 1));
        e.SourceWords.set(e.SourceIndex, e.LookupKey);
        LookUp(e, 0);
        return Flow::Leave;
    }

    // A first part and a rest that are both known; a known first part with an unknown rest
    // gives the word up.
    e.LookupKey = first;
    LookUp(e, 0);
    if (!Found(e)) {
        Restore(e);
        return Flow::GoOn;
    }
    e.LookupKey = Mid(w.copy, w.p + 1);
    Look_Up_Or_Analyse(e);
    if (Found(e)) {
        Join_To_Previous_Slot(e, "-");
        return Flow::Leave;
    }
    e.TargetIndex -= 1;
    e.WordFound = 0;
    return Flow::Leave;
}

Flow analysers_en::Apply_Hyphen_Prefix_Rules(Engine& e, HyphenWord& w) {
    if (Prefix_And_Suffix_Rules(e) == Flow::Leave) return Flow::Leave;
    if (First_Part_And_Noun(e, w) == Flow::Leave) return Flow::Leave;
    return Split_At_First_Hyphen(e, w);
}

void Translate_English_Hyphen_Word(Engine& e) {
    HyphenWord w;
    if (Apply_Hyphen_Opening_Rules(e, w) == Flow::GoOn && Apply_Hyphen_Prefix_Rules(e, w) == Flow::GoOn)
        Apply_Hyphen_Part_Rules(e, w);
    clear_fault();
}

} // namespace ombrix
