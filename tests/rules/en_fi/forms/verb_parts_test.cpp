// The verb path of the inflection-table fill on fixture lists: the longest listed ending, the copy,
// the derived passive participle and conditional stem, and the corrections.
#include "forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kUhua = "/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#";

TEST(VerbParts, ListSearchAndCopy) {
    FormsEngine t;
    t.Use_Verb_List(kUhua + "/staa#sta#sti#staisi#stanut#staneet#stettiin#" +
                    "/ostaa#osta#osti#ostaisi#ostanut#ostaneet#ostettiin#" +
                    "/kostaa#kosta#kosti#kostaisi#kostanut#kostaneet#kostettiin#" +
                    "/odda#a#b#c#d#e#ii#/est\xE4#e#e#e#e#e#ettiin#");
    Expect_Fills(t, kVerbParts,
                 {
                     // the passive participle from the passive past, the conditional moved to slot 7
                     {"puhua", 4, "uhu|uhui|uhuttu|uhunut|uhuneet|uhuttiin|uhuisi||"},
                     // six letters before five before four
                     {"kostaa", 6, "kosta|kosti|kostettu|kostanut|kostaneet|kostettiin|kostaisi||"},
                     {"rostaa", 5, "osta|osti|ostettu|ostanut|ostaneet|ostettiin|ostaisi||"},
                     {"ostaa", 5, "osta|osti|ostettu|ostanut|ostaneet|ostettiin|ostaisi||"},
                     {"pestaa", 4, "sta|sti|stettu|stanut|staneet|stettiin|staisi||"},
                     // a verb of four letters is sought by its four
                     {"uhua", 4, "uhu|uhui|uhuttu|uhunut|uhuneet|uhuttiin|uhuisi||"},
                     // the participle vowel is u only after a lower-case a
                     {"PUHUA", 4, "uhu|uhui|uhutty|uhunut|uhuneet|uhuttiin|uhuisi||"},
                     // a passive past too short for the participle leaves the conditional stem in its slot
                     {"kodda", 4, "a|b|c|d|e|ii|c||"},
                     // -estä: the passive past estiin
                     {"pest\xE4", 4, "e|e|esty|e|e|estiin|e||"},
                     // an ending that is not listed: only the corrections write, with cut 4
                     {"juosta", 4, "||||||||"},
                 });
}

TEST(VerbParts, Corrections) {
    FormsEngine t;
    t.Use_Verb_List("/ttaa#ta#tti#ttaisi#ttanut#ttaneet#tettiin#/ntaa#nna#nsi#ntaisi#ntanut#ntaneet#nnettiin#"
                    "/ydda#x#y#z#v#w#tuttiin#");
    Expect_Fills(t, kVerbParts,
                 {
                     // -ttaa always leaves with the passive past -tettiin
                     {"kirjoittaa", 4, "ta|tti|tettu|ttanut|ttaneet|tettiin|ttaisi||"},
                     // -gaista: its own tails and cut 6, whatever came before
                     {"vaigaista", 6, "kaise|kaisi|gaisisi|gaissut|gaisseet|gaistiin|gaisisi||"},
                     {"kaivata", 4, "ipaa|ipasi||ivannut||ivattiin|||"},
                     // whole-word tests: letter case counts for some
                     {"alkaa", 4, "ala||||||||"},
                     {"Alkaa", 4, "||||||||"},
                     {"Tiet\xE4\xE4", 4, "|iesi|||||||"},
                     // a passive past in -tuttiin becomes -tettiin, and a -da verb's participle follows it
                     {"kydda", 4, "x|y|tettu|v|w|tettiin|z||"},
                 });
    // antaa keeps its long stem only in the plural; its past is antoi, not the -nsi of the
    // list's -ntaa verbs
    Expect_Fills(t, kVerbParts, {{"antaa", 4, "nna|ntoi|nnettu|ntanut|ntaneet|nnettiin|ntaisi||"}});
    t.e.PluralFlag = 1;
    Expect_Fills(t, kVerbParts, {{"antaa", 4, "ntaa|ntoi|nnettu|ntanut|ntaneet|nnettiin|ntaisi||"}});
}

} // namespace
} // namespace ombrix::testing
