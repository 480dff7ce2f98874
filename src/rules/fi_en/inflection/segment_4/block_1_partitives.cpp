// First block of the fourth inflection segment: plural partitives, third-person possessive
// suffixes on local cases, negative passives after "not" ("is not" + participle), the simple
// past and perfect participles, -matta as "without" + -ing, two whole-word questions, the
// genitive and first-person -n, and the -va participles for the comparative analysis.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

bool Block1AfterToBeOrGenitive(Engine& e) {
    return holds([&] {
        return (e.TargetIndex > 1) & (StartsWith(PreviousEnglish(e), "to be ") | AfterGenitive(e));
    });
}
bool Block1PluralPartitive(Engine& e) {
    return holds([&] {
        return (LastCode(e) != code::Auxiliary) &
               ((LastCode(e) == code::Noun) | (e.SourceIndex < 3) | Capitalised(Near(e, 2)));
    });
}

constexpr auto kBlock1Plurals = table<Row>({
    row(ends(4, " taat t\xE4\xE4t "), look({{4, "das"}}, {plural()})),
    row(ends(3, " kea ke\xE4 "), look({{2, "i"}})),
    // -han: a verb in -a or -taa, else the genitive of the word less -n
    row(ends(3, " han h\xE4n "), look({{3, "a"}, {4, "taa"}}, Keep::Verb), look({{1, ""}}, {genitive()})),
    row(within(2, "aa\xE4\xE4"), Block1AfterToBeOrGenitive, look({{1, ""}})),
    // -aa before a capitalised word or at the start: partitive plural of -ta
    row(within(2, "aa\xE4\xE4"), Block1PluralPartitive, look({{1, "ta"}}, {plural()})),
});

bool Block1AfterNot(Engine& e) {
    return holds([&] {
        const std::string previous = PreviousEnglish(e);
        return (e.TargetIndex > 2) & (EndsWith(previous, " not") | (InStr(previous, " not ") > 0));
    });
}
// The position is tested on its own first: a read before the first slot would otherwise count as
// met and put "is not" before a passive that no negation precedes.
bool Block1AfterNegation(Engine& e) {
    return e.TargetIndex > 3 && holds([&] {
        const std::string previous = PreviousEnglish(e);
        const std::string before = LCase(T(e, e.TargetIndex - 3));
        return EndsWith(previous, " are not") | (e.HeldPhrase == "not") | (previous == "no") |
               (before == "no") | (before == "and not");
    });
}

constexpr std::string_view kNegativePassives = " teta tet\xE4 luta lyt\xE4 ";
constexpr Attempt kNegativePassiveStems[] = {{3, "taa"}, {3, "aa"}, {3, "a"}, {2, "a"}};

/// The verb of a negative passive put into its past participle.
void PassiveParticiple(Engine& e) {
    e.Tense = 2;
    Make_Past_Form(e);
    e.Tense = 0;
}

