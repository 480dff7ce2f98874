// Tenth and last group of the sixth inflection segment: superlatives in -vin ("most"), "at its"
// of -mmillaan, partitives after a numeral or a pronoun (plural), plural partitives and
// nominatives, -jaan ("to", or the current possessive), illatives with "to" (-kiin, -aiseen,
// -mpiin, -hin, plural except for month and day names), elatives after an auxiliary or with
// "from", "in" of -mattomassa, the conditional -lisi ("would"), -stuin/-stuit ("i"/"you" + past),
// the participle of -llun as an adjective, "after has" + participle of -uaan, genitives of -tyn
// and -lun.
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

constexpr auto kPartitivesAndPlurals = table<Row>({
    row(ends(5, " impia impi\xE4 "), look({{1, ""}, {5, "a"}}, Keep::Adjective, {plural()})),
    row(ends(3, " pia pi\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(5, " teita teit\xE4 "), look({{3, ""}, {5, "re"}, {5, "e"}}, {plural()}),
        look({noun_stem(4, 0, "")})),
});

constexpr auto kIllativesAndElatives = table<Row>({
    row(ends(4, " kiin "), look({{2, ""}}, {pending("to")})),
    row(ends(5, " oiten \xF6iten "), look({{3, "n"}, {3, "nmpi"}}, {plural()})),
    row(ends(3, " dat d\xE4t "), look({{3, "ta"}}, {plural()})),
    row(
        ends(3, " sta st\xE4 "), +[](Engine& e) { return LastCode(e) == code::Auxiliary; }, look({{2, ""}})),
    // -sta after a noun when the previous word held a word back: "from" + adjective
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) { return !e.PreviousPendingWord.empty() && LastCode(e) == code::Noun; },
        look({{3, ""}}, Keep::Adjective, {pending("from")})),
    row(ends(3, " iaa i\xE4\xE4 "), look({{2, "ta"}}, {plural()})),
    row(ends(10, " mattomassa m\xE4tt\xF6m\xE4ss\xE4 "), look({{7, "on"}}, {pending("in")})),
    row(
        key_is("lis\xE4\xE4"), +[](Engine& e) { return LastCode(e) == code::Noun; },
        look({{1, "ta"}}, {plural()})),
    // -aa after a noun in its dictionary form: the verb
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return LCase(Near(e, -2)) == e.PreviousEntryKey; });
        },
        look({stem(1, 0, "")})),
    row(ends(2, " aa \xE4\xE4 "), look({noun_stem(7, 0, "")})),
    row(ends(5, " aisia \xE4isi\xE4 "), look({{3, "nen"}}, {plural()})),
    row(ends(3, " tut tyt "), look({{2, "tu"}}, {plural()})),
    row(ends(4, " lisi "), look({{6, "ella"}}, {pending("would")})),
});

constexpr auto kPersons = table<Row>({
    row(ends(5, " stuin "), look({{2, "a"}}, {pending("i"), tense(1)})),
    row(ends(5, " stuit "), look({{2, "a"}}, {pending("you"), tense(1)})),
});

constexpr auto kConditionalsAndParticiples = table<Row>({
    row(ends(4, " lisi "), look({stem(3, 0, "")}, Keep::Verb)),
    row(ends(6, " aiseen \xE4iseen "), look({{4, "nen"}}, {pending("to")})),
    row(ends(5, " mpiin "), look({{2, ""}}, {pending("to")})),
    row(ends(4, " llun llyn "), look({{2, "a"}}, Keep::Verb, {past_form(2), tense(0), word_class(5)})),
});

constexpr auto kLast = table<Row>({
    row(ends(3, " tyn lun "), look({{1, ""}, {3, "tu"}}, {genitive()})),
    row(ends(5, " lenpa lenp\xE4 "), look({{7, "ella"}}, {pending("i")})),
    // a word in -a after "few", "many", "all": plural
    row(
        within(1, "a\xE4"),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return KeyIn(PreviousEnglish(e), " few many all "_endings); });
        },
        look({{1, ""}}, {plural()})),
    row(ends(5, " loita l\xF6it\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(4, " ttua tty\xE4 "), look({{1, ""}})),
});

/// The previous word is tagged a numeral while the current word has no find.
bool AfterNumeral(Engine& e) {
    return holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Numeral; });
}

