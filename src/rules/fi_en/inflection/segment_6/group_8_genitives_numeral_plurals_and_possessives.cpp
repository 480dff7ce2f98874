// Eighth group of the sixth inflection segment: genitives (-oisten, -htaan, -aadin, -paiden,
// -tavan, -ton), plurals after a numeral and of -sia, -jia; possessive suffixes ("from our",
// "from your", "my", "your", "in your", "to your", the current possessive of -sejaan and -iaan,
// where an adjective in the partitive plural before -iaan joins the word); local cases; the
// clitics "would also", "also", "also as"; verb forms (-oi past or plural, "I" + past of -voin,
// "would" of -kaistaisi, "please" of -athan, "to be" of -vaksi, "in" + participle of -massaan).
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

constexpr auto kGenitivesAndClitics = table<Row>({
    // -aista after a numeral: plural
    row(
        ends(5, " aista \xE4ist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Numeral; });
        },
        look({{3, "nen"}}, {plural()})),
    row(ends(6, " oisten \xF6isten "), look({{4, "nen"}}, {genitive()})),
    row(ends(3, " rsi "), look({{0, "a"}}, Keep::Verb)),
    row(ends(6, " stamme st\xE4mme "), look({{6, ""}, {6, "nen"}}, {pending("from our")})),
    row(ends(5, " htaan ht\xE4\xE4n "), look({{4, "das"}}, {genitive()})),
    row(ends(5, " aadin \xE4\xE4"
                "din "),
        look({{3, "ti"}}, {genitive()})),
    row(ends(6, " paiden p\xE4iden "), look({{6, "vas"}}, {genitive(), plural()})),
    row(ends(4, " pana p\xE4n\xE4 "), look({{3, "i"}}, {pending("as")})),
    row(ends(6, " isikin "), look({{6, "a"}}, {pending("would also")})),
    row(ends(6, " ttukin ttykin "),
        look({{7, "a"}, {7, "aa"}, {7, "taa"}}, Keep::Verb, {tense(3), pending("also")})),
    row(ends(6, " lankin l\xE4nkin "), look({{6, "ta"}}, {pending("also")})),
    row(ends(7, " janakin j\xE4n\xE4kin "), look({{5, ""}}, {pending("also as")})),
    row(ends(8, " ksestasi ksest\xE4si "), look({{8, "s"}}, {pending("from your")})),
});

constexpr auto kPossessives = table<Row>({
    // -sejaan of a capitalised word: the current possessive, plural
    row(
        ends(6, " sejaan sej\xE4\xE4n "),
        +[](Engine& e) { return holds([&] { return Capitalised(Src(e, e.SourceIndex)); }); },
        look({{5, "i"}}, {pending_possessive(), plural()})),
});

constexpr auto kPersonsAndCases = table<Row>({
    row(ends(7, " massaan m\xE4ss\xE4\xE4n "),
        look({stem(1, 7, "")}, {past_form(2), tense(0), word_class(5), prefix("in ")})),
    row(ends(5, " athan \xE4th\xE4n "), look({{4, "a"}}, Keep::Verb, {prefix("please "), word_class(9)})),
    row(ends(4, " meni "), look({{3, "i"}}, {pending("my")})),
    row(ends(4, " mesi "), look({{3, "i"}}, {pending("your")})),
    row(ends(6, " ssanne ss\xE4nne "), look({{6, ""}}, {pending("in your")})),
    row(ends(5, " oihin \xF6ihin uihin yihin "),
        look({{4, ""}, {5, "a"}, {4, "u"}}, {pending("to"), plural()})),
    row(ends(5, " tavan t\xE4v\xE4n "), look({{1, ""}}, {genitive()})),
    row(ends(8, " uillenne "), look({{7, ""}}, {plural(), pending("to your")})),
    row(ends(3, " ton t\xF6n "), look({{2, "to"}}, {genitive()})),
    row(ends(4, " voin v\xF6in "), look({{3, "ata"}}, Keep::Verb, {tense(1), pending("I")})),
    row(ends(3, " sia si\xE4 "), look({{2, "a"}}, Keep::NounNameOrAdjective, {plural()})),
    row(ends(4, " vina vin\xE4 "), look({{3, "a"}}, Keep::Adjective, {pending("as")})),
    row(ends(7, " lisesta lisest\xE4 "), look({{6, "linen"}}, Keep::Adjective, {pending("from")})),
    row(ends(3, " jia ji\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(9, " kaistaisi k\xE4ist\xE4isi "), look({{9, "gaistaa"}}, {pending("would")})),
    row(ends(6, " ioista i\xF6ist\xE4 "), look({{4, ""}}, {pending("from"), plural()})),
    // a word in -stoi that is no verb (the -oi rule above keeps only verbs)
    row(ends(4, " stoi st\xF6i "), look({{0, "da"}})),
});

constexpr auto kLast = table<Row>({
    // -aa after a numeral noun: plural
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Numeral; });
        },
        look({{1, ""}}, {plural()})),
    row(ends(3, " kui kyi "), look({{1, "a"}}, {tense(1)})),
});

