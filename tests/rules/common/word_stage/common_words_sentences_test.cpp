// Common Finnish words as a reader meets them, through the program on the generated data: the
// inflected forms of common verbs reach their base forms, and no word is cut to a fragment.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

struct SentenceRow {
    const char* finnish;                 // Windows-1252
    std::vector<std::string> any_of;     // the translation holds one of these (lower case)
    std::vector<std::string> none_of{};  // and none of these
};

void ExpectSentences(const std::vector<SentenceRow>& rows) {
    BuiltProgram p;
    for (const SentenceRow& r : rows) {
        const std::string got = p.TranslateFinnish(r.finnish);
        SCOPED_TRACE(std::string(r.finnish) + " -> " + got);
        bool found = r.any_of.empty();
        for (const std::string& w : r.any_of)
            found = found || got.find(w) != std::string::npos;
        EXPECT_TRUE(found);
        for (const std::string& w : r.none_of)
            EXPECT_EQ(got.find(w), std::string::npos) << w;
    }
}

// The base form of an inflected verb is looked for in its own part of the dictionary, whatever
// part the inflected form opened: "luen" reaches lukea, "söi" syödä, "näki" nähdä.
TEST(CommonWordsSentencesTest, InflectedVerbsReachTheirBaseFormsInAnyBucket) {
    ExpectSentences({
        {"Min\xE4 luen kirjaa.", {"read"}, {"lue"}},
        {"Sin\xE4 annat kukan.", {"give"}, {"annat"}},
        {"H\xE4n s\xF6i leip\xE4\xE4.", {"ate", "eat"}},
        {"H\xE4n antoi kirjan.", {"gave", "give"}},
        {"H\xE4n n\xE4ki talon.", {"saw", "see"}},
        {"H\xE4n teki ty\xF6t\xE4.", {"did", "do"}},
        {"Luen.", {"read"}, {"lue"}},
    });
}

// A first-person verb in -n after its pronoun is the verb, not a noun's genitive ("tulin" is
// "came", not "fire's").
TEST(CommonWordsSentencesTest, VerbInNAfterItsPronounIsNoGenitive) {
    ExpectSentences({
        {"Min\xE4 tulin eilen.", {"came", "come"}, {"fire"}},
        {"Min\xE4 asun talossa.", {"live"}},
    });
}

// Short cuts that need a verb: "söi" is not cut to "saa" (may), and "tervetulleita" is the
// plural of the participle "tervetullut", not a compound of "healthy" and "customs".
TEST(CommonWordsSentencesTest, ShortCutsNeedTheirVerb) {
    ExpectSentences({
        {"H\xE4n s\xF6i.", {"ate", "eat"}, {"may"}},
        {"Tervetulleita.", {"welcome"}, {"healthy"}},
    });
}

// Each listed postposition after a genitive gives its postposition's English, not a noun's
// sense ("takaa" is no partitive of "taka", "rinnalla" no chest, "joukossa" no group).
TEST(CommonWordsSentencesTest, PostpositionsAfterAGenitiveGiveTheirPostpositionSense) {
    ExpectSentences({
        {"H\xE4n seisoi talon l\xE4pi.", {"through"}},
        {"H\xE4n seisoi talon takaa.", {"from behind"}, {"taka", "guarantee"}},
        // after a subject noun "takaa" stays the verb
        {"Yhti\xF6 takaa laadun.", {"guarantee"}},
        {"H\xE4n seisoi talon edess\xE4.", {"in front of"}},
        {"H\xE4n seisoi talon eteen.", {"in front of"}, {"gesture"}},
        {"H\xE4n seisoi talon taakse.", {"behind"}, {"rear"}},
        {"H\xE4n seisoi talon keskell\xE4.", {"in the middle of"}},
        {"H\xE4n seisoi talon joukossa.", {"among"}, {"group"}},
        {"H\xE4n seisoi talon rinnalla.", {"alongside"}, {"chest"}},
        {"H\xE4n seisoi talon sijaan.", {"instead of"}},
        {"H\xE4n seisoi talon viereen.", {"next to"}, {"viereen"}},
        {"H\xE4n seisoi talon ymp\xE4rille.", {"around"}, {"ymp\xE4rille"}},
        {"H\xE4n seisoi talon sis\xE4lle.", {"inside"}, {"sis\xE4lle"}},
        {"H\xE4n seisoi talon p\xE4\xE4lle.", {"onto"}, {"head"}},
        {"H\xE4n seisoi talon puolella.", {"on the side of"}},
        {"H\xE4n seisoi talon yhteydess\xE4.", {"in connection with"}},
        {"Hinnat nousivat sodan seurauksena.", {"as a result of"}, {"consequence"}},
    });
}

