// Sixth block of the third inflection segment: agent, passive and perfect participles, a word in
// -vat before a plural noun, the perfect infinitive, past forms, the person endings -stamme and
// -t, the conditional, questions in -siko, the temporal -tettuaan, genitives, plurals,
// partitives, possessives after -ksie-, -lain (" law"), superlatives in -matkin and -kin forms.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

constexpr auto kBlock6Genitives = table<Row>({
    row(ends(3, " ren "), look({{2, "i"}}, Keep::NounOrName, {genitive()})),
    // -mia: partitive plural, else the agent participle + "by"
    row(ends(3, " mia mi\xE4 "), look({{2, "a"}}, {plural()}),
        look({{3, "a"}}, Keep::Verb, {tense(2), suffix(" by")})),
});

constexpr auto kBlock6PastParticiples = table<Row>({
    row(
        ends(2, " aa \xE4\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; },
        look({{1, ""}}, Keep::NounOrName)),
    // -lain: "... law"
    row(ends(4, " lain "), look({{4, ""}}, {suffix(" law"), word_class(1), genitive()})),
    row(ends(4, " neet "), look({{4, "a"}}, Keep::Verb, {tense(2)})),
    row(ends(5, " dotut d\xF6tyt "), look({{5, "toa"}}, Keep::Verb, {tense(3)})),
    row(ends(4, " mmat mm\xE4t "), look({{4, "n"}, {3, "pi"}}, {plural()})),
    row(ends(6, " stamme st\xE4mme "), look({{3, "a"}}, {pending("we")})),
    // -leensa: "to have" + participle
    row(ends(6, " leensa leens\xE4 "), look({{2, ""}}),
        look({{5, "a"}}, {past_form(2), tense(0), word_class(8), prefix("to have ")})),
    // -tettuaan: "when he" + past
    row(ends(8, " tettuaan tetty\xE4\xE4n "), look({{7, "aa"}, {7, "taa"}}, {pending("when he"), tense(1)})),
    row(ends(4, " iaan i\xE4\xE4n "), look({{3, ""}}, {pending("to")})),
});

bool Block6PartitiveOutsideNegation(Engine& e) {
    // A negation verb anywhere before: whole codes only, "17" "80" holds no "78".
    return !EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) &&
           !EndsIn(e.LookupKey, 4, " teta tet\xE4 "_endings) && FirstCode(e, code::Negation) == 0;
}
bool Block6AfterNounWithPluralSubject(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return (e.PreviousWordClass < cls::Verb) & (e.SubjectPlural > 0); });
}

constexpr auto kBlock6Partitives = table<Row>({
    // -neiden: genitive plural of the active past participle
    row(ends(6, " neiden "), look({{6, "a"}, {6, "taa"}}, Keep::Verb,
                                  {past_form(3), word_class(5), tense(0), plural(), genitive()})),
    row(ends(6, " tettua tetty\xE4 "),
        look({{5, "taa"}, {5, "aa"}}, {past_form(3), tense(0), word_class(5)})),
    row(ends(4, " mman mm\xE4n mmin "), look({{3, "pi"}}), look({{4, "n"}}, {genitive()})),
    // -ta: partitive, unless a negation verb stands before
    row(ends(2, " ta t\xE4 "), Block6PartitiveOutsideNegation, look({{2, ""}})),
    row(ends(9, " tomienkin t\xF6mienkin "), look({{9, "on"}}, {prefix("also "), genitive()})),
    row(ends(4, " ivat iv\xE4t "), Block6AfterNounWithPluralSubject,
        look({{4, "a"}, {4, "aa"}}, Keep::Verb, {tense(1)})),
    row(
        ends(5, " sivat siv\xE4t "), +[](Engine& e) { return e.TargetIndex > 1; },
        look({{5, "a"}, {5, "taa"}}, {tense(1)})),
});

constexpr auto kBlock6Possessives = table<Row>({
    row(ends(4, " mien "), look({{4, "a"}}, Keep::Verb, {tense(2), suffix(" by"), genitive()})),
    row(ends(5, " kseen "), look({{5, ""}}, Keep::Verb, {pending("in order to")})),
    row(ends(3, " osi \xF6si "), look({{2, "a"}}, Keep::Verb, {tense(1)})),
    row(ends(4, " eina ein\xE4 "), look({{4, "i"}}, {plural(), pending("as")})),
    row(ends(3, " tta tt\xE4 "), look({{3, ""}, {3, "s"}})),
    // -ksiensa ... -ksiemme: plural of -s with a possessive
    row(ends(7, " ksiensa ksiens\xE4 "), look({{7, "s"}}, {pending_possessive()})),
    row(ends(6, " ksieni "), look({{6, "s"}}, {pending("my")})),
    row(ends(6, " ksiesi "), look({{6, "s"}}, {pending("your")})),
    row(ends(7, " ksiemme "), look({{7, "s"}}, {pending("our")})),
    // -siko: "did" ... verb?
    row(ends(4, " siko sik\xF6 "), look({{4, "a"}}, {hold_phrase("did")})),
    row(ends(7, " telivat teliv\xE4t "), look({{7, "ella"}}, {tense(1)})),
});