/// -vaksi as the last word after a noun: a verb holds "to be" with the perfect; any other word
/// gets "to be" before it, or "for" after a prepositional phrase or a genitive.
Flow ToBe(Engine& e, Segment6Run& run) {
    Hit(e, run, {{5, "a"}});
    if (TakeBackUnless(e, Keep::Verb)) {
        Apply(e, {pending("to be"), tense(2)});
        return Flow::Leave;
    }
    Hit(e, run, {{3, ""}});
    if (!Found(e)) return Flow::GoOn;
    if (holds([&] {
            return (Tag(e, e.TargetIndex - 2) != tag::Prepositional) &
                   (e.GenitiveMarks[e.TargetIndex - 2] == 0);
        })) {
        if (Left(TW(e), 6) != "to be ") SetTW(e, "to be " + TW(e));
        e.WordClass = cls::Other;
    } else {
        e.PendingWord = "for";
    }
    return Flow::Leave;
}

/// An adjective in the partitive plural before a word in -iaan: both English words in the
/// previous slot with the separator between them, the adjective's code dropped; this word takes
/// that slot, untagged and unmarked.
void JoinWithPreviousAdjective(Engine& e) {
    attempt([&] {
        e.TargetWords[e.TargetIndex - 2] =
            T(e, e.TargetIndex - 2) + Src(e, e.SourceIndex - 1) + T(e, e.TargetIndex);
    });
    attempt([&] { e.ClassCodes = Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
    e.TargetIndex -= 2;
    SetTag(e, e.TargetIndex, tag::None);
    attempt([&] { e.GenitiveMarks[e.TargetIndex] = 0; });
}

} // namespace

Flow Segment_6_Group_8_Genitives_Numeral_Plurals_And_Possessives(Engine& e, Segment6Run& run) {
    if (Rows(e, run, kGenitivesAndClitics) == Flow::Leave) return Flow::Leave;

    // -oi of a verb: the simple past before a word in -n, else plural
    if (EndsIn(e.LookupKey, 2, " oi \xF6i "_endings)) {
        Hit(e, run, {{0, "da"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            if (Tail(Near(e, 2), 1) == "n")
                e.Tense = 1;
            else
                e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPossessives) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 5, " vaksi v\xE4ksi "_endings) && e.PreviousPendingWord.empty() &&
        e.TargetIndex > 1 && e.PreviousWordClass < cls::Verb && e.SourceIndex + 2 >= e.SourceLast &&
        ToBe(e, run) == Flow::Leave)
        return Flow::Leave;

    if (Rows(e, run, kPersonsAndCases) == Flow::Leave) return Flow::Leave;

    // -iaan: the current possessive, plural; after an adjective in the partitive plural the two
    // words are joined first
    if (EndsIn(e.LookupKey, 4, " iaan i\xE4\xE4n "_endings)) {
        Hit(e, run, {{3, ""}});
        if (Found(e)) {
            if (holds([&] { return e.TargetIndex > 2; }) && holds([&] {
                    return EndsIn(Right(Near(e, -2), 2), 2, " ia i\xE4 "_endings) &
                           (LastCode(e) == code::Adjective);
                }))
                JoinWithPreviousAdjective(e);
            Apply(e, {pending_possessive(), plural()});
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
