// The nominal path of the inflection-table fill on fixture lists: the ending look-up, the paradigm
// copy, the derived slots, the first override rules and the chain end with its default tails.
#include "forms_fixture.h"
#include "rules/en_fi/forms/inflection_table.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kTalo = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
const std::string kStalo = "#talon#taloiden#talot#taloita#talo#taloi#taloa#taloon#taloihin#";
const std::string kInen = "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";

TEST(InflectionTable, EndingLookUpChoosesTheParadigmAndTheCut) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", kTalo}, {"ulli", "#x#y#z#w#v#u#t#s#r#"}}, {{"stalo", kStalo}});
    Expect_Fills(t, kNominalParts,
                 {
                     // four letters matched: the tails as listed, slot 3 and 5 derived from slot 1
                     {"kes\xE4talo", 4, "talon|talojen|talot|taloja|talo|taloi|taloa|taloon|taloihin"},
                     // the five-letter entry wins; its tails too replace four letters in the end
                     {"kerrostalo", 4, "talon|taloiden|talot|taloita|talo|taloi|taloa|taloon|taloihin"},
                     // a four-letter word that ends a five-letter entry takes it
                     {"talo", 4, "talon|taloiden|talot|taloita|talo|taloi|taloa|taloon|taloihin"},
                     // three letters matched: every tail loses its first letter
                     {"jalo", 3, "alon|alojen|alot|aloja|alo|aloi|aloa|aloon|aloihin"},
                     // a three-letter word tries its own three letters first, before the five-letter list
                     {"alo", 3, "alon|alojen|alot|aloja|alo|aloi|aloa|aloon|aloihin"},
                     // the key is the word in lower case
                     {"KES\xC4TALO", 4, "talon|talojen|talot|taloja|talo|taloi|taloa|taloon|taloihin"},
                     // the derived slots replace what the paradigm put there
                     {"kulli", 4, "x|y|t|w||u|t|s|r"},
                 });
}

// The plural stem is the paradigm's own, in the weak grade and without the "-si-" of an illative in
// -isiin; a paradigm without one takes it from the illative plural.
TEST(InflectionTable, ThePluralStemIsTheParadigmsOwn) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"rkki", "#rkin#rkkien#rkit#rkkej\xE4#rki#rkei#rkki\xE4#rkkiin#rkkeihin#"},
                         {"aine", "#aineen#aineiden#aineet#aineita#ainee#ainei#ainetta#aineeseen#aineisiin#"},
                         {"ulli", "#ullin#ullien#ullit#ulleja#ulli##ullia#ulliin#ulleihin#"},
                         {"elma", "#elman#elmien#elmat#elmia#elma##elmaa#elmaan#elmiin#"}});
    Expect_Fills(t, kNominalParts,
                 {
                     {"merkki", 4, "rkin|rkkien|rkit|rkkej\xE4|rki|rkei|rkki\xE4|rkkiin|rkkeihin"},
                     {"aine", 4, "aineen|aineiden|aineet|aineita|ainee|ainei|ainetta|aineeseen|aineisiin"},
                     // no plural stem listed: the illative plural less -hin or -in
                     {"kulli", 4, "ullin|ullien|ullit|ulleja|ulli|ullei|ullia|ulliin|ulleihin"},
                     {"ohjelma", 4, "elman|elmien|elmat|elmia|elma|elmi|elmaa|elmaan|elmiin"},
                 });
}

// The strong stems of the essive, from the illatives: singular and plural rows of illative, weak
// stem and the stem the essive takes.
TEST(InflectionTable, TheEssiveStemsComeFromTheIllatives) {
    struct StemRow {
        const char* illative;
        const char* weak;
        const char* strong;
    };
    const StemRow singular[] = {
        {"tasavaltaan", "tasavalla", "tasavalta"},
        {"merkkiin", "merki", "merkki"},
        {"aikaan", "aja", "aika"},
        {"veteen", "vede", "vete"},
        // -seen after a long vowel goes whole; after a consonant or a short vowel the s stays
        {"vapaaseen", "vapaa", "vapaa"},
        {"huoneeseen", "huonee", "huonee"},
        {"ihmiseen", "ihmise", "ihmise"},
        {"lapseen", "lapse", "lapse"},
        {"kysymykseen", "kysymykse", "kysymykse"},
        // h and the stem's vowel again
        {"maahan", "maa", "maa"},
        {"tiehen", "tie", "tie"},
        {"ty\xF6h\xF6n", "ty\xF6", "ty\xF6"},
        // an h of the stem itself
        {"mieheen", "miehe", "miehe"},
        // no illative, or one too short or not ending in a vowel and n: the weak stem
        {"", "talo", "talo"},
        {"n", "talo", "talo"},
        {"xyz", "talo", "talo"},
    };
    for (const StemRow& r : singular) {
        StringSlots t{0, 10};
        t.set(8, r.illative);
        t.set(5, r.weak);
        EXPECT_EQ(finnish_forms::Singular_Strong_Stem(t), r.strong) << r.illative;
        EXPECT_EQ(finnish_forms::Case_Stem(t, 5, "na"), r.strong) << r.illative;
        EXPECT_EQ(finnish_forms::Case_Stem(t, 5, "ssa"), r.weak) << r.illative;
    }
    const StemRow plural[] = {
        {"merkkeihin", "merkei", "merkkei"},
        {"taloihin", "taloi", "taloi"},
        {"aikoihin", "ajoi", "aikoi"},
        // -isiin: the s goes with the i where the weak stem has no -isi
        {"aineisiin", "ainei", "ainei"},
        {"vapaisiin", "vapai", "vapai"},
        {"valmiisiin", "valmii", "valmii"},
        {"ihmisiin", "ihmisi", "ihmisi"},
        {"hiisiin", "hiisi", "hiisi"},
        {"lapsiin", "lapsi", "lapsi"},
        // no weak stem to compare: the illative less -in
        {"ihmisiin", "", "ihmisi"},
        {"", "taloi", "taloi"},
    };
    for (const StemRow& r : plural) {
        StringSlots t{0, 10};
        t.set(9, r.illative);
        t.set(6, r.weak);
        EXPECT_EQ(finnish_forms::Plural_Strong_Stem(t), r.strong) << r.illative;
        EXPECT_EQ(finnish_forms::Case_Stem(t, 6, "n\xE4"), r.strong) << r.illative;
        EXPECT_EQ(finnish_forms::Case_Stem(t, 6, "lla"), r.weak) << r.illative;
    }
}

