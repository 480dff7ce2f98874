// Question and clause order through the whole Finnish-to-English chain on the generated data: a
// negated "olla" or modal of one entry after a question word and its subject, a perfect after a
// question word, indirect questions, the question of the time, time adverbials of weeks and years
// and weather verbs with no subject.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// "et ole", "ei voi" are one entry of the dictionary ("are not", "cannot"): its auxiliary goes
// before the subject, "not" after it, and the verb after a modal keeps its dictionary form.
TEST(ReaderClauseOrderTest, ANegatedGroupAfterAQuestionWordTakesItsAuxiliaryBeforeTheSubject) {
    ExpectRows({
        {"Miksi sin\xE4 et ole kotona?", {"why are you not at home?"}, {"you are"}},
        {"Miksi h\xE4n ei voi tulla?", {"why can he not come?"}, {"cannot", "to come"}},
        {"Miksi poika ei ole kotona?", {"why is the boy not at home?"}, {"a boy"}},
        {"Miksi he eiv\xE4t ole kotona?", {"why are they not at home?"}, {}},
        {"Miksi h\xE4n ei ollut kotona?", {"why was he not at home?"}, {}},
        {"Miksi sin\xE4 et ollut kotona?", {"why were you not at home?"}, {}},
        {"Miksi lapset eiv\xE4t saa tulla?", {"why must the children not come?"}, {}},
        {"Miksi h\xE4n ei voisi tulla?", {"why could he not come?"}, {}},
        {"Miksi min\xE4 en voi tulla?", {"why can i not come?"}, {}},
        {"Miksi h\xE4n ei voi sy\xF6" "d\xE4 kalaa?", {"why can he not eat"}, {"to eat"}},
        {"Miksi he eiv\xE4t tunne h\xE4nt\xE4?", {"why do they not know"}, {}},
        {"Miksi h\xE4n ei olisi kotona?", {"why would he not be at home?"}, {}},
        // The negation and its verb as words of their own, or as a phrase of the dictionary.
        {"Miksi te ette ole kotona?", {"why are you not at home?"}, {}},
        {"Miksi te ette voi tulla?", {"why can you not come?"}, {"to come"}},
        // "saa" before an infinitive is "can": the subject and "not" stay after it.
        {"Miksi min\xE4 en saa tulla?", {"why can i not come?"}, {}},
        {"Miksi h\xE4n ei l\xE4hde?", {"why does he not leave?"}, {}},
        {"Miksi poika ei nuku?", {"why does the boy not sleep?"}, {}},
        // No subject word: the negation's person ending is the subject.
        {"Miksi et tullut?", {"why did you not come?"}, {}},
        {"Miksi et tule kotiin?", {"why do you not come home?"}, {}},
        {"Mit\xE4 et tied\xE4?", {"what do you not know?"}, {}},
        {"Miksi et ole kotona?", {"why are you not at home?"}, {}},
        {"Miksi emme voi tulla?", {"why can we not come?"}, {}},
        // A modal and a noun subject: the verb after them keeps its dictionary form.
        {"Mit\xE4 lapset voivat sy\xF6" "d\xE4?", {"what can the children eat?"}, {"to eat"}},
        {"Mit\xE4 poika voi tehd\xE4?", {"what can the boy do?"}, {"does"}},
    });
}

// The word after "on" a participle: a perfect, "has" before the subject.
TEST(ReaderClauseOrderTest, APerfectAfterAQuestionWordTakesHasBeforeTheSubject) {
    ExpectRows({
        {"Mit\xE4 h\xE4n on sanonut?", {"what has he said?"}, {"is he", "is said"}},
        {"Mit\xE4 h\xE4n on tehnyt?", {"what has he done?"}, {"is he"}},
        // "on" before anything else is still "is".
        {"Miss\xE4 h\xE4n on?", {"where is he?"}, {}},
        {"Miss\xE4 h\xE4n on nyt?", {"where is he now?"}, {}},
        {"Miksi h\xE4n on v\xE4synyt?", {"why is he tired?"}, {}},
    });
}

// A question word inside the sentence opens an indirect question: the order of a statement, no
// "does" held for its subject.
TEST(ReaderClauseOrderTest, AnIndirectQuestionKeepsTheOrderOfAStatement) {
    ExpectRows({
        {"Tied\xE4tk\xF6, mit\xE4 poika lukee?", {"do you know", "boy is reading?"}, {"does"}},
        {"Tied\xE4tk\xF6, miss\xE4 h\xE4n asuu?", {"where he "}, {"does"}},
        {"Tied\xE4n, mit\xE4 poika lukee.", {"boy is reading."}, {"does"}},
        // A question word opening the question still takes its auxiliary.
        {"Mit\xE4 poika lukee?", {"what does the boy read?"}, {}},
        {"Puhutko englantia?", {"do you speak english?"}, {}},
    });
}

