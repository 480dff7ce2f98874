// Questions opened by a question word through the whole Finnish-to-English chain on the generated
// data: the auxiliary "do", "does" or "did" before the subject and the verb in its base form, a
// form of "be" before the subject; yes/no questions, questions about the subject and statements
// keep their order.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

TEST(ReaderQuestionsTest, APronounSubjectFollowsItsAuxiliary) {
    ExpectRows({
        {"Miss\xE4 h\xE4n asuu?", {"where does he live?"}, {"is living"}},
        {"Mit\xE4 sin\xE4 teet?", {"what do you do?"}, {"you does"}},
        {"Mit\xE4 sin\xE4 haluat?", {"what do you want?"}, {}},
        {"Mit\xE4 h\xE4n sanoi?", {"what did he say?"}, {"said"}},
        {"Miksi h\xE4n itkee?", {"why does he cry?"}, {"he is crying"}},
        {"Mihin sin\xE4 menet?", {"where do you go?"}, {}},
        {"Miss\xE4 he asuvat?", {"where do they live?"}, {}},
        {"Mit\xE4 he tekiv\xE4t?", {"what did they do?"}, {"didded"}},
        {"Mit\xE4 me sy\xF6mme?", {"what do we eat?"}, {}},
        {"Kuinka kauan se kest\xE4\xE4?", {"how long does it last?"}, {}},
    });
}

TEST(ReaderQuestionsTest, ANounSubjectTakesTheAfterItsAuxiliary) {
    ExpectRows({
        {"Mit\xE4 poika tekee?", {"what does the boy do?"}, {"a boy"}},
        {"Miss\xE4 poika asuu?", {"where does the boy live?"}, {"is living"}},
        {"Milloin juna l\xE4htee?", {"when does the train leave?"}, {"is leaving"}},
        {"Mit\xE4 poika teki?", {"what did the boy do?"}, {}},
        {"Mit\xE4 poika s\xF6i?", {"what did the boy eat?"}, {"ate"}},
        {"Mit\xE4 lapset tekev\xE4t?", {"what do the children do?"}, {"does"}},
        // A name takes no article.
        {"Miss\xE4 Pekka asuu?", {"where does pekka live?"}, {"the pekka"}},
        {"Mist\xE4 juna tulee?", {"where does the train come from?"}, {}},
        // A demonstrative subject: "this" takes "does", "those" "do".
        {"Mist\xE4 t\xE4m\xE4 tulee?", {"where does this come from?"}, {}},
        {"Mit\xE4 nuo tekev\xE4t?", {"what do those do?"}, {}},
    });
}

// With no subject word the verb's person ending is the subject: "teet" closing a question after
// "mit\xE4" is "you do", not the plural of "tee" (tea).
TEST(ReaderQuestionsTest, APersonEndingIsTheSubjectAfterTheAuxiliary) {
    ExpectRows({
        {"Mit\xE4 teet?", {"what do you do?"}, {"tea"}},
        {"Mit\xE4 haluat?", {"what do you want?"}, {}},
        {"Mit\xE4 sanoit?", {"what did you say?"}, {}},
        {"Milloin l\xE4hdet?", {"when do you leave?"}, {"source"}},
        {"Mist\xE4 tulet?", {"where do you come from?"}, {}},
        {"Mit\xE4 s\xF6it?", {"what did you eat?"}, {}},
    });
}

TEST(ReaderQuestionsTest, AFormOfBeGoesBeforeTheSubject) {
    ExpectRows({
        {"Kuinka vanha sin\xE4 olet?", {"how old are you?"}, {}},
        {"Mist\xE4 sin\xE4 olet kotoisin?", {"where are you from?"}, {"from where"}},
        {"Kuka sin\xE4 olet?", {"are you?"}, {"you are"}},
        {"Miss\xE4 asema on?", {"where is"}, {"does"}},
        {"Miss\xE4 kirjat ovat?", {"where are the books?"}, {}},
        {"Miss\xE4 lapset ovat nyt?", {"where are the children now?"}, {}},
        {"Miksi ovi on auki?", {"why is"}, {"door is"}},
        // With no pronoun the form's person is the subject.
        {"Miss\xE4 olet?", {"where are you?"}, {}},
        {"Miss\xE4 olit?", {"where were you?"}, {}},
    });
}

// Words after the verb stay after it; a modal or the first word of a perfect goes before the
// subject; "do" after "does he" stays in its base form.
TEST(ReaderQuestionsTest, AVerbWithWordsAfterIt) {
    ExpectRows({
        {"Miss\xE4 h\xE4n asuu nyt?", {"where does he live now?"}, {"is now living"}},
        {"Miss\xE4 poika n\xE4ki koiran?", {"where did the boy see"}, {}},
        {"Miksi sin\xE4 menit kotiin?", {"why did you go home?"}, {}},
        {"Mit\xE4 h\xE4n tekee nyt?", {"what does he do now?"}, {"he does"}},
        {"Mit\xE4 sin\xE4 voit tehd\xE4?", {"what can you do?"}, {"you can"}},
        {"Miss\xE4 sin\xE4 olet ollut?", {"where have you been?"}, {}},
        {"Mit\xE4 he ovat tehneet?", {"what have they done?"}, {}},
        {"Mit\xE4 poika on sy\xF6nyt?", {"what has the boy eaten?"}, {}},
        // An adjective after "olla" is no perfect.
        {"Miksi sin\xE4 olet v\xE4synyt?", {"why are you tired?"}, {}},
        {"Miss\xE4 sin\xE4 olit eilen?", {"where were you yesterday?"}, {}},
        // "from" of "mist\xE4" goes to the end only where the verb closes the question.
        {"Mist\xE4 sin\xE4 ostit sen?", {"did you buy"}, {"buy from"}},
        // A modal closing the question is left as it was.
        {"Miten sin\xE4 voit?", {}, {"can you"}},
    });
}

// The negation verb between the subject and the verb: "not" after the subject.
TEST(ReaderQuestionsTest, ANegatedVerbTakesNotAfterTheSubject) {
    ExpectRows({
        {"Miksi poika ei tule?", {"why does the boy not come?"}, {"a boy does"}},
        {"Miksi sin\xE4 et tule?", {"why do you not come?"}, {}},
        {"Miksi h\xE4n ei tullut?", {"why did he not come?"}, {}},
        {"Miksi lapset eiv\xE4t sy\xF6?", {"why do the children not eat?"}, {}},
    });
}

// Yes/no questions, questions about the subject, indirect questions and statements: no
// auxiliary of a question word.
TEST(ReaderQuestionsTest, OtherSentencesKeepTheirOrder) {
    ExpectRows({
        {"Puhutko englantia?", {"do you speak english?"}, {}},
        // A second clause after "ja": each keeps its order.
        {"Milloin talo on valmis ja milloin talo on iso?", {"when a house is ready and when"}, {"is the house"}},
        {"Mik\xE4 talo on iso?", {"which house is big?"}, {"does"}},
        {"Mit\xE4 kuuluu?", {"how are you?"}, {}},
        {"H\xE4n asuu Helsingiss\xE4.", {"he "}, {"does"}},
        {"Tied\xE4tk\xF6, mit\xE4 poika sy\xF6?", {"do you know"}, {"what does the boy"}},
    });
}

} // namespace
} // namespace ombrix::testing
