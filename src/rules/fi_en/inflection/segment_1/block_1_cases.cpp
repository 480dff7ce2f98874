// First block of the first inflection segment: negated passives, partitives after numerals,
// genitives, possessive suffixes, local cases as prepositions, past forms and participles,
// the conditional, the potential, infinitives and comparatives.
#include "rules/fi_en/inflection/segment_1/segment_1.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block1AfterNumeral(Engine& e) {
    return holds([&] { return LastCode(e) == code::Adjective; }) &&
           holds([&] { return Tag(e, e.TargetIndex - 1) == tag::Numeral; });
}
bool Block1AfterNoun(Engine& e) {
    return holds([&] { return LastCode(e) == code::Noun; });
}

// Possessive illatives, partitives after numerals, genitive plurals, -lut, -kuttu, -sten.
constexpr auto kBlock1Possessives = table<Row>({
    // -seensa: illative with a possessive ("to his")
    row(ends(6, " seensa seens\xE4 "), look({{2, ""}}), look({{6, "nen"}}, {pending("to")})),
    // numeral + partitive singular: the noun is plural in English
    row(ends(2, " ta t\xE4 "), Block1AfterNumeral, look({{2, ""}}, {plural()})),
    row(ends(2, " aa \xE4\xE4 "), Block1AfterNumeral, look({{1, ""}}, {plural()})),
    // -ien: genitive plural
    row(within(3, " ien "), look({{2, ""}}, {plural(), genitive()})),
    // -en: genitive
    row(within(2, " en "), EndingEnAfterStem, look({{2, ""}}, {genitive()})),
    row(within(3, " ene "), look({{2, "a"}})),
    // -lut: nominative plural of -lu, else the active past participle
    row(ends(3, " lut lyt "), look({{1, ""}}, {plural()}), look({{2, "la"}}, {tense(2)})),
    // -kuttu: passive participle of -kua
    row(ends(5, " kuttu kytty "), look({{4, "kua"}}, {tense(3)})),
    // -sten: genitive plural of -nen
    row(ends(4, " sten "), look({{4, "nen"}}, {plural(), genitive()})),
});

// -eiden and -teli.
constexpr auto kBlock1GenitivePlurals = table<Row>({
    // -eiden: genitive plural
    row(ends(5, " eiden "), look({{4, ""}}, {genitive(), plural()})),
    // -teli: past of -tella
    row(ends(4, " teli "), look({{1, "la"}}, {tense(1)})),
});

// Superlatives in -mmista, -sten, -isia, -nneet, -tettua.
constexpr auto kBlock1Superlatives = table<Row>({
    // -mmista: "of the" + superlative, else "from" a comparative
    row(ends(6, " mmista mmist\xE4 "), look({{6, "n"}}, {prefix("of the "), word_class(8)}),
        look({{5, "pi"}, {6, "n"}}, {pending("from")})),
    // -sten: genitive plural of -nen
    row(ends(4, " sten "), look({{4, "nen"}}, {genitive(), plural()})),
    // -isia: partitive plural of -inen
    row(ends(4, " isia isi\xE4 "), look({{3, "nen"}}, {plural()})),
    // -nneet: plural active past participle
    row(ends(5, " nneet  "), look({{5, "da"}, {5, "ta"}, {3, "a"}}, {tense(2)})),
    // -tettua: after the passive participle -> "when" + participle
    row(ends(6, " tettua tetty\xE4 "),
        look({{5, "aa"}, {5, "taa"}}, Keep::Verb, {past_form(3), tense(0), word_class(9), pending("when")})),
});

// Illatives, essives, the conditional plural, participles and the -nsa possessive.
constexpr auto kBlock1Illatives = table<Row>({
    // -hun: illative -> to
    row(ends(3, " hun "), look({{3, ""}}, {pending("to")})),
    row(ends(3, " kea ke\xE4 "), look({{2, "i"}})),
    // -ksena: essive of -s -> as
    row(ends(5, " ksena ksen\xE4 "), look({{5, "s"}}, {pending("as")})),
    // -mat: nominative plural
    row(ends(3, " mat m\xE4t "), look({{1, ""}}, {plural()})),
    // -sisivat: conditional, third person plural -> "would", their
    row(ends(7, " sisivat sisiv\xE4t "),
        look({{7, "ta"}}, Keep::Verb, {pending("would"), possessive("their")})),
    // -lut: active past participle
    row(ends(3, " lut lyt "), look({{2, "a"}}, {tense(2)})),
    // -ttu: passive past participle
    row(ends(3, " ttu tty "), look({{2, "a"}}, {tense(3)})),
    // -aisiin: illative plural of -ainen -> to
    row(ends(6, " aisiin \xE4isiin "), look({{4, "nen"}}, {pending("to")})),
    // -nsa: possessive suffix; a verb or adjective there is no possessed noun
    row(ends(3, " nsa ns\xE4 "), look({{3, ""}}, Keep::NounOrName), look({{2, ""}})),
});