// Negative passive after a word ending in "not": the "not" moves to the participle.
Flow NegativePassiveAfterNot(Engine& e) {
    if (!EndsIn(e.LookupKey, 4, kNegativePassives) || !Block1AfterNot(e)) return Flow::GoOn;
    FirstHit(e, kNegativePassiveStems);
    if (!TakeBackUnless(e, Keep::Verb)) return Flow::GoOn;
    if (holds([&] { return InStr(T(e, e.TargetIndex - 2), " not ") > 0; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        e.WordClass = cls::Adverbial;
        e.Tense = 0;
        return Flow::Leave;
    }
    attempt([&] {
        const std::string previous = T(e, e.TargetIndex - 2);
        e.TargetWords[e.TargetIndex - 2] = Left(previous, Len(previous) - 4);
    });
    PassiveParticiple(e);
    SetTW(e, (e.SubjectPlural > 0 ? "are not " : "is not ") + TW(e));
    e.HeldPhrase = "";
    e.WordClass = cls::Adverbial;
    return Flow::Leave;
}

// Negative passive after "are not", "no" or "and not": "is not" + participle, the negation
// words before it emptied.
Flow NegativePassiveAfterNegation(Engine& e) {
    if (!EndsIn(e.LookupKey, 4, kNegativePassives) || !Block1AfterNegation(e)) return Flow::GoOn;
    FirstHit(e, kNegativePassiveStems);
    if (!TakeBackUnless(e, Keep::Verb)) return Flow::GoOn;
    PassiveParticiple(e);
    const int before = e.TargetIndex - 2;
    const int further = e.TargetIndex - 4;
    attempt([&] {
        const std::string w = e.TargetWords[before];
        if (EndsWith(w, " are not")) e.TargetWords[before] = Left(w, Len(w) - 8);
    });
    attempt([&] {
        if (e.TargetWords[before] == "no") e.TargetWords[before] = " ";
    });
    attempt([&] {
        if (e.TargetWords[further] == "no") e.TargetWords[further] = " ";
    });
    attempt([&] {
        if (LCase(e.TargetWords[further]) == "and not") e.TargetWords[further] = "and";
    });
    SetTW(e, "is not " + TW(e));
    e.WordClass = cls::Other;
    e.HeldPhrase = "";
    return Flow::Leave;
}

bool Block1AfterVerbBeforeA(Engine& e) {
    return holds([&] {
        return (e.PreviousWordClass > cls::ProperNoun) & TailWithin(Near(e, 2), 2, "aa\xE4\xE4"_chars);
    });
}
bool Block1AfterWordInNot(Engine& e) {
    return holds([&] { return (e.TargetIndex > 1) & EndsWith(PreviousEnglish(e), " not"); });
}
bool Block1NoCode78(Engine& e) {
    return FirstCode(e, code::Negation) == 0;
}

constexpr auto kBlock1Pasts = table<Row>({
    row(ends(7, " dessaan dess\xE4\xE4n "), look({{7, "s"}}, {pending("in")})),
    row(ends(6, " neensa neens\xE4 "), look({{6, "a"}}, Keep::Verb, {tense(2), pending("to have")})),
    row(ends(3, " sta st\xE4 "), Block1AfterVerbBeforeA, look({{3, "nen"}})),
    row(ends(3, " sta st\xE4 "), Block1AfterWordInNot, look({{0, "a"}})),
    row(ends(5, " eista eist\xE4 "), look({{3, "nen"}})),
    row(ends(3, " jia ji\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(3, " toi t\xF6i "), look({{2, "aa"}}, Keep::Verb, {tense(1)})),
    row(ends(2, " ta t\xE4 "), Block1NoCode78, look({{1, "taa"}, {2, ""}, {2, "s"}, {2, "si"}})),
});

constexpr auto kBlock1Participles = table<Row>({
    row(ends(4, " uita yit\xE4 "), look({{3, "u"}, {3, "y"}}, {plural()})),
    row(ends(5, " nutta nytt\xE4 "), look({{5, "ta"}, {5, "taa"}}, {tense(2)})),
    // -matta: "without" + -ing
    row(ends(5, " matta m\xE4tt\xE4 "), look({{2, "on"}, {3, "as"}}),
        look({stem(1, 5, "")}, {ing_flag(1), pending("without")})),
});

constexpr auto kBlock1Persons = table<Row>({
    row(ends(5, " llaan ll\xE4\xE4n "), look({{2, ""}}, {pending("is"), tense(2)})),
    row(ends(4, " kasi k\xE4si "), look({{2, "ta"}}, {tense(1)})),
    // -n: "i" + verb, else the genitive of a noun, name or adjective (a closed-class word has its
    // genitive as a headword of its own: "kukan" is no "kuka")
    row(ends(1, " n "), look({{1, ""}}, Keep::Verb, {pending("i")}),
        look({{1, ""}}, Keep::NounNameOrAdjective, {genitive()})),
    row(ends(4, " kset "), look({{4, "s"}}, {plural()})),
    row(ends(4, " maan m\xE4\xE4n "), look({{2, "n"}}, {pending("to")})),
    row(ends(4, " eaan e\xE4\xE4n "), look({{2, ""}}, {pending("to")}), look({{4, "i"}}, {pending_possessive()})),
    row(ends(5, " vista vist\xE4 "), look({{3, "nen"}})),
    row(ends(8, " tettavaa tett\xE4v\xE4\xE4 "), look({{7, "ava"}})),
    row(ends(7, " tellaan tell\xE4\xE4n "), look({{2, ""}}, Keep::Verb, {tense(2), pending("is")})),
});

constexpr auto kBlock1Possessives = table<Row>({
    row(
        within(2, "aa\xE4\xE4"), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{1, ""}})),
    // -tiko: "did" + the verb held back
    row(ends(4, " tiko tik\xF6 "), look({{3, "aa"}}, {hold_phrase("did"), word_class(8)})),
    row(ends(5, " aansa \xE4\xE4ns\xE4 eensa eens\xE4 iinsa iins\xE4 oonsa \xF6\xF6ns\xE4 uunsa yyns\xE4 "),
        look({{4, ""}}, {pending("to")})),
    row(ends(5, " ksiin "), look({{5, "s"}}, {pending("for"), plural()})),
});

constexpr auto kBlock1Last = table<Row>({
    row(ends(5, " uivat yiv\xE4t "), look({{4, "a"}}, {tense(1)})),
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
    // -telemia: plural participle as an adjective
    row(ends(7, " telemia telemi\xE4 "),
        look({{7, "ella"}}, Keep::NounOrName, {past_form(2), tense(0), word_class(5), plural()})),
});

/// A question word written whole: "does" with the verb held back.
Flow WholeQuestion(Engine& e, std::string_view word, std::string_view verb) {
    if (e.LookupKey != word) return Flow::GoOn;
    Write(e, "does", cls::Verb);
    e.HeldPhrase = std::string(verb);
    return Flow::Leave;
}

} // namespace

Flow Segment_4_Block_1(Engine& e, Segment4Run& run) {
    if (Run(e, kBlock1Plurals) == Flow::Leave) return Flow::Leave;
    if (NegativePassiveAfterNot(e) == Flow::Leave) return Flow::Leave;
    if (NegativePassiveAfterNegation(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock1Pasts) == Flow::Leave) return Flow::Leave;

    // A number + -kerroksinen: "5-floor".
    if (Tail(e.LookupKey, 12) == "-kerroksinen") {
        Write(e, Left(e.LookupKey, Len(e.LookupKey) - 11) + "floor", cls::Adjective);
        return Flow::Leave;
    }

    if (Run(e, kBlock1Participles) == Flow::Leave) return Flow::Leave;
    if (WholeQuestion(e, "haisevatko", "smell") == Flow::Leave) return Flow::Leave;
    if (WholeQuestion(e, "tekeek\xF6", "make") == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock1Persons) == Flow::Leave) return Flow::Leave;

    // -va participles: the comparative analysis.
    if (EndsIn(e.LookupKey, 3, " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 iva iv\xE4 ava \xE4v\xE4  "_endings)) {
        Analyse_Finnish_Comparative(e);
        if (Found(e)) return Flow::Leave;
    }

    if (Run(e, kBlock1Possessives) == Flow::Leave) return Flow::Leave;

    // A local case + the third-person possessive: the case analysed without the suffix.
    if (EndsIn(run.SavedKey, 5,
               " ltaan lt\xE4\xE4n ssaan ss\xE4\xE4n llaan ll\xE4\xE4n staan st\xE4\xE4n ksiin lleen "_endings)) {
        LookUp(e, 2);
        if (Found(e) && e.WordClass != cls::Verb) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
        CutKey(e, 2);
        Analyse_Case_Ending_Of_Key(e);
        e.LookupKey = run.SavedKey;
        if (Found(e)) return Flow::Leave;
    }

    return Run(e, kBlock1Last);
}

} // namespace ombrix::inflection
