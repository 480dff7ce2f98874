// Seventh group of the sixth inflection segment: past participles that no rule translated end the
// analysis unchanged; then plural -t (or "you" of a verb), -n as a genitive or "i" of a verb,
// person endings with the simple past ("i", "you"), genitives, elatives and illatives, "for" of
// -miseksi, "to have" + participle of -lleensa, -hko ("heavish", "little" + adjective),
// -sittain ("is by ... standards"), -ttain ("-wise"), -kaa after a number (plural) or as a first
// word ("please" + verb), -ksemme ("in order for us to").
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kPluralsAndPersons = table<Row>({
    row(ends(3, " ien "), look({{2, ""}, {3, "a"}}, {genitive(), plural()})),
    row(ends(3, " min "), look({{2, "pi"}}, {plural()})),
    row(ends(3, " man m\xE4n "), look({{2, "pi"}})),
    row(ends(5, " piaan pi\xE4\xE4n "), look({{2, "s"}}, {genitive()})),
    row(ends(4, " duin dyin "), look({{4, "tua"}}, {pending("i"), tense(1)})),
    row(ends(4, " duit dyit "), look({{4, "tua"}}, {pending("you"), tense(1)})),
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}})),
    row(ends(5, " uista yist\xE4 "), look({{4, ""}}, {plural(), pending("from")})),
    // -masta after a genitive noun: "from"
    row(
        ends(5, " masta m\xE4st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return (LastCode(e) == code::Noun) & (e.LookupKey != "omasta"sv); }) &&
                   holds([&] { return AfterGenitive(e); });
        },
        look({{3, ""}}, {pending("from")})),
    row(
        key_is("tuli"), +[](Engine& e) { return LastCode(e) == code::Noun; }, look({{1, "la"}}, {tense(1)})),
    row(
        key_is("kaupungista"), +[](Engine& e) { return e.PreviousPendingWord == "from"; },
        look({{5, "ki"}}, {pending("from")})),
});

constexpr auto kAfterParticiples = table<Row>({
    // -aa after a participle or an adjective: the word less its last letter
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
                       return (Tag(e, e.TargetIndex - 1) == tag::PastParticiple) |
                              (e.PreviousWordClass == cls::Adjective);
                   });
        },
        look({{1, ""}})),
    // -aa after a genitive noun
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return AfterGenitive(e); });
        },
        look({{1, ""}})),
    row(ends(5, " vista vist\xE4 "), look({{2, ""}})),
});

constexpr auto kPurposesAndCases = table<Row>({
    row(ends(6, " ksensa ksens\xE4 "), look({{6, "s"}}, {pending_possessive()})),
    row(ends(7, " lleensa lleens\xE4 "),
        look({{5, "a"}}, {past_form(2), tense(0), word_class(8), prefix("to have ")})),
    row(ends(7, " sisikin "), look({{7, "a"}}, {pending("would have also"), tense(2)})),
    row(ends(5, " seksi "), look({{5, "nen"}}, {pending("to be")})),
    row(ends(5, " lleen "), look({{5, ""}}, {pending("to")})),
    // -kemasta before an elative: the word + "by", perfect
    row(
        ends(7, " kemasta kem\xE4st\xE4 "),
        +[](Engine& e) { return holds([&] { return EndsIn(Right(Near(e, 2), 3), 3, " sta st\xE4 "_endings); }); },
        look({{7, "hda"}}, {suffix(" by"), tense(2)})),
    row(ends(3, " ten "), look({{3, "n"}}, {genitive()})),
    row(ends(4, " iaan i\xE4\xE4n "), look({{2, ""}}, {pending("to")})),
    row(ends(7, " sittain sitt\xE4in "), look({{7, "nen"}}, {prefix("is by "), suffix(" standards")})),
    row(ends(5, " ttain tt\xE4in "),
        look({{5, ""}, noun_stem(5, 5, ""), noun_stem(6, 5, "")}, {suffix("-wise")})),
});

constexpr auto kLast = table<Row>({
    // -sta before a past participle: "from"
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return EndsIn(Right(Near(e, 2), 3), 3, " nut nyt lut lyt "_endings); });
        },
        look({{3, ""}}, {pending("from")})),
    // -sta after a negation verb: the verb in -staa
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return (e.PreviousWordClass != cls::Verb) & (e.SourceIndex > 2); }) &&
                   holds([&] { return KeyIn(LCase(Near(e, -2)), " en et ette emme "_endings); });
        },
        look({{0, "a"}})),
    row(
        ends(6, " stivat stiv\xE4t "),
        +[](Engine& e) { return LastCode(e) == code::Noun && e.SubjectPlural == 0; },
        look({{4, "aa"}}, {tense(1)})),
    row(
        ends(5, " nevat nev\xE4t "), +[](Engine& e) { return LastCode(e) == code::Noun; },
        look({{4, "taa"}})),
    row(ends(6, " ksemme "), look({{6, ""}}, Keep::Verb, {pending("in order for us to")})),
});

/// The ending of a form whose consonant before the last letter stands single: the two characters
/// before the key's last one, so that the key less two characters gets its doubled consonant
/// back ("matot" is tried as "matto"). Faults for a key shorter than three characters.
std::string DoubledConsonantEnding(const Engine& e) {
    return Mid(e.LookupKey, Len(e.LookupKey) - 2, 2);
}

