// Sixth group of the fifth inflection segment: possessive suffixes (-hinsa, -vansa, -tensa),
// active and passive participles, the third infinitive (-malla "by" + -ing, -malta, -ttomalla),
// the passive with "is"/"are" or "be", genitives of any word in -n, nominative plurals in -t, and
// short verb stems. A word that no rule completes goes on with the key as it then stands.
#include "rules/fi_en/inflection/segment_5/segment_5.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kParticiplesAndCases = table<Row>({
    row(ends(5, " vansa v\xE4ns\xE4 "), look({{3, ""}}, Keep::Adjective, {pending("to be")})),
    row(
        ends(4, " mien "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) && holds([&] { return AfterGenitive(e); });
        },
        look({{2, "nen"}}, {genitive(), plural()})),
});

constexpr auto kPerfectsAndPlurals = table<Row>({
    row(ends(3, " koi k\xF6i "), look({{2, "aa"}}, {tense(1)})),
    row(ends(5, " sekin "), look({{4, "i"}}, {pending("also")})),
    row(ends(4, " nnut nnyt "), look({{2, "a"}, {4, "ta"}}, {tense(2)})),
    row(ends(7, " lostaan l\xF6st\xE4\xE4n "), look({{6, "ko"}}, {pending("from")})),
    row(ends(3, " dit "), look({{3, "ti"}}, {plural()})),
    row(
        ends(5, " mista mist\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; },
        look({{5, "n"}}, {plural(), pending("from")})),
    row(ends(5, " nutta nytt\xE4 "), look({{5, "a"}, {4, "aa"}, {5, "taa"}}, {tense(2)})),
    row(ends(3, " nut nyt lut lyt "), look({{3, "a"}, {2, "a"}, {1, "aa"}}, {tense(2)})),
    row(ends(5, " nutta nytt\xE4 "), look({{6, "ttaa"}, stem(4, 2, "")}, {tense(2)})),
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
    row(ends(3, " dan d\xE4n "), look({{2, "e"}}, {genitive()})),
    row(ends(5, " aasta \xE4\xE4st\xE4 "), look({{0, "a"}})),
    // -vat after a plural subject or after "and": the verb alone
    row(
        ends(3, " vat v\xE4t "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) && holds([&] {
                       return ((Tail(Near(e, -2), 1) == "t") & (e.SubjectPlural > 0)) |
                              (InStr(PreviousEnglish(e), " and ") > 0);
                   });
        },
        look({{3, "a"}, {3, "da"}}, Keep::Verb)),
    row(ends(8, " ttomalla tt\xF6m\xE4ll\xE4 "), look({{7, "on"}}, Keep::Adjective, {pending("in")})),
});

constexpr auto kGenitivesAndPossessives = table<Row>({
    row(ends(4, " mien "), look({{2, "nta"}}, {genitive()})),
    row(ends(3, " net "), look({{2, "i"}}, {plural()})),
    row(within(1, "n"), look({{1, ""}}, Keep::NotVerb, {genitive()})),
    row(within(7, " vissaan viss\xE4\xE4n "), look({{6, "a"}}, {plural(), pending("in")})),
    row(within(6, " ksesta ksest\xE4 "), look({{6, "s"}}, {pending("from")})),
    row(within(5, " tensa tens\xE4 "), look({{5, "s"}}, {pending_possessive()})),
});

constexpr auto kParticiplesAndGenitivePlurals = table<Row>({
    row(within(4, " ttua tty\xE4 "), look({{3, "a"}}, {past_form(2), tense(0), word_class(5)})),
    row(within(3, "jen"), look({{3, ""}}, {genitive(), plural()})),
    row(within(4, "rten"), look({{3, "i"}}, {genitive()})),
    row(ends(7, " oissaan \xF6iss\xE4\xE4n "), look({{7, "pa"}}, {pending("in"), plural()})),
    row(ends(5, " teita teit\xE4 "), look({{5, "de"}}, {plural()})),
    // -vat after "jotka": the verb alone
    row(
        within(3, " vat v\xE4t "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) &&
                   holds([&] { return LCase(Near(e, -2)) == "jotka"; });
        },
        look({{3, "a"}, {3, "ta"}, {4, "ta"}}, Keep::Verb)),
});

