// Third block of the fourth inflection segment: the simple past and its persons (-isin "i",
// -isit "you", -isimme "we"), the agent participle -masta (" by" or "from"), participles
// (-lut, -tanut, -ttuun, -neen as a genitive or "to have" + participle), third-person plurals
// after "ja" or a plural noun, the clitic -kin, plural and genitive nouns, -oita through the noun
// base form, and -teta after a held "not" ("has not").
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// -masta after a noun: the agent participle + " by" before an elative, else "from".
Flow AgentParticiple(Engine& e) {
    if (!EndsIn(e.LookupKey, 5, " masta m\xE4st\xE4 "_endings) || LastCode(e) != code::Noun)
        return Flow::GoOn;
    FirstHit(e, {{3, "n"}, {5, "a"}, {5, "da"}, {6, "la"}});
    if (!Found(e)) return Flow::GoOn;
    if (holds([&] { return InList(" sta st\xE4 ", Right(Near(e, 2), 3)); }) && e.WordClass == cls::Verb) {
        e.Tense = 2;
        SetTW(e, TW(e) + " by");
        return Flow::Leave;
    }
    e.PendingWord = "from";
    if (e.WordClass == cls::Verb) e.IngFlag = 1;
    return Flow::Leave;
}

bool Block3TwoAfterJa(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) && holds([&] { return Near(e, -4) == "ja"sv; });
}
bool Block3AfterJaOrPluralFlag(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) &&
           holds([&] { return (Near(e, -2) == "ja"sv) | (e.SavedPluralFlag == e.TargetIndex - 1); });
}
bool Block3AfterNoun(Engine& e) {
    return LastCode(e) == code::Noun;
}
bool Block3AfterPluralNoun(Engine& e) {
    return LastCode(e) == code::Noun &&
           holds([&] { return (Tail(Near(e, -2), 1) == "t") & (e.SubjectPlural > 0); });
}

constexpr auto kBlock3Persons = table<Row>({
    row(within(4, " visi "), look({{2, "ta"}}, {tense(1)})),
});

constexpr auto kBlock3Pasts = table<Row>({
    row(within(4, " isin "), look({{3, "ta"}}, {tense(1), pending("i")})),
    row(within(4, " isit "), look({{3, "ta"}}, {tense(1), pending("you")})),
    row(within(6, " datkin d\xE4tkin "), look({{6, "ta"}}, {pending("also"), plural()})),
    row(within(5, " aakin \xE4\xE4kin "), look({{4, "ta"}}, {pending("also")})),
    // -sut: a plural noun, else "you" + verb
    row(within(3, " sut syt "), look({{1, ""}}, Keep::NounOrName, {plural()}),
        look({{1, "a"}}, Keep::Verb, {pending("you")})),
    row(within(6, " isimme "), look({{5, "ta"}}, {tense(1), pending("we")})),
    row(within(7, " lutkaan lytk\xE4\xE4n "), look({{6, "a"}}, {tense(2)})),
    row(within(3, " lut lyt "), look({{2, "a"}}, {tense(2)})),
    // Third-person plurals after "ja", a plural subject or a plural noun
    row(within(3, " vat v\xE4t "), Block3TwoAfterJa, look({{3, ""}, {3, "a"}}, Keep::Verb)),
    row(within(3, " vat v\xE4t "), Block3AfterJaOrPluralFlag, look({{3, "a"}, {1, ""}}, {plural()})),
    row(within(5, " sivat siv\xE4t "), Block3AfterNoun, look({{4, "ta"}, {5, "ta"}}, {tense(1)})),
    row(within(3, " vat v\xE4t "), Block3AfterPluralNoun, look({{3, "a"}, {4, "na"}})),
});

