// The English inflection retries: the word looked up again without its past, plural, degree or
// -ing ending, a hit kept only when its class suits the ending.
#include "core/do_events.h"
#include "rules/common/analysers_en/analysers_en.h"

#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;

namespace {

/// "overate": the over-word after the translation of the verb ("syödä liikaa").
constexpr const char* kTooMuch = " liikaa";

/// Base forms of irregular verbs that a Finnish target gets without a look-up.
struct FixedVerb {
    const char* base;
    const char* finnish;
};
constexpr FixedVerb kFixedVerbs[] = {{"go", "menn\xE4"}, {"do", "tehd\xE4"}};

} // namespace

void Look_Up_English_Past_Form(Engine& e) {
    // played, tried, stopped
    if (EndsWith(e.LookupKey, "ed")) {
        e.Tense = 1;
        const bool hit = FirstHit(e, {{1, ""}, {2, ""}, {3, "y"}, {3, ""}}, cls::Verb);
        e.Tense = hit ? 1 : 0;
        if (hit) return clear_fault();
    }
    // overslept -> slept & "liikaa"; the shortened word goes on to the irregular verbs
    std::string over_word;
    e.Tense = 0;
    if (ToFinnish(e) && StartsWith(e.LookupKey, "over")) {
        over_word = kTooMuch;
        e.LookupKey = Mid(e.LookupKey, 5);
        LookUp(e, 0);
        if (Found(e)) {
            SetTW(e, TW(e) + over_word);
            return clear_fault();
        }
    }
    // went -> go; a form listed as past form and as participle is a past form
    std::string base;
    const int tense = Find_Irregular_Verb(e, e.LookupKey, base);
    if (tense == 0 || base.empty()) return clear_fault();
    e.Tense = tense;
    e.LookupKey = base;
    e.SourceWords.set(e.SourceIndex, e.LookupKey);
    e.VerbSenseHint = 1;
    e.PreferVerbSense = 1;
    e.WordFound = 0;
    bool fixed = false;
    if (ToFinnish(e)) {
        for (const FixedVerb& v : kFixedVerbs) {
            if (e.LookupKey != v.base) continue;
            WriteWord(e, v.finnish, cls::Verb);
            e.CurrentEntryKey = v.base;
            fixed = true;
        }
    }
    if (!fixed) LookUp(e, 0);
    DoEvents(e);
    if (Found(e) && ToFinnish(e) && !over_word.empty()) SetTW(e, TW(e) + over_word);
    clear_fault();
}

void Look_Up_English_Plural_Form(Engine& e) {
    e.PluralFlag = 1;
    e.LookupKey = Trim(e.LookupKey);
    const std::string key = e.LookupKey;
    // "3 apples": after a number the -s is a plural whatever the stem's class
    const bool after_number = e.SourceIndex > 2 && Val(Src(e, e.SourceIndex - 2)) != 0;
    const bool s_plural = EndsWith(key, "s") && !EndsWith(key, "'s");
    if (s_plural && !after_number) {
        LookUp(e, 1);
        if (Found(e) && e.WordClass == cls::Adjective) Withdraw(e);
        if (Found(e)) return clear_fault();
    }
    if (EndsWith(key, "ies") && FirstHit(e, {{3, "y"}})) return clear_fault();
    if (EndsWith(key, "ves") && FirstHit(e, {{3, "f"}, {3, "fe"}, {1, ""}})) return clear_fault();
    if (s_plural) {
        for (const Try& t : {Try{1, ""}, Try{2, ""}}) {
            LookUp(e, t.cut, t.ending);
            if (Found(e) && e.WordClass == cls::Other) Withdraw(e);
            if (Found(e)) return clear_fault();
        }
    }
    // women, mice, children: the plural stands here, found or not
    struct Irregular {
        const char* tail;
        int cut;
        const char* ending;
    };
    static constexpr Irregular kIrregular[] = {{"men", 2, "an"}, {"ice", 3, "ouse"}, {"ren", 3, ""}};
    for (const Irregular& r : kIrregular) {
        if (!EndsWith(key, r.tail)) continue;
        LookUp(e, r.cut, r.ending);
        return clear_fault();
    }
    e.PluralFlag = 0;
    clear_fault();
}

void Look_Up_English_Degree_Form(Engine& e) {
    const std::string key = e.LookupKey;
    // bigger -> big, hottest -> hot: the consonant before the ending doubled
    const int n = Len(key);
    const bool doubled = n > 4 && key[n - 3] == key[n - 4] && InStr("aeiouy", Mid(key, n - 2, 1)) == 0;
    // larger -> large, an adjective only; a Finnish target takes the comparative (suurempi)
    if (EndsWith(key, "er") && (FirstHit(e, {{1, ""}, {2, ""}, {3, "y"}}, cls::Adjective) ||
                                (doubled && FirstHit(e, {{3, ""}}, cls::Adjective)))) {
        if (ToFinnish(e)) SetTW(e, Finnish_Comparative(e, TW(e), e.WordClass));
        return clear_fault();
    }
    // happiest -> happy, an adjective first ("longest" is "long", not the noun "longe"); a
    // Finnish target takes the superlative (iloisin), which is an adjective
    if (EndsWith(key, "est")) {
        const auto tries = {Try{2, ""}, Try{3, ""}, Try{4, ""}, Try{4, "y"}};
        if ((FirstHit(e, tries, cls::Adjective) || FirstHit(e, tries)) && ToFinnish(e)) {
            const std::string superlative = Finnish_Superlative(e, TW(e), e.WordClass);
            if (superlative != TW(e)) e.WordClass = cls::Adjective;
            SetTW(e, superlative);
        }
        return clear_fault();
    }
    // quickly -> quick; basically -> basic
    if (EndsWith(key, "ly")) {
        LookUp(e, 2);
        if (Found(e)) return clear_fault();
    }
    if (EndsWith(key, "cally")) LookUp(e, 4);
    clear_fault();
}

void Look_Up_English_Ing_Form(Engine& e) {
    if (!EndsWith(e.LookupKey, "ing")) return;
    // making -> make, being -> be (not "bee"), running -> run
    e.IngFlag = 1;
    if (!FirstHit(e, {{3, "e"}, {3, ""}, {4, ""}}, cls::Verb)) e.IngFlag = 0;
    clear_fault();
}

} // namespace ombrix
