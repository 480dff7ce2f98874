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

// A word holding "http" is no web address: "HTTP-yhteys" is translated.
TEST(CommonWordsSentencesTest, WordWithHttpIsTranslated) {
    ExpectSentences({
        {"HTTP-yhteys katkesi.", {"connection"}, {"yhteys"}},
    });
}

} // namespace
} // namespace ombrix::testing
