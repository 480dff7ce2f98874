// English sentences through the main window's translation on the built data, as a Finnish reader
// meets the cases and forms they take: a predicative after a plural subject, "cannot", clock
// times, the case a verb governs for its object, coordinated objects, a question's object, towns
// said with -lla, questions opened by "can", senses chosen by the object, and intransitive verbs.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// A sentence in, its whole Finnish translation out, and a part the Finnish must not hold (empty:
/// none); lower case.
struct Row {
    const char* english;
    const char* finnish;
    const char* absent;
};

void ExpectRows(BuiltProgram& p, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = LCase(p.Translate("Ombrix_ES", r.english));
        EXPECT_EQ(finnish, r.finnish);
        if (*r.absent != '\0') {
            EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish;
        }
    }
}

// A predicative adjective after a plural subject stayed singular ("Autot ovat uusi."): it is the
// partitive plural, after an intensifier or "and" too; a singular subject, an attribute of a
// noun and a word already in a local case keep their forms.
TEST(ReaderCases, APredicativeOfAPluralSubjectIsThePartitivePlural) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"The cars are new.", "autot ovat uusia.", "uusi."},
                      {"The rooms were small.", "huoneet olivat pieni\xE4.", ""},
                      {"They are happy.", "he ovat iloisia.", ""},
                      {"We are tired.", "olemme v\xE4syneit\xE4.", ""},
                      {"The cars are new and fast.", "autot ovat uusia ja nopeita.", ""},
                      {"The cars are very new.", "autot ovat hyvin uusia.", ""},
                      {"The cars are red.", "autot ovat punaisia.", ""},
                      // must not act
                      {"The car is new.", "auto on uusi.", ""},
                      {"You are tired.", "olet v\xE4synyt.", ""},
                      {"The trains were late.", "junat olivat my\xF6h\xE4ss\xE4.", "my\xF6h\xE4ssi"},
                  });
}

// "cannot" gave the dictionary's "ei osaa" with a person ending on "ei" ("Einn osaa uinnin."):
// the negation verb in the subject's person, "voi" and the infinitive; "can" without "not" is
// the modal in the person.
TEST(ReaderCases, CannotIsTheNegationVerbAndVoi) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I cannot swim.", "en voi uida.", ""},
                      {"He cannot come today.", "h\xE4n ei voi tulla t\xE4n\xE4\xE4n.", ""},
                      {"I can't swim.", "en voi uida.", ""},
                      {"I can not swim.", "en voi uida.", ""},
                      {"They cannot help us.", "he eiv\xE4t voi auttaa meit\xE4.", ""},
                      // must not act
                      {"I can swim.", "voin uida.", ""},
                      {"He can come today.", "h\xE4n voi tulla t\xE4n\xE4\xE4n.", ""},
                  });
}

// "at" and an hour said as a number word gave the adessive of a broken stem ("kahdeksanilla"):
// the ablative of the number; "o'clock", a number before its noun and an object keep their forms.
TEST(ReaderCases, AClockTimeAfterAtIsTheAblative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"The shop opens at eight.", "kauppa avautuu kahdeksalta.", ""},
                      {"The train leaves at seven.", "juna l\xE4htee seitsem\xE4lt\xE4.", ""},
                      {"We left at six.", "l\xE4hdimme kuudelta.", "kuuse"},
                      {"He came at eleven.", "h\xE4n tuli yhdelt\xE4toista.", ""},
                      {"The door closes at six in the evening.", "ovi sulkeutuu kuudelta illalla.", ""},
                      // must not act
                      {"He came at eight o'clock.", "h\xE4n tuli kello kahdeksan.", ""},
                      {"It has eight rooms.", "sill\xE4 on kahdeksan huonetta.", ""},
                  });
}

// "open", "close", "start" and "end" right after a noun subject with no object after them are
// what the subject does itself; with an object, after a pronoun, as an imperative or after a
// modal they stay the transitive verbs.
TEST(ReaderCases, AVerbOfOpeningWithoutAnObjectIsIntransitive) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"The door opens.", "ovi avautuu.", ""},
                      {"The doors opened.", "ovet avautuivat.", ""},
                      {"The film ends at ten.", "filmi loppuu kymmenelt\xE4.", ""},
                      // must not act
                      {"He opened the window.", "h\xE4n avasi ikkunan.", ""},
                      {"Open the door.", "avaa ovi.", ""},
                      {"We can swim.", "voimme uida.", ""},
                  });
}

