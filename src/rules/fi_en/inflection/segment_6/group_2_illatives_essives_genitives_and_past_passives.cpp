// Second group of the sixth inflection segment: illatives and allatives that hold "to", elative
// plurals with "from", the essives "as" and "on", genitives and their plurals, possessives
// ("our", "they had"), the past passive ("was"), perfect participles and the agent participle
// -mana ("as ... by").
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kFirst = table<Row>({
    row(ends(6, " tiemme "), look({{5, "a"}}, {pending("our"), plural()})),
    row(ends(5, " taita t\xE4it\xE4 "), look({{5, "das"}}, {plural()})),
    row(ends(3, " ten "), look({{1, ""}}, {genitive()})),
    row(ends(4, " miin "), look({{4, "a"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    row(ends(6, " doista d\xF6ist\xE4 "), look({{6, "ta"}})),
    row(ends(4, " toja t\xF6j\xE4 "), look({{3, "to"}}, {plural()})),
    row(ends(5, " tujen tyjen "), look({{3, ""}}, {genitive()})),
    row(ends(6, " attiin "), look({{4, "a"}}, Keep::Verb, {tense(2), pending("was")})),
    // -mana: "as" + noun; else the agent participle "as ... by" (class 80)
    row(ends(4, " mana m\xE4n\xE4 "), look({{2, ""}, {4, "n"}}, {pending("as")}),
        look({{4, ""}, {4, "da"}, {4, "ata"}, stem(1, 4, "")},
             {pending("as"), past_form(2), tense(0), prefix("as "), suffix(" by"), word_class(80)})),
    row(ends(5, " oiden \xF6iden "), look({{4, ""}}, {genitive(), plural()})),
    row(ends(3, " jat j\xE4t "), look({{1, ""}}, {plural()})),
    row(ends(3, " rin "), look({{2, "\xE4"}}, {plural(), genitive()})),
    row(ends(4, " viin "), look({{2, ""}}, {pending("to")})),
    row(ends(10, " jistaankin jist\xE4\xE4nkin "), look({{9, "a"}}, {pending("also")})),
    row(ends(4, " sina sin\xE4 "), look({{4, "nen"}}, {pending("as")})),
    row(ends(5, " vista vist\xE4 "), look({{0, "a"}})),
    row(ends(7, " laisten l\xE4isten "), look({{4, "nen"}}, {plural(), genitive()})),
    row(ends(6, " nemaan nem\xE4\xE4n "), look({{5, "taa"}}, {pending("to")})),
    row(ends(6, " ioiden i\xF6iden "), look({{6, "a"}}, {plural()})),
    row(ends(8, " telemaan telem\xE4\xE4n "), look({{8, "ella"}}, {pending("to")})),
    row(ends(7, " mantena m\xE4nten\xE4 "), look({{4, ""}}, {pending("on")})),
    row(ends(5, " misen pisen "), look({{3, "nen"}}, {genitive()})),
    row(ends(6, " joista j\xF6ist\xE4 "), look({{5, "a"}}, {plural(), pending("from")})),
    row(ends(5, " atiin "), look({{4, "da"}}, Keep::Verb, {tense(2), pending("was")})),
    row(ends(5, " nneet "), look({{3, "a"}}, Keep::Verb, {tense(2)})),
    row(ends(6, " miseen "), look({{4, "nen"}}, {pending("for")})),
    row(ends(6, " kemiin "), look({{3, "a"}}, {pending("to")})),
    row(ends(6, " kseksi "), look({{6, "s"}}, {pending("for")})),
    row(ends(4, " nnut nnyt "), look({{2, "a"}}, Keep::Verb, {tense(2)})),
});

constexpr auto kLast = table<Row>({
    // -sta after a number word: "from", plural
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return plain::KeyIn(PreviousEnglish(e), e.NumberWords); });
        },
        look({{3, ""}}, {pending("from"), plural()})),
    row(
        ends(5, " eista eist\xE4 "),
        +[](Engine& e) { return e.PreviousPendingWord == "from" && e.PreviousWordClass == cls::Adjective; },
        look({{4, ""}}, {pending("from"), plural()})),
    row(ends(3, " maa m\xE4\xE4 "), look({{1, "ta"}}, {plural()})),
    row(ends(5, " tensa tens\xE4 "), look({{5, "s"}}, {pending_possessive()})),
    row(ends(4, " llen "), look({{1, ""}}, {genitive()})),
    row(ends(4, " sten "), look({{3, ""}}, {genitive(), plural()})),
    row(
        ends(2, " aa \xE4\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{1, ""}})),
    // -neeseen: "to" + noun, else the participle of a verb as an adjective
    row(ends(7, " neeseen "), look({{5, ""}}, {pending("to")}),
        look({{7, "a"}}, Keep::Verb, {past_form(2), tense(0), word_class(5), pending("to")})),
    row(ends(4, " liin "), look({{2, ""}}, {pending("to")})),
    row(ends(5, " oonsa \xF6\xF6ns\xE4 "), look({{4, ""}}, {pending("to")})),
});

} // namespace

Flow Segment_6_Group_2_Illatives_Essives_Genitives_And_Past_Passives(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kFirst) == Flow::Leave) return Flow::Leave;

    // -eensa of a verb: "they had", "he had", "it had" by the possessive
    if (EndsIn(e.LookupKey, 5, " eensa eens\xE4 "_endings)) {
        Hit(e, run, {stem(5, 3, "t")});
        if (Found(e)) {
            if (e.Possessive == "their"sv) e.PendingWord = "they had";
            if (e.Possessive == "his"sv) e.PendingWord = "he had";
            if (e.Possessive == "its"sv) e.PendingWord = "it had";
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
