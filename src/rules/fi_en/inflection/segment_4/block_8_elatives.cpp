// Eighth block of the fourth inflection segment: elatives in -sta tried in their contexts (after
// "from ", a negation, "do not", a number, a noun, none, "on", a number word or an adjective),
// illatives and other endings as "to", possessive suffixes ("our", "your", the possessive),
// verb persons and tenses, -llen as "when " + -ing, plurals and genitives; the key put back for
// every word that reaches the middle, a leading hyphen dropped after the first word.
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kBlock8First = table<Row>({
    row(ends(3, " oit \xF6it "), look({{2, ""}}, {plural()})),
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
    row(ends(6, " veneen "), look({{2, ""}}, {genitive()})),
    row(ends(4, " ueen "), look({{2, ""}}, {genitive()})),
    row(ends(4, " seet "), look({{3, "ta"}}, {tense(2)})),
    row(ends(6, " paansa p\xE4\xE4ns\xE4 "), look({{4, ""}}, {pending("to")})),
    row(ends(6, " koneen "), look({{2, ""}}, {genitive()})),
    row(ends(6, " miensa miens\xE4 "), look({{6, "a"}}, {pending_possessive(), tense(3), genitive()})),
    row(ends(2, " is "), look({{1, "nen"}})),
    row(ends(6, " isivat isiv\xE4t "), look({{6, "a"}}, {pending("would")})),
});

constexpr std::string_view kElative = " sta st\xE4 ";