// "kuinka" and an adjective: the adjective stays with "how", the noun subject after the verb.
TEST(ReaderClauseOrderTest, KuinkaKeepsItsAdjectiveBeforeTheVerb) {
    ExpectRows({
        {"Kuinka vanha poika on?", {"how old is the boy?"}, {"old boy"}},
        {"Kuinka vanha h\xE4n on?", {"how old is he?"}, {"how is"}},
        {"Kuinka iso talo on?", {"how big is the house?"}, {}},
        {"Kuinka kallis t\xE4m\xE4 on?", {"how expensive is this?"}, {}},
        {"Kuinka kauan matka kest\xE4\xE4?", {"how long does the trip last?"}, {}},
        {"Kuinka vanha sin\xE4 olet?", {"how old are you?"}, {}},
    });
}

TEST(ReaderClauseOrderTest, TheQuestionOfTheTime) {
    ExpectRows({
        {"Mit\xE4 kello on?", {"what time is it?"}, {"clock"}},
        {"Paljonko kello on?", {"what time is it?"}, {"clock"}},
        {"Mit\xE4 kello on nyt?", {"what time is it now?"}, {"clock"}},
        // Any other question of "on" at its end keeps its order.
        {"Mit\xE4 t\xE4m\xE4 on?", {"what is this?"}, {}},
        {"Kuinka paljon t\xE4m\xE4 maksaa?", {"how much does this"}, {}},
        {"Paljonko t\xE4m\xE4 maksaa?", {"how much does this"}, {"this is"}},
        {"Paljonko sin\xE4 maksoit?", {"how much did you pay?"}, {}},
        // "kenelle" and "kenet" ask about an object too.
        {"Kenelle sin\xE4 soitat?", {"to whom do you"}, {"whom you"}},
        {"Kenet sin\xE4 n\xE4it?", {"whom did you see?"}, {}},
    });
}

// "viime", "ensi" and "t\xE4m\xE4" with a week, a month or a year: no preposition, no article.
TEST(ReaderClauseOrderTest, TimeAdverbialsOfWeeksAndYearsTakeNoPreposition) {
    ExpectRows({
        {"Viime vuonna h\xE4n asui Turussa.", {"last year he lived in turku."}, {"during", "the last"}},
        {"Ensi viikolla h\xE4n tulee.", {"next week he "}, {"by the", "the next"}},
        {"H\xE4n asui Turussa viime vuonna.", {"in turku last year."}, {"during"}},
        {"Ensi vuonna h\xE4n asuu Turussa.", {"next year he "}, {"during"}},
        {"Viime kuussa h\xE4n asui Turussa.", {"last month he lived"}, {"in the last"}},
    });
}

// A weather verb with no subject word takes "it"; the present is the progressive.
TEST(ReaderClauseOrderTest, AWeatherVerbWithNoSubjectTakesIt) {
    ExpectRows({
        {"Viime viikolla satoi.", {"last week it rained."}, {"by the"}},
        {"Sataa.", {"it is raining."}, {}},
        {"Satoi.", {"it rained."}, {}},
        {"Sataa lunta.", {"it is snowing."}, {}},
        {"Satoi lunta.", {"it snowed."}, {}},
        {"Tuulee.", {"it is windy."}, {"blow"}},
        {"Eilen satoi.", {"yesterday it rained."}, {}},
        {"T\xE4ll\xE4 viikolla sataa.", {"this week it is raining."}, {"to rain"}},
        {"H\xE4n sanoi, ett\xE4 sataa.", {"that it is raining."}, {"to rain"}},
        // A place or a time with its preposition before the verb is no subject.
        {"Pohjois-Suomessa sataa lunta.", {"it is snowing."}, {"snowsing"}},
        {"Aamulla satoi.", {"in the morning it rained."}, {}},
        {"Poika sataa.", {}, {"it "}},
        // The question clitic asks it.
        {"Sataako?", {"is it raining?"}, {}},
        {"Satoiko?", {"did it rain?"}, {}},
        {"Sataako lunta?", {"is it snowing?"}, {}},
        // "sataa" before another word is also the number.
        {"Sataa kirjaa.", {}, {"it is raining"}},
    });
}

} // namespace
} // namespace ombrix::testing
