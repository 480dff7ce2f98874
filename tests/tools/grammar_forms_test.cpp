// Finnish principal parts found by generate-and-test against libvoikko.
#include "finnish_forms.h"

#include <gtest/gtest.h>

namespace ombrix::grammar {
namespace {

// The analyser is built on the first call and kept until the program ends, so all tests here work
// with one instance and its dictionary is loaded once.
Analyser& Shared() {
    static Analyser a;
    return a;
}

// The forms stand in slot order, slot 1 at index 0. For talo these are genitive singular and
// plural, nominative plural, partitive plural, the singular and plural stems, partitive singular,
// then illative singular and plural. Slots 5 and 6 are stems for endings and need not be words:
// kauppa has "kaupa" and "kaupoi".
struct NominalCase {
    const char32_t* word;
    NominalForms forms;
};

// One word of each common inflection type: plain, gradation, -si, -is, -nen, a built-in type.
const NominalCase kNominals[] = {
    {U"talo",
     {U"talon", U"talojen", U"talot", U"taloja", U"talo", U"taloi", U"taloa", U"taloon", U"taloihin"}},
    {U"kauppa",
     {U"kaupan", U"kauppojen", U"kaupat", U"kauppoja", U"kaupa", U"kaupoi", U"kauppaa", U"kauppaan",
      U"kauppoihin"}},
    {U"vesi", {U"veden", U"vesien", U"vedet", U"vesiä", U"vede", U"vesi", U"vettä", U"veteen", U"vesiin"}},
    {U"kaunis",
     {U"kauniin", U"kauniiden", U"kauniit", U"kauniita", U"kaunii", U"kaunii", U"kaunista", U"kauniiseen",
      U"kauniisiin"}},
    {U"ihminen",
     {U"ihmisen", U"ihmisten", U"ihmiset", U"ihmisiä", U"ihmise", U"ihmisi", U"ihmistä", U"ihmiseen",
      U"ihmisiin"}},
    {U"hevonen",
     {U"hevosen", U"hevosten", U"hevoset", U"hevosia", U"hevose", U"hevosi", U"hevosta", U"hevoseen",
      U"hevosiin"}},
    // the weak grade of ik is j
    {U"aika", {U"ajan", U"aikojen", U"ajat", U"aikoja", U"aja", U"ajoi", U"aikaa", U"aikaan", U"aikoihin"}},
    {U"lupa", {U"luvan", U"lupien", U"luvat", U"lupia", U"luva", U"luvi", U"lupaa", U"lupaan", U"lupiin"}},
    // a compound takes the harmony of its last part, not of its last back vowel
    {U"palautusmerkki",
     {U"palautusmerkin", U"palautusmerkkien", U"palautusmerkit", U"palautusmerkkejä", U"palautusmerki",
      U"palautusmerkei", U"palautusmerkkiä", U"palautusmerkkiin", U"palautusmerkkeihin"}},
};

// Forms are compared as UTF-8 so that a failure prints readable text, and the message gives the
// slot counted from 1, as Is_Nominal_Form takes it.
TEST(GrammarForms, DerivesTheNineNominalPartsOfEachType) {
    ASSERT_TRUE(Shared().ok()) << Shared().error();
    for (const auto& c : kNominals) {
        SCOPED_TRACE(To_Utf8(c.word));
        EXPECT_EQ(Classify(Shared(), c.word), WordKind::Nominal);
        NominalForms got = Derive_Nominal_Forms(Shared(), c.word);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(To_Utf8(got[k]), To_Utf8(c.forms[k])) << "slot " << k + 1;
    }
}

// The order is present stem, past, conditional, singular and plural past participle, and past
// passive. Verb forms are numbered from 0, unlike the nominal slots: for puhua, 0 is "puhu" and 5
// is "puhuttiin".
struct VerbCase {
    const char32_t* verb;
    VerbForms forms;
};

const VerbCase kVerbs[] = {
    {U"puhua", {U"puhu", U"puhui", U"puhuisi", U"puhunut", U"puhuneet", U"puhuttiin"}},
    {U"tietää", {U"tiedä", U"tiesi", U"tietäisi", U"tiennyt", U"tienneet", U"tiedettiin"}},
    // juonut is a participle of juoda, not of juosta
    {U"juosta", {U"juokse", U"juoksi", U"juoksisi", U"juossut", U"juosseet", U"juostiin"}},
    {U"tulla", {U"tule", U"tuli", U"tulisi", U"tullut", U"tulleet", U"tultiin"}},
    {U"analysoida",
     {U"analysoi", U"analysoi", U"analysoisi", U"analysoinut", U"analysoineet", U"analysoitiin"}},
    {U"haluta", {U"halua", U"halusi", U"haluaisi", U"halunnut", U"halunneet", U"haluttiin"}},
    // a derived verb's participles are analysed through the verb it derives from
    {U"kiristyä", {U"kiristy", U"kiristyi", U"kiristyisi", U"kiristynyt", U"kiristyneet", U"kiristyttiin"}},
};

TEST(GrammarForms, DerivesTheSixVerbForms) {
    for (const auto& c : kVerbs) {
        SCOPED_TRACE(To_Utf8(c.verb));
        EXPECT_EQ(Classify(Shared(), c.verb), WordKind::Verb);
        VerbForms got = Derive_Verb_Forms(Shared(), c.verb);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(To_Utf8(got[k]), To_Utf8(c.forms[k])) << "form " << k;
    }
}

// The first two are inflected forms of known words, a genitive and a first person. The conjunction
// ja is a real word, but it is neither nominal nor verb, so it gives None just like the made-up
// qxzv.
TEST(GrammarForms, InflectedAndUnknownWordsAreNoBaseForms) {
    EXPECT_EQ(Classify(Shared(), U"talon"), WordKind::None);
    EXPECT_EQ(Classify(Shared(), U"puhun"), WordKind::None);
    EXPECT_EQ(Classify(Shared(), U"ja"), WordKind::None);
    EXPECT_EQ(Classify(Shared(), U"qxzv"), WordKind::None);
}

TEST(GrammarForms, FormTestsRejectTheWrongCaseNumberAndWord) {
    struct Row {
        const char32_t* form;
        const char32_t* base;
        int slot;
        bool ok;
    };
    // A form must fit the slot as well as the word: taloon is the illative singular, so slot 8
    // takes it and slot 9 refuses it. The stem slots differ in number too, so "taloi" passes as
    // the plural stem in 6 and fails as the singular stem in 5.
    const Row rows[] = {
        {U"taloon", U"talo", 8, true},  {U"taloon", U"talo", 9, false}, {U"talon", U"talo", 2, false},
        {U"talo", U"talo", 5, true},    {U"taloi", U"talo", 6, true},   {U"taloi", U"talo", 5, false},
        {U"talosi", U"talo", 3, false}, // a possessive form is no principal part
        {U"kodin", U"kota", 1, false},  // kodin is also a form of kota, but not its genitive singular
    };
    for (const auto& r : rows)
        EXPECT_EQ(Is_Nominal_Form(Shared(), r.form, r.base, r.slot), r.ok)
            << To_Utf8(r.form) << " " << r.slot;
    // Form 3 is the singular participle and 4 the plural, so juossut passes only as 3. Form 0 is
    // the bare present stem, which refuses the past "puhui". An empty form is refused as well.
    EXPECT_FALSE(Is_Verb_Form(Shared(), U"juonut", U"juosta", 3));
    EXPECT_TRUE(Is_Verb_Form(Shared(), U"juossut", U"juosta", 3));
    EXPECT_FALSE(Is_Verb_Form(Shared(), U"juossut", U"juosta", 4));
    EXPECT_FALSE(Is_Verb_Form(Shared(), U"puhui", U"puhua", 0));
    EXPECT_FALSE(Is_Nominal_Form(Shared(), U"", U"talo", 1));
}

TEST(GrammarForms, GradationVariantsOfTheLastCluster) {
    struct Row {
        const char32_t* stem;
        const char32_t* variant;
    };
    // Variants go both ways, since a stem may hold either grade: "kaupp" weakens to "kaup" and
    // "rik" strengthens to "rikk". The cluster need not end the stem, as "tytä" to "tyttä" shows,
    // and "ra" gains a k where no consonant is left.
    const Row rows[] = {
        {U"kaupp", U"kaup"},
        {U"lup", U"luv"},
        {U"rik", U"rikk"},
        {U"jalk", U"jal"},
        {U"rant", U"rann"},
        {U"tytä", U"tyttä"},
        {U"ra", U"rak"}, // rae -> rakeen
        // aika -> ajan, poika -> pojan
        {U"aika", U"aja"},
        {U"poik", U"poj"},
    };
    for (const auto& r : rows) {
        auto v = Grade_Variants(r.stem);
        ASSERT_FALSE(v.empty());
        // The ungraded stem must lead the list; the expected variant may stand anywhere after it,
        // among others that this test does not judge.
        EXPECT_EQ(v.front(), Word(r.stem)) << "the stem itself comes first";
        EXPECT_NE(std::find(v.begin(), v.end(), Word(r.variant)), v.end()) << To_Utf8(r.stem);
    }
}

// A character without a Windows-1252 code becomes "?", so that conversion cannot be undone. In
// merkki the vowels e and i are neutral, and with no back vowel present the word counts as front.
TEST(GrammarForms, TextConversionsAtTheEdges) {
    EXPECT_EQ(To_1252(U"äöåÄÖ"), "\xE4\xF6\xE5\xC4\xD6");
    EXPECT_EQ(To_1252(U"\u2013"), "\x96");
    EXPECT_EQ(To_1252(U"\u0431"), "?"); // Cyrillic has no 1252 code
    EXPECT_EQ(From_1252("\xE4\x96"), Word(U"ä\u2013"));
    EXPECT_EQ(From_Utf8("p\xC3\xA4\xC3\xA4"), Word(U"pää"));
    EXPECT_EQ(To_Utf8(U"pää"), "p\xC3\xA4\xC3\xA4");
    EXPECT_EQ(From_Utf8("a\xC3"), Word(U"a\uFFFD")); // a cut-off sequence is marked, not read past the end
    EXPECT_TRUE(Front_Harmony(U"merkki"));
    EXPECT_FALSE(Front_Harmony(U"talo"));
}

} // namespace
} // namespace ombrix::grammar
