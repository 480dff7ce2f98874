// Fifth group of the sixth inflection segment: plural nominatives, genitives (-artan, -maisten,
// -aiden, -tetun, "maksan" after a verb: "liver"), possessive suffixes (-aansa, -aamme, -vansa as
// the subject pronoun), local cases, the conditional -lisi and -isimme, -llen/-llet ("i"/"you")
// and words in a long vowel.
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kPluralsAndGenitives = table<Row>({
    row(ends(5, " taret t\xE4ret "), look({{2, ""}}, {plural()})),
    row(ends(6, " aankin \xE4\xE4nkin "), look({{5, ""}}, Keep::NounOrName, {pending("also to")})),
    row(ends(3, " nut nyt "), look({{3, "tu"}}, Keep::NounOrName, {plural()})),
    row(ends(5, " revat rev\xE4t "), look({{4, "ra"}})),
});

constexpr auto kPossessivesAndCases = table<Row>({
    row(ends(7, " artamme artamme \xE4rt\xE4mme \xE4rt\xE4mme "), look({{4, "ta"}}, {pending("our")})),
    row(ends(6, " iaista i\xE4ist\xE4 "), look({{4, "s"}}, {pending("from"), plural()})),
});

constexpr auto kGenitivesAndCases = table<Row>({
    row(ends(3, " net "), look({{2, ""}}, {plural()})),
    row(ends(7, " maisten m\xE4isten "), look({{4, "nen"}}, {genitive(), plural()})),
    row(ends(5, " kkaan kk\xE4\xE4n "), look({{2, ""}}, {pending("to")})),
    row(ends(6, " htaita ht\xE4it\xE4 "), look({{5, "das"}})),
});

constexpr auto kAdjectivesAndGenitives = table<Row>({
    row(ends(6, " taansa t\xE4\xE4ns\xE4 "), look({{4, ""}}, {pending_possessive()})),
    row(ends(4, " lisi "), look({{3, "la"}}, Keep::Verb, {pending("would")})),
    row(
        ends(5, " aista \xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) && holds([&] { return AfterGenitive(e); });
        },
        look({{3, "nen"}})),
    row(
        ends(5, " aista \xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return (Near(e, 2) == "ja"sv) & EndsIn(Near(e, 4), 3, " sta st\xE4 "_endings); });
        },
        look({{3, "nen"}})),
    row(ends(7, " ksineen "), look({{7, "s"}}, {pending("to"), plural()})),
    row(ends(4, " aati \xE4\xE4ti "), look({{0, "a"}}, {tense(1)})),
    row(ends(6, " taisen t\xE4isen "), look({{3, "nen"}}, {genitive(), plural()})),
    row(ends(5, " tetun tetyn "), look({{4, "taa"}}, {tense(3), genitive()})),
    row(ends(5, " aiden \xE4iden "),
        look({{4, "a"}, {6, "as"}, noun_stem(2, 0, "")}, {genitive(), plural()})),
    // -aa after a word in its dictionary form: the verb stem in -ta
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] {
                       return (Val(LastCode(e)) < 3) & (e.TargetIndex > 1) &
                              (e.PreviousWordClass != cls::Verb);
                   }) &&
                   holds([&] { return LCase(Near(e, -2)) == LCase(e.PreviousEntryKey); });
        },
        look({{1, "ta"}})),
});