TEST(InflectionTable, AWordOfSeveralPartsIsInflectedOnItsLastPart) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", kTalo}});
    std::string word = "iso talo";
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(t.e, nominal, word);
    EXPECT_EQ(word, "iso talo");
    EXPECT_EQ(t.Form(word, 1), "iso talon");
    EXPECT_EQ(t.Form(word, 9), "iso taloihin");
    // with no list ending, the default tails of the last part
    t.Use_Nominal_Lists({});
    word = "New York";
    Fill_Finnish_Inflection_Table(t.e, nominal, word);
    EXPECT_EQ(word, "New York");
    EXPECT_EQ(t.e.InflectionCut, 2);
    EXPECT_EQ(t.Form(word, 1), "New Yorkin");
}

TEST(InflectionTable, DefaultTailsForAWordNoListKnows) {
    FormsEngine t;
    Expect_Fills(t, kNominalParts,
                 {
                     {"talo", 2, "lon|lon|lo|lo|lo|lo|lo|loon|loon"},
                     {"Berlin", 2, "inin|inin|in|in|ini|ini|in|iniin|ineihin"},
                     // an upper-case vowel counts as a consonant; a one-letter word is its own two letters
                     {"TALO", 2, "LOin|LOin|LO|LO|LOi|LOi|LO|LOiin|LOeihin"},
                     {"y", 2, "yn|yn|y|y|y|y|y|yyn|yyn"},
                 });
    t.Fill("talo");
    EXPECT_EQ(t.Form("talo", 1), "talon");
    EXPECT_EQ(t.Form("talo", 8), "taloon");
    t.Fill("Berlin");
    EXPECT_EQ(t.Form("Berlin", 1), "Berlinin");
    EXPECT_EQ(t.Form("Berlin", 9), "Berlineihin");
}

TEST(InflectionTable, AListedEndingWithoutItsParadigmGetsNoDefaultTails) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", ""}});
    Expect_Fills(t, kNominalParts, {{"talo", 4, "||||||||"}});
}

TEST(InflectionTable, FirstOverrideRules) {
    FormsEngine t;
    Expect_Fills(
        t, kNominalParts,
        {
            // whole words and endings that take their own tails when no list ending took them
            {"rae", 3, "raen|rakeiden|raet|rakeita|rae|rakei|raetta|rakeen|rakeisiin"},
            {"kaikkimuu", 3, "muun|muiden|muut|muita|muu|mui|muuta|muuhun|muihin"},
            // leveä keeps the nominative plural derived before it: none here
            {"leve\xE4", 3, "ve\xE4n|veiden||veit\xE4|ve\xE4|vei|ve\xE4\xE4|ve\xE4\xE4n|veihin"},
            // a rule that sets no cut relies on the list's: with none, its tails follow the whole word
            {"sairas", 0, "raan|raiden||raita|raa|rai|rasta|raaseen|raisiin"},
        });
    // a word that a list ending took is no longer "rae" or "muu" for these rules (a later one gives
    // rae its partitive plural all the same)
    t.Use_Nominal_Lists({{"krae", "#a#b#c#d#e#f#g#h#i#"}, {"xmuu", "#a#b#c#d#e#f#g#h#i#"}});
    Expect_Fills(t, kNominalParts, {{"rae", 3, "|||rakeita|||||"}, {"tomuu", 3, "||||||||"}});

    // rules that change a few slots of a listed word
    t.Use_Nominal_Lists({{"rava", kTalo},
                         {"s\xE4v\xE4", kTalo},
                         {"lija", kTalo},
                         {"veri", kTalo},
                         {"paus", kTalo},
                         {"nato", kTalo},
                         {"ausi", kTalo}});
    const struct {
        const char* word;
        int slot;
        const char* tail;
    } tails[] = {
        {"harava", 9, "aviin"}, {"s\xE4v\xE4", 9, "\xE4viin"}, {"ajelija", 7, "lijaa"},
        {"veri", 4, "vereita"}, {"tauko-paus", 7, "pausta"},   {"NATO", 1, "aton"},
        {"Nato", 8, "atoon"},   {"nato", 5, "talo"},           {"rausi", 5, "aude"},
        {"rausi", 6, "ausi"},   {"rausi", 1, "talon"},
    };
    for (const auto& r : tails) {
        SCOPED_TRACE(r.word);
        t.Fill(r.word);
        EXPECT_EQ(t.e.InflectionTable[r.slot], r.tail) << "slot " << r.slot;
    }
}

