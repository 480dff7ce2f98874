// Case-ending analysis, last rules: participle and infinitive stems as English forms, comparatives
// with "more", -nen base forms of adjectives, passive participles, and the last fall-backs. Found
// words of a class above the adjective are let go at four points so that the next stems try again.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

constexpr Row kParticipleRows[] = {
    // -nei: plural of an active past participle, as an adjective
    on(last_in(3, " nei "), verb_stem(5, 1, "et")).past_participle(),
    // -vi: plural stem of a passive present participle: -ing
    on(last_in(2, " vi "), verb_stem(6, 3, "iin")).tense(0).ing_form(5),
};

constexpr Row kComparativeRows[] = {
    // -mmi: stem of a comparative
    on(last_in(3, " mmi "), cut(2, "pi"), cut(4, "mpi")),
    on(last_in(3, " mmi "), cut(4, "a")),
};

constexpr Row kPluralStemRows[] = {
    // -oi/-ui/-yi: plural stem of an -o, -u or -y word
    on(last_in(2, " oi ui yi "), cut(1)).plural(),
    // -ni: plural stem of an -nti or -n word
    on(last_in(2, " ni "), cut(2, "ti"), cut(1)).plural(),
};

constexpr Row kEssiveStemRows[] = {
    // -na: weak grade of -nta
    on(last_in(2, " na n\xE4 "), cut(2, "ta")),
    // -li/-mi: plural stem of an -la or -ma word, or a -nen word
    on(last_in(2, " li mi "), cut(1, "a"), cut(0, "nen")).plural_on_first(),
};

constexpr Row kAdjectiveStemRows[] = {
    // -ai/-äi: plural stem of an -ä word, or a -nen word
    on(last_in(2, " ai \xE4i "), cut(1, "\xE4"), cut(0, "nen")).plural_on_first(),
    // -simpi/-sempi: a comparative of an -nen adjective
    on(last_in(5, " simpi sempi empia empi\xE4 "), cut(5, "nen")).more(),
    // luvi- -> lupa (permission), plural
    on(key_is("luvi"), cut(2, "pa")).plural(),
    // -vu: weak grade of -pa, -pu, -ku or -ky
    on(last_in(2, " vu vy "), cut(2, "pa"), cut(2, "pu"), cut(2, "ku"), cut(2, "ky")),
    // -oi: plural stem of an -a noun
    on(last_in(2, " oi \xF6i "), cut(2, "a")).plural(),
    // the plural and singular case stems by the noun-ending rules
    on(any_key(), noun_stem(6, 0), noun_stem(5, 0)),
};

constexpr Row kIStemRows[] = {
    // -i: plural stem of an -a word
    on(last_in(1, " i "), cut(1, "a")).plural(),
};

constexpr Row kPassiveParticipleRows[] = {
    // -tu/-ty and kin: passive participles
    on(last_in(2, " lu su ly sy du dy tu ty "), participle(0)),
    // -tui: plural stem of a -tu noun, or a passive participle
    on(last_in(3, " dui dyi tui tyi lui lyi "), cut(3, "tu"), participle(1)).plural_on_first(),
    // -ma/-mi: the agent participle, as an adjective
    on(last_in(2, " mi ma m\xE4 "), cut(2, "a")).past_participle(),
    // -eimmi: a perfect participle, as an adjective
    on(last_in(5, " eimmi "), verb_stem(4, 5, "ut"), verb_stem(4, 5, "yt")).past_participle(),
    // -ee/-ei: a past participle stem: the passive
    on(last_in(2, " ee ei "), verb_stem(4, 2, "ut"), verb_stem(4, 2, "yt")).tense(3),
    // -ava: the present participle, -ing as an adjective
    on(last_in(3, " ava \xE4v\xE4 avi \xE4vi "), cut(2, "a")).ing_form(5),
    // -ma: the verb's present stem: the passive
    on(last_in(2, " ma m\xE4 "), verb_stem(1, 2)).tense(3),
    // -mise: a -minen noun: the verb's -ing form
    on(last_in(4, " mise "), cut(4, "a"), verb_stem(1, 4)).ing_form(1),
};

} // namespace

Flow Case_Ending_Participle_Rules(Engine& e, CaseEndingCall& c) {
    std::string& key = e.LookupKey;

    Run_Rows(e, kParticipleRows);
    // -mpa: a comparative stem (-mpi), else "more" and the plain or -nen form
    if (!Found(e) && LastIn(key, 3, " mpa mp\xE4 ")) {
        LookUp(e, 1, "i");
        if (!Found(e)) {
            LookUp(e, 3);
            if (!Found(e)) LookUp(e, 5, "nen");
            if (Found(e)) Target(e) = "more " + Target(e);
        }
    }
    Run_Rows(e, kComparativeRows);
    // -va after a noun: a passive past found as a verb drops the case preposition
    if (!Found(e) && LastIn(key, 2, " va v\xE4 ")) {
        if (LastCode(e) == code::Noun) {
            VerbStem(e, 6, 3, "iin");
            if (!Found(e)) VerbStem(e, 6, 3, "tiin");
            if (Found(e)) {
                e.PendingWord.clear();
                return Flow::Leave;
            }
        }
        LookUp(e, 0);
    }
    // the key as it stands
    if (!Found(e)) LookUp(e, 0);
    Discard_Above_Adjective(e);
    Run_Rows(e, kPluralStemRows);
    Discard_Above_Adjective(e);
    Run_Rows(e, kEssiveStemRows);
    // The -nen base form: kept only for a word that came in the elative, which it completes
    if (!Found(e) && e.PreviousWordClass != cls::Adjective) {
        LookUp(e, 0, "nen");
        if (Found(e)) {
            if (LastIn(c.EntryKey, 3, " sta st\xE4 ")) return Flow::Leave;
            Withdraw(e);
        }
    }
    Run_Rows(e, kAdjectiveStemRows);
    Discard_Above_Adjective(e);
    Run_Rows(e, kIStemRows);
    Discard_Above_Adjective(e);
    Run_Rows(e, kPassiveParticipleRows);
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
