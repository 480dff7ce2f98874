// Fourth block of the first inflection segment: past forms in -tui, -oi, -sivat, -tivat;
// participles and passives (-lut, -tiin, -mia, -netun, -avissa, -lleen, -miin, the present
// passive -tetaan with "let's"); conditional questions; local cases, possessives and genitives;
// plurals; the third person plural in -vat; and two whole words.
#include "rules/fi_en/inflection/segment_1/segment_1.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

/// The previous word's translation while the current word has no slot yet.
std::string Block4PreviousSlot(Engine& e) {
    return T(e, e.TargetIndex - 1);
}

bool Block4StemOfTwoLetters(Engine& e) {
    return Len(e.LookupKey) >= 4;
}
bool Block4AfterVerbOrGenitive(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
               return (e.PreviousWordClass == cls::Verb) | (e.GenitiveMarks[e.TargetIndex - 1] > 0);
           });
}
bool Block4AfterNounWithoutPending(Engine& e) {
    return (LastCode(e) == code::Noun) & e.PreviousPendingWord.empty();
}
bool Block4AfterPartitiveOfPreviousBase(Engine& e) {
    return Block4AfterNounWithoutPending(e) &&
           holds([&] { return Src(e, e.SourceIndex - 2) == e.PreviousEntryKey + "a"; });
}
bool Block4AfterWordInT(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) &&
           holds([&] { return EndsWith(Src(e, e.SourceIndex - 2), "t"); });
}
bool Block4AfterThey(Engine& e) {
    return holds([&] { return LastCode(e) == code::Pronoun; }) &&
           holds([&] { return Block4PreviousSlot(e) == "they"; });
}
bool Block4AfterNegation(Engine& e) {
    return FirstCode(e, code::Negation) > 0;
}
bool Block4AfterPluralNoun(Engine& e) {
    return holds(
        [&] { return (e.TargetIndex > 1) & (e.PreviousWordClass < cls::Verb) & (e.SubjectPlural > 0); });
}

// Past forms, plurals, -masta, -sessa, -vänsä, genitives in -n, -vissa.
constexpr auto kBlock4PastForms = table<Row>({
    // -tui: past
    row(ends(3, " tui tyi "), look({{1, "a"}}, {tense(1)})),
    // -pat: plural
    row(ends(3, " pat p\xE4t "), look({{2, "pa"}}, {plural()})),
});

constexpr auto kBlock4Agents = table<Row>({
    // -masta: the agent participle -> "from" + participle + "by", else "from" + the -inen noun
    row(ends(5, " masta m\xE4st\xE4 "),
        look({{5, "a"}, {5, "da"}}, Keep::Verb, {tense(2), pending("from"), suffix(" by")}),
        look({{4, "inen"}}, {pending("from")})),
    // -sessa: inessive of -nen -> in
    row(ends(5, " sessa sess\xE4 "), look({{5, "nen"}}, {pending("in")})),
    // -kaa: plural
    row(ends(3, " kaa k\xE4\xE4 "), look({{3, "ata"}}, {plural()})),
    // -vänsä: the present participle with a possessive -> the current possessive
    row(ends(5, "  v\xE4ns\xE4 "), look({{3, ""}}, {pending_possessive()})),
    // -n: the genitive of a noun, name or adjective; a verb here is no genitive, nor a closed-class
    // word, whose genitive is a headword of its own ("kukan" is no "kuka": that is "kenen")
    row(within(1, " n "), look({{1, ""}}, Keep::NounNameOrAdjective, {genitive()})),
    // -vissa: inessive of an adjective -> in
    row(within(5, " vissa viss\xE4 "), look({{4, "a"}}, Keep::Adjective, {pending("in")})),
});

// -eita, conditional questions, -oilleen, -lut, -killeen, -lleen, -tiin and on to -laisisia.
constexpr auto kBlock4Conditionals = table<Row>({
    // -eita: partitive plural
    row(ends(4, " eita eit\xE4 "), look({{3, ""}, {3, "a"}, {4, "i"}, {3, ""}}, {plural()})),
    // -isiko: "would" + the verb held back
    row(ends(5, " isiko isik\xF6 "), look({{5, "a"}}, {hold_phrase("would"), word_class(3)})),
});

