// Third group of the sixth inflection segment: genitives in -lain, -sen, -tin, -pyn, -lan and the
// word "lakin", illatives and possessives with "to", elative plurals, pasts, "would" of -saisi,
// "i" of a first word in -aan, comparatives and verbal nouns in -maksi/-seksi ("for", "to be"),
// -avaa after "mitään" or "ei ole"; then the passive participles and the comparatives.
#include "rules/fi_en/inflection/segment_6/segment_6.h"

#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/fi_en/inflection/passive_participle.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kGenitivesAndIllatives = table<Row>({
    row(ends(4, " lain l\xE4in "), look({{2, "ki"}}, {genitive()})),
    // -jaan after a word with a doubled letter before its last one ("talveen jaan")
    row(
        ends(4, " jaan j\xE4\xE4n "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) && holds([&] {
                       const std::string w = Near(e, -2);
                       return Mid(w, Len(w) - 1, 1) == Mid(w, Len(w) - 2, 1);
                   });
        },
        look({{2, ""}}, {pending("to")})),
    row(key_is("lakin"), look({{2, "ki"}}, {genitive()})),
    // -avaa after "mitään", "jotain": "to" + verb
    row(
        ends(4, " avaa \xE4v\xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) &&
                   holds([&] { return KeyIn(Near(e, -2), " mit\xE4\xE4n jotain "_endings); });
        },
        look({{3, "a"}}, Keep::Verb, {prefix("to "), word_class(9)})),
    row(ends(6, " ioista i\xF6ist\xE4 "), look({{4, ""}}, {plural(), pending("from")})),
    row(ends(4, " nnut nnyt "), look({{4, "ta"}}, {tense(2)})),
    row(ends(4, " meni "), look({{1, "taa"}}, Keep::Verb, {tense(1)})),
});

