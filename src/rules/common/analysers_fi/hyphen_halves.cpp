// Hyphenated words: the whole word retried with three ending changes, then the head and the
// tail translated apart and joined by a blank in one slot ("syöpä-lääkäri": cancer doctor).
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

namespace {

/// Case forms of "tapahtuma" as the tail: "event" with the preposition of the case.
struct EventTail {
    std::string_view tail;
    std::string_view pending;
};
constexpr EventTail kEventTails[] = {
    {"tapahtumaan", "to"},
    {"tapahtumassa", "in"},
    {"tapahtumaksi", "for"},
};

/// The whole word with a changed ending: the partitive of a word in -nen, the word for the
/// inflection analysis, a word in -a/-ä without its vowel.
Flow Ending_Retries(Engine& e, const HyphenWord& h) {
    e.LookupKey = h.EntryWord;
    if (InList(" sta st\xE4 ", LastChars(h.EntryWord, 3))) {
        LookUp(e, 3, "nen");
        if (Found(e)) return Flow::Leave;
    }
    if (EndsWith(e.LookupKey, "n")) {
        Analyse_Inflection(e);
        if (Found(e)) return Flow::Leave;
    }
    if (LastIn(e.LookupKey, "a\xE4")) {
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace

Flow Hyphen_Ending_Retries_And_Halves(Engine& e, HyphenWord& h) {
    if (Ending_Retries(e, h) == Flow::Leave) return Flow::Leave;

    // The head.
    std::string& key = e.LookupKey;
    key = h.EntryWord;
    h.HyphenPosition = InStr(h.EntryWord, "-");
    key = Left(h.EntryWord, std::max(h.HyphenPosition - 1, 0));
    if (key == "touko") Write(e, "May", cls::Noun);
    if (!Found(e)) LookUp(e, 0);
    // The benefits agency is a name, not a coil.
    if (Found(e) && Slot(e) == "coil") SetSlot(e, "Kela");
    if (!Found(e)) Analyse_Inflection(e);
    if (!Found(e)) return Flow::GoOn;

    // The tail.
    e.WordFound = 0;
    key = Mid(h.EntryWord, h.HyphenPosition + 1);
    for (const EventTail& t : kEventTails) {
        if (key != t.tail) continue;
        Write(e, "event", cls::Noun);
        e.PendingWord = t.pending;
    }
    if (!Found(e)) LookUp(e, 0);
    if (!Found(e)) Analyse_Inflection(e);
    if (!Found(e)) {
        // The head's slot is given up: the word stays untranslated.
        e.TargetIndex -= 1;
        return Flow::Leave;
    }
    // "in the house": the preposition waits for the whole word, the article goes.
    if (e.WordClass == cls::Other && StartsWithCasePreposition(e, Slot(e))) {
        const std::string slot = Slot(e);
        const int b = InStr(slot, " ");
        e.PendingWord = Left(slot, b - 1);
        SetSlot(e, unknown_words::DropLeadingArticles(Mid(slot, b + 1)));
    }
    unknown_words::JoinParts(e);
    return Flow::Leave;
}

} // namespace ombrix::analysers_fi