// A capitalised place name in a case is the place ("Suomessa" Finland); the language is the
// same word in lower case ("suomea" Finnish).
TEST(CommonWordsSentencesTest, CapitalisedPlaceNameInACaseIsThePlace) {
    ExpectSentences({
        {"Olen Suomessa.", {"finland"}, {"finnish"}},
        {"H\xE4n matkusti Ruotsiin.", {"sweden"}, {"swedish"}},
        {"Menen Italiaan.", {"italy"}, {"italian"}},
        {"H\xE4n asuu Ruotsissa.", {"sweden"}},
        {"Suomessa on j\xE4rvi\xE4.", {"finland"}},
        {"My\xF6s Suomi voitti.", {"finland"}},
        {"H\xE4n puhuu suomea.", {"finnish"}, {"finland"}},
    });
}

// A word holding "http" is no web address: "HTTP-yhteys" is translated.
TEST(CommonWordsSentencesTest, WordWithHttpIsTranslated) {
    ExpectSentences({
        {"HTTP-yhteys katkesi.", {"connection"}, {"yhteys", "katkesi"}},
    });
}

// The past of juoda: "joi" is no "jaa" (aye), "joimme" no "our river"; a -joi past of a verb in
// -jaa with two stem letters stays ("ajoi" drove).
TEST(CommonWordsSentencesTest, PastOfJuodaIsDrank) {
    ExpectSentences({
        {"Joimme teet\xE4.", {"drank", "drink"}, {"river", "which"}},
        {"H\xE4n joi maitoa.", {"drank", "drink"}, {"aye"}},
        {"Juomme teet\xE4.", {"drink"}},
        {"H\xE4n ajoi autoa.", {"drove", "drive"}},
    });
}

// "vuodessa" is "in a year" (per year), not the inessive of "vuode" (bed) nor "vuotaa" (leak).
TEST(CommonWordsSentencesTest, VuodessaIsInAYear) {
    ExpectSentences({
        {"Hinnat nousivat 50 % vuodessa.", {"per year", "in a year"}, {"leak", "bed"}},
        {"Kerran vuodessa.", {"per year", "in a year"}, {"bed"}},
    });
}

// A name in "n" is cut as a genitive only where a word follows that it can belong to: "Assaf
// Gordon" and "Ken Pizzini" keep their names whole; a lower-case word in a case that nothing
// translates stays whole too ("kansiossa" is no "in kansio").
TEST(CommonWordsSentencesTest, NamesAndUnknownWordsAreNotCutToFragments) {
    ExpectSentences({
        {"Kirjoittaneet Assaf Gordon.", {"gordon"}, {"gordo."}},
        {"Kirjoittaneet Ken Pizzini.", {"ken pizzini"}},
        {"Tiedosto on xyzzyssa.", {"xyzzyssa"}, {"xyzzy "}},
    });
}

// Common words of program messages that the dictionary lacks.
TEST(CommonWordsSentencesTest, CommonWordsOfProgramMessagesAreTranslated) {
    ExpectSentences({
        {"Tiedosto on kansiossa.", {"folder"}, {"kansio"}},
        {"Yhteys katkesi.", {"broke off"}, {"katkesi"}},
        {"Komento ep\xE4onnistui.", {"command"}, {"komento"}},
    });
}

// "menemme" reached no base form until the grammar tables held the present-tense rules of mennä.
TEST(CommonWordsSentencesTest, MenemmeIsGo) {
    ExpectSentences({
        {"Me menemme kotiin.", {"go"}, {"menemme", "nectar"}},
    });
}

} // namespace
} // namespace ombrix::testing
