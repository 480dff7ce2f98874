// Modal verbs, perfects and pluperfects through the whole Finnish-to-English chain on the
// generated data: a modal or perfect group is finite and takes no progressive, and "been" after a
// past form of "olla" is the pluperfect, not an infinitive.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// "voi olla" is one token with the English "may be": it is finite already, and a singular noun
// subject before it gives it no "is" and no -ing form.
TEST(ReaderModalVerbsTest, AModalGroupTakesNoProgressive) {
    ExpectRows({
        {"Poika voi olla kotona.", {"boy may be at home"}, {"is ", "maying"}},
        {"Poika voi olla v\xE4synyt.", {"boy may be tired"}, {"is ", "maying"}},
        {"Pojat voivat olla kotona.", {"boys can be at home"}, {"are ", "ing"}},
        // a plain verb after a singular noun keeps its forms
        {"Poika laulaa.", {"boy sings"}, {}},
        {"Poika laulaa nyt.", {"boy is now singing"}, {}},
    });
}

// "ovat olleet" is one token, "have been": the perfect after a plural noun stays a perfect.
TEST(ReaderModalVerbsTest, AJoinedPerfectAfterANounTakesNoProgressive) {
    ExpectRows({
        {"Pojat ovat olleet kotona.", {"boys have been at home"}, {"having", "are "}},
        {"Tyt\xF6t ovat olleet kotona.", {"girls have been at home"}, {"having", "are "}},
        {"Poika on ollut kotona.", {"boy has been at home"}, {"having"}},
        {"He ovat olleet kotona.", {"they have been at home"}, {"having"}},
    });
}

// "olin ollut" is two tokens: "been" after "was" or "were" makes the pluperfect "had been".
TEST(ReaderModalVerbsTest, BeenAfterAPastFormOfOllaIsThePluperfect) {
    ExpectRows({
        {"Olin ollut siell\xE4.", {"i had been there"}, {"to been", "was"}},
        {"Olit ollut siell\xE4.", {"you had been there"}, {"to been", "were"}},
        {"Olimme olleet siell\xE4.", {"we had been there"}, {"to been", "were"}},
        {"Olitte olleet siell\xE4.", {"you had been there"}, {"to been", "were"}},
        {"Pojat olivat olleet kotona.", {"boys had been at home"}, {"to been"}},
        {"H\xE4n oli ollut siell\xE4.", {"he had been there"}, {}},
        // the joined present perfect of the first person stays as it was
        {"Olen ollut t\xE4\xE4ll\xE4.", {"i have been here"}, {}},
    });
}

// A modal with a question's person ending ("voitko") asks the question itself: "can you", and
// the verb after it keeps its dictionary form.
TEST(ReaderModalVerbsTest, AModalQuestionTakesNoDo) {
    ExpectRows({
        {"Voitko auttaa minua?", {"can you help me?"}, {"do ", "to help", "helping"}},
        {"Voitteko auttaa minua?", {"can you help me?"}, {"do ", "to help", "helping"}},
        {"Voinko auttaa?", {"can i help?"}, {"do "}},
        {"Voimmeko auttaa teit\xE4?", {"can we help"}, {"do "}},
        {"Voitko tulla huomenna?", {"can you come tomorrow?"}, {"do ", "to come"}},
        {"Osaatko uida?", {"can you swim?"}, {"do "}},
        // a plain verb keeps its "do"
        {"Tuletko huomenna?", {"do you come tomorrow?"}, {}},
        {"Haluan menn\xE4 kotiin.", {"i want to go home"}, {}},
    });
}

// A verb phrase joined into one token ("pit\xE4\xE4 puheen": "give a speech") takes the third
// person on its verb.
TEST(ReaderModalVerbsTest, AVerbPhraseTokenTakesTheThirdPerson) {
    ExpectRows({
        {"H\xE4n pit\xE4\xE4 puheen huomenna.", {"he gives a speech tomorrow"}, {"he give "}},
        {"H\xE4n antaa kirjan huomenna.", {"he gives the book tomorrow"}, {}},
        {"H\xE4n voi olla kotona.", {"he may be at home"}, {"mays"}},
    });
}

// The genitive pronoun before the necessive "t\xE4ytyy" is its subject: "minun t\xE4ytyy" is
// "i must", and "must" takes no "to".
TEST(ReaderModalVerbsTest, TheGenitiveBeforeTaytyyIsItsSubject) {
    ExpectRows({
        {"Minun t\xE4ytyy menn\xE4 kotiin.", {"i must go home"}, {"my", "to must", "must to"}},
        {"Sinun t\xE4ytyy tulla kotiin.", {"you must come home"}, {"your", "to must"}},
        {"H\xE4nen t\xE4ytyy menn\xE4 kotiin.", {"he must go home"}, {"his", "to must"}},
        {"Meid\xE4n t\xE4ytyy l\xE4hte\xE4.", {"we must leave"}, {"our", "to must"}},
        {"Heid\xE4n t\xE4ytyy menn\xE4 kotiin.", {"they must go home"}, {"their", "to must"}},
    });
}

} // namespace
} // namespace ombrix::testing