// The object of a verb that governs another case took the partitive or the accusative ("En pid\xE4
// maitoa."): the elative of liking and enjoying, the illative of trusting, the partitive of
// helping and fearing, for nouns and pronouns, negated or not; "pit\xE4\xE4" for "keep" and a
// verb that takes the accusative keep it.
TEST(ReaderCases, AVerbsObjectTakesTheCaseTheVerbGoverns) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I do not like milk.", "en pid\xE4 maidosta.", ""},
                      {"I like milk.", "pid\xE4n maidosta.", ""},
                      {"She likes cats.", "h\xE4n pit\xE4\xE4 kissoista.", ""},
                      {"She enjoys music.", "h\xE4n nauttii musiikista.", ""},
                      {"We trust the doctor.", "luotamme l\xE4\xE4k\xE4riin.", ""},
                      {"We trust him.", "luotamme h\xE4neen.", ""},
                      {"He helps me.", "h\xE4n auttaa minua.", "minut"},
                      {"I fear him.", "pelk\xE4\xE4n h\xE4nt\xE4.", ""},
                      {"I do not see him.",
                       "en n\xE4"
                       "e h\xE4nt\xE4.",
                       ""},
                      // must not act
                      {"He kept the money.", "h\xE4n piti rahan.", ""},
                      {"I see him.",
                       "n\xE4"
                       "en h\xE4net.",
                       ""},
                      {"He saw me.", "h\xE4n n\xE4ki minut.", ""},
                      {"I bought the book.", "ostin kirjan.", ""},
                  });
}

// The second conjunct of an object took the genitive of a noun joined to the one before ("S\xF6imme
// juustoa ja leiv\xE4n."): it is the verb's object too, in the case the verb and the noun give it;
// a conjunct after a comma opens a clause of its own.
TEST(ReaderCases, ACoordinatedObjectTakesOneCase) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"We ate cheese and bread.", "s\xF6imme juustoa ja leip\xE4\xE4.", ""},
                      {"We ate bread and cheese.", "s\xF6imme leip\xE4\xE4 ja juustoa.", ""},
                      {"I bought the book and the pen.", "ostin kirjan ja kyn\xE4n.", ""},
                      {"I like milk and bread.", "pid\xE4n maidosta ja leiv\xE4st\xE4.", ""},
                      {"I do not like milk and bread.", "en pid\xE4 maidosta ja leiv\xE4st\xE4.", ""},
                      // must not act
                      {"Close the door and the window.", "sulje ovi ja ikkuna.", ""},
                      {"He watched the game, and the atmosphere was excellent.",
                       "h\xE4n katsoi peli\xE4, ja ilmakeh\xE4 oli erinomainen.", "ilmakeh\xE4\xE4"},
                  });
}

// The object of a question's verb after its subject stayed the nominative ("Luitko sin\xE4
// kirja?"): it keeps the case of the statement; what follows "onko" and its subject is no object.
TEST(ReaderCases, AQuestionsObjectKeepsItsCase) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Did you read the book?", "luitko sin\xE4 kirjan?", ""},
                      {"Did you buy the car?", "ostitko sin\xE4 auton?", ""},
                      // must not act
                      {"Do you speak Finnish?", "puhutko sin\xE4 suomea?", ""},
                      {"Is the car new?", "onko auto uusi?", "uuden"},
                  });
}

// "in Tampere" gave the inessive ("Tampereessa"): the towns a Finnish reader says with the outer
// cases take -lla, -lle and -lta; the others keep -ssa, -sta.
TEST(ReaderCases, TownsOfTheOuterCasesTakeLla) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"We live in Tampere.", "asumme tampereella.", ""},
                      {"We went to Tampere.", "menimme tampereelle.", ""},
                      {"He came from Tampere.", "h\xE4n tuli tampereelta.", ""},
                      {"They live in Vantaa.", "he asuvat vantaalla.", ""},
                      {"I was in Rovaniemi.", "olin rovaniemell\xE4.", ""},
                      // must not act
                      {"We live in Helsinki.", "asumme helsingiss\xE4.", ""},
                      {"He came from Helsinki.", "h\xE4n tuli helsingist\xE4.", ""},
                  });
}

// A question opened by "can" and its subject gave "Voi sinun auttaa lapsia?": the question form
// of "voida" in the subject's person and the infinitive; a statement keeps the modal's person.
TEST(ReaderCases, AQuestionOpenedByCanIsVoitko) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Can you help the children?", "voitko auttaa lapsia?", ""},
                      {"Can he come?", "voiko h\xE4n tulla?", ""},
                      {"Can I go?", "voinko menn\xE4?", ""},
                      {"Can you open the window?", "voitko avata ikkunan?", ""},
                      // must not act
                      {"You can help the children.", "voit auttaa lapsia.", ""},
                  });
}

// "save" with a file or document as its object gave "s\xE4\xE4st\xE4\xE4" ("S\xE4\xE4st\xE4 tiedosto"):
// it is "tallentaa"; with money or a life it stays. "plane" is the aircraft.
TEST(ReaderCases, SensesChosenByTheObject) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Save the document.", "tallenna asiakirja.", ""},
                      {"I saved the file.", "tallensin tiedoston.", ""},
                      {"Save the settings.", "tallenna asetukset.", ""},
                      {"The plane is late.", "lentokone on my\xF6h\xE4ss\xE4.", "taso"},
                      // must not act
                      {"We save money.", "s\xE4\xE4st\xE4mme rahaa.", ""},
                      {"Save money.", "s\xE4\xE4st\xE4 rahaa.", ""},
                  });
}

