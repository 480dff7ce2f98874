// A word form that is both a finite form of a common verb and a noun's form, through the whole
// Finnish-to-English chain on the generated data: the verb a Finnish reader means, unless the
// sentence marks the noun (an attribute or determiner before it, a finite verb before it, or the
// subject of a finite verb after it).
#include "rules/common/word_stage/common_verb_forms.h"
#include "rules/fi_en/chain/reader_rows.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::testing {
namespace {

// The forms of the common verbs: the persons of the present and the past and the negative stem,
// with the strong grade of the third persons and the weak past of the first and second.
TEST(CommonVerbFormsTest, FormsOfTheCommonVerbsCarryTheirPersonAndTense) {
    BuiltProgram p;
    p.TranslateFinnish("Hei.");
    Engine& e = p.Watched();
    struct FormRow {
        const char* form;
        const char* infinitive;
        int person;
        int tense;
    };
    const std::vector<FormRow> rows = {
        {"tuli", "tulla", 3, 1},
        {"tulen", "tulla", 1, 0},
        {"tulimme", "tulla", 4, 1},
        {"tule", "tulla", 0, 0},
        {"asutte", "asua", 5, 0},
        {"asuu", "asua", 3, 0},
        {"halua", "haluta", 0, 0},
        {"haluaa", "haluta", 3, 0},
        {"haluavat", "haluta", 6, 0},
        {"otin", "ottaa", 1, 1},
        {"otan", "ottaa", 1, 0},
        {"ottavat", "ottaa", 6, 0},
        {"laita", "laittaa", 0, 0},
        {"vastaa", "vastata", 0, 0},
        {"korvaa", "korvata", 0, 0},
        // the strong stem of the past in the third persons of a verb in -hd\xE4, the weak one in
        // the first and second persons of the past
        {"tee", "tehd\xE4", 0, 0},
        {"teen", "tehd\xE4", 1, 0},
        {"tekee", "tehd\xE4", 3, 0},
        {"tekev\xE4t", "tehd\xE4", 6, 0},
        {"tein", "tehd\xE4", 1, 1},
        {"teki", "tehd\xE4", 3, 1},
        {"n\xE4kee", "n\xE4hd\xE4", 3, 0},
    };
    for (const FormRow& r : rows) {
        SCOPED_TRACE(r.form);
        const word_stage::CommonVerbForm* f = word_stage::Common_Verb_Form(e, r.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->infinitive, r.infinitive);
        EXPECT_EQ(f->person, r.person);
        EXPECT_EQ(f->tense, r.tense);
    }
    // The negative stem of a verb in -ata is its third person singular too.
    for (const char* both : {"vastaa", "korvaa"}) {
        SCOPED_TRACE(both);
        const word_stage::CommonVerbForm* f = word_stage::Common_Verb_Form(e, both);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->third_too);
    }
    // That of "tehd\xE4" is not: its third person is "tekee".
    const word_stage::CommonVerbForm* tee = word_stage::Common_Verb_Form(e, "tee");
    ASSERT_NE(tee, nullptr);
    EXPECT_FALSE(tee->third_too);
    // Nouns, the infinitive-only forms and the verb "olla" (its forms have rules of their own) are
    // no such forms.
    for (const char* other : {"talo", "kirja", "p\xF6yt\xE4", "tulla", "olen", "on", "oli"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(word_stage::Common_Verb_Form(e, other), nullptr);
    }
}

// The forms are built from the verb list alone: a verb the principal-part fill gives no tails
// takes none from what the engine's inflection table held before (here "qx" and "qy", which would
// make forms such as "pqx" of "perua"), and the table is as it was after them.
TEST(CommonVerbFormsTest, FormsTakeNothingFromTheTableTheyFindAndPutItBack) {
    BuiltProgram p;
    Engine& e = p.Watched();
    e.InflectionTable[1] = "qx";
    e.InflectionTable[2] = "qy";
    ASSERT_NE(word_stage::Common_Verb_Form(e, "tulen"), nullptr);
    for (const std::string verb : {"koota", "kaikua", "perua", "uusia", "liukua"})
        for (size_t cut = 1; cut < verb.size(); ++cut)
            for (const char* tail : {"qx", "qy"}) {
                const std::string form = verb.substr(0, verb.size() - cut) + tail;
                SCOPED_TRACE(form);
                EXPECT_EQ(word_stage::Common_Verb_Form(e, form), nullptr);
            }
    EXPECT_EQ(e.InflectionTable.get(1), "qx");
    EXPECT_EQ(e.InflectionTable.get(2), "qy");
}

// Without its list of common verbs, or with a damaged one, the data folder gives no such forms;
// a list that cannot be read (missing, a folder in its place) is named once in the load warnings,
// the translation going on, and a damaged one once in the load errors.
TEST(CommonVerbFormsTest, AMissingOrDamagedVerbListGivesNoFormsAndIsNamed) {
    struct Row {
        const char* name;
        const char* text;  // nullptr: no file
        const char* named; // nullptr: no load error, a warning instead
    };
    const std::vector<Row> rows = {
        {"missing", nullptr, nullptr},
        {"a folder", nullptr, nullptr},
        {"a capital", "Tulla\r\n", "line 1 is no verb"},
        {"no last line end", "tulla", "its last line has no line end"},
        {"empty", "", "it holds no verbs"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TestEngine t;
        if (r.text) t.data.write("common_verbs.txt", r.text);
        if (std::string_view(r.name) == "a folder")
            std::filesystem::create_directory(t.data.path() / "common_verbs.txt");
        EXPECT_EQ(word_stage::Common_Verb_Form(t.e, "tuli"), nullptr);
        EXPECT_EQ(word_stage::Common_Verb_Form(t.e, "tulen"), nullptr);
        if (!r.named) {
            EXPECT_TRUE(t.e.LoadErrors.empty());
            ASSERT_EQ(t.e.LoadWarnings.size(), 1u);
            EXPECT_NE(t.e.LoadWarnings[0].find("\"common_verbs.txt\""), std::string::npos)
                << t.e.LoadWarnings[0];
            EXPECT_NE(t.e.LoadWarnings[0].find(t.data.path().string()), std::string::npos)
                << t.e.LoadWarnings[0];
            continue;
        }
        EXPECT_TRUE(t.e.LoadWarnings.empty());
        ASSERT_EQ(t.e.LoadErrors.size(), 1u);
        EXPECT_NE(t.e.LoadErrors[0].find("common_verbs.txt"), std::string::npos) << t.e.LoadErrors[0];
        EXPECT_NE(t.e.LoadErrors[0].find(r.named), std::string::npos) << t.e.LoadErrors[0];
    }
}

TEST(ReaderVerbReadingsTest, AFiniteFormOfACommonVerbIsTheVerb) {
    ExpectRows({
        {"H\xE4n tuli eilen.", {"came"}, {"fire"}},
        {"Tulen huomenna takaisin.", {"come"}, {"fire"}},
        {"Miss\xE4 te asutte?", {"live"}, {"outfit"}},
        {"Emme halua menn\xE4.", {"want"}, {"desire"}},
        {"H\xE4n ei halua sy\xF6"
         "d\xE4.",
         {"want"},
         {"desire"}},
        {"Tulimme ajoissa.", {"we came", "in time"}, {"fire"}},
        {"Laita kirja p\xF6yd\xE4lle.", {"put", "book"}, {"edge"}},
        {"Asumme Porissa.", {"we live in pori"}, {"outfit"}},
        {"Se korvaa vanhan.", {"replac"}, {"ear"}},
        {"H\xE4n vastaa kysymykseen.", {"answer"}, {"just"}},
        {"J\xE4\xE4 t\xE4nne.", {"remain here"}, {"ice"}},
        {"H\xE4n j\xE4\xE4 kotiin.", {"remain"}, {"ice"}},
    });
}

// The noun stays where the sentence marks it.
TEST(ReaderVerbReadingsTest, TheNounStaysWhereTheSentenceMarksIt) {
    ExpectRows({
        // the subject of a finite verb after it
        {"Tuli sammui.", {"fire went out"}, {"came", "die"}},
        {"J\xE4\xE4 sulaa.", {"ice"}, {"stay"}},
        // an attribute before it
        {"Iso tuli paloi.", {"fire"}, {"came"}},
        // a genitive before it
        {"Talon tuli sammui.", {"fire"}, {"came"}},
        // a finite verb before it: the word is its object
        {"H\xE4n n\xE4ki tulen.", {"fire"}, {"come"}},
        // a case form the verb cannot have
        {"Tulessa on l\xE4mp\xF6\xE4.", {"fire"}, {"came"}},
        // a first person that the dictionary has as a noun of its own
        {"Palvelin ilmoitti virheest\xE4.", {"server"}, {"served"}},
        // an attribute agreeing with its noun
        {"Julkista avainta ei ole.", {"key"}, {"release"}},
        // joined to a noun by "ja"
        {"Suuri lukusali ja tilaa lapsille.", {"space"}, {"order"}},
        // forms the analysis already read as the verb
        {"Tulin kotiin my\xF6h\xE4\xE4n.", {"i came home late"}, {}},
        {"Menimme kotiin.", {"we went home"}, {}},
        {"H\xE4n kertoo lis\xE4\xE4.", {"he is telling more"}, {}},
    });
}

// "do" is "does" for the third person only: the imperative and the other persons keep "do".
TEST(ReaderVerbReadingsTest, DoIsDoesOnlyForTheThirdPerson) {
    ExpectRows({
        {"Tee se nyt.", {"do it now"}, {"does", "tea"}},
        {"Tee t\xE4m\xE4 nyt.", {"do this now"}, {"does"}},
        {"Sin\xE4 teet sen.", {"you do it"}, {"does"}},
        {"Teemme sen.", {"we do it"}, {"does"}},
        {"Teen sen nyt.", {"i do"}, {"does", "tea", "you"}},
        {"En tee sit\xE4.", {"i do not do"}, {"does"}},
        // the third person, the noun "tee" and a question keep theirs
        {"H\xE4n tekee sen.", {"he does it"}, {}},
        // the continuous of the third person "does" is built on "do"
        {"Tytt\xF6 tekee ty\xF6t\xE4.", {"is doing"}, {"doesing"}},
        {"Tee on kuumaa.", {"tea is hot"}, {"do"}},
        {"Juon teet\xE4.", {"i drink tea"}, {}},
        {"Tuleeko h\xE4n?", {"does he come"}, {}},
    });
}

// A capitalised word whose common sense is named after its proper noun (a language after its
// country) is the name, at the start of a sentence too; a word with a common sense of its own,
// and the lower-case word, keep the common sense.
TEST(ReaderVerbReadingsTest, ACapitalisedCountryIsTheCountry) {
    ExpectRows({
        {"Suomi on pieni maa.", {"finland is", "country"}, {"finnish"}},
        {"Suomi on kaunis.", {"finland is beautiful"}, {"finnish"}},
        {"Ruotsi on naapurimaa.", {"sweden is"}, {"swedish"}},
        {"Maa on Suomi.", {"finland"}, {"finnish"}},
        {"Asun Suomessa.", {"i live in finland"}, {}},
        // the language in lower case
        {"Puhun suomea.", {"finnish"}, {"finland"}},
        // a common sense of its own
        {"Kuu paistaa.", {"the moon"}, {}},
        {"Herra Virtanen tuli.", {"mr virtanen"}, {"lord"}},
        {"Turkki on l\xE4mmin.", {"fur"}, {"turkey"}},
    });
}

// The genitive of a noun is no adverb or short word with an ending: "joen" is the genitive of
// "joki", not "jo" (already) with -en.
TEST(ReaderVerbReadingsTest, AGenitiveIsNoShortWordWithAnEnding) {
    ExpectRows({
        {"Joen rannalla on talo.", {"river", "shore"}, {"already", "beach"}},
        {"Talo on joen rannalla.", {"river"}, {"already"}},
        {"Asun joen l\xE4hell\xE4.", {"near the river"}, {"already"}},
        {"K\xE4velin joen yli.", {"over the river"}, {"already"}},
        // the adverb itself, and genitives in -en after a consonant or the -e of a longer stem
        {"H\xE4n on jo kotona.", {"already"}, {"river"}},
        {"H\xE4nen talonsa on iso.", {"his house"}, {}},
        {"Tulosteen merkist\xF6.", {"output's"}, {}},
    });
}

// "sitten" after a length of time is "ago"; elsewhere it stays "then".
TEST(ReaderVerbReadingsTest, SittenAfterALengthOfTimeIsAgo) {
    ExpectRows({
        {"Kolme vuotta sitten h\xE4n muutti.", {"three years ago"}, {"then", "flux"}},
        {"H\xE4n muutti kolme vuotta sitten.", {"three years ago"}, {"then"}},
        {"Viikko sitten h\xE4n tuli.", {"week ago", "came"}, {"then"}},
        {"S\xF6imme ja sitten l\xE4hdimme.", {"and then"}, {"ago"}},
        {"Mit\xE4 sitten tapahtui?", {"then"}, {"ago"}},
    });
}

// The singular partitive of a noun in -i on its e-stem stays singular.
TEST(ReaderVerbReadingsTest, TheSingularPartitiveOfANounInIStaysSingular) {
    ExpectRows({
        {"Luin sanomalehte\xE4 aamulla.", {"newspaper in"}, {"newspapers"}},
        {"Pistokkeen nime\xE4 ei saatu selvitetty\xE4.", {"name"}, {"names"}},
        // the plural partitive stays plural
        {"Ostin kirjoja.", {"books"}, {}},
    });
}

// A verb whose English turns on the word after it: "muuttaa" with no object, or with a place it
// goes to or comes from, is "move"; "pitää" with an elative is "like". An object after the verb,
// the passive, an infinitive after a modal and another complement keep the first sense.
TEST(ReaderVerbReadingsTest, TheComplementChoosesTheVerbsSense) {
    ExpectRows({
        {"Kolme vuotta sitten h\xE4n muutti.", {"three years ago he moved"}, {"changed"}},
        {"H\xE4n muutti Helsinkiin.", {"he moved to helsinki"}, {"changed"}},
        {"H\xE4n muuttaa Helsinkiin.", {"moves"}, {"changes"}},
        {"Muutimme Tampereelle viime vuonna.", {"we moved"}, {"changed"}},
        {"H\xE4n on muuttanut Helsinkiin.", {"has moved"}, {"changed"}},
        {"Pid\xE4n sinusta.", {"i like you"}, {"must", "about"}},
        {"Pid\xE4n kirjoista.", {"i like", "books"}, {"must", "from"}},
        {"H\xE4n pit\xE4\xE4 kirjasta.", {"he likes", "book"}, {"must", "from"}},
        // an object, the passive, the infinitive and another complement
        {"H\xE4n muutti asetuksia.", {"changed"}, {"moved"}},
        {"Muuta asetuksia.", {"change"}, {"move"}},
        {"Asetukset muutettiin.", {"changed"}, {"moved"}},
        {"Voit muuttaa asetuksia.", {"change"}, {"move"}},
        {"Kokoa voi muuttaa kirjoittamalla.", {"change"}, {"move"}},
        {"Minun pit\xE4\xE4 menn\xE4.", {"go"}, {"like"}},
        {"H\xE4n pit\xE4\xE4 kirjaa.", {}, {"like"}},
    });
}

// "koko" after a genitive, with no noun after it for it to qualify, is the noun "size"; before a
// noun, and with no genitive before it, it stays "whole".
TEST(ReaderVerbReadingsTest, KokoAfterAGenitiveWithNoNounAfterItIsTheSize) {
    ExpectRows({
        {"Talon koko on suuri.", {"size is big"}, {"whole"}},
        {"Tiedoston koko ei muutu.", {"size does not change"}, {"whole"}},
        {"Tiedoston koko.", {"size"}, {"whole"}},
        // a noun after it, or no genitive before it
        {"Koko perhe oli kotona.", {"whole family"}, {"size"}},
        {"Asun koko maassa.", {"whole country"}, {"size"}},
        {"H\xE4n poisti pinon koko sis\xE4ll\xF6n.", {"whole content"}, {"size"}},
        // a postposition after a genitive stays one
        {"Sen vuoksi on t\xE4rke\xE4\xE4 lukea.", {}, {"tide"}},
    });
}

// The verb agrees with its subject as the English writes it: a plural takes "do", a singular
// noun with a possessive the third person's -s.
TEST(ReaderVerbReadingsTest, TheVerbAgreesWithItsSubject) {
    ExpectRows({
        {"Tyt\xF6t tekev\xE4t ty\xF6t\xE4.", {"girls do"}, {"does"}},
        {"Lapset tekev\xE4t sen.", {"children do it"}, {"does"}},
        {"Veljeni asuu Jyv\xE4skyl\xE4ss\xE4.", {"my brother lives in jyv\xE4skyl\xE4"}, {}},
        {"Autoni toimii hyvin.", {"my car functions well"}, {}},
        // the third person singular, the other persons and the plural pronoun keep theirs
        {"H\xE4n tekee sen.", {"he does it"}, {}},
        {"He tekev\xE4t ty\xF6t\xE4.", {"they do"}, {"does"}},
        {"Me teemme ty\xF6t\xE4.", {"we do"}, {"does"}},
        {"Veljeni juoksee kotiin.", {"my brother runs"}, {}},
        {"Asun Oulussa.", {"i live in oulu"}, {"lives"}},
        {"Asumme Porissa.", {"we live in pori"}, {"lives"}},
    });
}

} // namespace
} // namespace ombrix::testing