constexpr auto kBlock6Last = table<Row>({
    row(ends(3, " itu ity "), look({{1, "taa"}}, {tense(2)})),
    row(ends(7, " aisista \xE4isist\xE4 "), look({{5, "nen"}}, {plural(), pending("from")})),
});

constexpr auto kBlock6Adjectives = table<Row>({
    row(ends(5, " lista list\xE4 "), look({{3, "nen"}}, Keep::Adjective)),
    row(ends(6, " isivat isiv\xE4t "), look({{6, "a"}}, {pending("would")})),
    row(ends(5, " kseen "), look({{5, "s"}}, {pending("to")})),
});

} // namespace

Flow Segment_3_Block_6(Engine& e, Segment3Run& run) {
    if (Run(e, kBlock6Genitives) == Flow::Leave) return Flow::Leave;

    // -ttuja, -iduja: plural passive participle; "be ..." loses its "be".
    if (EndsIn(e.LookupKey, 5, " ttuja ttyj\xE4 iduja idyj\xE4 "_endings)) {
        FirstHit(e, {{4, "a"}, {3, "a"}, {6, "tia"}, {6, "taa"}, {3, "aa"}, {7, "taa"}, {5, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            if (Left(TW(e), 3) == "be ") {
                SetTW(e, Mid(TW(e), 4));
                e.WordClass = cls::Adjective;
            } else {
                Apply(e, {past_form(2), tense(0), word_class(5), plural()});
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock6PastParticiples) == Flow::Leave) return Flow::Leave;

    // A word in -t: a plural noun or adjective, or "you" + verb; not after a pronoun, not -vat.
    if (Tail(e.LookupKey, 1) == "t" && LastCode(e) != code::Pronoun &&
        !EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings)) {
        LookUp(e, 1);
        if (Found(e)) {
            if (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) {
                e.PluralFlag = 1;
                return Flow::Leave;
            }
            if (e.WordClass == cls::Verb) {
                e.PendingWord = "you";
                return Flow::Leave;
            }
            TakeBack(e);
        }
    }

    if (Run(e, kBlock6Partitives) == Flow::Leave) return Flow::Leave;

    // -vat before a plural noun in -t: the -va participle. The next word's find is taken back and
    // the key is put back either way.
    if (EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) && Block6AfterNounWithPluralSubject(e) &&
        holds([&] { return Tail(Near(e, 2), 1) == "t"; })) {
        run.SavedKey = e.LookupKey;
        e.LookupKey = LCase(Near(e, 2));
        clear_fault();
        LookUp(e, 1);
        if (Found(e)) {
            const bool noun = e.WordClass < cls::Verb;
            TakeBack(e);
            e.PluralFlag = 0;
            e.LookupKey = run.SavedKey;
            if (noun) {
                LookUp(e, 1);
                if (Found(e)) {
                    e.PluralFlag = 1;
                    return Flow::Leave;
                }
            }
        }
        e.LookupKey = run.SavedKey;
    }

    if (Run(e, kBlock6Possessives) == Flow::Leave) return Flow::Leave;

    // -matkin: "even the most ..."
    if (EndsIn(e.LookupKey, 6, " matkin m\xE4tkin "_endings)) {
        LookUp(e, 6, "pi");
        if (Found(e)) {
            SetTW(e, "even the " + Replace(TW(e), "more ", "most "));
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock6Last) == Flow::Leave) return Flow::Leave;

    // -mista on a noun in -minen: kept only when its translation is an -ing word.
    if (TailWithin(e.LookupKey, 5, " mista mist\xE4 "_chars)) {
        LookUp(e, 3, "nen");
        if (Found(e)) {
            if (EndsWith(TW(e), "ing") || InStr(TW(e), "ing ") > 0) {
                e.WordClass = cls::ProperNoun;
                return Flow::Leave;
            }
            TakeBack(e);
        }
    }

    return Run(e, kBlock6Adjectives);
}

} // namespace ombrix::inflection
