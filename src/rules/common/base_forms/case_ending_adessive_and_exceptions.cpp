// Case-ending analysis: street names in -tiellä, adessive and instrumental -lla/-llä forms, a
// few inessive, allative and elative forms, the essive mark, and whole words the dictionary
// cannot reach through a plain cut.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// Adessive stems found whole or with gradation; the analysis goes on with the find standing.
constexpr Row kAdessiveStemRows[] = {
    // -dilla: a -ti noun with gradation, "with", plural
    on(last_in(5, " dilla dill\xE4 "), cut(5, "ti")).pending("with").plural(),
};

constexpr Row kPellaRows[] = {
    // -pellä: a -pe stem, "on"
    on(last_in(5, " pella pell\xE4 "), cut(4, "pe")).pending("on"),
    // -sella: a -nen adjective, "with"
    on(last_in(5, " sella sell\xE4 "), cut(5, "nen")).pending("with"),
    // -silla: a plural -nen adjective, "with"
    on(last_in(5, " silla sill\xE4 "), cut(5, "nen")).pending("with").plural(),
};

constexpr Row kNeissaRows[] = {
    // -neissa: inessive plural, "in"
    on(last_in(6, " neissa neiss\xE4 "), cut(4)).pending("in").plural().leaves(),
    // -ttimella: instrument nouns in -in, "with"
    on(last_in(8, " ttimella ttimell\xE4 "), cut(7, "in")).pending("with").leaves(),
    // -melle: allative of an -n noun, "to"
    on(last_in(5, " melle "), cut(3, "n")).pending("to").leaves(),
};

constexpr Row kStationRows[] = {
    // at the stations
    on(last_is(8, "asemilla"), cut(4, "a")).plural().pending("at").leaves(),
    // -tista: elative of a -ti noun, "from"
    on(last_is(5, "tista"), cut(4, "ti")).pending("from").leaves(),
    // at the station
    on(last_is(8, "asemalla"), cut(4, "a")).pending("at").leaves(),
    // innosta: with enthusiasm, found as "innostaa"
    on(key_is("innosta"), cut(0, "a")).leaves(),
    // with a needle, with a handkerchief
    writes(key_is("neulalla"), "needle").pending("with").leaves(),
    writes(key_is("nen\xE4liinalla"), "handkerchief").pending("with").leaves(),
};

constexpr Row kMaallaRows[] = {
    // -maalla: on land, on the country
    on(last_in(6, " maalla m\xE4\xE4ll\xE4 "), cut(3)).pending("on"),
    // -mmisesta: elative of a plural -minen noun
    on(last_in(8, " mmisesta mmisest\xE4 "), cut(7, "inen")).pending("from").plural().leaves(),
    // with a fine
    writes(key_is("uhkasakolla"), "fine").pending("with").leaves(),
};

constexpr Row kYistaRows[] = {
    // -yista: elative plural of a -y noun
    on(last_in(5, " yista yist\xE4 "), cut(4, "y")).plural().pending("from").leaves(),
};

} // namespace

Flow Case_Ending_Adessive_And_Exception_Rules(Engine& e, CaseEndingCall& c) {
    std::string& key = e.LookupKey;

    // A capitalised -tiellä word is a street: "Mannerheimintiellä" -> "on mannerheimin road"
    if (LastChars(key, 6) == "tiell\xE4" && Val(key) == 0 && IsCapitalised(Token(e))) {
        Write(e, Left(key, Len(key) - 6) + " road", cls::ProperNoun);
        e.PendingWord = "on";
        return Flow::Leave;
    }
    if (Run_Rows(e, kAdessiveStemRows) == Flow::Leave) return Flow::Leave;
    // -eilla + "on ollut": plural "on"; a preceding "also on" loses its preposition
    if (!Found(e) && LastIn(key, 5, " eilla eill\xE4 ") && Next(e) == "on ollut") {
        LookUp(e, 5, "i");
        if (Found(e)) {
            if (e.TargetIndex > 2 && Left(e.TargetWords[e.TargetIndex - 2], 8) == "also on ")
                e.TargetWords[e.TargetIndex - 2] = "also " + Mid(e.TargetWords[e.TargetIndex - 2], 9);
            e.PluralFlag = 1;
            e.PendingWord = "on";
            return Flow::Leave;
        }
    }
    if (Run_Rows(e, kPellaRows) == Flow::Leave) return Flow::Leave;
    // with a rifle; "on" before "on"
    if (!Found(e) && LastChars(key, 10) == "kiv\xE4\xE4rill\xE4") {
        LookUp(e, 3);
        if (Found(e)) {
            e.PendingWord = Next(e) == "on" ? "on" : "with";
            return Flow::Leave;
        }
    }
    if (Run_Rows(e, kNeissaRows) == Flow::Leave) return Flow::Leave;
    // -lla + "itsellään" (by oneself): the word moves onto the reflexive's place
    if (!Found(e) && IsAdessive(key) && Next(e) == "itsell\xE4\xE4n" && InStr(key, " ") == 0) {
        e.SourceWords.set(e.SourceIndex + 2, Token(e));
        e.SourceIndex += 2;
        e.LookupKey = LCase(Token(e));
    }
    // The essive -na/-nä: its two letters are the case ending
    if (!Found(e) && LastIn(key, 2, " na n\xE4 ")) c.CaseCut = 2;
    if (Run_Rows(e, kStationRows) == Flow::Leave) return Flow::Leave;
    // "teillä" not before "on" is the pronoun "you"
    if (!Found(e) && key == "teill\xE4"sv && Next(e) != "on") {
        Write(e, "you", cls::ProperNoun);
        return Flow::Leave;
    }
    if (!Found(e) && key == "pystytetyksi"sv) {
        Write(e, "erect", cls::Verb);
        e.Tense = 3;
        e.PendingWord = "to be";
        return Flow::Leave;
    }
    if (!Found(e) && key == "olleissa"sv) {
        Write(e, "be", cls::Verb);
        return Flow::Leave;
    }
    // -ksella of an -s noun: "by" (a ring is worn "with"), unless "olla" follows
    if (!Found(e) && LastIn(key, 6, " ksella ksell\xE4 ") && !InList(" on oli ei ole ", Next(e)) &&
        Next(e) != "on ollut") {
        LookUp(e, 6, "s");
        if (Found(e)) {
            e.PendingWord = e.CurrentEntryKey == "sormus"sv ? "with" : "by";
            return Flow::Leave;
        }
    }
    if (Run_Rows(e, kMaallaRows) == Flow::Leave) return Flow::Leave;
    // -vista: a -va noun (plural) or a -va participle (-ing), "from"
    if (!Found(e) && LastIn(key, 5, " vista vist\xE4 ")) {
        LookUp(e, 4, "a");
        if (Found(e)) {
            e.PluralFlag = 1;
        } else {
            LookUp(e, 5, "a");
            if (Found(e)) Make_Ing_Form_As(e, cls::Adjective);
        }
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    return Run_Rows(e, kYistaRows);
}

} // namespace ombrix::base_forms
