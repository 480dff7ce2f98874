// The second segment of the inflection analysis: conditional questions (-isinko, -isitko,
// -isimmeko), the necessive "on" + -vaa, agent participles after a genitive, possessive suffixes
// on partitive plurals in -laita-, genitives, past and passive forms, the subject pronoun before
// a passive, translatives of comparatives, abessives, and a few whole words. The key is put back
// to its value on entry before the second half of the list and before the next segment.
#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/fi_en/inflection/suffix_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

namespace {

using namespace suffix_rules;

std::string Segment2PreviousSource(Engine& e) {
    return Src(e, e.SourceIndex - 2);
}
std::string Segment2NextSource(Engine& e) {
    return Src(e, e.SourceIndex + 2);
}

bool Segment2BeforeWordInAAfterGenitive(Engine& e) {
    return holds(
               [&] { return (e.TargetIndex > 1) & (InStr("a\xE4", Right(Segment2NextSource(e), 1)) > 0); }) &&
           holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] > 0; });
}
bool Segment2BeforeVat(Engine& e) {
    return holds([&] { return InList(" vat v\xE4t ", Right(Segment2NextSource(e), 3)); });
}
bool Segment2AfterPreviousWordRepeated(Engine& e) {
    return (LastCode(e) == code::Noun) && holds([&] {
               const std::string previous = Segment2PreviousSource(e);
               return (LCase(T(e, e.TargetIndex - 1)) == LCase(previous)) |
                      (e.PreviousEntryKey == LCase(previous));
           });
}
bool Segment2AfterKaikki(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] {
               const std::string previous = Segment2PreviousSource(e);
               return (previous == "kaikki") | (Tail(previous, 4) == "tkin");
           });
}
bool Segment2AfterPronoun(Engine& e) {
    return LastCode(e) == code::Pronoun;
}
bool Segment2AfterNoun(Engine& e) {
    return LastCode(e) == code::Noun;
}
bool Segment2AfterAdjective(Engine& e) {
    return e.PreviousWordClass == cls::Adjective;
}

// From the agent participle after a genitive to the genitive of -tin, in list order, with the
// rules of their own steps in between.
constexpr auto kSegment2Participles = table<Row>({
    // -maa, -mia after a genitive: a plural, else the agent participle + "by"
    row(ends(3, " maa m\xE4\xE4 mia mi\xE4 "), Segment2BeforeWordInAAfterGenitive,
        look({{2, "a"}}, {plural()}), look({{3, "a"}}, Keep::Verb, {suffix(" by"), tense(2)})),
});

constexpr auto kSegment2Conditionals = table<Row>({
    // -taan: present passive -> "is" + participle
    row(ends(4, " taan t\xE4\xE4n "), look({{2, ""}}, Keep::Verb, {tense(2), pending("is")})),
    // -ia: partitive plural
    row(ends(2, " ia i\xE4 "), look({{1, ""}, {2, "a"}}, {plural()})),
    // -nnassa: inessive -> in
    row(ends(6, " nnassa nn\xE4ss\xE4 "), look({{5, "ta"}}, {pending("in")})),
    // -isinko, -isitko, -isimmeko: "would i", "would you", "would we" + verb
    row(ends(6, " isinko isink\xF6 "), look({{6, "a"}}, {prefix("would i "), word_class(8)})),
    row(ends(6, " isitko isitk\xF6 "), look({{6, "a"}}, {prefix("would you "), word_class(8)})),
    row(ends(8, " isimmeko isimmek\xF6 "), look({{8, "a"}}, {prefix("would we "), word_class(8)})),
    // -nolleen: allative with a possessive -> to
    row(ends(7, " nolleen "), look({{7, "to"}}, {pending("to")})),
});

constexpr auto kSegment2PastForms = table<Row>({
    // -ettuja: plural passive participle
    row(ends(6, " ettuja ettyj\xE4 "), look({{6, "aa"}}, {tense(3)})),
    // -aiden: genitive plural of -ainen
    row(ends(5, " aiden \xE4iden "), look({{3, "nen"}}, {genitive()})),
    // -uivat: past, third person plural
    row(ends(5, " uivat yiv\xE4t "), look({{4, "a"}}, Keep::Verb, {tense(1)})),
    // -kasivat: past of -kata, their
    row(ends(7, " kasivat k\xE4siv\xE4t "), look({{7, "ata"}}, {possessive("their")})),
});

constexpr auto kSegment2Plurals = table<Row>({
    // -kaat before a verb in -vat: a plural of -kas
    row(ends(4, " kaat k\xE4\xE4t "), Segment2BeforeVat, look({{4, "as"}}, {plural()})),
});

