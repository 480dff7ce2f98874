// Second block of the third inflection segment: partitives, elatives and genitives of nouns and
// adjectives, possessive suffixes, participles and passives, person endings, a word in -t before
// another, the second infinitive in -oen, three whole words (a number in -vuotiaan, the genitive
// of a first name, "mäen"), a leading hyphen dropped, and a second run on a key without -kin.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block2AfterAdjectiveWithoutPending(Engine& e) {
    return holds([&] { return (e.PreviousWordClass == cls::Adjective) & (e.PreviousPendingWord == ""); });
}
bool Block2BeforeSeparatorWord(Engine& e) {
    return holds([&] { return Near(e, 1) != " "sv; });
}
bool Block2AfterNumeral(Engine& e) {
    return holds([&] { return LastCode(e) == code::Adjective; }) &&
           holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Numeral; });
}
bool Block2AfterNounWithPluralSubject(Engine& e) {
    return holds([&] { return (e.SubjectPlural > 0) & (LastCode(e) == code::Noun); });
}

constexpr auto kBlock2Partitives = table<Row>({
    // -peeseen: illative of -pe -> to
    row(ends(7, " peeseen "), look({{7, "ve"}}, {pending("to")})),
    // -utta: passive participle as an adjective
    row(ends(4, " utta ytt\xE4 "),
        look({{4, "a"}, {5, "a"}, {6, "ttaa"}}, Keep::Verb, {past_form(3), word_class(5), tense(0)})),
    row(ends(2, " ta t\xE4 "), look({{1, "taa"}})),
    row(ends(4, " mmat mm\xE4t "), look({{4, "n"}})),
    // -pama: agent participle
    row(ends(4, " pama p\xE4m\xE4 "), look({{4, "ata"}}, {tense(3)})),
    // -aita, -mia: partitive plurals
    row(ends(4, " aita \xE4it\xE4 "), look({{3, "a"}}, {plural()})),
    row(ends(3, " mia mi\xE4 "), look({{3, ""}}, {plural()})),
    // -aansa: the current possessive
    row(ends(5, " aansa \xE4\xE4ns\xE4 "), look({{4, ""}}, {pending_possessive()})),
    // -sta: elative
    row(ends(3, " sta st\xE4 "), Block2AfterAdjectiveWithoutPending, look({{2, ""}})),
    row(ends(3, " sta st\xE4 "), Block2BeforeSeparatorWord, look({{3, ""}}, {pending("from")})),
    row(ends(5, " aista \xE4ist\xE4 "), look({{3, "nen"}}, Keep::Adjective)),
    row(ends(3, " sta st\xE4 "), Block2AfterNumeral, look({{3, "nen"}})),
});

constexpr auto kBlock2PersonEndings = table<Row>({
    // -vioi: third person plural
    row(ends(4, " vioi vi\xF6i "), look({{0, "da"}}, Keep::Verb, {plural()})),
    row(ends(5, " aavat \xE4\xE4v\xE4t "), Block2AfterNounWithPluralSubject,
        look({{4, "ta"}, {3, "da"}}, Keep::Verb)),
});

constexpr auto kBlock2Genitives = table<Row>({
    // -den: genitive plural of -si
    row(within(3, " den "), look({{3, "si"}}, {genitive()})),
    row(within(6, " tomiin t\xF6miin "), look({{6, "on"}}, {pending("to")})),
    row(within(4, " hien lien "), look({{3, "a"}}, {plural(), genitive()})),
    row(within(5, " detut detyt "), look({{4, "uttaa"}}, {tense(3)})),
    row(within(5, " tomia t\xF6mi\xE4 "), look({{5, "on"}})),
});

bool Block2AfterNot(Engine& e) {
    return e.HeldPhrase == "not";
}
bool Block2AfterJotkutOrHe(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] {
               const std::string previous = LCase(Near(e, -2));
               return (previous == "jotkut") | (previous == "he");
           });
}
bool Block2AfterGenitiveNoun(Engine& e) {
    return holds([&] { return LastCode(e) == code::Noun; }) && holds([&] { return AfterGenitive(e); });
}

constexpr auto kBlock2AfterHyphen = table<Row>({
    row(ends(3, " sta st\xE4 "), Block2AfterNot, look({{0, "a"}})),
    row(ends(3, " vat v\xE4t "), Block2AfterJotkutOrHe, look({{3, "a"}})),
});

constexpr auto kBlock2Conditionals = table<Row>({
    // "Päivää" never matches a lower-cased key
    row(key_is("P\xE4iv\xE4\xE4"), look({{1, ""}})),
    // -massa after a genitive noun: "in" + agent participle
    row(ends(5, " massa m\xE4ss\xE4 "), Block2AfterGenitiveNoun,
        look({{5, "a"}}, Keep::Verb, {pending("in"), tense(3)})),
    row(ends(7, " isitkin isitkin "), look({{7, "a"}}, {pending("you would also")})),
    row(ends(7, " isinkin isinkin "), look({{7, "a"}}, {pending("i would also")})),
    // -aamat: agent participle + "by"
    row(ends(5, " aamat \xE4\xE4m\xE4t "), look({{4, "ta"}}, {tense(2), suffix(" by")})),
    // -min: instructive -> with
    row(ends(3, " min "), look({{3, "n"}}, {pending("with")})),
    row(within(2, "aa\xE4\xE4"), Block2AfterGenitiveNoun, look({{1, ""}})),
    row(within(7, " oimista \xF6imist\xE4 "), look({{4, "a"}}, {pending("from"), plural()})),
    // -ttuun: "to" + past participle as an adjective
    row(ends(5, " ttuun ttyyn "),
        look({{4, "a"}}, Keep::Verb, {past_form(2), word_class(5), tense(0), pending("to")})),
    row(ends(3, " mia mi\xE4 "), look({{1, ""}, {2, "a"}, {3, "n"}}, {plural()})),
    // -ien: genitive plural
    row(ends(3, " ien "), look({{2, ""}, {3, "a"}}, {genitive(), plural()})),
});

