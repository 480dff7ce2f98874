// Fifth block of the fourth inflection segment: past and perfect forms, possessive suffixes
// behind a case ending (" his", " our" after the case's preposition), "would be" and the
// possessive before participles, cases as pending prepositions, clitics, plurals and genitives;
// in the middle, the guards that end the analysis of word groups and broken keys, the restart
// point that takes the key again, five whole words, and "?" read as "ä".
#include "core/do_events.h"
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block5TwoAfterJa(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) && holds([&] { return Near(e, -4) == "ja"sv; });
}

constexpr auto kBlock5First = table<Row>({
    row(ends(3, " tti "), look({{0, "a"}, {1, "aa"}}, {tense(1)})),
    row(within(3, " vat v\xE4t "), Block5TwoAfterJa, look({{3, "a"}})),
    row(ends(5, " meeni "), look({{5, "n"}}, {pending("my")})),
    row(ends(5, " meesi "), look({{5, "n"}}, {pending("your")})),
});

// A case ending behind the possessive suffix -nsa or -mme: the case analysed on the word less
// the suffix, the possessive after its preposition. The whole word comes back after it.
Flow CaseWithPossessive(Engine& e, Segment4Run& run, const EndingList& suffixes, std::string_view owner) {
    if (EndsIn(e.LookupKey, 3, suffixes)) {
        CutKey(e, 3);
        if (KeyEndsInCaseEnding(e)) {
            Analyse_Case_Ending_Of_Key(e);
            if (Found(e)) {
                e.PendingWord = e.PendingWord + std::string(owner);
                return Flow::Leave;
            }
        }
    }
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

constexpr auto kBlock5WouldBe = table<Row>({
    // -ettaisiin: "would be" + participle
    row(ends(9, " ettaisiin ett\xE4isiin "),
        look({{9, "taa"}}, {past_form(2), word_class(8), tense(0), prefix("would be ")})),
});

constexpr auto kBlock5Participles = table<Row>({
    // -massa: an -ing request on a verb, "in" on a noun
    row(ends(5, " massa m\xE4ss\xE4 "), look({{5, "a"}, {5, "da"}}, Keep::Verb, {ing_flag(1)}),
        look({{3, ""}}, Keep::NounOrName, {pending("in")})),
    row(ends(5, " inaan in\xE4\xE4n "), look({{5, "a"}}, Keep::Adjective, {pending("as")})),
});

constexpr auto kBlock5Cases = table<Row>({
    row(ends(6, " senkin "), look({{6, "nen"}}, {pending("also")})),
    row(ends(4, " seen "), look({{4, "nen"}}, {pending("to")})),
    row(ends(6, " ksiaan ksi\xE4\xE4n "), look({{6, "s"}}, {plural(), pending_possessive()})),
});

bool Block5AfterNumber(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Val(Near(e, -2)) > 0; });
}
bool Block5AfterJotka(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return LCase(Near(e, -2)) == "jotka"; });
}
bool Block5AfterOn(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Near(e, -2) == "on"sv; });
}

