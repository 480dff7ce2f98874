// The case ending of an English preposition put on a noun's stem, and the vowel harmony of a
// suffix.
#include "core/fault.h"
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

#include <span>

namespace ombrix::testing {
namespace {

const std::string kTalo = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
const std::string kKyla =
    "#kyl\xE4n#kylien#kyl\xE4t#kyli\xE4#kyl\xE4#kyli#kyl\xE4\xE4#kyl\xE4\xE4n#kyl\xF6ihin#";

const std::string kKesa =
    "#kes\xE4n#kesien#kes\xE4t#kesi\xE4#kes\xE4#kesi#kes\xE4\xE4#kes\xE4\xE4n#kesiin#";
const std::string kAamu = "#aamun#aamujen#aamut#aamuja#aamu#aamui#aamua#aamuun#aamuihin#";
const std::string kIlta = "#illan#iltojen#illat#iltoja#illa#illoi#iltaa#iltaan#iltoihin#";

struct Case {
    std::vector<std::string> target; // the last is the noun
    std::vector<std::string> source;
    int plural;
    std::string codes;
    std::string ending;
    std::string result;
    std::string inflected; // Left(noun, Len(noun) - cut) & result
};

void Expect_Cases(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.back() + " after " + c.target[c.target.size() - 2]);
        FormsEngine t;
        t.Use_Nominal_Lists({{"talo", kTalo}, {"kyl\xE4", kKyla}});
        Put_Words(t.e, c.target, c.source);
        t.e.PluralFlag = c.plural;
        t.e.ClassCodes = c.codes;
        std::string ending = "unset";
        std::string result;
        int position = t.e.TargetIndex - 2;
        Attach_Case_Ending(t.e, t.e.TargetWords[t.e.TargetIndex], ending, position, result);
        EXPECT_EQ(ending, c.ending);
        EXPECT_EQ(result, c.result);
        const std::string& noun = t.e.TargetWords[t.e.TargetIndex];
        EXPECT_EQ(Left(noun, Len(noun) - t.e.InflectionCut) + result, c.inflected);
    }
}

TEST(CaseEndings, PrepositionToEndingOnTheStem) {
    const Case cases[] = {
        {{"in", "talo"}, {"in", "house"}, 0, "90", "ssa", "talossa", "talossa"},
        {{"in", "talo"}, {"in", "houses"}, 1, "90", "ssa", "taloissa", "taloissa"},
        {{"In", "talo"}, {"In", "house"}, 0, "90", "ssa", "talossa", "talossa"},
        {{"on", "talo"}, {"on", "house"}, 0, "90", "lla", "talolla", "talolla"},
        {{"of", "talo"}, {"of", "house"}, 0, "90", "lta", "talolta", "talolta"},
        {{"for", "talo"}, {"for", "house"}, 0, "90", "ksi", "taloksi", "taloksi"},
        // a word that is no listed preposition takes the first ending; an empty slot finds the
        // second, which takes the word's harmony like any other
        {{"beside", "talo"}, {"beside", "house"}, 0, "90", "ssa", "talossa", "talossa"},
        {{"", "talo"}, {"", "house"}, 0, "90", "ssa", "talossa", "talossa"},
        {{"", "kyl\xE4"}, {"", "village"}, 0, "90", "ss\xE4", "kyl\xE4ss\xE4", "kyl\xE4ss\xE4"},
        // "to" before a capitalised source word: the name's illative, nothing filled
        {{"to", "Helsinki"}, {"to", "Helsinki"}, 0, "90", "lle", "in", "Helsinkiin"},
        {{"to", "talo"}, {"to", "house"}, 0, "90", "lle", "talolle", "talolle"},
        {{"To", "Helsinki"}, {"To", "Helsinki"}, 0, "90", "lle", "kille", "Helsinkille"},
        // the ablative of tie and of words in -ko
        {{"from", "tie"}, {"from", "road"}, 0, "90", "lt\xE4", "ielt\xE4", "tielt\xE4"},
        {{"from", "ukko"}, {"from", "man"}, 0, "90", "lta", "kolta", "ukkolta"},
        {{"from", "talo"}, {"from", "house"}, 0, "90", "sta", "talosta", "talosta"},
        // the plural stem kylöi is kyli
        {{"in", "kyl\xE4"}, {"in", "villages"}, 1, "90", "ss\xE4", "kyliss\xE4", "kyliss\xE4"},
    };
    Expect_Cases(cases);
}

// Every ending was put on as listed, with back vowels, so a front-vowel word got "kylälla" and
// "kylässa": the ending takes the vowel harmony of the word it goes on.
TEST(CaseEndings, EndingTakesTheVowelHarmonyOfTheWord) {
    const Case cases[] = {
        {{"in", "kyl\xE4"}, {"in", "village"}, 0, "90", "ss\xE4", "kyl\xE4ss\xE4", "kyl\xE4ss\xE4"},
        {{"from", "kyl\xE4"}, {"from", "village"}, 0, "90", "st\xE4", "kyl\xE4st\xE4", "kyl\xE4st\xE4"},
        {{"on", "kyl\xE4"}, {"on", "village"}, 0, "90", "ll\xE4", "kyl\xE4ll\xE4", "kyl\xE4ll\xE4"},
        {{"at", "kyl\xE4"}, {"at", "village"}, 0, "90", "ll\xE4", "kyl\xE4ll\xE4", "kyl\xE4ll\xE4"},
        {{"of", "kyl\xE4"}, {"of", "village"}, 0, "90", "lt\xE4", "kyl\xE4lt\xE4", "kyl\xE4lt\xE4"},
        {{"as", "kyl\xE4"}, {"as", "village"}, 0, "90", "n\xE4", "kyl\xE4n\xE4", "kyl\xE4n\xE4"},
        {{"from", "kyl\xE4"}, {"from", "villages"}, 1, "90", "st\xE4", "kylist\xE4", "kylist\xE4"},
        // endings without a harmony vowel stay as they are
        {{"to", "kyl\xE4"}, {"to", "village"}, 0, "90", "lle", "kyl\xE4lle", "kyl\xE4lle"},
        {{"for", "kyl\xE4"}, {"for", "village"}, 0, "90", "ksi", "kyl\xE4ksi", "kyl\xE4ksi"},
        // a back-vowel word keeps the back ending
        {{"at", "talo"}, {"at", "house"}, 0, "90", "lla", "talolla", "talolla"},
    };
    Expect_Cases(cases);
}

// "at" put the adessive on every noun ("opiskelee yliopistolla"): a building or an institution
// one is inside takes the inessive; other places keep the adessive of "at".
TEST(CaseEndings, AtWithAPlaceOneIsInsideIsTheInessive) {
    for (const auto& [noun, inflected] : std::vector<std::pair<std::string, std::string>>{
             {"yliopisto", "yliopistossa"},
             {"koulu", "koulussa"},
             {"kirkko", "kirkossa"},
             {"pankki", "pankissa"},
             {"asema", "asemalla"},
             {"p\xF6yt\xE4", "p\xF6yd\xE4ll\xE4"}}) {
        SCOPED_TRACE(noun);
        GeneratedFormsEngine g;
        Put_Words(g.e, {"at", noun}, {"at", "x"});
        g.e.ClassCodes = "90";
        std::string ending, result;
        int position = g.e.TargetIndex - 2;
        Attach_Case_Ending(g.e, g.e.TargetWords[g.e.TargetIndex], ending, position, result);
        const std::string& word = g.e.TargetWords[g.e.TargetIndex];
        EXPECT_EQ(Left(word, Len(word) - g.e.InflectionCut) + result, inflected);
    }
}

// The stem in -oi before "lle" was extended by "hin" and then still given "lle" (taloihinlle):
// the illative stands alone.
TEST(CaseEndings, ToBeforeAStemInOiGivesTheIllativeWithoutLle) {
    const Case cases[] = {
        // after a word that is no verb; after a verb the allative
        {{"go", "to", "talo"}, {"go", "to", "houses"}, 1, "0190", "lle", "taloihin", "taloihin"},
        {{"go", "to", "kyl\xE4"}, {"go", "to", "villages"}, 1, "0190", "lle", "kyl\xF6ihin", "kyl\xF6ihin"},
        {{"go", "to", "talo"}, {"go", "to", "houses"}, 1, "0390", "lle", "taloille", "taloille"},
    };
    Expect_Cases(cases);
}