TEST(InflectionTable, EndOfTheNominalPath) {
    FormsEngine t;
    t.Use_Nominal_Lists(
        {{"inen", kInen},
         {"empi", "#emm\xE4n#empien#emm\xE4t#empi\xE4#emm\xE4#empi#emp\xE4\xE4#emp\xE4\xE4n#empiin#"},
         {"usut", "#usujen#usujen#usut#usuja#usu#usui#usuja#usuihin#usuihin#"}});
    Expect_Fills(t, kNominalParts,
                 {
                     // -linen: a front vowel among the three letters before the ending gives ä
                     {"kansainv\xE4linen", 4, "isen|isten|iset|isi\xE4|ise|isi|ist\xE4|iseen|isiin"},
                     // -nen with no harmony vowel among the four letters before: a word of front
                     // and neutral vowels only takes front tails whatever the list holds
                     {"hirvinen", 4, "isen|isten|iset|isi\xE4|ise|isi|ist\xE4|iseen|isiin"},
                     // both kinds of vowel: ä wins; an upper-case vowel is no vowel
                     {"v\xE4"
                      "aoinen",
                      4, "isen|isten|iset|isi\xE4|ise|isi|ist\xE4|iseen|isiin"},
                     {"S\xC4\xC4inen", 4, "isen|isten|iset|isi\xE4|ise|isi|ist\xE4|iseen|isiin"},
                     // -mpi: back vowels before the ending give a in every tail (paremman,
                     // parempaa), whatever the list's tails; the stems follow the genitive
                     {"parempi", 4, "emman|empien|emmat|empia|emma|emmi|empaa|empaan|mpiin"},
                     // housut keeps five letters for its tails
                     {"housut", 5, "usujen|usujen|usujet|usuja|usuje|usui|usuja|usuihin|usuihin"},
                 });
    // -päilty: participial nouns; slots 8 and 9 keep what they had
    Expect_Fills(
        t, kNominalParts,
        {{"k\xE4p\xE4ilty", 4, "iltyj\xE4n|iltyjien|iltyj\xE4|iltyj\xE4|ilty|iltyj\xE4|iltyj\xE4||"}});
    // -päin: only the stems change when the word was taken; else the default tails
    t.Use_Nominal_Lists({{"p\xE4in", kTalo}});
    Expect_Fills(t, kNominalParts,
                 {{"selkop\xE4in", 4, "talon|talojen|talot|taloja|\xE4ime|\xE4imi|taloa|taloon|taloihin"}});
    t.Use_Nominal_Lists({});
    Expect_Fills(t, kNominalParts, {{"selkop\xE4in", 2, "inin|inin|in|in|ini|ini|in|iniin|ineihin"}});
}

TEST(InflectionTable, OtherClassesGetOnlyTheSpecialWords) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", kTalo}});
    int other = 3;
    std::string word = "talo";
    Fill_Finnish_Inflection_Table(t.e, other, word);
    EXPECT_EQ(t.Slots(), "||||||||");
    EXPECT_EQ(t.e.InflectionCut, 0);
    EXPECT_EQ(other, 3);
}

// A caller composes Left(word, Len(word) - cut) right after the fill: a call that wrote no tails
// must not hand it the cut of the word before, which chopped "hyvin" to "hy".
TEST(InflectionTable, NoCutOfThePreviousWordAfterACallThatWritesNoTails) {
    FormsEngine t;
    t.Use_Nominal_Lists({{"talo", kTalo}}, {{"stalo", kStalo}});
    t.Fill("kerrostalo");
    ASSERT_EQ(t.e.InflectionCut, 4);
    t.Fill("hyvin", 3);
    EXPECT_EQ(t.e.InflectionCut, 0);
    EXPECT_EQ(t.Form("hyvin", 1), "hyvin");
    t.Fill("kerrostalo");
    t.Fill("talo", kVerbParts + 5);
    EXPECT_EQ(t.e.InflectionCut, 0);
}

TEST(InflectionTable, EveryFillYieldsToTheWindowOnce) {
    FormsEngine t;
    const int before = t.rt.yields;
    t.Fill("talo");
    t.Fill("sy\xF6"
           "d\xE4",
           kVerbParts);
    EXPECT_EQ(t.rt.yields - before, 2);
}

} // namespace
} // namespace ombrix::testing