/// -t of a word that is not a verb: plural; a verb found so is given up and the verb reading in
/// -a holds "you".
Flow PluralT(Engine& e, Segment6Run& run) {
    const std::string r3 = Right(e.LookupKey, 3);
    Hit(e, run, {{1, ""}});
    if (!Found(e) && r3 == "dot") Hit(e, run, {{3, "to"}});
    if (!Found(e) && r3 == "nat") Hit(e, run, {{3, "ta"}});
    std::string ending;
    if (!Found(e) && assign(ending, [&] { return DoubledConsonantEnding(e); })) Hit(e, run, {{2, ending}});
    if (TakeBackUnless(e, Keep::NotVerb)) {
        Apply(e, {plural(), pending("")});
        return Flow::Leave;
    }
    Hit(e, run, {{1, "a"}});
    if (TakeBackUnless(e, Keep::Verb)) {
        e.PendingWord = "you";
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// -n: after a genitive or a verb a genitive first; else the verb reading in -a ("i") before the
/// genitive.
Flow GenitiveOrFirstPerson(Engine& e, Segment6Run& run) {
    if (holds([&] { return e.TargetIndex > 1; }) &&
        holds([&] { return AfterGenitive(e) | (e.PreviousWordClass == cls::Verb); })) {
        Hit(e, run, {{1, ""}});
        if (Found(e)) {
            Apply(e, genitive());
            return Flow::Leave;
        }
    }
    Hit(e, run, {{1, "a"}});
    if (TakeBackUnless(e, Keep::Verb)) {
        e.PendingWord = "i";
        return Flow::Leave;
    }
    Hit(e, run, {{1, ""}});
    if (Found(e)) {
        Apply(e, genitive());
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// -kaa, -kää: a noun after a number is plural, any other find completes the word; else the
/// imperative of a verb as a sentence's first word: "please" + verb.
Flow Imperative(Engine& e, Segment6Run& run) {
    Hit(e, run, {{1, ""}});
    if (Found(e)) {
        if (holds([&] { return e.TargetIndex > 2; }) && holds([&] {
                return (Val(T(e, e.TargetIndex - 2)) > 0) | (Val(Near(e, -2)) > 0) |
                       (Tag(e, e.TargetIndex - 2) == tag::Numeral);
            }))
            e.PluralFlag = 1;
        return Flow::Leave;
    }
    Hit(e, run, {{3, "ata"}, {3, "a"}});
    if (!Found(e)) return Flow::GoOn;
    if (e.TargetIndex == 1 && e.WordClass == cls::Verb) {
        SetTW(e, "please " + TW(e));
        e.WordClass = cls::Other;
    }
    return Flow::Leave;
}

} // namespace

Flow Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives(Engine& e, Segment6Run& run) {
    // A past participle in -nut, -lut, -sut that no rule translated, and the key "su": the
    // analysis ends here, with nothing looked up and nothing changed.
    if (EndsIn(e.LookupKey, 3, " nut nyt lyt lut su sut syt "_endings)) return Flow::Leave;

    if (EndsIn(e.LookupKey, 1, " t "_endings) && !EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) &&
        PluralT(e, run) == Flow::Leave)
        return Flow::Leave;

    if (EndsIn(e.LookupKey, 1, " n "_endings) && GenitiveOrFirstPerson(e, run) == Flow::Leave)
        return Flow::Leave;

    if (Rows(e, run, kPluralsAndPersons) == Flow::Leave) return Flow::Leave;

    // "sivusi" after a noun that is not a genitive: the past of "sivuuttaa". The find is tested
    // also when no look-up was made.
    if (e.LookupKey == "sivusi"sv && LastCode(e) == code::Noun) {
        if (holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; })) Hit(e, run, {{2, "ttaa"}});
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }

    // -hko of an adjective: "heavy" becomes "heavish", another gets "little" before it
    if (EndsIn(e.LookupKey, 3, " hko hk\xF6 "_endings)) {
        Hit(e, run, {{3, ""}, {4, "ka"}});
        if (TakeBackUnless(e, Keep::Adjective)) {
            const std::string english = TW(e);
            if (Tail(english, 1) == "y")
                SetTW(e, Left(english, Len(english) - 1) + "ish");
            else
                SetTW(e, "little " + english);
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kAfterParticiples) == Flow::Leave) return Flow::Leave;

    // -miseksi as the last word after a noun: "for" + the word, the noun before it a genitive
    if (EndsIn(e.LookupKey, 7, " miseksi "_endings) && e.PreviousWordClass < cls::Verb &&
        e.SourceIndex + 2 >= e.SourceLast) {
        Hit(e, run, {{5, "nen"}});
        if (Found(e)) {
            Apply(e, {prefix("for "), word_class(81)});
            SetTag(e, e.TargetIndex - 2, tag::Genitive);
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPurposesAndCases) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 3, " kaa k\xE4\xE4 "_endings) &&
        !EndsIn(e.LookupKey, 5, " lkkaa lkk\xE4\xE4 "_endings) && Imperative(e, run) == Flow::Leave)
        return Flow::Leave;

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection
