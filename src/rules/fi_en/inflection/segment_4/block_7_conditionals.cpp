// Seventh block of the fourth inflection segment: perfect and passive participles, the past and
// conditional persons ("i would", "you would", "we would", "we", "you"), plurals and genitives,
// the clitics -kin and -stikin ("also"), cases as "from", "as", "to", "in", the superlative
// -lisin ("most "), -uen as "when " + -ing, third-person plurals and -massa after "be".
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kBlock7First = table<Row>({
    row(ends(4, " nnut nnyt "), look({{2, "a"}, {2, "ta"}, {2, "da"}}, {tense(2)})),
    row(ends(2, " ia i\xE4 "), look({{3, "nen"}, {2, "a"}, {1, ""}}, Keep::NounOrName, {plural()})),
    row(ends(1, " i "), look({{0, "a"}}, Keep::Verb, {tense(1)})),
});

/// The person of the saved key: "you" for a key in -t, "i" otherwise.
std::string Person(const Segment4Run& run, std::string_view first, std::string_view second) {
    return std::string(Tail(run.SavedKey, 1) == "t" ? second : first);
}

// -isin, -isit: a genitive or plural of -isi, the past with "i"/"you", or the conditional.
Flow PastOrConditionalPerson(Engine& e, Segment4Run& run) {
    if (!EndsIn(e.LookupKey, 4, " isin isit "_endings)) return Flow::GoOn;
    LookUp(e, 1);
    if (Found(e)) {
        const std::string last = Right(e.LookupKey, 1);
        if (last == "n") {
            Apply(e, genitive());
            return Flow::Leave;
        }
        if (last == "t") {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    LookUp(e, 3, "t\xE4");
    if (Found(e)) {
        e.PendingWord = Person(run, "i", "you");
        e.Tense = 1;
        return Flow::Leave;
    }
    if (!Found(e)) StemLookUp(e, 3, 1, "");
    if (TakeBackUnless(e, Keep::Verb)) {
        e.PendingWord = Person(run, "i would", "you would");
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// -aisin, -aisit, -isimme: the conditional with its person, the stem tried with and without
// the vowel before -isi.
Flow ConditionalPerson(Engine& e) {
    int cut = 0;
    std::string_view phrase;
    if (EndsIn(e.LookupKey, 5, " aisin \xE4isin "_endings)) {
        cut = 4;
        phrase = "i would";
    }
    if (EndsIn(e.LookupKey, 5, " aisit \xE4isit "_endings)) {
        cut = 4;
        phrase = "you would";
    }
    if (EndsIn(e.LookupKey, 6, " isimme isimme "_endings)) {
        cut = 6;
        phrase = "we would";
    }
    if (cut == 0) return Flow::GoOn;
    FirstHit(e, {{cut - 1, "a"}, {cut, "a"}, {cut - 1, "ta"}, {cut - 1, "da"}});
    if (!Found(e)) return Flow::GoOn;
    e.PendingWord = std::string(phrase);
    return Flow::Leave;
}

constexpr auto kBlock7Plurals = table<Row>({
    row(ends(3, " ien "), look({{1, ""}, {2, ""}, {3, "\xE4"}}, {plural(), genitive()})),
    row(ends(6, " stikin "), look({{4, "a"}, {4, "aa"}}, {tense(1), pending("also")})),
    // -lisin: "most " + adjective (the genitive rule before has taken every -lisin word)
    row(ends(5, " lisin "), look({{3, "nen"}}, Keep::Adjective, {prefix("most ")})),
    row(ends(4, " keen "), look({{4, "e"}, {3, "i"}}, {genitive()})),
    row(ends(3, " hki "), look({{0, "a"}}, {tense(1)})),
    row(ends(3, " lun lyn "), look({{2, "ku"}}, {genitive()})),
    row(ends(5, " tetut tetyt "), look({{4, "aa"}}, {tense(3)})),
    row(ends(5, " lettu letty "), look({{4, "kaa"}}, {tense(3)})),
    row(ends(6, " teista teist\xE4 "), look({{3, "nen"}}), look({{6, "e"}}, {pending("from"), plural()})),
    row(ends(4, " iden "), look({{4, "a"}}, {plural(), genitive()})),
    row(ends(6, " teiden "), look({{6, "de"}}, {plural(), genitive()})),
    row(ends(6, " reiden "), look({{5, "i"}}, {plural(), genitive()})),
    row(ends(6, " nneita nneit\xE4 "), look({{6, "a"}}, {tense(3)})),
    row(ends(5, " iakin i\xE4kin "), look({{5, "a"}}, {plural(), pending("also")})),
    row(ends(4, " sena sen\xE4 "), look({{4, "nen"}}, {pending("as")})),
    row(ends(5, " dosta d\xF6st\xE4 "), look({{5, "to"}}, {pending("from")})),
});

// -vat after "their", "he" or a plural subject in -t.
Flow ThirdPersonPlural(Engine& e) {
    if (!EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) || !(e.TargetIndex > 1)) return Flow::GoOn;
    if (holds([&] { return StartsWith(PreviousEnglish(e), "their ") | (Near(e, -2) == "he"sv); })) {
        FirstHit(e, {{3, "a"}, {4, "na"}});
        if (Found(e)) return Flow::Leave;
    }
    if (!holds([&] { return Tail(Near(e, -2), 1) == "t"; })) return Flow::GoOn;
    if (e.PreviousWordClass == cls::Adjective) LookUp(e, 1);
    if (!Found(e) && e.PreviousWordClass < cls::Verb) LookUp(e, 3, "a");
    if (!Found(e) && e.PreviousWordClass < cls::Verb) LookUp(e, 3);
    if (Found(e)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    LookUp(e, 3, "a");
    if (Found(e)) return Flow::Leave;
    return Flow::GoOn;
}

constexpr auto kBlock7Persons = table<Row>({
    row(within(4, " hien "), look({{4, "s"}}, {plural(), genitive()})),
    row(within(3, " koa k\xF6\xE4 "), look({{1, ""}})),
    row(within(6, " ksista ksist\xE4 "), look({{6, "s"}}, {pending("from"), plural()})),
    row(within(6, " netaan net\xE4\xE4n "), look({{6, "taa"}}, {pending("is"), tense(2)})),
    // -timme: the past of a verb in -ttaa (otimme, autimme); another letter before -imme is no
    // such stem ("vetää" of veimme)
    row(ends(5, " timme "), look({{4, "taa"}}, {pending("we"), tense(1)})),
    row(within(5, " kkeet "), look({{5, "s"}}, {plural()})),
});

constexpr auto kBlock7Clitics = table<Row>({
    row(within(4, " lien "), look({{3, "a"}}, {plural(), genitive()})),
    row(within(6, " oitaan \xF6it\xE4\xE4n "), look({{6, "a"}}, {plural(), pending_possessive()})),
    row(within(5, " noita n\xF6it\xE4 "), look({{4, "a"}}, {plural()})),
    row(within(4, " ettu etty "), look({{4, "aa"}}, {tense(3)})),
    row(ends(3, " tot t\xF6t "), look({{2, "to"}}, {plural()})),
    row(ends(3, " kin "), look({{2, "ki"}}, {genitive()}), look({{3, ""}}, {pending("also")})),
    row(ends(3, " din "), look({{3, "ti"}}, {genitive()})),
    row(ends(4, " siin "), look({{2, ""}, {4, "nen"}}, {plural(), pending("to")})),
    row(ends(3, " oit \xF6it "), look({{3, "aa"}}, {pending("you"), tense(1)})),
});

bool Block7AfterBe(Engine& e) {
    return e.TargetIndex > 1 && holds([&] {
               const std::string previous = PreviousEnglish(e);
               return InList(" is are was were been be ", previous) | EndsWith(previous, " be") |
                      InList(" on ovat ", Near(e, -2)) |
                      ((e.PreviousPendingWord == "") & (e.PreviousWordClass < cls::Verb) & !AfterGenitive(e));
           });
}

constexpr auto kBlock7Last = table<Row>({
    // -massa after a form of "be": an -ing request; on an adjective "in"
    row(ends(5, " massa m\xE4ss\xE4 "), Block7AfterBe, look({{5, "a"}}, {ing_flag(1)}),
        look({{3, ""}}, Keep::Adjective, {pending("in")}), look({{5, "a"}, {5, "da"}}, {ing_flag(1)})),
    row(ends(4, " miin "), look({{2, "s"}, {2, ""}}, {pending("to")}),
        look({{3, "a"}}, {plural(), pending("to")}), look({{4, "a"}}, {pending("to"), tense(3)})),
    row(ends(6, " maansa m\xE4\xE4ns\xE4 "), look({{3, ""}}, {pending("to")})),
    row(
        ends(4, " ista ist\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{3, "nen"}})),
    row(ends(5, " tujen tyjen "), look({{5, "da"}, {4, "a"}}, Keep::Verb, {genitive(), tense(3)})),
});

} // namespace

Flow Segment_4_Block_7(Engine& e, Segment4Run& run) {
    if (Run(e, kBlock7First) == Flow::Leave) return Flow::Leave;
    if (PastOrConditionalPerson(e, run) == Flow::Leave) return Flow::Leave;
    if (ConditionalPerson(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock7Plurals) == Flow::Leave) return Flow::Leave;
    if (ThirdPersonPlural(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock7Persons) == Flow::Leave) return Flow::Leave;

    // -uen: "when " + the -ing form of the verb.
    if (EndsIn(e.LookupKey, 3, " uen yen "_endings)) {
        FirstHit(e, {{2, "a"}, {3, "aa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            SetTW(e, "when " + TW(e));
            e.WordClass = cls::Adverbial;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock7Clitics) == Flow::Leave) return Flow::Leave;
    return Run(e, kBlock7Last);
}

} // namespace ombrix::inflection
