// Fifth group of the fifth inflection segment: infinitives with a personal suffix ("in order
// for me to", "when I am" + -ing), the translative -kseen, genitives and plurals, inessives with
// a possessive, elatives by their neighbours, a participle stem before a case ending (the case's
// preposition + passive) and the adessives handed to the case-ending analysis.
#include "rules/fi_en/inflection/segment_5/segment_5.h"

#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

constexpr auto kIllativesAndInfinitives = table<Row>({
    row(ends(4, " teen "), look({{4, "de"}}, {pending("to")})),
    row(ends(4, " nnen "), look({{4, "s"}}, {genitive()})),
    row(ends(6, " viseen "), look({{4, "nen"}}, {pending("to")})),
    row(ends(4, " hdin "), look({{3, "ta"}}, {plural(), genitive()})),
    row(ends(5, " kseni "), look({{5, ""}, {5, "a"}}, Keep::Verb, {pending("in order for me to")})),
    row(ends(5, " ksesi "), look({{5, ""}, {5, "a"}}, Keep::Verb, {pending("in order for you to")})),
    row(ends(6, " ksemme "), look({{6, ""}, {6, "a"}}, Keep::Verb, {pending("in order for us to")})),
    row(ends(6, " ekseen "), look({{6, ""}}, Keep::NounOrName, {pending("for")})),
});

constexpr auto kGenitivesAndInessives = table<Row>({
    row(ends(1, " a \xE4 "), look({{1, ""}})),
    row(ends(2, " in "), look({{2, ""}}, {genitive()})),
    row(ends(5, " keita keit\xE4 "), look({{3, "a"}, {4, "ki"}}, {plural()})),
    row(ends(3, " den "), look({{3, "s"}}, {genitive()})),
    row(ends(4, " ajan \xE4j\xE4n "), look({{3, "ika"}}, {genitive()})),
    row(ends(4, " isen "), look({{3, "nen"}}, {genitive()})),
    row(ends(3, " kon k\xF6n "), look({{2, "ko"}}, {genitive()})),
    row(ends(5, " levat lev\xE4t "), look({{4, "la"}})),
    row(ends(3, " nan n\xE4n nin "), look({{3, "ta"}, {3, "ti"}}, {genitive()})),
    row(ends(7, " miseksi "), look({{5, "nen"}}, {pending("for")})),
    row(ends(6, " aisena \xE4isen\xE4 "), look({{4, "nen"}}, {pending("as")})),
    row(ends(4, " issa iss\xE4 "), look({{3, ""}}, Keep::NounOrName, {pending("in")}),
        look({{4, ""}}, Keep::NounOrName, {pending("in"), plural()})),
    row(ends(2, " li "), look({{1, "la"}}, {tense(1)})),
    row(ends(5, " telee "), look({{5, "ella"}}, {plural()})),
    row(ends(4, " tsee "), look({{3, "a"}}, {plural()})),
    row(ends(4, " teli "), look({{4, "ella"}}, {tense(1)})),
    row(ends(4, " tele "), look({{4, "ella"}})),
});