// Past forms in -si, participles with possessives, second infinitives after a noun.
constexpr auto kBlock1PastForms = table<Row>({
    // -si, -ksi: past of a verb in -sta/-stä (nousi of nousta, pesi of pestä, juoksi of juosta).
    // These come first: the -sia/-siä reading below and the -taa reading of a later block would
    // take such a word for the past of a rarer verb ("pesiä" for pesi, "noutaa" for nousi).
    row(ends(2, " si "), look({{1, "ta"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " ksi "), look({{3, "sta"}}, Keep::Verb, {tense(1)})),
    // -si: past
    row(ends(2, " si "), look({{1, "y\xE4"}, {1, "ua"}, {1, "ia"}}, {tense(1)})),
    // -vansa: present participle with a possessive -> "to be"
    row(ends(5, " vansa v\xE4ns\xE4 "), look({{2, ""}}), look({{3, ""}}, {word_class(9), prefix("to be ")})),
    // -eensa: past active participle with a possessive -> "to have" + participle
    row(ends(5, " eensa eens\xE4 "),
        look({{5, "a"}}, {past_form(2), tense(0), word_class(8), prefix("to have ")})),
    // -essa after a noun: "is" + -ing, "as"
    row(ends(4, " essa ess\xE4 "), Block1AfterNoun,
        look({{4, "a"}, {4, "taa"}, {5, "taa"}, {5, "aa"}}, Keep::Verb,
             {ing_form(), prefix("is "), word_class(8), ing_flag(0), pending("as")})),
    // -essa, -ttua after a noun: "after" + participle
    row(ends(4, " essa ess\xE4 ttua tty\xE4 "), Block1AfterNoun,
        look({{4, "a"}, {5, "taa"}, {5, "aa"}}, Keep::Verb,
             {past_form(2), pending("after"), word_class(9), tense(0)})),
    // -kaan: genitive of -as
    row(within(4, " kaan k\xE4\xE4n "), look({{4, "as"}}, {genitive()})),
    // -nnut: active past participle
    row(within(4, " nnut nnyt "), look({{3, "na"}, {4, "ta"}, {4, "a"}}, {tense(2)})),
});

// Essives, inessives and illatives of -s, past forms in -sti, -tettu.
constexpr auto kBlock1Elatives = table<Row>({
    row(ends(5, " lista list\xE4 "), look({{3, "nen"}})),
    // -na: essive -> as
    row(ends(2, " na n\xE4 "), look({{2, ""}}, {pending("as")})),
    // -sti: past of -staa
    row(ends(3, " sti "), look({{1, "aa"}}, {tense(1)})),
    // -ksessa: inessive of -s -> in
    row(ends(6, " ksessa ksess\xE4 "), look({{6, "s"}}, {pending("in")})),
    // -kseensa: illative of -s with a possessive -> to
    row(ends(7, " kseensa kseens\xE4 "), look({{7, "s"}}, {pending("to")})),
    // -keensa: illative of -ki with a possessive -> to
    row(ends(6, " keensa keens\xE4 "), look({{5, "i"}}, {pending("to")})),
    // -tettu: passive past participle
    row(ends(5, " tettu tetty "), look({{4, "taa"}, {4, "aa"}}, {tense(3)})),
});

// -lainen derivatives, -massa, partitive plurals, -neet, -teisiin, -mansa.
constexpr auto kBlock1Derivatives = table<Row>({
    row(ends(6, " lainen l\xE4inen "), look({{6, ""}})),
    // -laisesta: elative -> from
    row(ends(8, " laisesta l\xE4isest\xE4 "), look({{5, "nen"}}, {pending("from")})),
    row(ends(8, " laisesta l\xE4isest\xE4 "), look({{8, ""}}, {pending("from")})),
    row(ends(9, " ilaisesta il\xE4isest\xE4 "), look({{9, ""}}, {pending("from")})),
    // -laisen: genitive
    row(ends(6, " laisen l\xE4isen "), look({{6, ""}}, {genitive()})),
    row(ends(5, " lisen "), look({{3, "nen"}}, {genitive()})),
    // -massa: third infinitive inessive ("is doing"), -ing asked of the later rules
    row(ends(5, " massa m\xE4ss\xE4 "), look({{5, "a"}}, Keep::Verb, {ing_flag(1)})),
    // -laita: partitive plural of -las
    row(ends(5, " laita l\xE4it\xE4 "), look({{3, "s"}}, {plural()})),
    row(ends(6, " kainta k\xE4int\xE4 "), look({{6, "as"}}, {plural()})),
    row(ends(3, " eaa e\xE4\xE4 "), look({{1, ""}}, {plural()})),
    // -neet: plural active past participle
    row(ends(4, " neet "), look({{4, "a"}, {4, "da"}}, {tense(2)})),
    // -teisiin: illative plural -> to
    row(ends(7, " teisiin "), look({{7, "de"}}, {plural(), pending("to")})),
    // -pettu: passive past participle of -pata
    row(ends(5, " pettu petty "), look({{4, "paa"}}, {tense(3)})),
    // -mansa: agent participle with a possessive ("written by his")
    row(ends(5, " mansa m\xE4ns\xE4 "),
        look({{5, "a"}}, {past_form(2), tense(0), word_class(5), pending_possessive()})),
});

// Elatives, the potential, conditionals, comparatives and the third infinitive.
constexpr auto kBlock1Comparatives = table<Row>({
    // -sta: partitive of a noun in -s, else elative -> from
    row(ends(3, " sta st\xE4 "), look({{2, ""}}, {pending(""), plural()}),
        look({{3, ""}}, {pending("from")})),
    // -jen: genitive plural
    row(ends(3, " jen "), look({{3, ""}}, {genitive(), plural()})),
    // -nee: plural of a noun in -ne, else the potential -> "will probably"
    row(ends(3, " nee "), look({{2, "na"}}, {plural()}),
        look({{3, "da"}, {2, "taa"}, {3, "a"}, {2, "na"}}, {prefix("will probably "), word_class(8)})),
    // -aisessa: inessive of -ainen -> in
    row(ends(7, " aisessa \xE4isess\xE4  "), look({{5, "nen"}}, {pending("in")})),
    // -tettaisi: passive conditional -> "would be"
    row(ends(8, " tettaisi tett\xE4isi "),
        look({{7, "a"}, {7, "aa"}}, Keep::Verb, {pending("would be"), tense(2)})),
    // -aisi: conditional read as a past
    row(ends(4, " aisi \xE4isi  "), look({{1, "ta"}}, {tense(1)})),
    // -sut: active past participle of -sta
    row(within(3, " sut syt "), look({{3, "ta"}}, {tense(2)})),
    // -tti: past of -ttaa
    row(ends(3, " tti "), look({{1, "aa"}}, {tense(1)})),
    // -ista: elative -> from
    row(ends(4, " ista ist\xE4 "), look({{3, ""}}, {pending("from")})),
    row(ends(6, " naista n\xE4ist\xE4 "), look({{3, "nen"}})),
    // -mman: genitive of a comparative
    row(ends(4, " mman mm\xE4n "), look({{4, "n"}, {3, "pi"}}, {genitive()})),
    row(ends(4, " mman mm\xE4n mmat mm\xE4t mmin "), look({{3, "pi"}, {4, "n"}})),
    // -maan: third infinitive illative -> to
    row(ends(4, " maan m\xE4\xE4n "),
        look({{4, "a"}, {6, "ata"}, {6, "hda"}, {5, "ta"}, {5, "taa"}, {5, "la"}}, Keep::Verb,
             {pending("to")})),
    row(ends(4, " maan m\xE4\xE4n "), look({{2, ""}}, Keep::Adjective, {pending("to")})),
});

} // namespace

Flow Segment_1_Block_1(Engine& e, Segment1Run& run) {
    std::string& key = e.LookupKey;

    // Negated passive ("ei tehtetä"): the negation word becomes "is not"; else the affirmative
    // passive form (-taan) is analysed on.
    if (EndsIn(key, 4, " teta tet\xE4 deta det\xE4 neta net\xE4 "_endings) && run.NegationSlot > 0) {
        LookUp(e, 3, "aa");
        if (Found(e)) {
            e.TargetWords.set(run.NegationSlot, "is not");
            e.Tense = 2;
            return Flow::Leave;
        }
        key = key + Right(key, 1) + "n";
        run.SavedKey = key;
    }

    // A case form of a comparative or superlative (isomman, suurimmassa, kalleimmat).
    if (!Found(e) && Analyse_Finnish_Degree_Case_Form(e)) return Flow::Leave;

    if (Run(e, kBlock1Possessives) == Flow::Leave) return Flow::Leave;

    // -laiset: plural of -lainen; an adjective when the word itself is the plural.
    if (EndsIn(key, 6, " laiset l\xE4iset "_endings)) {
        LookUp(e, 3, "nen");
        if (Found(e)) {
            if (holds([&] { return EndsWith(Src(e, e.SourceIndex), "t"); })) e.WordClass = cls::Adjective;
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1GenitivePlurals) == Flow::Leave) return Flow::Leave;

    // "alettu(a)": started, "after starting".
    if (KeyIn(key, " alettua alettu "_endings)) {
        WriteWord(e, "start", cls::Verb);
        e.Tense = 2;
        if (key == "alettua"sv) e.PendingWord = "after";
        return Flow::Leave;
    }

    // -kseen: translative infinitive -> "in order to"; a noun there asks for "to".
    if (EndsIn(key, 5, " kseen "_endings)) {
        FirstHit(e, {{5, "s"}, {5, ""}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                SetTW(e, "in order to " + TW(e));
                e.WordClass = cls::Adverbial;
            } else {
                e.PendingWord = "to";
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1Superlatives) == Flow::Leave) return Flow::Leave;

    // -sella -> on, -sessa -> in (the adessive and inessive of -nen).
    if (EndsIn(key, 5, " sella sell\xE4 sessa sess\xE4 "_endings)) {
        LookUp(e, 5, "nen");
        if (Found(e)) {
            const std::string mark = Mid(key, Len(key) - 1, 1);
            if (mark == "l") e.PendingWord = "on";
            if (mark == "s") e.PendingWord = "in";
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1Illatives) == Flow::Leave) return Flow::Leave;

    // -ttua: the passive participle partitive ("after it was done", "has done").
    if (EndsIn(key, 4, " ttua tty\xE4 "_endings) && !EndsIn(key, 6, " tettua tetty\xE4 "_endings)) {
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
        LookUp(e, 3, "aa");
        if (!Found(e)) {
            LookUp(e, 3, "a");
            if (Found(e) && e.WordClass == cls::Verb) {
                Apply(e, {past_form(3), word_class(5), tense(0)});
                return Flow::Leave;
            }
        }
        if (!Found(e))
            FirstHit(e, {{5, "tua"},
                         {2, "taa"},
                         {6, "toa"},
                         {5, "aa"},
                         {5, "taa"},
                         {4, "a"},
                         {6, "tua"},
                         {6, "taa"}});
        if (Found(e)) {
            if (LastCode(e) == code::Consumed) {
                Apply(e, {past_form(2), word_class(5), tense(0)});
                return Flow::Leave;
            }
            e.PendingWord = "when";
            // After a genitive: "when" goes before the owner ("when the man had come").
            if (holds([&] { return (LastCode(e) == code::Possessive) | (e.TargetIndex > 2); }) &&
                holds([&] { return e.GenitiveMarks[e.TargetIndex - 2] > 0; })) {
                attempt([&] { e.TargetWords[e.TargetIndex - 2] = "when " + T(e, e.TargetIndex - 2); });
                e.PendingWord.clear();
            }
            Apply(e, {past_form(2), word_class(8), tense(0), prefix("has ")});
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1PastForms) == Flow::Leave) return Flow::Leave;

    // -nut, -lut, -sut: active past participle, else a plural in -t.
    if (TailWithin(key, 3, " nut nyt lut lyt sut syt "_chars)) {
        if (FirstHit(e, {{3, "da"}, {3, "a"}, {3, "na"}}) > 0) {
            e.Tense = 2;
            return Flow::Leave;
        }
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        LookUp(e, 3, "tu");
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        if (FirstHit(e, {{3, "da"}, {3, "ta"}, {3, "a"}, {2, "a"}}) > 0) {
            e.Tense = 2;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1Elatives) == Flow::Leave) return Flow::Leave;

    // -essa: second infinitive -> "when" + -ing after a noun, else "when" with the perfect.
    if (EndsIn(key, 4, " essa ess\xE4 "_endings)) {
        FirstHit(e, {{4, "a"}, {8, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            if (LastCode(e) == code::Noun) {
                Apply(e, {ing_form(), prefix("when "), word_class(81)});
            } else {
                e.Tense = 2;
                e.PendingWord = "when";
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1Derivatives) == Flow::Leave) return Flow::Leave;

    // -mista: elative of a -minen noun, kept only when English has an -ing noun for it.
    if (TailWithin(key, 5, " mista mist\xE4 "_chars)) {
        LookUp(e, 3, "nen");
        if (Found(e)) {
            const std::string w = TW(e);
            if (EndsWith(w, "ing") || InStr(w, "ing ") > 0) {
                e.WordClass = cls::ProperNoun;
                return Flow::Leave;
            }
            TakeBack(e);
        }
    }

    if (Run(e, kBlock1Comparatives) == Flow::Leave) return Flow::Leave;

    // -ta after a negation word: the negated passive present, analysed on as -taan ("is not").
    run.NegationSlot = FirstCode(e, code::Negation);
    if (EndsIn(key, 2, " ta t\xE4 "_endings) && run.NegationSlot > 0) {
        key = key + Right(key, 1) + "n";
        run.NegativeAuxiliary = "is not";
    }
    return Flow::GoOn;
}

} // namespace ombrix::inflection