constexpr auto kBlock5Plurals = table<Row>({
    row(
        ends(2, " ta t\xE4 "), +[](Engine& e) { return e.SourceIndex < 2; }, look({{1, "taa"}})),
    row(ends(3, " kee "), look({{3, "hd\xE4"}}, {plural()})),
    row(ends(3, " sta st\xE4 "), Block5AfterNumber, look({{2, ""}}, {plural()})),
    row(ends(5, " levat lev\xE4t "), Block5AfterJotka, look({{4, "la"}})),
    row(ends(5, " tetun tetyn "), look({{4, "aa"}}, {tense(3), genitive()})),
    row(ends(6, " tuksia tyksi\xE4 "), look({{4, "s"}}, {plural()})),
    row(ends(3, " tti "), look({{1, "aa"}}, {tense(1)})),
    row(ends(6, " tumaan tym\xE4\xE4n "), look({{6, "da"}}, {pending("to")})),
    row(ends(6, " iinkin "), look({{5, ""}}, {pending("to also")})),
    row(ends(6, " vatkin v\xE4tkin "), look({{4, ""}}, {plural()}),
        look({{6, "a"}, {7, "ta"}, {7, "la"}}, Keep::Verb)),
    // -aan: the possessive on a noun, else the illative "to"
    row(ends(3, " aan \xE4\xE4n "), look({{3, ""}}, Keep::NounOrName, {pending_possessive()}),
        look({{2, ""}}, Keep::NounOrName, {pending("to")})),
    row(ends(3, " van v\xE4n "), Block5AfterOn, look({{1, ""}})),
    row(ends(7, " matkaan m\xE4tk\xE4\xE4n "), look({{7, "pi"}}, {plural()})),
    row(ends(3, " jen "), look({{2, "a"}, {3, ""}}, {plural(), genitive()})),
    row(ends(3, " det "), look({{3, "s"}}, {plural()})),
    row(ends(5, " lleni "), look({{5, ""}}, {pending("to my")})),
    row(ends(6, " llemme "), look({{6, ""}}, {pending("to our")})),
    row(ends(3, " lut lyt "), look({{2, "ku"}}, {plural()})),
    row(ends(2, " da d\xE4 "), look({{2, "taa"}})),
    row(ends(5, " tista tist\xE4 "), look({{4, "ti"}}, {pending("from")})),
    row(ends(3, " pun pyn "), look({{2, "pu"}, {2, "py"}}, {genitive()})),
    row(ends(4, " sisi "), look({{4, "a"}}, {pending("would")})),
    row(ends(3, " oja \xF6j\xE4 "), look({{2, ""}, {3, "a"}}, {plural()})),
    row(ends(5, " iensa iens\xE4 "), look({{4, ""}}, {plural(), pending_possessive()})),
});

bool Block5PastAfterNoun(Engine& e) {
    return holds([&] { return (Tail(e.LookupKey, 3) != "ksi") & (e.TargetIndex > 1); }) &&
           holds([&] { return !AfterGenitive(e) & (e.PreviousWordClass < cls::Verb); });
}

constexpr auto kBlock5PastAfterNoun = table<Row>({
    row(ends(2, " si "), Block5PastAfterNoun, look({{1, "ta"}, {2, "ta"}}, Keep::Verb, {tense(1)})),
});

/// A whole word written without a look-up.
struct WholeWord {
    std::string_view key;
    std::string_view english;
    int word_class;
    int tense;
    bool genitive;
};

constexpr WholeWord kBlock5WholeWords[] = {
    {"uusinut", "renew", 3, 2, false},
    {"kuuden", "six", 1, 0, true},
};
constexpr WholeWord kBlock5WholeWordsAfterEvents[] = {
    {"kiitosta", "thanks", 2, 0, false},
    {"etsim\xE4", "search by", 3, 2, false},
};