constexpr auto kLast = table<Row>({
    row(ends(6, " llemme "), look({{4, "a"}}, Keep::Verb, {pending("we")})),
    row(ends(2, " pa p\xE4 "), look({{2, ""}, {3, "a"}, stem(2, 2, "")})),
    row(ends(5, " aansa \xE4\xE4ns\xE4 "), look({{4, ""}}, {pending("to")})),
    row(ends(4, " nnin "), look({{3, "i"}}, {genitive()})),
    row(ends(6, " isimme "), look({{6, "ta"}}, {pending("we would")})),
    row(ends(5, " iinne "), look({{4, ""}}, {pending("to your")})),
    row(ends(5, " miksi "), look({{5, "n"}}, {pending("to be")})),
    row(ends(8, " auksilla \xE4yksill\xE4 "), look({{6, "s"}}, {pending("with"), plural()})),
    row(ends(4, " yden "), look({{3, "ys"}}, {genitive()})),
    // a long vowel: the plural of a verb stem, else the partitive noun, else the verb once more
    row(ends(2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 "), look({{1, "a"}, {1, ""}}, Keep::Verb, {plural()}),
        look({noun_stem(7, 0, "")}),
        look({{0, "da"}, {1, "ta"}, {3, "ata"}, stem(1, 1, ""), {1, "a"}}, {plural()})),
    // -oaan, -iaan: the possessive with a partitive plural, "to", or the possessive
    row(
        ends(4, " oaan iaan i\xE4\xE4n "), +[](Engine& e) { return e.PreviousPendingWord != "to"; },
        look({noun_stem(4, 2, "")}, {pending_possessive()}), look({{2, ""}}, {pending("to")}),
        look({{3, ""}}, Keep::NotVerb, {pending_possessive()})),
    row(ends(4, " nnan nn\xE4n "), look({{3, "ta"}}, {genitive()})),
});

} // namespace

Flow Segment_6_Group_5_Plurals_Genitives_Possessives_And_Conditionals(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kPluralsAndGenitives) == Flow::Leave) return Flow::Leave;

    // -artan, -artat: a genitive or a plural
    if (EndsIn(e.LookupKey, 5, " artan artat \xE4rt\xE4n \xE4rt\xE4t "_endings)) {
        Hit(e, run, {{2, "ta"}});
        if (Found(e)) {
            if (Tail(e.LookupKey, 1) == "n") e.GenitiveMarks.set(e.TargetIndex, 1);
            if (Tail(e.LookupKey, 1) == "t") e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPossessivesAndCases) == Flow::Leave) return Flow::Leave;

    // -vansa of a verb: the subject pronoun from the possessive ("pitävänsä": consider)
    if (EndsIn(e.LookupKey, 5, " vansa v\xE4ns\xE4 "_endings)) {
        Hit(e, run, {{5, "a"}, stem(1, 5, "")});
        if (Found(e)) {
            if (e.LookupKey == "pit\xE4v\xE4ns\xE4"sv) SetTW(e, "consider");
            if (e.Possessive == "their"sv) e.PendingWord = "they";
            if (e.Possessive == "his"sv) e.PendingWord = "he";
            if (e.Possessive == "its"sv) e.PendingWord = "it";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kGenitivesAndCases) == Flow::Leave) return Flow::Leave;

    // -aansa, -aamme, -aanne: the possessive, "our", "your"; dropped when the previous word's
    // English already begins with it (and for a sentence's first word)
    if (EndsIn(e.LookupKey, 5, " aansa \xE4\xE4ns\xE4 aamme \xE4\xE4mme aanne \xE4\xE4nne "_endings)) {
        Hit(e, run, {{4, ""}});
        if (TakeBackUnless(e, Keep::NotVerb)) {
            const std::string r2 = Right(e.LookupKey, 2);
            if (r2 == "ne") e.PendingWord = "your";
            if (r2 == "me") e.PendingWord = "our";
            if (r2 == "sa" || r2 == "s\xE4") e.PendingWord = e.Possessive;
            if (holds([&] {
                    return Left(T(e, e.TargetIndex - 2), Len(e.PendingWord) + 1) == e.PendingWord + " ";
                }))
                e.PendingWord.clear();
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kAdjectivesAndGenitives) == Flow::Leave) return Flow::Leave;

    // "maksan" after a verb: "liver", no look-up
    if (e.LookupKey == "maksan"sv && LastCode(e) == code::Verb) {
        Put(e, run, "liver", cls::Noun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Flow::Leave;
    }

    // -llen, -llet: "i", "you" + verb
    if (EndsIn(e.LookupKey, 4, " llen llet "_endings)) {
        Hit(e, run, {{2, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PendingWord = Tail(e.LookupKey, 1) == "n" ? "i" : "you";
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