constexpr auto kAfterTheAdessive = table<Row>({
    row(ends(2, " ia i\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(5, " aiset \xE4iset "), look({{3, "nen"}}, {plural()})),
    row(ends(5, " tonta t\xF6nt\xE4 "), look({{2, ""}})),
    row(ends(5, " tamme t\xE4mme "), look({{4, "taa"}}, {pending("we")})),
    row(ends(2, " oo ee ii uu yy "), look({{1, "a"}, {2, "la"}}, {plural()})),
});

/// The inessive of the second infinitive with a personal suffix: the tail, the cut and the
/// English subject phrase.
struct WhileDoing {
    std::string_view back;
    std::string_view front;
    int cut;
    std::string_view subject;
};
constexpr WhileDoing kWhileDoing[] = {
    {"essani", "ess\xE4ni", 6, "I am"},
    {"essasi", "ess\xE4si", 6, "you are"},
    {"essamme", "ess\xE4mme", 7, "we are"},
    {"essanne", "ess\xE4nne", 7, "you are"},
};

bool AfterAdjective(Engine& e) {
    return LastCode(e) == code::Adjective;
}
bool BeforeElative(Engine& e) {
    return holds([&] { return EndsIn(Near(e, 2), 3, " sta st\xE4 "_endings); });
}

constexpr auto kElatives = table<Row>({
    row(ends(6, " taista t\xE4ist\xE4 "), AfterAdjective, look({{3, "nen"}})),
    row(
        ends(5, " tusta tyst\xE4 "),
        +[](Engine& e) {
            return holds([&] { return AfterAdjective(e); }) &&
                   holds([&] { return EndsIn(Near(e, -2), 2, " ia i\xE4 ta t\xE4 "_endings); });
        },
        look({{2, ""}})),
});

constexpr auto kElativesByNeighbours = table<Row>({
    // -sta before punctuation: an adjective in -nen
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) { return holds([&] { return Trim(Src(e, e.SourceIndex + 1)) != ""; }); },
        look({{3, "nen"}})),
    // -sta after a numeral or a genitive: "from", else the adjective in -nen
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return (Tag(e, e.TargetIndex - 1) == tag::Numeral) | AfterGenitive(e); });
        },
        look({{3, ""}}, {pending("from")}), look({{3, "nen"}})),
    row(ends(5, " ssani ss\xE4ni "), look({{5, ""}}, {pending("in my")}),
        look({{6, "a"}}, {plural(), pending("in my")})),
    row(ends(5, " ssasi ss\xE4si "), look({{5, ""}}, {pending("in your")}),
        look({{6, "a"}}, {plural(), pending("in your")})),
    row(ends(6, " ssamme ss\xE4mme "), look({{5, ""}}, {pending("in our")}),
        look({{6, "a"}}, {plural(), pending("in our")})),
    row(ends(3, " sta st\xE4 "), BeforeElative, look({{3, ""}}, {pending("from")}),
        look({{4, "a"}, {4, "ka"}}, {plural(), pending("from")})),
    row(ends(5, " uista yist\xE4 "), look({{4, ""}}, {plural(), pending("from")})),
    row(ends(6, " doista d\xF6ist\xE4 "), look({{6, "to"}}, {plural(), pending("from")})),
});

constexpr auto kPossessivesAndGenitives = table<Row>({
    row(ends(6, " maansa m\xE4\xE4ns\xE4 "), look({{6, "da"}}, {tense(2)})),
    row(ends(7, " taaseen t\xE4\xE4seen "), look({{7, "das"}}, {pending("to")})),
    row(ends(6, " llista llist\xE4 "), look({{3, "nen"}})),
    row(ends(5, " ltaan lt\xE4\xE4n "), look({{4, "i"}}, {pending_possessive()})),
});

constexpr auto kLast = table<Row>({
    // -met: the plural of a noun in -n, else of a noun in -i (nimet: nimi)
    row(ends(3, " met "), look({{1, "n"}, {2, "i"}}, {plural()})),
    row(ends(3, " men "), look({{2, "i"}}, {genitive()})),
    row(ends(5, " aamme \xE4\xE4mme "), look({{4, "ta"}}, {pending("we")})),
    row(ends(5, " oinen "), look({{4, ""}}, {word_class(5)})),
    row(ends(5, " oiden \xF6iden "), look({{4, ""}, {5, "a"}, {5, "ka"}}, {plural(), genitive()})),
    row(ends(6, " impien "), look({{6, "empi"}}, {genitive(), plural()})),
});

} // namespace

