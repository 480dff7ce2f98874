// Fourth group of the sixth inflection segment: participles made English participles (-tujen,
// -tettuun, -unutta, -amat, -tuja after a prepositional phrase), "when i"/"when you" + past of
// -ttuani, "toivotaan", the question -aako ("does"), person endings, elatives with "from",
// genitives, plurals and the comparatives -mpia ("more") and -mpi ("more" + word).
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kParticiples = table<Row>({
    row(ends(5, " tujen tyjen "), look({{3, "a"}, {4, "aa"}, {4, "a"}}, Keep::Verb, {tense(3), genitive()})),
    row(ends(6, " stamme st\xE4mme "), look({{3, "a"}}, {pending("we")})),
    row(ends(6, " aaseen \xE4\xE4seen "), look({{5, ""}}, {pending("to")})),
    row(ends(7, " tettuun tettyyn "),
        look({{6, "aa"}, {6, "a"}}, {past_form(3), word_class(5), pending("to")})),
    row(ends(6, " ttaisi tt\xE4isi "), look({{3, "a"}}, {pending("would")})),
    row(ends(5, " timen "), look({{1, "t"}}, {genitive()})),
});

constexpr auto kAgentsAndGenitives = table<Row>({
    row(ends(4, " amat \xE4m\xE4t "), look({{3, "da"}}, {past_form(2), tense(0), word_class(5)})),
    row(ends(5, " tiaan ti\xE4\xE4n "), look({{2, "s"}}, {genitive()})),
    row(ends(5, " oonsa \xF6\xF6ns\xE4 "), look({{4, ""}}, {pending("to")})),
});

constexpr auto kPastsAndElatives = table<Row>({
    row(ends(7, " dittiin "), look({{3, "aa"}}, {pending("was"), tense(2)})),
    row(ends(5, " netut netyt "), look({{2, "taa"}}, {tense(3)})),
    row(ends(5, " nneet "), look({{5, "ta"}}, {tense(2)})),
    row(ends(7, " nneista nneist\xE4 "), look({{6, "ti"}}, {plural(), pending("from")})),
    row(ends(5, " kkaan kk\xE4\xE4n "), look({{4, "as"}}, {genitive()})),
    // -aako: "does" ..., the verb held for its subject
    row(ends(4, " aako \xE4\xE4k\xF6 "), look({{2, ""}}, {hold_verb("does")})),
    row(
        ends(5, " eista eist\xE4 "), +[](Engine& e) { return LastCode(e) == code::Noun; },
        look({{4, ""}}, {plural(), pending("from")})),
    // -aa after "kiloa": plural
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return Near(e, -2) == "kiloa"sv; });
        },
        look({{1, ""}}, {plural()})),
    row(ends(3, " kon k\xF6n "), look({{2, "ko"}}, {genitive()})),
});

constexpr auto kCasesAndComparatives = table<Row>({
    row(ends(4, " oitu \xF6ity "), look({{2, "da"}}, {tense(3)})),
    row(ends(6, " llamme ll\xE4mme "), look({{6, ""}, {8, "ta"}}, {pending("on our")})),
    row(ends(5, " timia timi\xE4 "), look({{2, "et"}}, {plural()})),
    row(ends(5, " oista \xF6ist\xE4 "), look({{5, "a"}}, {pending("from")})),
    row(ends(4, " mpia mpi\xE4 "), look({{4, ""}}, {pending("more")})),
});

constexpr auto kLast = table<Row>({
    row(ends(6, " kimaan kim\xE4\xE4n "), look({{5, "kia"}}, {pending("to")})),
    row(ends(5, " misen kisen "), look({{3, "nen"}}, {genitive()})),
    row(ends(5, " oista \xF6ist\xE4 "), look({{4, ""}, {5, "ka"}, {5, "a"}}, {pending("from"), plural()}),
        look({{3, "nen"}})),
    row(
        ends(5, " aista \xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Auxiliary; }) &&
                   holds([&] { return Near(e, -2) == "on"sv; });
        },
        look({{3, "nen"}})),
    row(ends(8, " maisista m\xE4isist\xE4 "), look({{5, "nen"}}, {pending("from"), plural()})),
});

} // namespace

