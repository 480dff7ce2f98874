// Ninth group of the sixth inflection segment: genitive plurals (-eisten, -aisten), genitives of
// -audan, -doin, -vien, -un and of the passive participles -eiden, -dyn; "from" of -smaista,
// -vista, -deista, -semmista and "yhdestäkin"; plurals (-aita, -kee, -ovia, -put, -dut); the
// temporal -essa ("when" + past) and -lessa ("when" + -ing); -misella ("by" + -ing, or "has"
// with a following "on"); -miseen ("to", or "for" + -ing); -tunut (perfect, or "was not"/"did
// not" in place of a negation); -duttu passive; -hti past; -vaa after an adverb in -sti ("to").
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kGenitivesAndElatives = table<Row>({
    row(ends(5, " eiden "), look({{5, "a"}, {5, "la"}}, Keep::Verb, {tense(3), genitive()})),
    row(ends(6, " vuonna "), look({{3, "si"}}, {pending("during")})),
    row(ends(3, " dyn "), look({{2, "a"}}, Keep::Verb, {past_form(3), genitive(), word_class(5)})),
    row(key_is("yhdest\xE4kin"), look({{9, "ksi"}}, {pending("from also")})),
    row(ends(6, " eisten oisten \xF6isten "), look({{5, ""}}, {genitive(), plural()})),
    row(
        ends(5, " aista \xE4ist\xE4 "), +[](Engine& e) { return LastCode(e) != code::Verb; },
        look({{0, "a"}})),
    row(ends(7, " smaista sm\xE4ist\xE4 "), look({{4, "a"}}, {pending("from"), plural()})),
    row(ends(4, " aita \xE4it\xE4 "), look({{3, "s"}}, {plural()})),
    row(ends(6, " aisten \xE4isten "), look({{4, "nen"}}, {genitive(), plural()})),
    row(ends(3, " kee "), look({{1, "a"}}, {plural()})),
});

constexpr auto kWholeWords = table<Row>({
    row(ends(4, " ovia "), look({{1, ""}}, {plural()})),
    row(key_is("kolmeen"), look({{2, ""}}, {pending("to")})),
    row(
        key_is("seuraavan"), +[](Engine& e) { return holds([&] { return Val(Near(e, 2)) != 0; }); },
        look({{1, ""}}, {genitive()})),
});

constexpr auto kGenitivesAndPlurals = table<Row>({
    row(ends(5, " audan \xE4yd\xE4n "), look({{3, "ta"}}, {genitive()})),
    row(ends(3, " put pyt "), look({{2, "pu"}}, {plural()})),
});

constexpr auto kPossessivesAndGenitives = table<Row>({
    row(key_is("velkojaan"), look({{2, ""}}, {pending_possessive(), plural()})),
    // -iaan: a genitive in -s, else "to"
    row(ends(4, " iaan i\xE4\xE4n "), look({{2, "s"}}, {genitive()}), look({{2, ""}}, {pending("to")})),
    row(ends(4, " vien "), look({{3, "a"}}, {plural(), genitive()})),
});

constexpr auto kLast = table<Row>({
    // -vista: "from"; else an adjective in -va, "from"
    row(ends(5, " vista vist\xE4 "), look({{3, ""}}, {pending("from")}),
        look({{4, "a"}}, Keep::Adjective, {pending("from")})),
    row(ends(4, " doin d\xF6in "), look({{4, "ta"}}, {genitive()})),
    // -miseen: "to"; else "for" + the -ing of the verb, the -ing request left standing
    row(ends(6, " miseen "), look({{4, "nen"}}, {pending("to")}),
        look({{6, "a"}}, {pending("for"), ing_form(), ing_flag(1), word_class(5)})),
    row(ends(5, " lessa less\xE4 "),
        look({{4, "a"}}, Keep::Verb, {ing_form(), prefix("when "), word_class(9)})),
    row(ends(6, " deista deist\xE4 "), look({{6, "ti"}}, {plural(), pending("from")})),
    row(ends(5, " duttu dytty "), look({{5, "tua"}}, Keep::Verb, {tense(3)})),
    row(ends(8, " semmista semmist\xE4 "), look({{8, "nen"}}, {pending("from")})),
});

