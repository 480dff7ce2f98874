// Sixth group of the sixth inflection segment: local cases ("to" of -miin, -aisiin, -taansa;
// "from" of -vastaan, -tusta, -lloista; "as" of -teena; "with a" of -oin after an adjective),
// plurals, genitives (-sten, -tein, -aisen), verb forms (-pui past, "from your" + participle of
// -mastanne, "as" + participle of -mana, "to have" + participle of -nneen, "was" + perfect of
// -jettiin, "would" of -aisivat, the -ing of -massa) and endings whose find alone completes the
// word.
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

constexpr auto kCasesAndPlurals = table<Row>({
    row(ends(4, " miin "), look({{2, "s"}}, {pending("to")})),
    row(ends(6, " aisiin \xE4isiin "), look({{4, "nen"}}, {pending("to")})),
    row(ends(7, " vastaan v\xE4st\xE4\xE4n "), look({{5, ""}}, {pending("from")})),
    // -tusta: "from"; else the word less its -ta
    row(ends(5, " tusta tyst\xE4 "), look({{3, ""}}, {pending("from")}), look({{2, ""}})),
    row(ends(6, " toista t\xF6ist\xE4 "), look({{3, "nen"}})),
    row(ends(3, " via vi\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(6, " isiaan isi\xE4\xE4n "),
        look({{6, "a"}}, Keep::NounOrName, {plural(), pending_possessive()})),
    row(ends(3, " pui pyi "), look({{1, "a"}}, Keep::Verb, {tense(1)})),
    row(ends(4, " aina \xE4in\xE4 "), look({{0, "a"}})),
    row(ends(7, " kseenne "), look({{7, "s"}}, {pending("to your")})),
    // -aista after a number in digits: an adjective
    row(
        ends(5, " aista \xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Val(Near(e, -2)) > 0; });
        },
        look({{3, "nen"}}, {word_class(5)})),
    row(ends(5, " eimpa eimp\xE4 "), look({{3, "n"}})),
    // -mastanne: "from" + "your" + the participle
    row(ends(8, " mastanne m\xE4st\xE4nne "),
        look({{8, ""}, {8, "a"}, {9, "ta"}}, Keep::Verb,
             {past_form(2), tense(0), word_class(5), pending("from"), prefix("your ")})),
});

constexpr auto kWholeWordsAndGenitives = table<Row>({
    row(key_is("pantu"), look({{2, "na"}}, {tense(3)})),
    row(key_is("vihittiin"), look({{3, "\xE4\xE4"}}, {tense(2)})),
    row(key_is("rikkeist\xE4"), look({{6, "e"}}, {pending("from"), plural()})),
    row(ends(4, " hdin "), look({{3, "ti"}})),
    row(ends(7, " jettiin "), look({{3, "aa"}}, {pending("was"), tense(2)})),
    row(
        ends(3, " oin \xF6in "), +[](Engine& e) { return LastCode(e) == code::Adjective; },
        look({{3, ""}, {3, "a"}}, {pending("with a")})),
    // -aa after a genitive noun: the word less its last letter
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) && holds([&] { return AfterGenitive(e); });
        },
        look({{1, ""}})),
    row(ends(4, " sten "), look({{3, "et"}}, {genitive()})),
    row(
        ends(2, " aa \xE4\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{1, ""}})),
    row(ends(8, " tettujen "),
        look({{7, "taa"}}, {past_form(2), tense(0), word_class(5), genitive(), plural()})),
    row(ends(7, " lloista ll\xF6ist\xE4 "), look({{6, "to"}}, {plural(), pending("from")})),
    // -laista after a number in digits, or as the first word: plural
    row(
        ends(6, " laista l\xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 2; }) &&
                   holds([&] { return Val(PreviousEnglish(e)) > 0; });
        },
        look({{3, "nen"}}, {plural()})),
    row(
        ends(6, " laista l\xE4ist\xE4 "), +[](Engine& e) { return e.TargetIndex == 0; },
        look({{3, "nen"}}, {plural()})),
    row(ends(5, " kaita k\xE4it\xE4 "), look({{3, "a"}}, {plural()})),
});

constexpr auto kLast = table<Row>({
    row(ends(5, " teena teen\xE4 "), look({{5, "de"}}, {pending("as")})),
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
    // -sta before a form of "olla": the word less its -ta
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) { return holds([&] { return KeyIn(Near(e, 2), " on ovat oli olla ole "_endings); }); },
        look({{2, ""}})),
    row(ends(4, " sten "), look({{4, "nen"}}, {plural(), genitive()})),
    // -aa after a word that does not end in a or ä: the partitive plural
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) &&
                   holds([&] { return InStr("a\xE4", Right(Near(e, -2), 1)) == 0; });
        },
        look({{1, "ta"}}, {plural()})),
    row(ends(4, " iset "), look({{3, "nen"}}, {plural()})),
    row(ends(5, " tonta t\xF6nt\xE4 "), look({{2, ""}})),
    row(ends(6, " taansa t\xE4\xE4ns\xE4 "), look({{4, ""}}, {pending("to")})),
    row(ends(4, " tein "), look({{3, "a"}}, {genitive(), plural()})),
    row(ends(6, " neiden "), look({{6, "a"}}, Keep::Verb, {tense(3), genitive()})),
    row(ends(5, " aisen \xE4isen "), look({{3, "nen"}}, {genitive()})),
    row(ends(5, " aisia \xE4isi\xE4 "), look({{3, "nen"}}, {plural()})),
    row(ends(7, " aisivat \xE4isiv\xE4t "), look({{6, "ada"}}, {pending("would")})),
    row(ends(5, " massa m\xE4ss\xE4 "), look({{5, "a"}}, Keep::Verb, {ing_flag(1)})),
});

} // namespace

Flow Segment_6_Group_6_Local_Cases_Plurals_And_Verb_Forms(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kCasesAndPlurals) == Flow::Leave) return Flow::Leave;

    // -mana of a verb: "as" + the participle; a find of another class stays
    if (EndsIn(e.LookupKey, 4, " mana m\xE4n\xE4 "_endings)) {
        Hit(e, run, {{4, "a"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                Apply(e, {past_form(2), tense(0), word_class(5), pending("as")});
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kWholeWordsAndGenitives) == Flow::Leave) return Flow::Leave;

    // -nneen of a verb: the participle as a genitive adjective at the start of a sentence,
    // "to have" + the participle elsewhere
    if (EndsIn(e.LookupKey, 5, " nneen uneen yneen ineen aneen \xE4neen "_endings)) {
        Hit(e, run, {{4, "a"}, {4, "da"}, {5, "ta"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, past_form(2));
            if (e.SourceIndex == 1) {
                Apply(e, {genitive(), word_class(5), tense(0)});
            } else {
                Apply(e, {prefix("to have "), word_class(8), tense(0)});
            }
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