/// -vin: "most" before an adjective, any other find completes the word; without a find the
/// genitive in -pa.
Flow Superlative(Engine& e, Segment6Run& run) {
    Hit(e, run, {{2, "a"}});
    if (Found(e)) {
        if (e.WordClass == cls::Adjective) e.PendingWord = "most";
        return Flow::Leave;
    }
    Hit(e, run, {{3, "pa"}});
    if (Found(e)) {
        Apply(e, genitive());
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// -tta after another word: a noun completes the word; after a numeral the form in -s is plural.
Flow Abessive(Engine& e, Segment6Run& run) {
    Hit(e, run, {{3, ""}, {3, "s"}, {3, "si"}});
    if (TakeBackUnless(e, Keep::NounOrName)) return Flow::Leave;
    if (AfterNumeral(e)) {
        Hit(e, run, {{3, "s"}});
        if (Found(e)) {
            Apply(e, plural());
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// -aa after "he", "she" or "it": the verb, plural; after a numeral the word less its -a, plural.
Flow PartitiveAfterPronounOrNumeral(Engine& e, Segment6Run& run) {
    if (holds([&] { return KeyIn(PreviousEnglish(e), " he she it "_endings); })) {
        Hit(e, run, {{0, "da"}, {1, "ta"}});
        if (Found(e)) {
            Apply(e, plural());
            return Flow::Leave;
        }
    }
    if (AfterNumeral(e)) {
        Hit(e, run, {{1, ""}});
        if (Found(e)) {
            Apply(e, plural());
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// -jaan: "to" for a capitalised word, after an adverb in -sesti, and for the listed keys;
/// otherwise, or without a find, the noun stem with the current possessive.
Flow IllativeOrPossessive(Engine& e, Segment6Run& run) {
    int flag = 0;
    if (holds([&] { return Capitalised(Src(e, e.SourceIndex)); })) flag = 1;
    if (holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Tail(Near(e, -2), 5) == "sesti"; }))
        flag = 1;
    if (Tail(e.LookupKey, 7) == "kirjaan") flag = 1;
    if (Tail(e.LookupKey, 7) == "pohjaan") flag = 1;
    if (Tail(e.LookupKey, 9) == "armeijaan") flag = 1;
    if (flag > 0) {
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }
    Hit(e, run, {noun_stem(4, 2, "")});
    if (Found(e)) {
        Apply(e, pending_possessive());
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// -aa after a noun that is no numeral, no genitive and does not end in a or ä: the verb.
bool VerbAfterNoun(Engine& e) {
    return LastCode(e) == code::Noun && holds([&] {
               return (Tag(e, e.TargetIndex - 1) != tag::Numeral) &
                      (e.GenitiveMarks[e.TargetIndex - 1] == 0) &
                      EndsIn(e.LookupKey, 2, " aa \xE4\xE4 "_endings) &
                      !TailWithin(Near(e, -2), 1, "a\xE4"_chars);
           });
}

/// -uaan of a verb: "after has" + the participle; a possessive before it is emptied.
void AfterHas(Engine& e) {
    Apply(e, {pending(""), past_form(2), tense(0), prefix("after has ")});
    if (LastCode(e) == code::Possessive) attempt([&] { e.TargetWords[e.TargetIndex - 2] = ""; });
    e.WordClass = cls::Phrase;
}

} // namespace

Flow Segment_6_Group_10_Superlatives_Partitives_And_Illatives(Engine& e, Segment6Run& run) {
    if (EndsIn(e.LookupKey, 3, " vin "_endings) && Superlative(e, run) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 8, " mmillaan mmill\xE4\xE4n "_endings)) {
        Hit(e, run, {{8, "n"}});
        if (Found(e)) {
            e.PendingWord = "at its";
            return Flow::Leave;
        }
    }

    if (EndsIn(e.LookupKey, 3, " tta tt\xE4 "_endings) && holds([&] { return e.TargetIndex > 1; }) &&
        Abessive(e, run) == Flow::Leave)
        return Flow::Leave;

    if (EndsIn(e.LookupKey, 5, " aista \xE4ist\xE4 "_endings)) {
        Hit(e, run, {{3, "nen"}});
        if (Found(e)) return Flow::Leave;
    }

    if (EndsIn(e.LookupKey, 2, " aa \xE4\xE4 "_endings) && holds([&] { return e.TargetIndex > 1; }) &&
        PartitiveAfterPronounOrNumeral(e, run) == Flow::Leave)
        return Flow::Leave;

    if (Rows(e, run, kPartitivesAndPlurals) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 4, " jaan j\xE4\xE4n "_endings) && IllativeOrPossessive(e, run) == Flow::Leave)
        return Flow::Leave;

    if (Rows(e, run, kIllativesAndElatives) == Flow::Leave) return Flow::Leave;

    if (VerbAfterNoun(e)) {
        Hit(e, run, {stem(1, 0, "")});
        if (Found(e)) return Flow::Leave;
    }

    if (Rows(e, run, kPersons) == Flow::Leave) return Flow::Leave;

    // -hin: "to", plural, except for a month or a day name; the dictionary may write the name
    // with a capital, so it is compared in lower case
    if (EndsIn(e.LookupKey, 3, " hin "_endings)) {
        Hit(e, run, {{3, ""}});
        if (Found(e)) {
            Apply(e, {pending("to"), plural()});
            if (InList(e.MonthDayNames, LCase(TW(e)))) e.PluralFlag = 0;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kConditionalsAndParticiples) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 4, " uaan y\xE4\xE4n "_endings)) {
        Hit(e, run, {stem(6, 4, "iin")});
        if (Found(e)) {
            AfterHas(e);
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