constexpr auto kGenitivesAndPersons = table<Row>({
    row(ends(3, " sen "), look({{3, "nen"}}, Keep::NounOrName, {genitive()})),
    row(ends(3, " tin "), look({{2, "ti"}}, Keep::NounOrName, {genitive()})),
    row(ends(4, " niin "), look({{2, ""}}, Keep::NounOrName, {pending("to")})),
    row(ends(5, " saisi s\xE4isi taisi t\xE4isi "),
        look({{3, "a"}, {5, "da"}}, Keep::Verb, {pending("would")})),
    row(
        ends(3, " aan \xE4\xE4n "), +[](Engine& e) { return e.TargetIndex == 0; },
        look({{2, "ta"}}, Keep::Verb, {pending("i")})),
    row(ends(5, " ampia \xE4mpi\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(4, " stan st\xE4n "), look({{1, ""}}, Keep::Verb, {pending("i")})),
    row(ends(5, " iinsa iins\xE4 "), look({{4, ""}}, {pending("to")})),
    row(ends(3, " let "), look({{2, "i"}}, {plural()})),
});

constexpr auto kPossessives = table<Row>({
    row(ends(5, " aseen \xE4seen "), look({{5, "ka"}}, {pending("to")})),
    row(ends(3, " oni \xF6ni "), look({{2, ""}}, Keep::NounOrName, {pending("my")})),
    row(ends(3, " pyn "), look({{2, "ppy"}}, {genitive()})),
    row(ends(7, " oistaan \xF6ist\xE4\xE4n "), look({{7, "ko"}}, {plural(), pending("from")})),
});

constexpr auto kCasesBeforeTheParticiples = table<Row>({
    row(ends(5, " hansa h\xE4ns\xE4 "), look({{5, ""}}, {pending("to")})),
    row(ends(5, " jamme j\xE4mme "), look({{5, ""}}, {pending("our"), plural()})),
    row(
        ends(6, " llessa lless\xE4 "), +[](Engine& e) { return LastCode(e) == code::Noun; },
        look({{4, "a"}}, {tense(2), pending("when")})),
    row(ends(3, " hty htu "), look({{2, "da"}}, Keep::Verb, {tense(3)})),
    row(ends(6, " tiell\xE4 "), look({{3, ""}}, {pending("on")})),
    row(ends(3, " lan l\xE4n "), look({{1, ""}}, {genitive()})),
    row(ends(6, " doista d\xF6ist\xE4 "), look({{6, "to"}}, {plural(), pending("from")})),
    row(ends(6, " listen "), look({{4, "nen"}}, {plural(), genitive()})),
});

constexpr auto kLast = table<Row>({
    row(ends(4, " mpia mpi\xE4 "), look({{1, ""}})),
    row(ends(2, " ti "), look({{1, "tia"}})),
    row(ends(3, " oli "), look({{1, "la"}}, {tense(1)})),
});

/// The passive participle procedure in place of the look-ups.
void PassiveParticiple(Engine& e, const Segment6Run& run, int cut) {
    Prepare(e, run.Finds);
    std::string ending;
    Translate_Passive_Participle(e, cut, ending);
}

} // namespace

Flow Segment_6_Group_3_Genitives_Conditionals_Comparatives_And_Verbal_Nouns(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kGenitivesAndIllatives) == Flow::Leave) return Flow::Leave;

    // -maksi, -seksi: "for" + noun; else a comparative, participle or verbal noun: "to be",
    // "for" for a noun in -minen
    if (EndsIn(e.LookupKey, 5, " maksi m\xE4ksi miksi seksi "_endings)) {
        Hit(e, run, {{3, ""}});
        if (Found(e)) {
            e.PendingWord = "for";
            return Flow::Leave;
        }
        Hit(e, run, {{5, "pi"}, {6, "n"}, {7, "on"}});
        if (Found(e) && e.WordClass > cls::ProperNoun && e.WordClass != cls::Adjective) TakeBack(e);
        if (!Found(e)) Hit(e, run, {{4, "inen"}, {5, "nen"}});
        if (Found(e)) {
            e.PendingWord = "to be";
            if (Tail(e.CurrentEntryKey, 5) == "minen") e.PendingWord = "for";
            if (holds([&] { return e.TargetIndex > 2; }) && holds([&] {
                    return EndsIn(Near(e, -2), 5, " vasti v\xE4sti "_endings) &
                           (e.PreviousWordClass == cls::Adjective);
                })) {
                attempt([&] { e.TargetWords[e.TargetIndex - 2] = "to be " + T(e, e.TargetIndex - 2); });
                e.PendingWord.clear();
            }
            if (holds([&] { return (Tail(e.LookupKey, 5) == "seksi") & (e.TargetIndex > 2); }) &&
                holds([&] { return e.GenitiveMarks[e.TargetIndex - 2] != 0; }))
                e.PendingWord = "for";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kGenitivesAndPersons) == Flow::Leave) return Flow::Leave;

    // "sopivat" after a plural noun: "agree", past
    if (e.LookupKey == "sopivat"sv && holds([&] { return e.TargetIndex > 2; }) &&
        holds([&] { return (Tail(Near(e, -2), 1) == "t") & (e.PreviousWordClass < cls::Verb); })) {
        Put(e, run, "agree", cls::Verb);
        e.Tense = 1;
        return Flow::Leave;
    }

    if (Rows(e, run, kPossessives) == Flow::Leave) return Flow::Leave;

    // -avaa after "ei ole": "anything to" + verb; a find of another class stays
    if (EndsIn(e.LookupKey, 4, " avaa \xE4v\xE4\xE4 "_endings) && holds([&] { return e.SourceIndex > 4; }) &&
        holds([&] { return (Near(e, -4) == "ei"sv) & (Near(e, -2) == "ole"sv); })) {
        Hit(e, run, {{3, "a"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                SetTW(e, "anything to " + TW(e));
                e.WordClass = cls::Other;
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kCasesBeforeTheParticiples) == Flow::Leave) return Flow::Leave;

    // Whatever the rules above held: no pending word, the key as the segment received it.
    e.PendingWord.clear();
    e.LookupKey = run.SavedKey;

    // Passive participles in a case or the plural; comparatives
    if (EndsIn(e.LookupKey, 3, " tua ty\xE4 tuu tyy tui tyi "_endings)) {
        PassiveParticiple(e, run, 1);
        if (Found(e)) return Flow::Leave;
    }
    if (EndsIn(e.LookupKey, 4, " tuin tyin "_endings)) {
        PassiveParticiple(e, run, 2);
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    if (EndsIn(e.LookupKey, 4, " mman mm\xE4n mmat mm\xE4t mmin "_endings)) {
        Prepare(e, run.Finds);
        Analyse_Finnish_Comparative(e);
        if (Found(e)) {
            e.PendingWord.clear();
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