constexpr auto kPluralsAndPassives = table<Row>({
    row(
        within(1, "t"), +[](Engine& e) { return !TailWithin(e.LookupKey, 3, " vat v\xE4t "_chars); },
        look({{1, ""}}, Keep::NotVerb, {plural()})),
    row(within(1, "a\xE4"), look({{1, ""}}, Keep::NounOrName)),
    row(ends(4, " llen "), look({{2, "a"}}, Keep::Verb, {ing_flag(1)})),
    row(ends(3, " den "), look({{3, ""}}, Keep::Adjective, {genitive()})),
    row(ends(6, " jaansa j\xE4\xE4ns\xE4 taansa t\xE4\xE4ns\xE4 "),
        look({{4, ""}}, Keep::NounOrName, {pending_possessive()})),
    row(ends(5, " athan \xE4th\xE4n "), look({{5, "taa"}}, Keep::Verb, {pending("you")})),
    row(ends(6, " detaan det\xE4\xE4n netaan net\xE4\xE4n "),
        look({{6, "taa"}}, Keep::Verb, {tense(2), pending("be")})),
    row(
        ends(4, " taan t\xE4\xE4n "), +[](Engine& e) { return e.CompoundAnalysisStarted == 0; },
        look({{4, "a"}}, Keep::Verb, {tense(2), pending("be")})),
    row(ends(4, " mien "), look({{3, "en"}}, {genitive(), plural()})),
    row(ends(7, " semassa sem\xE4ss\xE4 "), look({{6, "taa"}, {6, "ta"}}, {tense(3), pending("in")})),
    row(ends(3, " man m\xE4n "), look({{1, ""}}, {genitive()})),
});

/// The agent participle after a genitive noun, before a word in the same case: verb + " by".
bool AgentBefore(Engine& e, const EndingList& next_case) {
    return holds([&] { return LastCode(e) == code::Noun; }) &&
           holds([&] { return AfterGenitive(e) & EndsIn(Near(e, 2), 3, next_case); });
}