constexpr auto kBlock4Participles = table<Row>({
    // -oilleen: allative plural with a possessive -> to his
    row(ends(7, " oilleen \xF6illeen "), look({{7, "a"}}, {plural(), pending("to his")})),
    // -lut: active past participle
    row(ends(3, " lut lyt "), look({{2, "a"}}, {tense(2)})),
    // -killeen: allative of -ki with a possessive -> to his
    row(ends(7, " killeen "), look({{6, "ki"}}, {pending("to his")})),
    // -lleen: "to have" + past participle
    row(ends(5, " lleen "),
        look({{3, "a"}}, Keep::Verb, {past_form(2), prefix("to have "), tense(0), word_class(8)})),
    // -tiin: past passive -> "was" + participle
    row(ends(4, " tiin "), look({{4, "da"}}, {pending("was"), tense(2)})),
    // -iin: illative -> to
    row(ends(3, " iin "), look({{2, ""}}, {pending("to")})),
    // -set: plural of -nen
    row(ends(3, " set "), look({{3, "nen"}}, {plural()})),
    // -kin: genitive of -ki
    row(ends(3, " kin "), look({{2, "ki"}}, {genitive()})),
    // -avissa: "can be" + participle
    row(ends(6, " avissa \xE4viss\xE4 "),
        look({{5, "a"}}, Keep::Verb, {past_form(2), tense(0), prefix("can be "), word_class(9)})),
    // -teille: allative plural -> to
    row(ends(6, " teille "), look({{6, "de"}}, {pending("to"), plural()})),
    // -levat: third person plural
    row(ends(5, " levat lev\xE4t "), look({{4, "la"}}, Keep::Verb)),
    // -mia: agent participle plural
    row(ends(3, " mia mi\xE4 "), look({{3, "a"}, {3, ""}}, Keep::Verb, {tense(3)})),
    // -aamat: agent participle -> participle + "by"
    row(ends(5, " aamat \xE4\xE4m\xE4t "), look({{4, "ta"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    // -mat, -mia: nominative or partitive plural of a noun
    row(ends(3, " mat m\xE4t mia mi\xE4 "), look({{1, ""}, {2, "a"}}, Keep::NotVerb, {plural()})),
    // -via: a verb in -vita, else a partitive plural
    row(ends(3, " via vi\xE4 "), look({{1, "ta"}}), look({{1, ""}}, {plural()})),
    // -laisisia: "people of"
    row(ends(8, " laisisia l\xE4isisi\xE4 "), look({{8, ""}}, {prefix("people of ")})),
    // -mpaa: third person of -mpata
    row(ends(4, " mpaa mp\xE4\xE4 "), look({{3, "mata"}}, Keep::Verb, {plural()})),
    // -voi: past of -vata
    row(ends(3, " voi v\xF6i "), look({{2, "ata"}}, Keep::Verb, {tense(1)})),
    // -aa after a verb or a genitive: partitive
    row(ends(2, " aa \xE4\xE4 "), Block4AfterVerbOrGenitive, look({{1, ""}})),
    // -aa: a verb in -ta or a noun, else a plural
    row(ends(2, " aa \xE4\xE4 "), look({{1, "ta"}, {1, ""}}), look({{1, "ta"}}, {plural()})),
});

// -vat after a noun, the partitive of the previous base, -t, -sivat, -vat with "their".
constexpr auto kBlock4ThirdPlurals = table<Row>({
    // -vat after the partitive of the previous word's base form ("lasta lukevat")
    row(ends(3, " vat v\xE4t "), Block4AfterPartitiveOfPreviousBase, look({{3, "a"}}, Keep::Verb)),
});

constexpr auto kBlock4Plurals = table<Row>({
    // -sivat: past, third person plural
    row(ends(5, " sivat siv\xE4t "), look({{5, "ta"}, {5, "taa"}, {5, "a"}}, Keep::Verb, {tense(1)})),
    // -vat after a word in -t: their
    row(ends(3, " vat v\xE4t "), Block4AfterWordInT,
        look({{3, "a"}, {4, "ta"}, {4, "ea"}}, {possessive("their")})),
    // -vat after "they": their
    row(ends(3, " vat v\xE4t "), Block4AfterThey,
        look({{3, "a"}, {4, "la"}, {3, ""}}, {possessive("their")})),
});

constexpr auto kBlock4Genitives = table<Row>({
    // -n: genitive of a noun or name
    row(ends(1, " n "), look({{1, ""}}, Keep::NounOrName, {genitive()})),
    // -netun: passive participle as a genitive
    row(ends(5, " netun tetun tetyn detun detyn "), look({{4, "taa"}, {5, "taa"}}, {tense(3), genitive()})),
    // -miin: illative of the agent participle -> "to" + participle
    row(ends(4, " miin "),
        look({{4, "a"}}, Keep::Verb, {past_form(3), tense(0), word_class(2), pending("to")})),
    // -oi: past of -oaa, a verb with at least two letters before the ending ("söi" is no "saa")
    row(ends(2, " oi \xF6i "), Block4StemOfTwoLetters, look({{2, "aa"}}, Keep::Verb, {tense(1)})),
    // -einen: genitive
    row(ends(5, " einen "), look({{4, ""}}, {genitive()})),
    // -see: third person of -taa
    row(ends(3, " see "), look({{2, "taa"}}, {plural()})),
    // -mmin: comparative adverb
    row(ends(4, " mmin "), look({{3, "pi"}})),
    // -desta: elative of -si -> from
    row(ends(5, " desta dest\xE4 "), look({{5, "si"}}, {pending("from")})),
    // -ta after a negation anywhere earlier: "is" + participle
    row(ends(2, " ta t\xE4 "), Block4AfterNegation, look({{2, "a"}}, {tense(2), pending("is")})),
    // -tivat: past, third person plural
    row(ends(5, " tivat tiv\xE4t "), look({{4, "aa"}}, {tense(1)})),
    // -vat after a plural noun: their
    row(ends(3, " vat v\xE4t "), Block4AfterPluralNoun,
        look({{3, "a"}, {4, "la"}, {3, ""}}, {possessive("their")})),
});

} // namespace

Flow Segment_1_Block_4(Engine& e, Segment1Run&) {
    const std::string& key = e.LookupKey;

    if (Run(e, kBlock4PastForms) == Flow::Leave) return Flow::Leave;

    // "tulvii": floods.
    if (key == "tulvii"sv) {
        WriteWord(e, "flood", cls::Verb);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // "oksalla": a place name (Oksa), on.
    if (key == "oksalla"sv) {
        WriteWord(e, UCase(Left(key, 1)) + Mid(key, 2, 3), cls::Noun);
        e.PendingWord = "on";
        return Flow::Leave;
    }

    // -eeko: "does" + the verb held back.
    if (EndsIn(key, 4, " eeko eek\xF6 "_endings)) {
        if (FirstHit(e, {{4, "ta"}, {4, "la"}}) > 0) {
            Apply(e, {hold_phrase("does"), word_class(3)});
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Agents) == Flow::Leave) return Flow::Leave;

    // -neita: partitive plural of a noun, else a plural participle used as an adjective. -lleita
    // is the same participle of a verb in -lla ("tulleita"), or of a participle that is a word of
    // its own ("tervetulleita" of "tervetullut").
    const bool in_lleita = EndsIn(key, 6, " lleita lleit\xE4 "_endings);
    if (in_lleita || EndsIn(key, 5, " neita neit\xE4 "_endings)) {
        LookUp(e, 3);
        if (TakeBackUnless(e, Keep::NounOrName)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        if (in_lleita) {
            LookUp(e, 4, "ut");
            if (TakeBackUnless(e, Keep::Adjective)) return Flow::Leave;
        }
        if ((in_lleita ? FirstHit(e, {{5, "la"}}) : FirstHit(e, {{5, "ta"}, {5, "a"}})) > 0) {
            const std::string w = TW(e);
            // Only whole words "be" go: "maybe" keeps its letters.
            if (StartsWith(w, "be ")) {
                SetTW(e, ReplaceWords(w, "be ", ""));
                e.WordClass = cls::Adjective;
            } else if (StartsWith(w, "become ")) {
                SetTW(e, ReplaceWords(w, "become ", ""));
                e.WordClass = cls::Adjective;
            } else {
                Apply(e, {past_form(3), word_class(5), tense(0)});
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Conditionals) == Flow::Leave) return Flow::Leave;

    // -isivatko: "would" + the verb (or "be" + participle) held back.
    if (EndsIn(key, 8, " isivatko isiv\xE4tk\xF6 "_endings)) {
        if (FirstHit(e, {{8, "a"}, {8, "taa"}}) > 0) {
            if (InStr(TW(e), " ") == 0) {
                Apply(e, past_form(2));
                SetTW(e, "be " + TW(e));
                e.Tense = 0;
            }
            Apply(e, {hold_phrase("would"), word_class(8)});
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Participles) == Flow::Leave) return Flow::Leave;

    // -kaa: a plural in -kka, else the imperative plural -> "please" + verb.
    if (EndsIn(key, 3, " kaa k\xE4\xE4 "_endings)) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        LookUp(e, 3, "a");
        if (Found(e)) {
            if (e.WordClass == cls::Verb) Apply(e, {prefix("please "), word_class(8)});
            return Flow::Leave;
        }
    }

    // -vat after a noun joined by "and" or "or": the verb of both.
    if (EndsIn(key, 3, " vat v\xE4t "_endings) && Block4AfterNounWithoutPending(e)) {
        for (const char* joint : {" and ", " or "}) {
            if (!holds([&] { return InStr(Block4PreviousSlot(e), joint) > 0; })) continue;
            LookUp(e, 3, "a");
            if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
        }
    }

    if (Run(e, kBlock4ThirdPlurals) == Flow::Leave) return Flow::Leave;

    // -t: a verb in the second person ("you"), else a plural; -vat is left for later rules.
    if (Tail(key, 1) == "t" && !EndsIn(key, 3, " vat v\xE4t "_endings)) {
        LookUp(e, 1);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PendingWord = "you";
            return Flow::Leave;
        }
        if (TakeBackUnless(e, Keep::NounNameOrAdjective)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Plurals) == Flow::Leave) return Flow::Leave;

    // -aisiin: "would", or "would be" + participle.
    if (EndsIn(key, 6, " aisiin \xE4isiin "_endings)) {
        if (FirstHit(e, {{5, "a"}, {6, "taa"}, {7, "na"}}) > 0) {
            e.PendingWord = "would";
            if (!StartsWith(TW(e), "be ")) {
                e.Tense = 2;
                e.PendingWord = "would be";
            }
            return Flow::Leave;
        }
    }
    // -aisiinkin: "would also", or "would also be" + participle.
    if (EndsIn(key, 9, " aisiinkin \xE4isiinkin "_endings)) {
        if (FirstHit(e, {{8, "a"}, {11, "a"}, {9, "taa"}, {12, "taa"}, {10, "na"}}) > 0) {
            e.Tense = 2;
            e.PendingWord = StartsWith(TW(e), "be ") ? "would also" : "would also be";
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Genitives) == Flow::Leave) return Flow::Leave;

    // -tetaan: the present passive; "let's" at the start of a sentence, else "is" or "are" (or
    // "is not" after a held "not") + participle.
    if (EndsIn(key, 6, " tetaan tet\xE4\xE4n detaan det\xE4\xE4n netaan net\xE4\xE4n "_endings)) {
        FirstHit(e, {{5, "taa"}, {6, "tea"}, {5, "aa"}, {6, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            if (e.TargetIndex == 1) {
                Apply(e, {prefix("let's "), word_class(8)});
            } else {
                e.Tense = 2;
                if (e.HeldPhrase == "not") {
                    e.PendingWord = "is not";
                    e.HeldPhrase.clear();
                } else {
                    e.PendingWord = e.SubjectPlural > 0 ? "are" : "is";
                }
            }
            return Flow::Leave;
        }
    }

    // -mpin: genitive of a comparative.
    if (EndsIn(key, 4, " mpin "_endings)) {
        LookUp(e, 2);
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::inflection