Flow WriteWholeWord(Engine& e, std::span<const WholeWord> words) {
    for (const WholeWord& w : words) {
        if (e.LookupKey != w.key) continue;
        Write(e, std::string(w.english), w.word_class);
        if (w.tense > 0) e.Tense = w.tense;
        if (w.genitive) Apply(e, genitive());
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// The guards, the restart point and the whole words in the middle of the block. Completes when
// the analysis of the word ends here, with or without a translation.
Flow Guards(Engine& e, Segment4Run& run) {
    // A word group of class 9 gets no translation here.
    if (InStr(e.LookupKey, " ") > 0 && e.WordClass == cls::Other) return Flow::Leave;

    // The restart point: the key taken again around a yield; a two-character key without a
    // blank, or a group whose second part has two characters, ends here.
    e.WordFound = 0;
    run.SavedKey = e.LookupKey;
    // A two-letter word may be the present stem of a monosyllabic verb ("ui" of uida), which the
    // verb-ending rules rebuild; only a verb is taken before the key ends here.
    if (Len(e.LookupKey) == 2 && InStr(e.LookupKey, " ") == 0) {
        StemLookUp(e, 1, 0);
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }
    if (InStr(e.LookupKey, " ") == Len(e.LookupKey) - 2) return Flow::Leave;
    DoEvents(e);
    run.SavedKey = e.LookupKey;

    if (WriteWholeWord(e, kBlock5WholeWords) == Flow::Leave) return Flow::Leave;
    // tapahtumien: a plural genitive, whatever the look-up of tapahtuma gives.
    if (e.LookupKey == "tapahtumien"sv) {
        LookUp(e, 3, "a");
        Apply(e, {genitive(), plural()});
        return Flow::Leave;
    }
    if (WriteWholeWord(e, kBlock5WholeWordsAfterEvents) == Flow::Leave) return Flow::Leave;

    // Broken keys end the analysis without a translation.
    if (InStr(e.LookupKey, ", ") > 0 || InStr(e.LookupKey, " .") > 0 || Len(e.LookupKey) < 2)
        return Flow::Leave;

    // "?" stands for an "ä" the input lost; the saved key keeps the "?".
    std::replace(e.LookupKey.begin(), e.LookupKey.end(), '?', '\xE4');
    return Flow::GoOn;
}

constexpr auto kBlock5Last = table<Row>({
    // -seeko, -kiko: questions with the verb held back
    row(ends(5, " seeko "), look({{5, "a"}}, {hold_verb("does")})),
    row(ends(4, " kiko kik\xF6 "), look({{4, "hda"}}, {hold_verb("did")})),
    row(ends(4, " unut ynyt "), look({{3, "a"}}, {tense(2)})),
    row(ends(4, " tiin "), look({{4, "a"}, {4, "da"}, {6, "aa"}}, Keep::Verb, {tense(2), pending("was")})),
    row(ends(6, " stikin "), look({{3, ""}}, {pending("also")})),
    row(ends(2, " na n\xE4 "), look({{2, ""}}, Keep::Adjective, {pending("as")})),
});

} // namespace

Flow Segment_4_Block_5(Engine& e, Segment4Run& run) {
    if (Run(e, kBlock5First) == Flow::Leave) return Flow::Leave;
    if (CaseWithPossessive(e, run, " nsa ns\xE4 "_endings, " his") == Flow::Leave) return Flow::Leave;
    if (CaseWithPossessive(e, run, " mme "_endings, " our") == Flow::Leave) return Flow::Leave;

    if (Run(e, kBlock5WouldBe) == Flow::Leave) return Flow::Leave;

    // -telemansa: the possessive before the participle, a genitive.
    if (EndsIn(e.LookupKey, 9, " telemansa telem\xE4ns\xE4 "_endings)) {
        LookUp(e, 9, "ella");
        if (Found(e)) {
            Apply(e, {past_form(3), word_class(5), tense(0)});
            SetTW(e, e.Possessive + " " + TW(e));
            Apply(e, genitive());
            return Flow::Leave;
        }
    }
    if (Run(e, kBlock5Participles) == Flow::Leave) return Flow::Leave;

    // At the start of the sentence: a verb whose form with "a" added is in the dictionary (the
    // imperative "puhu" of puhua). An imperative ends in a vowel: a word in a consonant is no such
    // form ("suuret", the plural of suuri, is not of "suureta").
    if (e.TargetIndex == 0 && InStr("aeiouy\xE4\xF6", Right(e.LookupKey, 1)) > 0) {
        LookUp(e, 0, "a");
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    }

    if (Run(e, kBlock5Cases) == Flow::Leave) return Flow::Leave;
    // veivätkö: "does" with "take" held back.
    if (e.LookupKey == "veiv\xE4tk\xF6"sv) {
        Write(e, "does", cls::Adverbial);
        e.HeldPhrase = "take";
        return Flow::Leave;
    }
    if (Run(e, kBlock5Plurals) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock5PastAfterNoun) == Flow::Leave) return Flow::Leave;
    if (Guards(e, run) == Flow::Leave) return Flow::Leave;
    return Run(e, kBlock5Last);
}

} // namespace ombrix::inflection
