// Hyphenated words whose head nothing translates by itself: a last set of whole-word rules
// (fixed words, genitives, ages, numbers, the ELY centres) and the table of known prefixes
// ("pohjois-suomen": north-Finland, genitive).
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

namespace {

/// The prefixes with a fixed English: compass points, months, contests and a few more.
struct HyphenPrefix {
    std::string_view finnish;
    std::string_view english;
};
constexpr HyphenPrefix kHyphenPrefixes[] = {
    {"pohjois", "north"},
    {"etel\xE4", "south"},
    {"l\xE4nsi", "west"},
    {"it\xE4", "east"},
    {"tv", "TV"},
    {"koe", "test"},
    {"tammi", "January"},
    {"helmi", "February"},
    {"maalis", "March"},
    {"huhti", "April"},
    {"touko", "May"},
    {"kes\xE4", "June"},
    {"hein\xE4", "July"},
    {"elo", "August"},
    {"syys", "September"},
    {"loka", "October"},
    {"marras", "November"},
    {"joulu", "December"},
    {"ay", "Trade Union"},
    {"sm", "Finnish Championship"},
    {"mm", "World Championship"},
    {"me", "world record"},
    {"uv", "uv"},
    {"ex", "ex"},
};

/// The English of a listed prefix; nullptr when the head is not one.
const HyphenPrefix* Find_Hyphen_Prefix(std::string_view head) {
    for (const HyphenPrefix& p : kHyphenPrefixes)
        if (p.finnish == head) return &p;
    return nullptr;
}

/// A number before the first hyphen and a digit at the end ("5-10", "a-16" is not one).
bool Number_Range(Engine& e, int hyphen) {
    const std::string& key = e.LookupKey;
    return holds([&] { return (Val(Left(key, hyphen - 1)) > 0) & LastIn(key, kDigits); });
}

/// The whole word's last chances.
Flow Late_Whole_Word_Rules(Engine& e, HyphenWord& h) {
    std::string& key = e.LookupKey;
    key = h.EntryWord;
    Analyse_Inflection(e);
    if (Found(e)) return Flow::Leave;

    if (key == "a-klinikkas\xE4\xE4ti\xF6n") {
        Write(e, "A-clinic foundation", cls::Noun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (key == "lgn-lastia") {
        Write(e, "LGN load", cls::Noun);
        return Flow::Leave;
    }
    // A genitive after an apostrophe.
    if (EndsWith(key, "'n")) {
        key = CutRight(key, 2);
        Write(e, key, cls::ProperNoun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (EndsWith(key, "n")) {
        LookUp(e, 1);
        if (Found(e)) {
            Mark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    // The partitive of an age after a numeral ("kaksi 5-vuotiasta").
    if (EndsWith(key, "-vuotiasta")) {
        Write(e, CutRight(key, 10) + "-year-olds", cls::ProperNoun);
        e.PendingWord.clear();
        e.PluralFlag = 0;
        return Flow::Leave;
    }
    h.HyphenPosition = InStr(key, "-");
    if (Number_Range(e, h.HyphenPosition)) {
        Write(e, key, cls::Noun);
        return Flow::Leave;
    }
    key = h.EntryWord;
    if (Number_Range(e, h.HyphenPosition)) {
        Write(e, key, cls::Noun);
        return Flow::Leave;
    }
    // The ELY centres: "ely-keskus".
    if (FirstChars(key, 4) == "ely-") {
        key = Mid(key, 5);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) {
            SetSlot(e, "Economic Development, Transport and Environment " + Slot(e));
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// A listed prefix: its English, a hyphen and the English of the tail.
Flow Listed_Prefix(Engine& e, HyphenWord& h) {
    std::string& key = e.LookupKey;
    key = h.EntryWord;
    h.HyphenPosition = InStr(key, "-");
    if (h.HyphenPosition == 0 || h.HyphenPosition >= Len(key)) return Flow::GoOn;
    LookUp(e, 0);
    if (Found(e)) return Flow::Leave;
    if (LastIn(key, "a\xE4")) {
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
    }
    const HyphenPrefix* prefix = Find_Hyphen_Prefix(Left(key, h.HyphenPosition - 1));
    if (prefix == nullptr) return Flow::GoOn;
    Write(e, std::string(prefix->english), e.WordClass);

    const std::string tail = Mid(key, h.HyphenPosition + 1);
    if (tail == "suomen") {
        SetSlot(e, Slot(e) + "-Finland");
        e.WordClass = cls::ProperNoun;
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (tail == "korea") {
        SetSlot(e, Slot(e) + "-Korea");
        e.WordClass = cls::ProperNoun;
        return Flow::Leave;
    }
    key = tail;
    LookUp(e, 0);
    if (!Found(e)) Analyse_Inflection(e);
    if (Found(e) && InStr(Slot(e), " ") > 0) {
        if (StartsWithCasePreposition(e, Slot(e))) {
            const int b = InStr(Slot(e), " ");
            e.PendingWord = Left(Slot(e), b - 1);
            SetSlot(e, Mid(Slot(e), b + 1));
        }
        if (StartsWith(Slot(e), "the ")) SetSlot(e, Mid(Slot(e), 5));
    }
    // Back to the prefix's slot: it takes the tail, or it is given up.
    e.TargetIndex -= 1;
    if (!Found(e)) return Flow::GoOn;
    SetSlot(e, Slot(e) + "-" + e.TargetWords.get(e.TargetIndex + 1));
    return Flow::Leave;
}

} // namespace

Flow Hyphen_Late_Rules_And_Prefixes(Engine& e, HyphenWord& h) {
    if (Late_Whole_Word_Rules(e, h) == Flow::Leave) return Flow::Leave;
    return Listed_Prefix(e, h);
}

} // namespace ombrix::analysers_fi
