// The ending-list index answers as a search of the list would, for every key the fill can ask.
#include "core/text.h"
#include "forms_fixture.h"
#include "rules/en_fi/forms/ending_index.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using finnish_forms::Find_Paradigm_Key;
using finnish_forms::Find_Verb_Key;

// Every ending of one to six letters of the entries' texts, plus keys that are in no entry.
std::vector<std::string> Candidate_Endings(const std::string& list) {
    std::vector<std::string> endings = {"", "q", "zz", "xyzw", "ta/lo", "ta#lo", "***", "****"};
    for (const std::string& part : Split(list, "/"))
        for (size_t n = 1; n <= 6 && n <= part.size(); ++n) {
            endings.push_back(part.substr(part.size() - n));
            endings.push_back(part.substr(0, n));
        }
    return endings;
}

TEST(EndingIndex, AnswersAsASearchOfTheList) {
    const GrammarTables& tables = Generated_Tables();
    for (const std::string* list : {&tables.ParadigmEndingsShort, &tables.ParadigmEndingsLong}) {
        EndingListIndex index;
        for (const std::string& ending : Candidate_Endings(*list)) {
            const std::string key = ending + "/";
            ASSERT_EQ(Find_Paradigm_Key(index, *list, key), InStr(*list, key)) << key;
        }
    }
    const std::string& verbs = tables.VerbParadigms.get(2);
    EndingListIndex index;
    for (const std::string& ending : Candidate_Endings(verbs)) {
        const std::string key = "/" + ending + "#";
        ASSERT_EQ(Find_Verb_Key(index, verbs, key), InStr(verbs, key)) << key;
    }
}

TEST(EndingIndex, FollowsTheListItIsAskedAbout) {
    EndingListIndex index;
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/kala/", "ala/"), 8);
    EXPECT_EQ(Find_Paradigm_Key(index, "/kala/talo/", "ala/"), 3);
    EXPECT_EQ(Find_Paradigm_Key(index, "", "ala/"), 0);
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/", "/"), 1);
    EXPECT_EQ(Find_Verb_Key(index, "/uhua#uhu#/puhua#a#", "/puhua#"), 11);
    EXPECT_EQ(Find_Verb_Key(index, "/uhua#uhu#/puhua#a#", "/hua#"), 0);
}

// Within one run the list is compared once; a new run, or run 0, sees a changed list again.
TEST(EndingIndex, ComparesTheListOncePerRun) {
    EndingListIndex index;
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/kala/", "ala/", 7), 8);
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/kala/", "alo/", 7), 3);
    EXPECT_EQ(Find_Paradigm_Key(index, "/kala/talo/", "ala/", 8), 3);
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/kala/", "ala/", 0), 8);
    EXPECT_EQ(Find_Paradigm_Key(index, "/kala/talo/", "ala/", 0), 3);
    // A key with a separator inside is searched for in the list as given, in a run as well.
    EXPECT_EQ(Find_Paradigm_Key(index, "/talo/kala/", "o/kala/", 8), 5);
}

} // namespace
} // namespace ombrix::testing
