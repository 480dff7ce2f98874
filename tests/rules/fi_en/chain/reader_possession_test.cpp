// Possession and the verb "olla" through the whole Finnish-to-English chain on the generated
// data: an adessive before "on", "oli", "ei ole" or "ei ollut" is the subject of "have", also in
// a question with "onko" or "oliko", and a past "oli" after a noun is "was" alone; a season or a
// time of the day in the adessive tells when, never who has; "auki" is "open".
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// "oli" has a headword of its own ("was"): it is no verb in its dictionary form that takes "is"
// and the -ing form after the sentence's noun ("Train is was late.").
TEST(ReaderPossessionTest, APastOliAfterANounIsWasAlone) {
    ExpectRows({
        {"Juna oli my\xF6h\xE4ss\xE4.", {"train was late."}, {"is was"}},
        {"Koira oli iso.", {"dog was big."}, {"is was"}},
        {"Kissa oli sohvalla.", {"cat was on the sofa."}, {"is was"}},
        // the present and a verb's dictionary form keep their readings (with a manner adverb
        // the habitual simple present)
        {"Juna on my\xF6h\xE4ss\xE4.", {"train is late."}, {}},
        {"Poika laulaa hyvin.", {"boy sings well."}, {"was"}},
    });
}

// An adessive before the past, the negated present and the negated past of "olla" is the
// possessor, as before "on".
TEST(ReaderPossessionTest, AnAdessiveBeforeOliOrEiOleHas) {
    ExpectRows({
        {"Minulla oli koira.", {"i had a dog."}, {"is was", "with me"}},
        {"Minulla ei ole autoa.", {"i do not have"}, {"with", " am "}},
        {"Minulla ei ollut autoa.", {"i did not have"}, {"with", "was not"}},
        {"H\xE4nell\xE4 oli auto.", {"he had a car."}, {"with him"}},
        {"Meill\xE4 ei ole koiraa.", {"we do not have"}, {"with us"}},
        {"Pojalla on koira.", {"boy has a dog."}, {}},
        {"Pojalla oli koira.", {"boy had a dog."}, {}},
        {"Minulla on kaksi lasta.", {"i have two children."}, {}},
    });
}

// "onko" and "oliko" before an adessive ask about possession: "Do you have ...?".
TEST(ReaderPossessionTest, AQuestionWithOnkoAndAnAdessiveAsksDoYouHave) {
    ExpectRows({
        {"Onko sinulla aikaa huomenna?", {"do you have time tomorrow?"}, {"with", "does"}},
        {"Onko h\xE4nell\xE4 auto?", {"does he have a car?"}, {"with"}},
        {"Oliko sinulla koira?", {"did you have a dog?"}, {"with", "was"}},
        {"Onko teill\xE4 aikaa?", {"do you have time?"}, {"with"}},
        {"Onko pojilla koiria?", {"do boys have dogs?"}, {"with", " is"}},
    });
}

// A season or a time of the day in the adessive is an adverbial of time ("Winter has a cold."):
// before "on" and a state the clause takes "it"; a possessor after it still has.
TEST(ReaderPossessionTest, TheAdessiveOfASeasonTellsWhen) {
    ExpectRows({
        {"Talvella on kylm\xE4.", {"in winter it is cold."}, {"has", "winter has"}},
        {"Talvella oli kylm\xE4.", {"in winter it was cold."}, {"had", "is was"}},
        {"Talvella minulla on koira.", {"in winter i have a dog."}, {"winter has"}},
        // the inflection analysis reads these ("summer has") before the rules
        {"Kes\xE4ll\xE4 on l\xE4mmin.", {"in summer it is warm."}, {"has"}},
        {"Aamulla on kylm\xE4.", {"in the morning it is cold."}, {"has"}},
        {"Syksyll\xE4 sataa.", {"in autumn"}, {"on the autumn"}},
        // a noun that is no time word keeps the possessor
        {"Pojalla on koira.", {"boy has a dog."}, {}},
    });
}

// "auki" is in neither dictionary: the lexicon gives it ("Window is auki.").
TEST(ReaderPossessionTest, AukiIsOpen) {
    ExpectRows({
        {"Ikkuna on auki.", {"window is open."}, {"auki"}},
        {"Ovi oli auki.", {"door was open."}, {"auki"}},
    });
}

} // namespace
} // namespace ombrix::testing
