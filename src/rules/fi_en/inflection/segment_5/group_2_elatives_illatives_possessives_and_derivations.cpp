// Second group of the fifth inflection segment: elatives and illatives, the temporal -ttua after
// a genitive, participle genitives, possessive suffixes with their plurals, the clitics -kin and
// -kaan, derivations in -henkinen and -tar, the agent and passive participles, and the key
// rewrites (-ttuihin, -ttujen, -nee, -tane) that prepare the participle rules.
#include "rules/fi_en/inflection/segment_5/segment_5.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool AfterDictionaryForm(Engine& e) {
    return Near(e, -2) == e.PreviousEntryKey;
}

constexpr auto kPluralsAndElatives = table<Row>({
    row(ends(3, " vaa v\xE4\xE4 "), look({{1, "ta"}}, {plural()})),
    // -aa after a noun that does not end in a vowel of the same kind
    row(
        within(2, "aa\xE4\xE4"),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return !TailWithin(Right(Near(e, -2), 1), 1, "a\xE4"_chars); });
        },
        look({{1, "ta"}, {1, "rata"}})),
    row(ends(5, " uista yist\xE4 "), look({{4, ""}}, {pending("from"), plural()})),
    row(ends(4, " ttua tty\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(3, " tun tyn "), look({{1, ""}, {2, "tu"}}, {genitive()})),
    // -sta after a genitive noun: the word itself, else "from"
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return AfterGenitive(e); });
        },
        look({{2, ""}}), look({{3, ""}, {3, "a"}}, {pending("from")}),
        look({{4, "a"}}, {plural(), pending("from")})),
    row(ends(7, " oistaan \xF6ist\xE4\xE4n "), look({{7, "a"}}, {pending("from"), plural()})),
});

constexpr auto kIllativesAndPast = table<Row>({
    row(ends(4, " iaan i\xE4\xE4n "), look({{2, ""}}, {pending("to")}),
        look({{3, ""}}, {pending_possessive()})),
});

constexpr auto kPossessivesAndPast = table<Row>({
    row(ends(2, " ia i\xE4 "), look({{1, ""}}), look({{2, "a"}, {2, ""}}, {plural()})),
    row(ends(3, " osi \xF6si "), look({{2, "a"}}, {tense(1)})),
    row(ends(5, " kuttu kytty "), look({{4, "kua"}}, {tense(3)})),
});

/// The female first name that stands as a whole-word exception; it is in neither dictionary.
constexpr std::string_view kListedFirstName = "liisa";

