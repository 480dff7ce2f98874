// The case-ending analysis of a Finnish word: its entry, its first rules (translative, comitative
// and elative forms, possession with -sella, "onko" questions) and the hand-over to the adessive
// phrases once every rule has had its turn.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

/// Elative plurals, instrumentals and inessive stems with their base form, number and
/// preposition.
constexpr Row kFirstCaseRows[] = {
    // "mudasta": from the mud
    on(key_is("mudasta"), cut(5, "ta")).pending("from").leaves().even_when_found(),
    // -vuista/-vyistä: elative plural of a -pu word
    on(last_in(6, " vuista vyist\xE4 "), cut(6, "pu")).plural().pending("from").leaves().even_when_found(),
    // -uksille/-yksille: allative plural of an -us noun
    on(last_in(7, " uksille yksille "), cut(6, "s")).pending("to").plural().leaves().even_when_found(),
};

constexpr Row kUiseRows[] = {
    // -uiselle: allative of a -uinen adjective
    on(last_in(7, " uiselle "), cut(5, "nen")).pending("to").leaves().even_when_found(),
    // -ksissa: inessive plural of an -s noun
    on(last_in(6, " ksissa ksiss\xE4 "), cut(6, "s")).pending("in").plural().leaves().even_when_found(),
    // -dessa: inessive of an -s noun
    on(last_in(5, " dessa dess\xE4 "), cut(5, "s")).pending("in").leaves().even_when_found(),
};

constexpr Row kMisistaRows[] = {
    // -misista: elative plural of a -minen noun
    on(last_in(7, " misista misist\xE4 "), cut(5, "nen")).pending("from").plural().leaves().even_when_found(),
};

} // namespace

Flow Case_Ending_First_Rules(Engine& e, CaseEndingCall& c) {
    std::string& key = e.LookupKey;

    // -tetuista: elative plural of a passive participle
    if (LastIn(key, 8, " tetuista tetyist\xE4 ")) {
        LookUp(e, 7, "taa");
        if (Found(e)) {
            e.Tense = 3;
            e.PendingWord = "from";
            if (e.SourceIndex > 2 && holds([&] {
                    return Sep(e) == " " && e.PreviousPendingWord != "" &&
                           LastIn(Src(e, e.SourceIndex + 2), 3, " sta st\xE4 ");
                })) {
                // Between an -n word and another elative the participle takes no preposition.
                if (holds([&] { return EndsWith(Prev(e), "n"); })) e.PendingWord.clear();
                return Flow::Leave;
            }
            Make_Past_Form(e);
            e.WordClass = cls::Adjective;
            e.Tense = 0;
            return Flow::Leave;
        }
    }
    // Translative of an adjective: "to be"
    if (LastChars(key, 3) == "ksi" && c.CaseCut == 0 && c.Ending.empty()) {
        LookUp(e, 3);
        if (Found(e)) {
            if (e.WordClass == cls::Adjective) {
                e.PendingWord = "to be";
                return Flow::Leave;
            }
            Withdraw(e);
        }
    }
    // Comitative-like -ksilla/-ksella of an -s noun: "with", unless "olla" follows
    if (LastIn(key, 6, " ksilla ksill\xE4 ksella ksell\xE4 ") && c.CaseCut == 0 && c.Ending.empty() &&
        !InList(" on oli ovat ", Next(e))) {
        LookUp(e, 6, "s");
        if (Found(e)) {
            if (e.WordClass < cls::Verb) {
                e.PendingWord = "with";
                if (InStr(Token(e), "ksi") > 0) e.PluralFlag = 1;
                return Flow::Leave;
            }
            Withdraw(e);
        }
    }
    if (Run_Rows(e, kFirstCaseRows) == Flow::Leave) return Flow::Leave;
    // -sella of a -nen word: possession before "on" and "ei ole", else "with"
    if (LastIn(key, 5, " sella sell\xE4 ")) {
        LookUp(e, 5, "nen");
        if (Found(e)) {
            if (Next(e) == "on") {
                Target(e) += " has";
                e.SourceIndex += 2;
            } else if (Next(e) == "ei ole") {
                Target(e) += " has not";
                e.SourceIndex += 2;
            } else {
                e.PendingWord = "with";
            }
            return Flow::Leave;
        }
    }
    if (Run_Rows(e, kUiseRows) == Flow::Leave) return Flow::Leave;
    // An elative after "from" or after a noun: "from"
    if (LastIn(key, 3, " sta st\xE4 ") && e.TargetIndex > 1 && holds([&] {
            return LCase(Left(e.TargetWords[e.TargetIndex - 1], 5)) == "from " || LastCode(e) == code::Noun;
        })) {
        LookUp(e, 3);
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    if (Run_Rows(e, kMisistaRows) == Flow::Leave) return Flow::Leave;
    // "onko" + adessive: "does the ... have"
    if (IsAdessive(key) && e.TargetIndex > 1 && holds([&] { return LCase(Prev(e)) == "onko"; })) {
        LookUp(e, 3);
        if (Found(e)) {
            e.TargetWords[e.TargetIndex - 2] = "does the";
            Target(e) += " have";
            e.WordClass = cls::Adverbial;
            return Flow::Leave;
        }
    }
    // -tavissa/-tävissä (available, within reach) is not a case form of its own
    if (LastIn(key, 7, " tavissa t\xE4viss\xE4 ")) return Flow::Leave;
    // A three-letter case ending known to the case lists is cut at the case-ending step.
    if (LastIn(key, 3, e.FinnishCaseEndings) && c.CaseCut == 0) c.CaseCut = 3;
    return Flow::GoOn;
}

namespace {

void Analyse_Case_Ending(Engine& e, int& CaseCut, std::string& Ending) {
    if (Trim(e.LookupKey).empty()) e.LookupKey = LCase(Token(e));
    CaseEndingCall c{CaseCut, Ending, e.LookupKey};

    // A hyphenated word: as it stands, then without its hyphens.
    if (InStr(e.LookupKey, "-") > 0) {
        LookUp(e, 0);
        if (Found(e)) return;
        e.LookupKey = Replace(e.LookupKey, "-", "");
        LookUp(e, 0);
        if (Found(e)) return;
        e.LookupKey = c.EntryKey;
    }

    if (Case_Ending_First_Rules(e, c) == Flow::Leave) return;
    if (Case_Ending_Adessive_And_Exception_Rules(e, c) == Flow::Leave) return;
    if (Case_Ending_Elative_Rules_And_Step(e, c) == Flow::Leave) return;
    if (Case_Ending_Stem_Rules(e, c) == Flow::Leave) return;
    if (Case_Ending_Participle_Rules(e, c) == Flow::Leave) return;
    Translate_Adessive_Phrase(e);
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Analyse_Finnish_Case_Ending(Engine& e, int& CaseCut, std::string& Ending) {
    clear_fault();
    base_forms::Analyse_Case_Ending(e, CaseCut, Ending);
}

} // namespace ombrix