constexpr auto kAgentsAndElatives = table<Row>({
    row(ends(5, " vansa v\xE4ns\xE4 "), look({{3, ""}}, Keep::NounOrName, {pending_possessive()})),
    row(ends(5, " uista yist\xE4 "), look({{3, "nen"}})),
    row(ends(4, " nnut nnyt "), look({{4, "a"}}, {tense(2)})),
    row(
        ends(5, " massa m\xE4ss\xE4 "), +[](Engine& e) { return AgentBefore(e, " ssa ss\xE4 "_endings); },
        look({{5, "a"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    row(
        ends(5, " masta m\xE4st\xE4 "), +[](Engine& e) { return AgentBefore(e, " sta st\xE4 "_endings); },
        look({{5, "a"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    // -sta before "ja" or after a verb: "from" + noun, else the adjective in -nen
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return (Near(e, 2) == "ja"sv) | (e.PreviousWordClass == cls::Verb); });
        },
        look({{3, ""}}, Keep::NounOrName, {pending("from")}), look({{3, "nen"}}, Keep::Adjective)),
    row(ends(5, " malla m\xE4ll\xE4 "), look({{5, "a"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    row(within(5, " malta m\xE4lt\xE4 "), look({{5, "pi"}}, {pending("from")})),
    row(
        within(1, "a\xE4"), +[](Engine& e) { return Len(e.LookupKey) < 6; }, look({{0, "ta"}}, Keep::Verb)),
});

constexpr auto kLast = table<Row>({
    row(ends(2, " oi \xF6i "), look({{1, "a"}}, {tense(1)})),
});

/// The present passive with "is" or "are" by the subject's number.
Flow PassiveBySubject(Engine& e, const Segment5Run& run, int cut, std::string_view ending) {
    Hit(e, run, {{cut, ending}});
    if (!Found(e)) return Flow::GoOn;
    e.Tense = 2;
    e.PendingWord = e.SubjectPlural == 0 ? "is" : "are";
    return Flow::Leave;
}

} // namespace

Flow Segment_5_Group_6_Possessives_Participles_Third_Infinitives_And_Passives(Engine& e, Segment5Run& run) {
    // -hinsa: "to" + noun (no verb)
    if (EndsIn(e.LookupKey, 5, " hinsa hins\xE4 "_endings)) {
        Hit(e, run, {{5, ""}});
        if (Found(e) && e.WordClass == cls::Verb) TakeBack(e);
        if (!Found(e))
            Hit(e, run, {noun_stem(1, 5, ""), noun_stem(2, 5, ""), noun_stem(5, 5, ""), noun_stem(6, 5, "")});
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kParticiplesAndCases) == Flow::Leave) return Flow::Leave;

    // -maa after a genitive: the noun; else the plural partitive of a noun in -ma
    if (EndsIn(e.LookupKey, 3, " maa m\xE4\xE4 "_endings)) {
        if (holds([&] { return e.TargetIndex > 1; }) && holds([&] { return AfterGenitive(e); })) {
            Hit(e, run, {{1, ""}});
            if (Found(e)) return Flow::Leave;
        }
        Hit(e, run, {{1, "ta"}});
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPerfectsAndPlurals) == Flow::Leave) return Flow::Leave;

    // -malla: "with" + comparative; before "on"/"oli" the case-ending analysis; else "by" + -ing
    if (EndsIn(e.LookupKey, 5, " malla m\xE4ll\xE4 "_endings)) {
        Hit(e, run, {{5, "pi"}});
        if (TakeBackUnless(e, Keep::Adjective)) {
            e.PendingWord = "with";
            return Flow::Leave;
        }
        if (holds([&] { return KeyIn(Near(e, 2), " on oli "_endings); })) {
            CaseEnding(e, run);
            if (Found(e)) return Flow::Leave;
        }
        bool tried = false;
        if (LastCode(e) != code::Noun && !EndsIn(e.LookupKey, 8, " ttamalla tt\xE4m\xE4ll\xE4 "_endings)) {
            Hit(e, run, {{3, ""}});
            tried = true;
        }
        if (!tried || !Found(e)) Hit(e, run, {{6, "ata"}, {5, "a"}, stem(1, 5, "")});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, {ing_form(), prefix("by "), word_class(81)});
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kGenitivesAndPossessives) == Flow::Leave) return Flow::Leave;

    // -ketaan, -retaan: "is"/"are" + perfect
    if (TailWithin(e.LookupKey, 6, " ketaan ket\xE4\xE4n "_chars) &&
        PassiveBySubject(e, run, 5, "aa") == Flow::Leave)
        return Flow::Leave;
    if (TailWithin(e.LookupKey, 6, " retaan ret\xE4\xE4n "_chars) &&
        PassiveBySubject(e, run, 6, "taa") == Flow::Leave)
        return Flow::Leave;

    if (Rows(e, run, kParticiplesAndGenitivePlurals) == Flow::Leave) return Flow::Leave;

    // The key as it now stands is the one the later rules and the next segment work on.
    run.SavedKey = e.LookupKey;

    if (Rows(e, run, kPluralsAndPassives) == Flow::Leave) return Flow::Leave;

    // -mat after a genitive noun: the participle as an adjective; else the plural of -ma
    if (EndsIn(e.LookupKey, 3, " mat m\xE4t "_endings)) {
        if (holds([&] { return LastCode(e) == code::Noun; }) && holds([&] { return AfterGenitive(e); })) {
            Hit(e, run, {{3, "a"}});
            if (Found(e)) {
                Apply(e, {past_form(3), tense(0), word_class(5), plural()});
                return Flow::Leave;
            }
        }
        Hit(e, run, {{3, "ja"}});
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kAgentsAndElatives) == Flow::Leave) return Flow::Leave;

    // -sta after a noun: the word less -ta; an adjective found so is tried as a verb stem
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) && e.PreviousWordClass == cls::Noun) {
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            if (e.WordClass != cls::Adjective) return Flow::Leave;
            TakeBack(e);
            Hit(e, run, {{0, "a"}});
            if (Found(e)) return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