// A word with a noun sense after a preposition or an article was read as a verb ("in summer it"
// gave "viet\xE4 kes\xE4\xE4", "a rose" the past of "rise"): it is the noun; a verb after "to" or a
// subject pronoun, and a word after an article that a noun follows, keep their readings.
TEST(ReaderCases, ANounAfterAnArticleOrAPrepositionIsNoVerb) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"In summer it is warm and light.", "kes\xE4ll\xE4 on l\xE4mmin ja valoisa.", "viet"},
                      {"The flower is a rose.", "kukka on ruusu.", ""},
                      {"I bought a rose.", "ostin ruusun.", ""},
                      {"The children play in summer.", "lapset leikkiv\xE4t kes\xE4ll\xE4.", ""},
                      // must not act
                      {"I want to see him.", "haluan n\xE4hd\xE4 h\xE4net.", ""},
                      {"I went to buy a car.", "menin ostamaan auton.", ""},
                      {"They shot a man.", "he ampuivat miehen.", ""},
                      {"She has a red car.", "h\xE4nell\xE4 on punainen auto.", ""},
                  });
}

// "it is" of the weather gave "se on" with the pronoun inflected ("sess\xE4"): where an adverbial
// of time or place sets the scene, the Finnish clause has no subject; "it" alone may stand for a
// thing named before and keeps "se", and so does "it" before an adjective of no weather.
TEST(ReaderCases, TheItOfTheWeatherIsNoSubject) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"In winter it is cold.", "talvella on kylm\xE4.", "se "},
                      {"In the evening it was dark.", "illalla oli pime\xE4.", ""},
                      {"It is warm today.", "on l\xE4mmin t\xE4n\xE4\xE4n.", ""},
                      {"It is light.", "se on valoisa.", "kevyt"},
                      // must not act
                      {"It is cold.", "se on kylm\xE4.", ""},
                      {"It is new.", "se on uusi.", ""},
                      {"The bag is light.", "laukku on kevyt.", ""},
                  });
}

// "What time does the meeting start?" gave "Mik\xE4 aika alkaako tapaaminen?": "what time" asks the
// hour as "when" does, so the verb has no question ending; "meeting" is the arranged gathering.
TEST(ReaderCases, WhatTimeAsksAsWhenDoes) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"What time does the meeting start?", "mihin aikaan kokous alkaa?", "alkaako"},
                      {"The meeting starts at eight.", "kokous alkaa kahdeksalta.", ""},
                      // must not act
                      {"When does the meeting start?", "milloin kokous alkaa?", ""},
                      {"How much does this cost?", "paljonko t\xE4m\xE4 maksaa?", ""},
                  });
}

// An English noun compound as the object gave its first noun the object's case and the head the
// genitive ("Avaa ty\xF6kalupalkki asetusten."): the first noun is the genitive, the head the
// object; a single object and one a preposition follows keep their forms.
TEST(ReaderCases, ANounCompoundIsAGenitiveAndItsHead) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Open the toolbar settings.", "avaa ty\xF6kalupalkin asetukset.", "asetusten"},
                      {"I opened the toolbar settings.", "avasin ty\xF6kalupalkin asetukset.", ""},
                      // must not act
                      {"Open the toolbar.", "avaa ty\xF6kalupalkki.", ""},
                      {"He bought the car.", "h\xE4n osti auton.", ""},
                      {"We ate bread and cheese.", "s\xF6imme leip\xE4\xE4 ja juustoa.", ""},
                  });
}

// "wait for" gave the translative ("Odotamme bussiksi"), "as" after an object "kun": the
// preposition that belongs to the verb leaves its noun the verb's object, in the case the verb
// governs; "as a ..." after an object is the essive; a verb that owns no preposition keeps the
// preposition's case.
TEST(ReaderCases, APrepositionOfTheVerbLeavesItsObject) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I wait for the bus.", "odotan bussia.", "bussiksi"},
                      {"He waits for the bus.", "h\xE4n odottaa bussia.", ""},
                      {"We wait for him.", "odotamme h\xE4nt\xE4.", ""},
                      {"Wait for me.", "odota minua.", ""},
                      {"They listen to music.", "he kuuntelevat musiikkia.", ""},
                      {"Save the file as a filter.", "tallenna tiedosto suodattimena.", "kun"},
                      // must not act
                      {"We went to school.", "menimme kouluun.", ""},
                      {"He works as a teacher.", "h\xE4n tekee t\xF6it\xE4 opettajana.", ""},
                  });
}

// "I am" before an -ing form gave the -massa form of being about to do it ("Olen odotamassa
// bussiksi."): it is the present of the first person, as "I wait" is; "I am" before an adjective
// or a noun keeps "olen".
TEST(ReaderCases, IAmWithAnIngFormIsThePresent) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I am waiting for the bus.", "odotan bussia.", "odotamassa"},
                      {"I am going home.", "menen kotiin.", ""},
                      {"I am tired and I am going home.", "olen v\xE4synyt ja menen kotiin.", ""},
                      // must not act
                      {"I am tired.", "olen v\xE4synyt.", ""},
                      {"I am a teacher.", "olen opettaja.", ""},
                  });
}

} // namespace
} // namespace ombrix::testing