constexpr auto kBlock3Nouns = table<Row>({
    row(ends(5, " neita neit\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(3, " nna nn\xE4 "), look({{2, "taa"}})),
    row(ends(5, " joita j\xF6it\xE4 "), look({{1, "taa"}}), look({{4, "a"}}, {plural()})),
    row(ends(5, " uiden yiden "), look({{4, "u"}, {4, "y"}}, {plural(), genitive()})),
    row(ends(5, " sivat siv\xE4t "), Block3AfterNoun, look({{3, "a"}}, Keep::Verb)),
    // -oita: partitive plural, also through the noun base form
    row(ends(4, " oita \xF6it\xE4 "), look({{3, ""}}, {plural()}), look({{1, "taa"}})),
});

bool Block3BeforeEi(Engine& e) {
    return holds([&] { return Near(e, 2) == "ei"sv; });
}

constexpr auto kBlock3Cases = table<Row>({
    row(ends(4, " uusi yysi "), look({{2, "taa"}}, {tense(1)})),
    row(ends(3, " sta st\xE4 "), Block3BeforeEi, look({{2, ""}})),
    row(ends(3, " det "), look({{3, "ti"}}, {plural()})),
    row(ends(5, " uiset yiset "), look({{2, "a"}}, {plural()})),
    row(ends(7, " misessa misess\xE4 "), look({{5, "nen"}}, {pending("in")})),
    row(ends(6, " meista meist\xE4 "), look({{3, "nen"}})),
    row(ends(4, " keet "), look({{4, "e"}}, {plural()})),
    row(ends(4, " oisi \xF6isi "), look({{2, "da"}}, {tense(1)})),
});

constexpr auto kBlock3Stems = table<Row>({
    row(ends(3, " hdu hdy "), look({{2, "tua"}})),
    row(ends(5, " lenna lenn\xE4 "), look({{2, "taa"}})),
    row(ends(2, " le "), look({{1, "la"}})),
    row(ends(2, " ku ky "), look({{1, "ku"}, {1, "ky"}})),
    row(ends(5, " ttuun ttyyn "), look({{3, "aa"}}, {tense(3), pending("to")})),
});

constexpr auto kBlock3Last = table<Row>({
    row(
        ends(3, " maa m\xE4\xE4 "), +[](Engine& e) { return LastCode(e) == code::Adjective; },
        look({{1, ""}})),
    row(ends(4, " masi m\xE4si "), look({{2, "ta"}}, {tense(1)})),
    row(ends(3, " koa k\xF6\xE4 "), look({{2, "ko"}})),
    row(ends(3, " lia li\xE4 "), look({{1, ""}})),
    row(ends(3, " kan k\xE4n "), look({{2, "ka"}}, {genitive()})),
    row(within(9, " ettavissa ett\xE4viss\xE4 "),
        look({{9, "taa"}, {9, "a"}}, Keep::Verb, {pending("is"), tense(2)})),
    row(within(5, " tanut t\xE4nyt "), look({{4, "taa"}}, Keep::Verb, {tense(2)})),
    row(within(6, " stivat stiv\xE4t "), look({{4, "aa"}}, Keep::Verb, {tense(1)})),
    row(within(5, " aavat \xE4\xE4v\xE4t "), look({{4, "da"}, {4, "ta"}}, Keep::Verb)),
    row(ends(5, " mansa m\xE4ns\xE4 "), look({{5, "da"}}, Keep::Verb, {tense(2), pending_possessive()})),
    row(ends(5, " aansa \xE4\xE4ns\xE4 "), look({{5, "ka"}}, {pending_possessive()})),
});

// -neen, -leen: a genitive; after a verb a "be " word as an adjective; else "to have" +
// participle.
Flow PerfectInfinitive(Engine& e) {
    if (!EndsIn(e.LookupKey, 4, " neen leen "_endings)) return Flow::GoOn;
    LookUp(e, 2);
    if (Found(e)) {
        Apply(e, genitive());
        return Flow::Leave;
    }
    FirstHit(e, {{4, "a"}, {6, "na"}, {5, "ta"}, {5, "da"}, {5, "a"}, {6, "la"}});
    if (Found(e) && e.PreviousWordClass == cls::Verb && Left(TW(e), 3) == "be ") {
        SetTW(e, Mid(TW(e), 4));
        e.WordClass = cls::Adjective;
        Apply(e, genitive());
        return Flow::Leave;
    }
    if (!TakeBackUnless(e, Keep::Verb)) return Flow::GoOn;
    Apply(e, {past_form(2), tense(0), prefix("to have "), word_class(8)});
    return Flow::Leave;
}

} // namespace

Flow Segment_4_Block_3(Engine& e, Segment4Run&) {
    if (Run(e, kBlock3Persons) == Flow::Leave) return Flow::Leave;
    if (AgentParticiple(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock3Pasts) == Flow::Leave) return Flow::Leave;

    // After the source word "tiedot" the subject is plural, for this word's later rules too.
    if (holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Near(e, -2) == "tiedot"sv; }))
        e.SubjectPlural = 1;

    if (Run(e, kBlock3Nouns) == Flow::Leave) return Flow::Leave;
    if (EndsIn(e.LookupKey, 4, " oita \xF6it\xE4 "_endings)) {
        int noun_class = 4;
        int cut = 0;
        std::string ending;
        Look_Up_Finnish_Noun_Stem(e, noun_class, cut, ending);
        clear_fault();
        if (Found(e)) return Flow::Leave;
    }
    if (Run(e, kBlock3Cases) == Flow::Leave) return Flow::Leave;

    // -aankin: the case of the word less -nkin; nothing found puts back the word the third segment
    // kept.
    if (EndsIn(e.LookupKey, 6, " aankin \xE4\xE4nkin "_endings)) {
        CutKey(e, 5);
        Analyse_Case_Ending_Of_Key(e);
        if (Found(e)) return Flow::Leave;
        e.LookupKey = e.SavedAnalysisWord;
    }

    if (Run(e, kBlock3Stems) == Flow::Leave) return Flow::Leave;
    if (PerfectInfinitive(e) == Flow::Leave) return Flow::Leave;

    // -teta after a held "not": "has not" + participle.
    if (EndsIn(e.LookupKey, 4, " teta tet\xE4 "_endings) && e.HeldPhrase == "not") {
        LookUp(e, 3, "a");
        if (TakeBackUnless(e, Keep::Verb)) {
            e.Tense = 2;
            Make_Past_Form(e);
            e.PendingWord = "has not";
            e.HeldPhrase = "";
            e.HeldVerb = "";
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }

    return Run(e, kBlock3Last);
}

} // namespace ombrix::inflection
