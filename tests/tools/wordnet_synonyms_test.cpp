// Synonym lines from a tiny WordNet: senses in index order, antonyms from the lemma's own word,
// multi-word lemmas with blanks.
#include "support/test_engine.h"
#include "wordnet_synonyms.h"

#include <gtest/gtest.h>

namespace ombrix::tools {
namespace {

using ombrix::testing::TempFolder;

TEST(WordNetSynonyms, LinesPerLemmaWithSynonymsByClassAndAntonyms) {
    TempFolder wn;
    // Synset 100: happy, glad(a); its antonym pointer starts from word 1 (happy) only.
    wn.write("data.adj", "  1 This licence header line is skipped\n"
                         "00000100 00 a 02 happy 0 glad(a) 0 001 ! 00000200 a 0101 | feeling joy\n"
                         "00000200 00 a 01 unhappy 0 001 ! 00000100 a 0101 | not happy\n");
    wn.write("index.adj", "  1 licence\nglad a 1 0 1 0 00000100\nhappy a 1 1 ! 1 1 00000100\n"
                          "unhappy a 1 1 ! 1 1 00000200\n");
    wn.write("data.verb", "00000300 41 v 02 look_after 0 Care_For 0 000 01 + 02 00 | keep safe\n"
                          "00000400 41 v 01 look_after 0 000 01 + 02 00 | a second sense\n");
    wn.write("index.verb", "care_for v 1 0 1 0 00000300\nlook_after v 2 0 2 0 00000400 00000300\n");
    wn.write("data.noun", "00000500 03 n 02 joy 0 happiness 0 000 | state\n");
    wn.write("index.noun", "happiness n 1 0 1 0 00000500\njoy n 1 0 1 0 00000500\n");
    wn.write("data.adv", "");
    wn.write("index.adv", "");
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(BuildSynonymLines(wn.path().string(), lines, error)) << error;
    const std::vector<std::string> expected = {
        "care for (v) look after",
        "glad (a) happy", // the antonym belongs to "happy", not to its synonym
        "happiness (n) joy",        "happy (a) glad; (antonyms) unhappy", "joy (n) happiness",
        "look after (v) care for", // the sense without synonyms adds nothing
        "unhappy (antonyms) happy",
    };
    EXPECT_EQ(lines, expected);
}

TEST(WordNetSynonyms, AMissingDatabaseNamesThePackage) {
    TempFolder empty;
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(BuildSynonymLines(empty.path().string(), lines, error));
    EXPECT_NE(error.find("wordnet-base"), std::string::npos) << error;
}

} // namespace
} // namespace ombrix::tools