/// -tunut of a verb: after a negation "was not" + the adjective of a "be" verb or "did not" +
/// the verb; otherwise the perfect.
void PerfectOrNegatedPast(Engine& e) {
    if (holds([&] { return e.TargetIndex > 2; }) &&
        holds([&] { return KeyIn(T(e, e.TargetIndex - 2), " no not "_endings); })) {
        if (Left(TW(e), 3) == "be ") {
            SetTW(e, Mid(TW(e), 4));
            e.TargetWords.set(e.TargetIndex - 2, "was not");
        } else {
            e.TargetWords.set(e.TargetIndex - 2, "did not");
        }
        return;
    }
    e.Tense = 2;
}

} // namespace

Flow Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kGenitivesAndElatives) == Flow::Leave) return Flow::Leave;

    // -essa of a verb: "when" + the past; without a verb the key goes back as the segment took it
    if (EndsIn(e.LookupKey, 4, " essa ess\xE4 "_endings) && !EndsIn(e.LookupKey, 5, " eessa eess\xE4 "_endings)) {
        Hit(e, run, {{6, "la"}, {4, "a"}, stem(6, 5, "iin"), {4, "ta"}, {5, "ea"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, {past_form(1), pending("when"), word_class(8), tense(0)});
            return Flow::Leave;
        }
        e.LookupKey = run.SavedKey;
    }

    if (Rows(e, run, kWholeWords) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 5, " tunut tynyt "_endings)) {
        Hit(e, run, {{3, "a"}, {4, "a"}, {4, "aa"}, {4, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            PerfectOrNegatedPast(e);
            return Flow::Leave;
        }
    }

    // -vaa after an adverb in -sti: "to" + the verb; else a verb in the plural
    if (EndsIn(e.LookupKey, 3, " vaa v\xE4\xE4 "_endings) && holds([&] { return e.SourceIndex > 2; })) {
        if (holds([&] { return Tail(Near(e, -2), 3) == "sti"; })) {
            Hit(e, run, {stem(6, 4, "iin")});
            if (Found(e)) {
                Apply(e, {pending("to"), tense(0)});
                return Flow::Leave;
            }
        }
        Hit(e, run, {{1, "ta"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kGenitivesAndPlurals) == Flow::Leave) return Flow::Leave;

    // -misella: the verbal noun + "has" with a following "on", which it takes along; else "by" +
    // an English -ing; any other find is given up
    if (EndsIn(e.LookupKey, 7, " misella misell\xE4 "_endings)) {
        Hit(e, run, {{5, "nen"}});
        if (Found(e)) {
            if (Near(e, 2) == "on"sv) {
                Apply(e, {suffix(" has"), consume_next()});
                return Flow::Leave;
            }
            if (Tail(TW(e), 3) == "ing") {
                Apply(e, {prefix("by "), word_class(81)});
                return Flow::Leave;
            }
            TakeBack(e);
        }
    }

    if (Rows(e, run, kPossessivesAndGenitives) == Flow::Leave) return Flow::Leave;

    // -un, -yn: a genitive whose consonant before the ending stands single ("kadun": "katu")
    if (EndsIn(e.LookupKey, 2, " un yn "_endings)) {
        std::string ending;
        if (assign(ending, [&] { return Mid(e.LookupKey, Len(e.LookupKey) - 2, 2); }))
            Hit(e, run, {{2, ending}});
        if (Found(e)) {
            Apply(e, genitive());
            return Flow::Leave;
        }
    }

    if (EndsIn(e.LookupKey, 3, " hti "_endings)) {
        Hit(e, run, {{0, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }

    // -dut, -dyt: with a plural subject the word less its -t; else the participle of the verb.
    // The find is tested also when no look-up was made.
    if (EndsIn(e.LookupKey, 3, " dut dyt "_endings)) {
        if (e.SubjectPlural > 0) Hit(e, run, {{1, ""}});
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        Hit(e, run, {{2, "a"}});
        if (Found(e)) {
            Apply(e, {past_form(2), tense(0), word_class(5), plural()});
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