constexpr auto kSegment2Genitives = table<Row>({
    // -tat before a verb in -vat: plural of -tta
    row(ends(3, " tat t\xE4t "), Segment2BeforeVat, look({{2, "ta"}}, {plural()})),
    // -minen: the verbal noun, -ing asked of later rules
    row(ends(5, " minen "), look({{5, "a"}}, Keep::Verb, {ing_flag(1)})),
    // -tat: plural
    row(ends(3, " tat t\xE4t "), look({{1, ""}}, {plural()})),
    // -kin: genitive of -ki
    row(ends(3, " kin "), look({{2, "ki"}}, {genitive()})),
    // -aa after the previous word repeated: a plural verb in -ta
    row(within(2, "aa\xE4\xE4"), Segment2AfterPreviousWordRepeated,
        look({{1, "ta"}}, Keep::Verb, {plural()})),
    // -vat after "kaikki" or a word in -tkin
    row(ends(3, " vat v\xE4t "), Segment2AfterKaikki, look({{3, "a"}, {3, ""}})),
    // -a: partitive
    row(within(1, "a\xE4"), look({{1, ""}})),
    // -ineen: comitative -> the current possessive, plural
    row(within(5, " ineen "), look({{5, "a"}}, {pending_possessive(), plural()})),
    // -isiko, -sisi: conditional -> would
    row(within(5, " isiko isik\xF6 "), look({{5, "taa"}}, {pending("would")})),
    row(within(4, " sisi "), look({{2, "a"}}, {pending("would")})),
    // -iaan: partitive plural with a possessive
    row(ends(4, " iaan i\xE4\xE4n "), look({{3, ""}}, {pending_possessive()})),
    // -laitani ... -laitansa: partitive plural of -las with a possessive
    row(ends(7, " laitani l\xE4it\xE4ni "), look({{5, "s"}}, {pending("my"), plural()})),
    row(ends(7, " laitasi l\xE4it\xE4si "), look({{5, "s"}}, {pending("your"), plural()})),
    row(ends(8, " laitamme l\xE4it\xE4mme "), look({{6, "s"}}, {pending("our"), plural()})),
    row(ends(8, " laitansa l\xE4it\xE4ns\xE4 "), look({{6, "s"}}, {pending_possessive(), plural()})),
    // -nnin: genitive of -nti
    row(ends(4, " nnin "), look({{3, "ti"}}, {genitive()})),
    // -ppoi: past of -ppaa
    row(ends(4, " ppoi pp\xF6i "), look({{2, "aa"}}, {tense(1)})),
});

// After the key is put back.
constexpr auto kSegment2Passives = table<Row>({
    // -taan after a pronoun: present passive -> "is" + participle
    row(ends(4, " taan t\xE4\xE4n "), Segment2AfterPronoun,
        look({{2, ""}}, Keep::Verb, {pending("is"), tense(2)})),
    // -eitta: abessive -> "without" + plural
    row(ends(5, " eitta eitt\xE4 "),
        look({{4, ""}}, {plural(), plural_form(), plural(0), prefix("without "), word_class(8)})),
    // -si after a noun: past
    row(ends(2, " si "), Segment2AfterNoun, look({{2, "ta"}}, Keep::Verb, {tense(1)})),
    // -matta: "without" + -ing
    row(ends(5, " matta m\xE4tt\xE4 "), look({{5, "a"}}, {ing_form(), prefix("without "), word_class(8)})),
});

constexpr auto kSegment2Last = table<Row>({
    // -aa after an adjective: plural
    row(ends(2, " aa \xE4\xE4 "), Segment2AfterAdjective, look({{1, "ta"}}, {plural()})),
    // -jista: elative plural -> from
    row(ends(5, " jista jist\xE4 "), look({{4, "a"}}, {plural(), pending("from")})),
});