// "in winter" and "in the morning" took the inessive of a place (talvessa, aamussa): "in" before
// a season or a part of the day is the adessive; any other noun keeps the inessive.
TEST(CaseEndings, InBeforeASeasonOrAPartOfTheDayIsTheAdessive) {
    const Case cases[] = {
        {{"in", "kes\xE4"}, {"in", "summer"}, 0, "90", "ll\xE4", "kes\xE4ll\xE4", "kes\xE4ll\xE4"},
        {{"in", "aamu"}, {"in", "morning"}, 0, "90", "lla", "aamulla", "aamulla"},
        {{"In", "ilta"}, {"In", "evening"}, 0, "90", "lla", "illalla", "illalla"},
        // another noun, and another preposition before a season, keep their own case
        {{"in", "talo"}, {"in", "house"}, 0, "90", "ssa", "talossa", "talossa"},
        {{"from", "aamu"}, {"from", "morning"}, 0, "90", "sta", "aamusta", "aamusta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.back());
        FormsEngine f;
        f.Use_Nominal_Lists({{"talo", kTalo}, {"kyl\xE4", kKyla}, {"kes\xE4", kKesa},
                             {"aamu", kAamu}, {"ilta", kIlta}});
        Put_Words(f.e, c.target, c.source);
        f.e.ClassCodes = c.codes;
        std::string ending, result;
        int position = f.e.TargetIndex - 2;
        Attach_Case_Ending(f.e, f.e.TargetWords[f.e.TargetIndex], ending, position, result);
        EXPECT_EQ(ending, c.ending);
        const std::string& noun = f.e.TargetWords[f.e.TargetIndex];
        EXPECT_EQ(Left(noun, Len(noun) - f.e.InflectionCut) + result, c.inflected);
    }
}

TEST(CaseEndings, NameAfterToLeavesTheTableAsItWas) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", kTalo}});
    t.Fill("talo");
    Put_Words(t.e, {"to", "Oulu"}, {"to", "Oulu"});
    std::string ending, result;
    int position = 1;
    Attach_Case_Ending(t.e, t.e.TargetWords[3], ending, position, result);
    EXPECT_EQ(result, "un");
    EXPECT_EQ(t.e.InflectionCut, 0);
    EXPECT_EQ(t.e.InflectionTable[1], "talon") << "the table is not filled for the name";
}

// A preposition slot outside the slots: the ending keeps its value, and the failed test runs the
// name's branch.
TEST(CaseEndings, PrepositionSlotOutsideTheSlots) {
    FormsEngine t;
    Put_Words(t.e, {"talo"}, {"house"});
    std::string ending = "kept", result;
    int position = -3;
    Attach_Case_Ending(t.e, t.e.TargetWords[1], ending, position, result);
    EXPECT_EQ(ending, "kept");
    EXPECT_EQ(result, "on");
    EXPECT_EQ(t.e.InflectionCut, 0);
    EXPECT_FALSE(fault_raised());
}

TEST(CaseEndings, SuffixVowelHarmony) {
    const struct {
        const char* word;
        const char* ending;
        const char* harmonised;
    } rows[] = {
        {"talo", "ss\xE4", "ssa"},
        {"kyl\xE4", "ssa", "ss\xE4"},
        {"kuusi", "k\xF6", "ka"},
        {"py\xF6r\xE4", "ko", "k\xE4"},
        {"tie", "ss\xE4", "ss\xE4"},
        {"tie", "ssa", "ssa"},
        {"\xC4ITI", "ssa", "ssa"},
        // a back vowel a or o outweighs a front vowel
        {"hyv\xE4 aamu", "ss\xE4", "ssa"},
        {"", "k\xF6", "k\xF6"},
    };
    FormsEngine t;
    for (const auto& r : rows) {
        std::string word = r.word, ending = r.ending;
        Set_Suffix_Vowel_Harmony(t.e, word, ending);
        EXPECT_EQ(ending, r.harmonised) << r.word;
        EXPECT_EQ(word, r.word);
    }
    // an empty suffix ends the procedure at its first failure; nothing is left raised
    std::string word = "talo", ending;
    Set_Suffix_Vowel_Harmony(t.e, word, ending);
    EXPECT_EQ(ending, "");
    EXPECT_FALSE(fault_raised());
}

} // namespace
} // namespace ombrix::testing
