// Hyphenated Finnish words ("tv-ohjelmat", "mm-kisat", "5-vuotias", "pohjois-suomen"): the
// entry with its repeat guard, the order of the rule blocks, and the first rules on the whole
// word (plural, genitive and essive endings, contest prefixes, the word as it stands).
#include "core/do_events.h"
#include "rules/common/analysers_fi/analysers_fi.h"

#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_fi;

namespace {

using Block = Flow (*)(Engine&, HyphenWord&);
constexpr Block kBlocks[] = {
    Hyphen_Whole_Word_Rules,
    Hyphen_Number_Led_Rules,
    Hyphen_Ending_Retries_And_Halves,
    Hyphen_Late_Rules_And_Prefixes,
};

/// A contest abbreviation before the hyphen and the English that leads the word.
struct ContestPrefix {
    std::string_view head;
    std::string_view label;
};
constexpr ContestPrefix kContestPrefixes[] = {
    {"sm", "finnish championship"},
    {"mm", "world championship"},
    {"se", "finnish record"},
    {"me", "world record"},
};

} // namespace

void Translate_Finnish_Hyphen_Word(Engine& e) {
    DoEvents(e);
    // One word at one source position is analysed once, whichever caller comes first.
    if (e.LastSplitSourceIndex == e.SourceIndex && e.LastHyphenWord == e.LookupKey) return;
    e.LastHyphenWord = e.LookupKey;
    e.LastSplitSourceIndex = e.SourceIndex;
    e.PendingWord.clear();
    HyphenWord h;
    h.EntryWord = e.LookupKey;
    const auto rules = [&] {
        for (const Block block : kBlocks)
            if (block(e, h) == Flow::Leave) return;
        Translate_Hyphen_Word_Parts(e);
    };
    rules();
    // A word left untranslated keeps its key: the caller's later rules test the whole word,
    // never the part that the last rule tried.
    if (!Found(e)) e.LookupKey = h.EntryWord;
}

namespace analysers_fi {

Flow Hyphen_Whole_Word_Rules(Engine& e, HyphenWord& h) {
    std::string& key = e.LookupKey;

    // The whole word in the plural, the genitive or the essive.
    if (EndsWith(key, "t")) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    if (EndsWith(key, "n")) {
        LookUp(e, 1);
        if (Found(e)) {
            Mark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    if (EndsWith(key, "na") | EndsWith(key, "n\xE4")) {
        LookUp(e, 2);
        if (Found(e)) {
            e.PendingWord = "as";
            return Flow::Leave;
        }
    }

    // "mm-kisat": "world championship" and the English of the rest.
    const std::string head = Left(key, std::max(InStr(key, "-") - 1, 0));
    if (InStr(key, "-") > 0 && InList(" me se mm sm ", head)) {
        key = Mid(key, 4);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) {
            if (e.WordClass == cls::Other && StartsWithCasePreposition(e, Slot(e)))
                Detach_Leading_Preposition(e);
            for (const ContestPrefix& p : kContestPrefixes)
                if (FirstChars(h.EntryWord, 2) == p.head) SetSlot(e, std::string(p.label) + " " + Slot(e));
            return Flow::Leave;
        }
    }

    // The word as it stands, looked up or analysed.
    key = h.EntryWord;
    LookUp(e, 0);
    if (!Found(e)) Analyse_Inflection(e);
    return Found(e) ? Flow::Leave : Flow::GoOn;
}

} // namespace analysers_fi
} // namespace ombrix