Flow Segment_5_Group_5_Personal_Infinitives_Translatives_And_Inessives(Engine& e, Segment5Run& run) {
    // -tut: the passive participle of a verb, else of a verb in -taa
    if (EndsIn(e.LookupKey, 3, " tut tyt "_endings)) {
        Hit(e, run, {{2, "a"}, {3, "a"}});
        TakeBackUnless(e, Keep::Verb);
        if (!Found(e)) Hit(e, run, {{2, "taa"}});
        if (Found(e)) {
            e.Tense = 3;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kIllativesAndInfinitives) == Flow::Leave) return Flow::Leave;

    // -kseen: "to" + noun in -s, the illative noun, "in order to" + verb, else "for"
    if (EndsIn(e.LookupKey, 5, " kseen "_endings)) {
        Hit(e, run, {{5, "s"}});
        if (TakeBackUnless(e, Keep::NounOrName)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
        Hit(e, run, {noun_stem(8, 0, "")});
        if (Found(e)) return Flow::Leave;
        Hit(e, run, {{5, ""}, {5, "a"}, stem(1, 5, "")});
        if (EndsIn(e.LookupKey, 7, " vakseen v\xE4kseen "_endings) && !Found(e)) {
            e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 5);
            Prepare(e, run.Finds);
            Analyse_Finnish_Comparative(e);
            e.LookupKey = run.SavedKey;
        }
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                SetTW(e, "in order to " + TW(e));
                e.WordClass = cls::Adverbial;
            } else {
                e.PendingWord = "for";
            }
            return Flow::Leave;
        }
        const int n = Hit(e, run, {{6, "s"}, noun_stem(5, 5, ""), noun_stem(6, 5, "")});
        if (Found(e)) {
            if (n == 3) e.PluralFlag = 1;
            e.PendingWord = "for";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kGenitivesAndInessives) == Flow::Leave) return Flow::Leave;

    // -aisilla: the case-ending analysis, else "with" + the adjective in -nen; the key it
    // leaves serves the rules up to the personal infinitive
    if (EndsIn(e.LookupKey, 7, " aisilla \xE4isill\xE4 "_endings)) {
        CaseEnding(e, run);
        if (Found(e)) return Flow::Leave;
        Hit(e, run, {{5, "nen"}});
        if (Found(e)) {
            e.PendingWord = "with";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kAfterTheAdessive) == Flow::Leave) return Flow::Leave;

    // -essani ...: "when I am" + -ing
    for (const WhileDoing& w : kWhileDoing) {
        const int n = static_cast<int>(w.back.size());
        if (Right(e.LookupKey, n) != w.back && Right(e.LookupKey, n) != w.front) continue;
        Hit(e, run, {{w.cut, "a"}, {w.cut, ""}, {w.cut + 1, "ea"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, ing_form());
            SetTW(e, "when " + std::string(w.subject) + " " + TW(e));
            e.WordClass = cls::Phrase;
            return Flow::Leave;
        }
        break;
    }
    e.LookupKey = run.SavedKey;

    if (Rows(e, run, kElatives) == Flow::Leave) return Flow::Leave;

    // -tusta before an elative: "from" + passive participle; else the noun in -tus
    if (EndsIn(e.LookupKey, 5, " tusta tyst\xE4 "_endings)) {
        if (BeforeElative(e)) {
            Hit(e, run, {{4, "a"}});
            if (TakeBackUnless(e, Keep::Verb)) {
                Apply(e, {tense(3), pending("from")});
                return Flow::Leave;
            }
        }
        Hit(e, run, {{2, ""}});
        if (Found(e)) return Flow::Leave;
    }

    if (Rows(e, run, kElativesByNeighbours) == Flow::Leave) return Flow::Leave;

    // A participle stem before a case ending (kiinnostusta): the case's preposition + passive
    const int p = InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " ");
    if (p > 0 && Len(e.LookupKey) > 4 &&
        KeyIn(Mid(e.LookupKey, Len(e.LookupKey) - 4, 2), " dy ty tu du lu ly su sy "_endings)) {
        Hit(e, run, {{3, "a"}, {4, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            const int q = InStr(p + 1, e.EnglishCasePrepositions, " ");
            assign(e.PendingWord, [&] { return Trim(Mid(e.EnglishCasePrepositions, p + 1, q - p)); });
            e.Tense = 3;
            return Flow::Leave;
        }
        e.LookupKey = run.SavedKey;
    }

    if (Rows(e, run, kPossessivesAndGenitives) == Flow::Leave) return Flow::Leave;

    // -lla: the case-ending analysis; without a find the whole word again
    if (EndsIn(e.LookupKey, 3, " lla ll\xE4 "_endings)) {
        CaseEnding(e, run);
        if (Found(e)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