/// Rules before the key is put back; answers whether one completed the word.
Flow Segment2FirstHalf(Engine& e) {
    const std::string& key = e.LookupKey;

    if (Run(e, kSegment2Participles) == Flow::Leave) return Flow::Leave;

    // "on" + -vaa: the necessive -> "must" + verb. At the first word the previous word cannot be
    // read and counts as "on"; the write before the first slot is then skipped.
    if (EndsIn(key, 3, " vaa v\xE4\xE4 "_endings) &&
        holds([&] { return Src(e, e.SourceIndex + 1) != " "sv; }) &&
        holds([&] { return Segment2PreviousSource(e) == "on"; })) {
        LookUp(e, 3, "a");
        if (Found(e)) {
            attempt([&] { e.TargetWords[e.TargetIndex - 2] = "must"; });
            return Flow::Leave;
        }
    }

    if (Run(e, kSegment2Conditionals) == Flow::Leave) return Flow::Leave;

    // -sta after a genitive: from. A find that stands already counts as well.
    if (EndsIn(key, 3, " sta st\xE4 "_endings) && holds([&] { return e.TargetIndex > 1; })) {
        if (holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] > 0; })) LookUp(e, 3);
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }

    if (Run(e, kSegment2PastForms) == Flow::Leave) return Flow::Leave;

    // -aa after a genitive noun: partitive. A find that stands already counts as well.
    if (EndsIn(key, 2, " aa \xE4\xE4 "_endings) && LastCode(e) == code::Noun) {
        if (holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] > 0; })) LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
    }

    if (Run(e, kSegment2Plurals) == Flow::Leave) return Flow::Leave;

    // "pelkäävät" after a plural subject: fear.
    if (holds([&] { return InList(" vat v\xE4t ", Right(Src(e, e.SourceIndex), 3)); }) &&
        key == "pelk\xE4\xE4v\xE4t"sv && e.SubjectPlural > 0) {
        WriteWord(e, "fear", cls::Verb);
        return Flow::Leave;
    }

    return Run(e, kSegment2Genitives);
}

/// Rules after the key is put back; answers whether one completed the word.
Flow Segment2SecondHalf(Engine& e) {
    const std::string& key = e.LookupKey;

    // Object pronoun + passive ("minua autetaan"): the pronoun is the English subject ("i").
    if (EndsIn(key, 4, " taan t\xE4\xE4n "_endings) && LastCode(e) == code::Possessive) {
        struct Pronoun {
            const char* finnish;
            const char* english;
        };
        static constexpr Pronoun kPronouns[] = {{"minua", "i"},        {"sinua", "you"},
                                                {"meit\xE4", "we"},    {"heit\xE4", "they"},
                                                {"h\xE4nt\xE4", "he"}, {"sit\xE4", "it"}};
        std::string subject;
        const std::string previous = Segment2PreviousSource(e);
        clear_fault();
        for (const Pronoun& p : kPronouns)
            if (previous == p.finnish) subject = p.english;
        if (!subject.empty()) {
            SetCode(e, e.TargetIndex - 1, code::Pronoun);
            attempt([&] { e.TargetWords[e.TargetIndex - 1] = subject; });
        }
    }

    // "saivatko", "saavatko": "did", "do" ... get.
    if (key == "saivatko"sv || key == "saavatko"sv) {
        WriteWord(e, key == "saivatko"sv ? "did" : "do", cls::Adverbial);
        e.HeldPhrase = "get";
        return Flow::Leave;
    }
    // "maannut": lain.
    if (key == "maannut"sv) {
        WriteWord(e, "lay", cls::Verb);
        e.Tense = 2;
        return Flow::Leave;
    }
    // "miettisi": would consider.
    if (key == "miettisi"sv) {
        WriteWord(e, "consider", cls::Verb);
        e.PendingWord = "would";
        return Flow::Leave;
    }

    if (Run(e, kSegment2Passives) == Flow::Leave) return Flow::Leave;

    // -mmaksi: translative of a superlative or comparative -> "to be the most", "to be more".
    if (EndsIn(key, 6, " mmaksi mm\xE4ksi mmiksi "_endings)) {
        LookUp(e, 6, "n");
        if (Found(e)) e.PendingWord = "to be the most ";
        if (!Found(e)) {
            LookUp(e, 5, "pi");
            if (Found(e)) e.PendingWord = "to be more";
        }
        if (Found(e)) {
            if (StartsWith(TW(e), "more ")) SetTW(e, Mid(TW(e), 6));
            if (StartsWith(TW(e), "most ")) SetTW(e, Mid(TW(e), 6));
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }

    return Run(e, kSegment2Last);
}

} // namespace

void Analyse_Finnish_Inflection_2(Engine& e) {
    rule_trace::InflectionSegment(e, 2);
    clear_fault();
    const std::string entry_key = e.LookupKey;
    if (Segment2FirstHalf(e) == Flow::Leave) return;
    e.LookupKey = entry_key;
    if (Segment2SecondHalf(e) == Flow::Leave) return;
    e.LookupKey = entry_key;
    Analyse_Finnish_Inflection_3(e);
}

} // namespace ombrix