constexpr auto kPossessivesAndGenitives = table<Row>({
    row(ends(6, " ksensa ksens\xE4 "), look({{6, "s"}}, {pending_possessive()})),
    row(ends(4, " ensa ens\xE4 "), look({{4, "i"}}), look({{4, ""}}, {genitive(), pending_possessive()})),
    // -aa after a capitalised word or a verb: the key less its last vowel
    row(
        within(2, "aa\xE4\xE4"),
        +[](Engine& e) {
            return holds([&] { return (e.TargetIndex > 1) & (e.SourceIndex > 3); }) &&
                   holds([&] { return Capitalised(Near(e, -2)) | (LastCode(e) == code::Verb); });
        },
        look({{1, ""}})),
    row(ends(5, " neeni "), look({{5, "a"}, {5, "da"}, {6, "da"}}, Keep::Verb,
                                 {past_form(2), tense(0), prefix("to have "), word_class(8)})),
    row(ends(6, " tioita ti\xF6it\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(6, " keiden "), look({{6, "e"}}, {genitive(), plural()})),
    row(ends(6, " teiden "), look({{6, "re"}}, {genitive(), plural()})),
    row(ends(5, " steta stet\xE4 "), look({{3, "aa"}}, {tense(2), pending("is")})),
    row(ends(7, " aamansa \xE4\xE4m\xE4ns\xE4 "), look({{6, "ta"}}, {past_form(3), word_class(8)})),
    row(ends(5, " ntiin "), look({{3, "ti"}}, {pending("to")})),
    row(ends(5, " htiin "), look({{2, ""}}, {pending("to"), tense(2)})),
    row(ends(5, " inkin "), look({{5, ""}}, {genitive()})),
    row(ends(5, " nneen "), look({{5, "ta"}, {5, "da"}}, {past_form(2), tense(0), prefix("to have "), word_class(8)})),
    // -tun: a past participle made an adjective, with the genitive mark
    row(ends(3, " tun tyn "), look({{2, "a"}, {3, "a"}, {2, "taa"}, {5, "taa"}},
                                   {past_form(2), tense(0), genitive(), word_class(5)})),
    row(ends(6, " miakin mi\xE4kin "), look({{5, "a"}}, {plural(), pending("also")})),
    row(ends(5, " stasi st\xE4si "), look({{2, "ta"}}, {tense(1)})),
    row(ends(5, " sille "), look({{5, "nen"}}, {plural(), pending("to")})),
    row(ends(5, " aakin \xE4\xE4kin "), look({{4, ""}}, {pending("also")})),
    row(ends(7, " stenkin "), look({{7, "nen"}}, {prefix("also "), genitive()})),
    row(ends(6, " rkista rkist\xE4 "), look({{4, "ki"}}, {pending("from")})),
    row(ends(2, " ta t\xE4 "), look({{1, "taa"}})),
    row(ends(7, " nsakaan ns\xE4k\xE4\xE4n "), look({{7, ""}}, {pending_possessive()})),
    row(ends(4, " eina ein\xE4 "), look({{3, "a"}}, {pending("as")})),
    row(
        ends(5, " masta m\xE4st\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{4, "inen"}})),
    row(
        ends(3, " taa t\xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) && holds([&] { return AfterDictionaryForm(e); });
        },
        look({{3, "nata"}})),
    row(
        ends(3, " vaa v\xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Verb; }) && holds([&] { return AfterDictionaryForm(e); });
        },
        look({{1, ""}})),
    row(ends(4, " hkaa hk\xE4\xE4 "), look({{1, ""}})),
    row(ends(7, " uineita yineit\xE4 "), look({{6, "a"}}, {tense(3), plural()})),
    row(ends(5, " emaan em\xE4\xE4n "), look({{4, "a"}}, {pending("to")})),
    row(ends(4, " rkaa rk\xE4\xE4 "), look({{1, ""}})),
});

constexpr auto kParticiples = table<Row>({
    row(ends(5, " ltuja ltyj\xE4 "), look({{4, "la"}}, {tense(3)})),
    // the third infinitive's adessive: "by" + -ing
    row(ends(7, " rumalla rym\xE4ll\xE4 pamalla p\xE4m\xE4ll\xE4 "),
        look({{7, "ata"}, {5, "a"}}, {ing_flag(1), pending("by")})),
});

constexpr auto kPassiveParticiples = table<Row>({
    row(ends(6, " tettua tetty\xE4 "), look({{5, "aa"}}, {tense(3)})),
    row(ends(5, " rettu retty "), look({{5, "taa"}}, {tense(3)})),
    row(ends(8, " henkinen "), look({{8, ""}}, {suffix(" person")})),
    row(
        ends(4, " ttaa tt\xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return AfterDictionaryForm(e); });
        },
        look({{3, "ata"}}, Keep::Verb, {plural()})),
});

/// Elatives with a possessive suffix, in the order they are tested; a later match wins.
struct FromPhrase {
    int k;
    EndingList endings;
    std::string_view phrase;
};
constexpr FromPhrase kFromPhrases[] = {
    {7, " sestasi sest\xE4si ", "from your"},   {7, " sestani sest\xE4ni ", "from my"},
    {8, " sestanne sest\xE4nne ", "from your"}, {8, " eistanne eist\xE4nne ", "from your"},
    {8, " sestamme sest\xE4mme ", "from our"},
};

constexpr auto kLast = table<Row>({
    row(ends(9, " tettaneen "), look({{8, "aa"}}, {past_form(2), prefix("will be "), word_class(9)})),
    row(ends(5, " luita lyita "), look({{3, "u"}}, {plural()})),
    row(
        ends(3, " kaa k\xE4\xE4 "), +[](Engine& e) { return e.PreviousWordClass == cls::Phrase; },
        look({{1, ""}})),
    row(ends(3, " tar t\xE4r "), look({{3, ""}}, {suffix(" female")})),
    row(ends(4, " nnut nnyt "), look({{4, "da"}, {4, "ta"}}, {tense(2)})),
    row(ends(6, " neista neist\xE4 "), look({{6, "da"}, {6, "a"}}, {tense(2), pending("from")})),
});

} // namespace

Flow Segment_5_Group_2_Elatives_Illatives_Possessives_And_Derivations(Engine& e, Segment5Run& run) {
    if (Rows(e, run, kPluralsAndElatives) == Flow::Leave) return Flow::Leave;

    // -sta after a verb: the noun itself, else "from" (no verb)
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) && LastCode(e) == code::Verb) {
        Hit(e, run, {{2, ""}});
        if (TakeBackUnless(e, Keep::NounOrName)) return Flow::Leave;
        const int n = Hit(e, run, {{3, ""}, {3, "a"}, {4, "a"}});
        if (TakeBackUnless(e, Keep::NotVerb)) {
            if (n == 3) e.PluralFlag = 1;
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kIllativesAndPast) == Flow::Leave) return Flow::Leave;

    // -ttua after a genitive: "after" before the genitive, "has" + participle
    if (EndsIn(e.LookupKey, 4, " ttua tty\xE4 "_endings) && e.TargetIndex > 1) {
        Hit(e, run, {{4, "a"}, {2, "aa"}});
        if (Found(e)) {
            Apply(e, {past_form(2), tense(0), word_class(9)});
            if (holds([&] { return (LastCode(e) != code::Auxiliary) & (e.TargetIndex > 2); }) && holds([&] {
                    return (Val(T(e, e.TargetIndex - 2)) == 0) & (e.GenitiveMarks[e.TargetIndex - 2] > 0);
                })) {
                attempt([&] { e.TargetWords[e.TargetIndex - 2] = "after " + T(e, e.TargetIndex - 2); });
                SetTW(e, "has " + TW(e));
            }
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPossessivesAndPast) == Flow::Leave) return Flow::Leave;

    // A listed first name: written with its capital, no look-up
    if (e.LookupKey == kListedFirstName) {
        Put(e, run, UCase(Left(e.LookupKey, 1)) + Mid(e.LookupKey, 2), cls::ProperNoun);
        return Flow::Leave;
    }

    if (Rows(e, run, kPossessivesAndGenitives) == Flow::Leave) return Flow::Leave;

    // -iasi, -iani ...: "your", "my", plural after an i
    if (EndsIn(e.LookupKey, 4, " iasi i\xE4si iani i\xE4ni aasi \xE4\xE4si aani \xE4\xE4ni "_endings)) {
        Hit(e, run, {{3, ""}, {4, "a"}});
        if (Found(e)) {
            e.PendingWord = Tail(e.LookupKey, 2) == "si" ? "your" : "my";
            if (Mid(e.LookupKey, Len(e.LookupKey) - 3, 1) == "i") e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    // "nimesi" after a noun that is not a genitive: "name" as a past verb
    if (e.LookupKey == "nimesi"sv && holds([&] { return LastCode(e) == code::Noun; }) &&
        holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; })) {
        Put(e, run, "name", cls::Verb);
        e.Tense = 1;
        return Flow::Leave;
    }

    if (Rows(e, run, kParticiples) == Flow::Leave) return Flow::Leave;

    // -ttuihin, -ttujen: the participle for the rules below, "to" or the next word's genitive
    if (EndsIn(e.LookupKey, 7, " ttuihin ttyihin "_endings)) {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 4);
        e.PendingWord = "to";
    }
    if (EndsIn(e.LookupKey, 6, " ttujen ttyjen "_endings)) {
        e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
        run.SavedKey = e.LookupKey;
    }

    if (Rows(e, run, kPassiveParticiples) == Flow::Leave) return Flow::Leave;

    // -sestasi, -sestani ...: "from your", "from my", "from our"
    run.FromPhrase.clear();
    for (const FromPhrase& f : kFromPhrases)
        if (EndsIn(e.LookupKey, f.k, f.endings)) run.FromPhrase = std::string(f.phrase);
    if (!run.FromPhrase.empty()) {
        Hit(e, run, {{7, "nen"}, {8, "nen"}, {7, ""}});
        if (Found(e)) {
            e.PendingWord = run.FromPhrase;
            return Flow::Leave;
        }
    }

    // Nothing took the prepared key: no pending "to", the key as saved.
    e.PendingWord.clear();
    e.LookupKey = run.SavedKey;

    // -teta after "no longer": "is no longer" + perfect
    if (EndsIn(e.LookupKey, 4, " teta tet\xE4 "_endings) && holds([&] { return e.TargetIndex > 2; }) &&
        holds([&] { return PreviousEnglish(e) == "no longer"; })) {
        Hit(e, run, {{3, "a"}, {3, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.Tense = 2;
            e.TargetWords.set(e.TargetIndex - 2, "is no longer");
            return Flow::Leave;
        }
    }

    // -nee, -tane: lengthened to -neen, -taneen for the rules below
    if (Tail(e.LookupKey, 3) == "nee") e.LookupKey += "n";
    if (Tail(e.LookupKey, 4) == "tane" || Tail(e.LookupKey, 4) == "t\xE4ne") e.LookupKey += "en";

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