bool Block2AfterNounWithPending(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (e.PreviousPendingWord != ""); });
}

// On the key without the clitic -kin of a passive.
constexpr auto kBlock2WithoutKin = table<Row>({
    row(ends(8, " ttamasta tt\xE4m\xE4st\xE4 "), look({{5, "a"}}, {pending("from"), ing_flag(1)})),
    row(ends(5, " eista eist\xE4 "), look({{3, "nen"}})),
    row(ends(3, " pit "), look({{2, "pi"}}, {plural()})),
    row(within(2, "aa\xE4\xE4"), Block2AfterNounWithPending, look({{1, ""}}, {plural()})),
});

bool Block2AfterNounWithGenitiveOrPending(Engine& e) {
    return holds([&] { return LastCode(e) == code::Noun; }) &&
           holds([&] { return AfterGenitive(e) | (e.PreviousPendingWord != ""); });
}

constexpr auto kBlock2Last = table<Row>({
    row(ends(3, " vat v\xE4t "), Block2AfterNounWithGenitiveOrPending, look({{1, ""}}, {plural()})),
    // -oen: second infinitive -> "by" + -ing
    row(within(3, " oen \xF6"
                  "en "),
        look({{2, "a"}}, Keep::Verb, {ing_form(), prefix("by ")})),
    row(within(3, " lun lyn "), look({{2, "a"}}, {tense(3), genitive()})),
    row(within(3, " via vi\xE4 "), look({{1, ""}}, {plural()})),
    row(within(6, " sethan seth\xE4n "), look({{6, "nen"}}, {plural()})),
    row(within(3, " ven "), look({{2, "a"}}, {genitive()})),
    row(within(7, " nettuun nettyyn "), look({{7, "ta"}, {7, "taa"}}, {tense(3), pending("to")})),
});

} // namespace

Flow Segment_3_Block_2(Engine& e, Segment3Run& run) {
    if (Run(e, kBlock2Partitives) == Flow::Leave) return Flow::Leave;

    // -neiden: genitive plural of the active past participle; "be ..." loses its "be".
    if (EndsIn(e.LookupKey, 6, " neiden "_endings)) {
        FirstHit(e, {{6, "da"}, {6, "a"}});
        if (Found(e) && e.WordClass == cls::Verb) {
            if (StartsWith(TW(e), "be ")) {
                SetTW(e, Replace(TW(e), "be ", ""));
                e.WordClass = cls::Adjective;
            } else {
                e.Tense = 3;
            }
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
    }

    if (Run(e, kBlock2PersonEndings) == Flow::Leave) return Flow::Leave;

    // A word in -t before another word in -t: a plural noun or adjective, or "you" + verb.
    if (!EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) && holds([&] { return Tail(Near(e, 2), 1) == "t"; }) &&
        holds([&] { return Tail(Near(e, 0), 1) == "t"; })) {
        LookUp(e, 1);
        if (Found(e)) {
            if (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) {
                e.PluralFlag = 1;
                return Flow::Leave;
            }
            if (e.WordClass == cls::Verb) {
                e.PendingWord = "you";
                return Flow::Leave;
            }
            TakeBack(e);
        }
    }

    if (Run(e, kBlock2Genitives) == Flow::Leave) return Flow::Leave;

    // A leading hyphen ("-talossa" after a word): the key goes on without it.
    if (Left(e.LookupKey, 1) == "-" && holds([&] { return e.TargetIndex > 1; }) &&
        InStr(e.LookupKey, " ") == 0) {
        e.LookupKey = Mid(e.LookupKey, 2);
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
    }

    // A number + -vuotiaan: "5-year-old", a genitive.
    if (Tail(e.LookupKey, 9) == "-vuotiaan") {
        Write(e, Left(e.LookupKey, Len(e.LookupKey) - 8) + "year-old", cls::Adjective);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Flow::Leave;
    }
    // The genitive of the first name inside a sentence stays the name.
    if (holds([&] { return Near(e, 0) == std::string(kFirstNameAlsoWord) + "n"; }) &&
        holds([&] { return e.TargetIndex > 1; })) {
        Write(e, std::string(kFirstNameAlsoWord), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Flow::Leave;
    }

    // The key from here on, without a dropped hyphen.
    run.SavedKey = e.LookupKey;
    e.SavedAnalysisWord = e.LookupKey;

    if (Run(e, kBlock2AfterHyphen) == Flow::Leave) return Flow::Leave;

    // "Mäen" as a name: Mäki.
    if (e.LookupKey == "m\xE4"
                       "en"sv &&
        holds([&] { return Capitalised(Near(e, 0)); })) {
        Write(e, "M\xE4ki", cls::ProperNoun);
        return Flow::Leave;
    }

    if (Run(e, kBlock2Conditionals) == Flow::Leave) return Flow::Leave;

    // The clitic -kin of a passive goes for the next rules; the key comes back after them.
    if (EndsIn(e.LookupKey, 9,
               " tetaankin tet\xE4\xE4nkin detaankin det\xE4\xE4nkin netaankin net\xE4\xE4nkin "_endings))
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
    if (Run(e, kBlock2WithoutKin) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;

    return Run(e, kBlock2Last);
}

} // namespace ombrix::inflection