Flow Segment_6_Group_4_English_Participles_Questions_And_Person_Endings(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kParticiples) == Flow::Leave) return Flow::Leave;

    // -unutta: the perfect participle as an adjective; a find of another class stays
    if (EndsIn(e.LookupKey, 6, " unutta ynytt\xE4 "_endings)) {
        Hit(e, run, {{5, "a"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                e.Tense = 2;
                if (!(LastCode(e) == code::Noun && !e.PreviousPendingWord.empty()))
                    Apply(e, {past_form(2), word_class(5), tense(0)});
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kAgentsAndGenitives) == Flow::Leave) return Flow::Leave;

    // "toivotaan": "let's" at the start of a sentence, else "is" + perfect; found or not
    if (e.LookupKey == "toivotaan"sv) {
        Hit(e, run, {{4, "a"}});
        if (e.TargetIndex == 1) {
            e.PendingWord = "let's";
        } else {
            e.PendingWord = "is";
            e.Tense = 2;
        }
        return Flow::Leave;
    }

    if (EndsIn(e.LookupKey, 6, " dellut dellyt "_endings)) {
        Hit(e, run, {{6, "taa"}});
        if (Found(e)) {
            e.Tense = 2;
            return Flow::Leave;
        }
    }

    // -ttuani, -ttuasi: "when i"/"when you" + past; a find of another class stays
    if (EndsIn(e.LookupKey, 6, " ttuani tty\xE4ni ttuasi tty\xE4si "_endings)) {
        Hit(e, run, {{7, "taa"}, {7, "a"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                Apply(e, {past_form(1), tense(0)});
                const bool you = Tail(Src(e, e.SourceIndex), 2) == "si";
                clear_fault();
                SetTW(e, (you ? "when you " : "when i ") + TW(e));
                e.WordClass = cls::Phrase;
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    // -tuja after a noun in a prepositional phrase: "be" + participle
    if (EndsIn(e.LookupKey, 4, " tuja tyj\xE4 "_endings) &&
        holds([&] { return LastCode(e) == code::Noun; }) &&
        holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Prepositional; })) {
        Hit(e, run, {{4, "a"}});
        TakeBackUnless(e, Keep::Verb);
        if (!Found(e)) Hit(e, run, {{3, "aa"}, {4, "da"}});
        if (Found(e)) {
            e.Tense = 2;
            if (InStr(TW(e), " ") == 0) {
                Make_Past_Form(e);
                SetTW(e, "be " + TW(e));
            }
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPastsAndElatives) == Flow::Leave) return Flow::Leave;

    // -avansa: "he is"/"they are" + -ing
    if (EndsIn(e.LookupKey, 6, " avansa \xE4v\xE4ns\xE4 "_endings)) {
        Hit(e, run, {{5, "a"}});
        if (Found(e)) {
            Apply(e, {ing_form(), word_class(9)});
            SetTW(e, (e.Possessive == "their"sv ? "they are " : "he is ") + TW(e));
            return Flow::Leave;
        }
    }

    // -aista before an elative noun: the next word is looked up first and given back
    if (EndsIn(e.LookupKey, 5, " aista \xE4ist\xE4 "_endings) &&
        holds([&] { return EndsIn(Right(LCase(Near(e, 2)), 3), 3, " sta st\xE4 "_endings); })) {
        e.LookupKey = LCase(Near(e, 2));
        Hit(e, run, {{2, ""}});
        e.LookupKey = run.SavedKey;
        if (Found(e)) {
            TakeBack(e);
            Hit(e, run, {{3, "nen"}});
            if (Found(e)) return Flow::Leave;
        }
    }

    if (Rows(e, run, kCasesAndComparatives) == Flow::Leave) return Flow::Leave;

    // -mpi: the comparative of an adjective; else "more" + adjective, or + the participle of a verb
    if (EndsIn(e.LookupKey, 3, " mpi "_endings)) {
        Prepare(e, run.Finds);
        if (!Found(e) && Look_Up_Finnish_Degree_Form(e, 3, 1)) return Flow::Leave;
        Hit(e, run, {{5, "nen"}, {6, "nen"}});
        if (!Found(e)) {
            Hit(e, run, {stem(5, 5, "et")});
            if (Found(e)) Apply(e, {past_form(2), tense(0), word_class(5)});
        }
        if (Found(e)) {
            SetTW(e, "more " + TW(e));
            return Flow::Leave;
        }
    }

    // -miin: "to" + plural noun; else the participle of a verb, or "to" + noun
    if (EndsIn(e.LookupKey, 4, " miin "_endings)) {
        Hit(e, run, {{3, "a"}});
        if (Found(e)) {
            Apply(e, {plural(), pending("to")});
            return Flow::Leave;
        }
        Hit(e, run, {{4, "a"}});
        if (Found(e) && e.WordClass == cls::Verb) Apply(e, {past_form(2), tense(0), word_class(5)});
        if (!Found(e)) Hit(e, run, {{2, ""}});
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