// The elatives after "from ", a negation and "do not"; the key comes back after them.
Flow ElativesAfterFrom(Engine& e, Segment4Run& run) {
    if (EndsIn(e.LookupKey, 3, kElative) && e.TargetIndex > 1) {
        if (holds([&] { return LCase(Left(PreviousEnglish(e), 5)) == "from "; })) Analyse_Case_Ending_Of_Key(e);
        if (Found(e)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }

    static constexpr auto kAfterNegation = table<Row>({
        row(
            ends(3, kElative),
            +[](Engine& e) {
                return holds([&] {
                    return (e.SourceIndex > 4) & (InList(" ei eiv\xE4t ", Near(e, -2)) |
                                                  InList(" ei eiv\xE4t ", Near(e, -4)));
                });
            },
            look({{0, "a"}})),
    });
    if (Run(e, kAfterNegation) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 3, kElative) && e.PreviousPendingWord == "" && e.TargetIndex > 1) {
        if (holds([&] { return PreviousEnglishLower(e) == "do not"; })) {
            LookUp(e, 0, "a");
            if (Found(e)) return Flow::Leave;
        }
        LookUp(e, 2);
        if (!Found(e) && holds([&] { return InList(" tta tt\xE4 ", Right(Near(e, 2), 3)); })) LookUp(e, 3, "nen");
        if (Found(e)) return Flow::Leave;
    }

    static constexpr auto kAfterNumber = table<Row>({
        row(
            ends(3, kElative),
            +[](Engine& e) { return holds([&] { return (e.SourceIndex > 2) & (Val(Near(e, -2)) > 0); }); },
            look({{3, "nen"}})),
    });
    if (Run(e, kAfterNumber) == Flow::Leave) return Flow::Leave;

    if (EndsIn(e.LookupKey, 3, kElative) && LastCode(e) == code::Noun) {
        LookUp(e, 2);
        if (Found(e)) return Flow::Leave;
        if (holds([&] { return AfterGenitive(e) | (Tail(Near(e, -2), 1) == "n"); })) {
            Analyse_Case_Ending_Of_Key(e);
            if (Found(e)) return Flow::Leave;
        }
    }

    // Whatever the analyses did to the key, the rules below see the word as it was taken.
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

bool Block8FirstWord(Engine& e) {
    return e.TargetIndex < 2;
}

// -aan and the other long vowels + -n: the illative "to" on a noun.
Flow Illative(Engine& e) {
    if (!EndsIn(e.LookupKey, 3, " aan \xE4\xE4n een oon iin uun yyn \xF6\xF6n "_endings) ||
        EndsIn(e.LookupKey, 4, " maan m\xE4\xE4n "_endings))
        return Flow::GoOn;
    LookUp(e, 2);
    if (TakeBackUnless(e, Keep::NounOrName)) {
        e.PendingWord = "to";
        return Flow::Leave;
    }
    if (LastCode(e) == code::Adjective && e.PreviousPendingWord == "to") {
        LookUp(e, 2);
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// -mme: "our" on a noun, "we" on a verb; the past with "we".
Flow FirstPersonPlural(Engine& e) {
    if (!EndsIn(e.LookupKey, 3, " mme "_endings)) return Flow::GoOn;
    // -imme of a verb in -sta/-stä (nousimme, pesimme): the past, before the present of a verb in
    // -ia/-iä that the same letters make ("pesiä", to nest). No present in -imme has a verb in
    // -ta/-tä behind it.
    if (EndsIn(e.LookupKey, 4, " imme "_endings)) {
        LookUp(e, 4, "ta");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PendingWord = "we";
            e.Tense = 1;
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
    }
    // A verb is "we", a noun or name "our"; a hit of another class ("joi" of "joimme") is taken
    // back and the next form is tried.
    for (const Attempt& a : std::initializer_list<Attempt>{{3, ""}, {3, "a"}, {3, "da"}, {4, "ta"}}) {
        LookUp(e, a.cut, a.ending);
        if (!Found(e)) continue;
        if (e.WordClass <= cls::Verb) {
            e.PendingWord = e.WordClass == cls::Verb ? "we" : "our";
            return Flow::Leave;
        }
        TakeBack(e);
    }
    // The past or present of a verb whose base form the ending rules rebuild ("joimme" of
    // "juoda", "juomme").
    for (const int stem_class : {2, 1}) {
        StemLookUp(e, stem_class, 3);
        if (Found(e)) {
            e.PendingWord = "we";
            return Flow::Leave;
        }
    }
    LookUp(e, 4, "a");
    if (Found(e)) {
        e.PendingWord = "we";
        e.Tense = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

bool Block8AfterNumberNoun(Engine& e) {
    return holds([&] {
        const std::string previous = PreviousEnglish(e);
        return (LastCode(e) == code::Noun) & ((Val(previous) > 0) | InList(e.NumberWords, previous));
    });
}

constexpr auto kBlock8Persons = table<Row>({
    row(ends(7, " ksemaan ksem\xE4\xE4n "), look({{7, "sta"}}, Keep::Verb, {pending("to")})),
});

constexpr auto kBlock8Partitives = table<Row>({
    row(ends(3, " nne "), look({{3, ""}}, {pending("your")})),
    row(ends(2, " aa \xE4\xE4 "), look({{1, ""}})),
    row(ends(2, " aa \xE4\xE4 "), Block8AfterNumberNoun, look({{1, ""}}, {plural()})),
});

// -sta after "on", a number word or an adjective: the elative of the word less -ta.
Flow ElativeInContext(Engine& e) {
    if (!EndsIn(e.LookupKey, 3, kElative) || !(e.TargetIndex > 1)) return Flow::GoOn;
    const bool after_on = holds([&] { return Near(e, -2) == "on"sv; });
    const bool after_number = holds([&] { return InList(e.NumberWords, PreviousEnglishLower(e)); });
    const bool after_adjective = holds([&] {
        return (e.PreviousPendingWord == "") & (e.PreviousWordClass == cls::Adjective) &
               (e.GenitiveMarks[e.TargetIndex - 2] == 0);
    });
    for (bool context : {after_on, after_number, after_adjective}) {
        if (!context) continue;
        LookUp(e, 2);
        if (Found(e)) return Flow::Leave;
    }
    return Flow::GoOn;
}

bool Block8NotOtherTaan(Engine& e) {
    return !EndsIn(e.LookupKey, 6,
                   " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n "
                   "rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "_endings);
}
bool Block8AfterAllAdjective(Engine& e) {
    return LastCode(e) == code::Adjective && e.PreviousEntryKey == "kaikki"sv;
}
bool Block8AfterPluralSubject(Engine& e) {
    return holds([&] {
        return (LastCode(e) != code::Verb) & (e.SubjectPlural == 0) &
               (EndsWith(Near(e, -2), "t") | (e.PreviousEntryKey == "kaikki"sv));
    });
}

constexpr auto kBlock8Tenses = table<Row>({
    row(ends(6, " votaan v\xF6t\xE4\xE4n "), look({{6, "poa"}}, {tense(2), pending("is")})),
    // -taan: a genitive of -ta, or the possessive on a noun
    row(ends(4, " taan t\xE4\xE4n "), Block8NotOtherTaan, look({{1, ""}}, {genitive()}),
        look({{4, ""}}, Keep::NounOrName, {pending_possessive()})),
    row(ends(9, " aistakaan \xE4ist\xE4k\xE4\xE4n "), look({{7, "nen"}})),
    row(ends(3, " vat v\xE4t "), Block8AfterAllAdjective, look({{1, ""}}, {plural()})),
    row(
        ends(3, " vat v\xE4t "), +[](Engine& e) { return e.SourceIndex == 1; }, look({{1, ""}}, {plural()})),
    row(ends(3, " vat v\xE4t "), Block8AfterPluralSubject, look({{3, "a"}, {3, "da"}}),
        look({{4, "ea"}, {4, "a"}}, {tense(1)})),
    row(ends(6, " nnista nnist\xE4 "), look({{5, "ta"}}, {plural(), pending("from")})),
});

constexpr auto kBlock8Last = table<Row>({
    row(ends(6, " siensa siens\xE4 "), look({{6, "nen"}}, {plural(), pending("with")})),
    row(ends(5, " kutun kytyn "), look({{4, "kua"}}, {genitive(), tense(3)})),
    row(ends(6, " keille "), look({{5, "ke"}}, {plural(), pending("to")})),
    row(ends(3, " den "), look({{3, "ti"}, {3, "to"}}, {genitive()})),
    row(
        ends(5, " oista \xF6ist\xE4 "), +[](Engine& e) { return LastCode(e) == code::Auxiliary; },
        look({{3, "nen"}})),
    row(ends(4, " tien "), look({{3, "ti"}}, {genitive()})),
    row(ends(6, " koiden k\xF6iden "), look({{5, "ko"}, {4, ""}}, {plural(), genitive()})),
    row(within(4, " pasi p\xE4si "), look({{4, "vata"}}, {tense(1)})),
    row(within(5, " htyj\xE4 "), look({{4, "d\xE4"}}, {tense(3)})),
    row(within(4, " kien "), look({{3, "\xE4"}}, {plural(), genitive()})),
});

} // namespace

Flow Segment_4_Block_8(Engine& e, Segment4Run& run) {
    if (Run(e, kBlock8First) == Flow::Leave) return Flow::Leave;
    if (ElativesAfterFrom(e, run) == Flow::Leave) return Flow::Leave;

    static constexpr auto kPlainElative = table<Row>({
        row(ends(3, kElative), look({{0, "a"}})),
        row(within(2, "aa\xE4\xE4"), Block8FirstWord, look({{1, "ta"}})),
    });
    if (Run(e, kPlainElative) == Flow::Leave) return Flow::Leave;

    // A leading hyphen after the first word goes, from the key and from the source word.
    if (Left(e.LookupKey, 1) == "-" && Val(e.LookupKey) == 0 && e.TargetIndex > 1) {
        e.LookupKey = Mid(e.LookupKey, 2);
        attempt([&] { e.SourceWords[e.SourceIndex] = e.LookupKey; });
    }

    if (Run(e, kBlock8Persons) == Flow::Leave) return Flow::Leave;
    if (Illative(e) == Flow::Leave) return Flow::Leave;

    static constexpr auto kFirstPerson = table<Row>({
        row(ends(4, " imme "), look({{4, "aa"}}, {pending("we"), tense(1)})),
    });
    if (Run(e, kFirstPerson) == Flow::Leave) return Flow::Leave;
    if (FirstPersonPlural(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock8Partitives) == Flow::Leave) return Flow::Leave;
    if (ElativeInContext(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock8Tenses) == Flow::Leave) return Flow::Leave;

    // -llen after a noun: "when " + -ing.
    if (EndsIn(e.LookupKey, 4, " llen "_endings) && LastCode(e) == code::Noun) {
        LookUp(e, 2, "a");
        if (Found(e)) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            SetTW(e, "when " + TW(e));
            e.WordClass = cls::Phrase;
            return Flow::Leave;
        }
    }
    return Run(e, kBlock8Last);
}

} // namespace ombrix::inflection
