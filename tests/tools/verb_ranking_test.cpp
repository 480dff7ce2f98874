// The ranking of the common verbs by the data tool, on small dictionaries written to a folder as
// the tool writes them.
#include "data/common_verbs.h"
#include "dictd_sample.h"
#include "dictionary_builder.h"
#include "support/test_engine.h"
#include "verb_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::tools {
namespace {

using ombrix::testing::TempFolder;

BuiltDictionary build(const std::vector<std::string>& articles, bool english) {
    const auto entries = sample::read_articles(articles);
    std::string error;
    BuiltDictionary out;
    EXPECT_TRUE(BuildDictionary(entries, {}, english, out, error)) << error;
    return out;
}

// The Finnish verbs ranked by how many English entries name a translation they stand in; a tie
// alphabetical; a noun in -a, "olla" and a verb no English entry names left out.
TEST(VerbRanking, VerbsByHowOftenTheEnglishTranslationsNameThem) {
    const BuiltDictionary finnish = build(
        {
            "tulla /t/ <v>\ncome\n",
            "menn\xC3\xA4 /m/ <v>\ngo\n",
            "juosta /j/ <v>\nrun\n",
            "l\xC3\xA4ht\xC3\xA4\xC3\xA4 /l/ <v>\nleave\n",
            "uida /u/ <v>\nswim\n",
            "olla /o/ <v>\nbe\n",
            "kala /k/ <n>\nfish\n",
        },
        false);
    const BuiltDictionary english = build(
        {
            "come /k/ <v>\ntulla\n",
            "arrive /a/ <v>\ntulla\n",
            "go /g/ <v>\nmenn\xC3\xA4\n",
            "leave /l/ <v>\nl\xC3\xA4ht\xC3\xA4\xC3\xA4\n",
            "depart /d/ <v>\nmenn\xC3\xA4\n",
            "run /r/ <v>\njuosta\n",
            "be /b/ <v>\nolla\n",
            "exist /e/ <v>\nolla\n",
            "fish /f/ <n>\nkala\n",
            "catch /c/ <n>\nkala\n",
        },
        true);
    TempFolder data;
    data.write("Finnish.db", finnish.index);
    data.write("English.wds", finnish.words);
    data.write("English.db", english.index);
    data.write("finnish.wds", english.words);
    const std::vector<std::string> expected = {"menn\xE4", "tulla", "juosta", "l\xE4ht\xE4\xE4"};
    const std::vector<std::string> verbs = RankCommonVerbs(data.path());
    EXPECT_EQ(verbs, expected);
    // The file the tool writes reads back as the same list.
    std::vector<std::string> read;
    EXPECT_EQ(Parse_Common_Verbs(Common_Verbs_Text(verbs), read), "");
    EXPECT_EQ(read, expected);
}

// Without the dictionaries there is nothing to rank: the tool fails rather than write an empty list.
TEST(VerbRanking, AFolderWithoutTheDictionariesRanksNothing) {
    TempFolder data;
    EXPECT_TRUE(RankCommonVerbs(data.path()).empty());
    data.write("Finnish.db", "tulla;3:1\r\n");
    EXPECT_TRUE(RankCommonVerbs(data.path()).empty());
}

} // namespace
} // namespace ombrix::tools
