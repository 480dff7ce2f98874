// Fixed corrections of English output: each stretch of rows alone, the guarded opening repairs,
// and the hiding markers that must never reach the output.
#include "core/engine.h"
#include "driver/repairs/repairs.h"
#include "driver/repairs/repairs_english_rows_1.h"
#include "driver/repairs/repairs_english_rows_2.h"
#include "driver/repairs/repairs_english_rows_3.h"
#include "driver/repairs/repairs_english_rows_4.h"
#include "driver/repairs/repairs_english_rows_5.h"
#include "driver/repairs/repairs_english_rows_6.h"
#include "driver/repairs/repairs_row.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace ombrix {
namespace {

struct Case {
    const char* in;
    const char* out;
};

void ExpectRows(std::span<const CorrectionRow> rows, std::span<const Case> cases) {
    for (const Case& c : cases) {
        std::string s = c.in;
        Apply_Correction_Rows(s, rows);
        EXPECT_EQ(s, c.out) << "in: '" << c.in << "'";
    }
}

std::string Polish(const std::string& in, const std::string& mode = "Ombrix_SE") {
    testing::TestEngine t;
    t.e.ModeString = mode;
    t.e.TranslatedSentence = in;
    Polish_Translated_Sentence(t.e);
    return t.e.TranslatedSentence;
}

/// `in` polished from Finnish as the driver calls it: the source sentence's tokens still in place.
std::string Polish_With_Source(const std::string& in, std::span<const char* const> tokens) {
    testing::TestEngine t;
    Engine& e = t.e;
    e.ModeString = "Ombrix_SE";
    int k = 0;
    for (const char* token : tokens)
        e.SourceWords[++k] = token;
    e.SourceLast = k;
    e.TranslatedSentence = in;
    Polish_Translated_Sentence(e);
    return e.TranslatedSentence;
}

TEST(RepairsEnglishRows, FirstStretch) {
    const Case cases[] = {
        {"I dream from you", "I dream about you"},
        // The find text needs its closing blank.
        {"I dream from", "I dream from"},
        {"Your the car", "Your car"},
        {"It is my my car", "It is my car"},
        {"They came with.", "They came."},
        {"I saw them is.", "I saw they are."},
        {"and their has been", "and they have been"},
        {"so Their has been", "so They have been"},
        // Hidden from the "of" rows; a later stretch turns it back.
        {"He has a large part of the cake", "He has a large part ff the cake"},
        {"they arrange to meet", "they arrange for meet"},
        {"a boat drifted to the shore", "a boat drifted into shore"},
        {"he came back from santa claus land", "he came back from Santa Claus land"},
        // Written as the name, and then as "start" where a blank follows it.
        {"the Beginning is near", "the start is near"},
        {"the Beginning, it is", "the Alku, it is"},
        {"it was in the month", "it was a month "},
        {"I paid 5 euros in a year", "I paid 5 euros per year "},
        {"Chatgpt and openai", "ChatGPT and OpenAI"},
        {"the claims from the man", "the claims of  the man"},
    };
    ExpectRows(kEnglishRows1, cases);
}

TEST(RepairsEnglishRows, SecondStretch) {
    const Case cases[] = {
        {"They talked to their on Monday", "They talked to them on Monday"},
        {"They had conversations from the war", "They had conversations about the war"},
        {"the conversation from the war", "the conversation about the war"},
        {"the Month is full", "the moon is full"},
        {"He was afraid from dogs and lied from it", "He was afraid of dogs and lied about it"},
        {"He has a large part ff the work", "He has a large part of the work"},
        {"and me is ready", "and I am ready"},
        // At the very start no blank precedes "me".
        {"me is ready", "me is ready"},
        {"They lit the kokko tonight", "They lit the bonfire tonight"},
        {"the match at the hjk stadium", "the match at the hjk stadium"},
        {"a sentence without any listed fault", "a sentence without any listed fault"},
        {"he took care for the dog", "he took care of the dog"},
        {"it costs 5 pounds in a year", "it costs 5 pounds a year"},
    };
    ExpectRows(kEnglishRows2, cases);
}

TEST(RepairsEnglishRows, ThirdStretch) {
    const Case cases[] = {
        {"He has been has been there.", "He has been there."},
        {"We go to to to school.", "We go to school."},
        {"It is changing to be better and changing to Spain.",
         "It is changing to be better and moving to Spain."},
        {"I go on monday and tuesday.", "I go on Monday and Tuesday."},
        {"I go on Monday.", "I go on Monday."},
        {"They lack to the affair.", "They intervene in the affair."},
        // The comma pair made here is joined only by a later stretch.
        {"He said it, , the end", "He said it,, the end"},
        {"an university", "an university"},
        {"in an university now", "in a university now"},
        {"He knew from it", "He knew about it"},
        {"He Knew from it", "He Knew from it"},
        {"It ended\x85", "It ended."},
        {"It ended....", "It ended...."},
        {"( Finland )", "(Finland)"},
    };
    ExpectRows(kEnglishRows3, cases);
}

TEST(RepairsEnglishRows, FourthStretch) {
    const Case cases[] = {
        {"Why do does he go?", "Why does he go?"},
        {"They is here and they has cars.", "They is here and they have cars."},
        {"He said no information was given.", "He said no information was given."},
        {"There is no time.", "There is not time."},
        {"The inn is open.", "The in is open."},
        {"He made the suicide yesterday.", "He committed suicide yesterday."},
        {"Coil pays.", "KELA pays."},
        {"He is proud from his son.", "He is proud of his son."},
        {"I met mr Smith", "I met Mr. Smith"},
        {"and his all life", "and his whole life"},
        {"his all life", "his all life"},
        {"the Orphan government", "the Orpo government"},
        {"he met the orphan yesterday", "he met Orpo yesterday"},
        {"the Uncle said", "the SETA said"},
        // "he do" becomes "he does", but a question's "does he" keeps its "do".
        {"he do it", "he does it"},
        {"What does he do now?", "What does he do now?"},
        {"What did she do there?", "What did she do there?"},
    };
    ExpectRows(kEnglishRows4, cases);
}

TEST(RepairsEnglishRows, FifthStretch) {
    const Case cases[] = {
        {"Her has a car.", "She has a car."},
        {"He is at the HJK game.", "He is at the Helsinki FC game."},
        {"They is is here.", "They is here."},
        {"It (the car) was red.", "It (the car)  was red."},
        {"This are good.", "this is good."},
        {"He was arrested from theft.", "He was arrested for theft."},
        {"He was arrested for the theft.", "He was arrested from the theft."},
        {"He was arrested from the theft.", "He was arrested from the theft."},
        {"1\xFB"
         "2",
         "1-2"},
        {"These is  good", "These are good"},
        {"These is good", "These is good"},
        {"The relations to be improved are many", "The relations to be improved are many"},
        {"He has good relations to Sweden", "He has good relations with Sweden"},
        {"the matter the in question", "the matter the in question"},
        {"he lives the in city", "he lives in city"},
        {"he bought hornets h\xE4vitt\xE4j\xE4t", "he bought hornets fighter planes"},
    };
    ExpectRows(kEnglishRows5, cases);
}

TEST(RepairsEnglishRows, LastStretchTurnsMarkersBack) {
    const Case cases[] = {
        {"There is no time, nx one came.", "There is no time, no one came."},
        {"He is 5 xonth old .", "He is 5 month old ."},
        {"and there is nox money", "and there is no money"},
        {"one of themxis here", "one of them is here"},
        {"He waited a hour and he is a honest man.", "He waited an hour and he is an honest man."},
        {"I do you would go", "I would you go"},
        {"It said ..... ok", "It said  ok"},
        {"they is are going", "they are going"},
        {"we use IT, now", "we use it, now"},
        {"His a car", "His a car"},
        {"and his a car", "and his car"},
        {"Welcome to suomessa", "Welcome to Suomessa"},
        {"the limitted offer", "the limited offer"},
    };
    ExpectRows(kEnglishRows6, cases);
}

TEST(RepairsEnglish, GuardedOpeningRepairs) {
    const Case cases[] = {
        {"The doctor made a cut and cuts.", "The doctor made a operation and operations."},
        {"In the hospital a cut was made.", "In the hospital a operation was made."},
        {"He made a cut.", "He made a cut."},
        // The cue words are matched with exact case.
        {"The Doctor made a cut.", "The Doctor made a cut."},
        {"He saw the", "He saw"},
        {"He saw the.", "He saw."},
        {"John\"s car", "John's car"},
        // A quotation opening on an s is not a genitive.
        {"Cat is \"small\".", "Cat is \"small\"."},
        {"\"small\" and Mary\"s car", "\"small\" and Mary's car"},
        {"The Stone Age is over", "The Kivi Age is over"},
        {"The Stone age is over", "The Stone age is over"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in), c.out) << "in: '" << c.in << "'";
}

// "wait" and "listen" take their preposition before an object pronoun or a listed noun.
TEST(RepairsEnglish, AVerbTakesItsPrepositionBeforeItsObject) {
    const Case cases[] = {
        {"I wait you.", "I wait for you."},
        {"He waits me at the station.", "He waits for me at the station."},
        {"We waited them, and they came.", "We waited for them, and they came."},
        {"I listen music.", "I listen to music."},
        {"They are listening him?", "They are listening to him?"},
        // already with the preposition, or another word after the verb: as it is
        {"I wait for you.", "I wait for you."},
        {"I wait here.", "I wait here."},
        {"I wait youth.", "I wait youth."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in), c.out) << "in: '" << c.in << "'";
}

TEST(RepairsEnglish, WholeRepairForAnEnglishTarget) {
    const Case cases[] = {
        {"I dream from you", "I dream about you"},
        {"Why do does he go?", "Why does he go?"},
        {"the program turned the text into English.", "The program translated the text into English."},
        {"He went to the.", "He went."},
        {"  i think from   it,", "I think about it."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in), c.out) << "in: '" << c.in << "'";
    EXPECT_EQ(Polish("I dream from you", "OMBRIX_SE"), "I dream about you");
    // The English rows stay out of Finnish text; the blanks the deleted word leaves close up.
    EXPECT_EQ(Polish("I dream from you", "Ombrix_ES"), "I dream you");
}

TEST(RepairsEnglish, ProtectedPhrasesComeBackAndNoMarkerSurvives) {
    const Case cases[] = {
        {"He has a large part of the cake.", "He has a large part of the cake."},
        {"It is changing to be better.", "It is changing to be better."},
        {"He said no information was given.", "He said no information was given."},
        {"The relations to be improved are many.", "The relations to be improved are many."},
        {"He said there is nox money.", "He said there is no money."},
        {"One of them is here.", "One of them is here."},
        {"It is the car in question.", "It is the car in question."},
        {"It is not there, nx one came.", "It is not there, no one came."},
    };
    for (const Case& c : cases) {
        const std::string out = Polish(c.in);
        EXPECT_EQ(out, c.out) << "in: '" << c.in << "'";
        for (const char* marker : {" ff ", " tz ", " xx ", "themxis", "nox", " nx ", "xonth"})
            EXPECT_EQ(out.find(marker), std::string::npos) << marker << " in '" << out << "'";
    }
}

// A Finnish name that the word translation rendered by its everyday meaning is put back.
TEST(RepairsEnglish, NamesRenderedAsCommonWordsAreRestored) {
    const Case cases[] = {
        {"He met Flow yesterday", "He met Virta yesterday"},
        {"The house of Rowan is red", "The house of Pihlaja is red"},
        {"We spoke with Hill and Rock", "We spoke with M\xE4ki and Rock"},
        {"We spoke with Hill and Rock today", "We spoke with M\xE4ki and Kallio today"},
        // Only the capitalised word stands for the name.
        {"He climbed the hill and the rock today", "He climbed the hill and the rock today"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in), c.out) << "in: '" << c.in << "'";
}

// As the driver calls it: the source tokens of the sentence are still in place and the joined
// translation has lost the source's final full stop.
TEST(RepairsEnglish, AfterTheDriverJoinedTheWords) {
    const char* tokens[] = {"Ohjelma", " ", "k\xE4\xE4nsi", " ", "tekstin", " ", "englanniksi", "."};
    EXPECT_EQ(Polish_With_Source("the program turned the text into English", tokens),
              "The program translated the text into English.");
}

// A form of "olla" closing a question right after its question word carries the subject: it
// follows the verb. A form opening the sentence or after another word is no such question.
// A question of "kuka" opens with "Who".
TEST(RepairsEnglish, AQuestionWordsFormOfOllaTakesItsSubject) {
    struct Row {
        std::vector<const char*> tokens;
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {{"Miss\xE4", " ", "olet", "?"}, "Where are?", "Where are you?"},
        {{"Miss\xE4", " ", "olit", "?"}, "Where were?", "Where were you?"},
        {{"Kuinka", " ", "olemme", "?"}, "How are?", "How are we?"},
        {{"Nyt", " ", "olet", "?"}, "Now are?", "Now are?"},
        {{"Miss\xE4", " ", "talo", "?"}, "Where is house?", "Where is house?"},
        // "kuka" is the question word "who", never the organisation the row for "WHO" writes.
        {{"Kuka", " ", "tuli", "?"}, "Who came?", "Who came?"},
        {{"KUKA", " ", "varoittaa", "."}, "Who warns", "WHO warns."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(Polish_With_Source(r.in, r.tokens), r.out);
    }
}

// A "has" closing the sentence is dropped as a word left without its object, unless it is the
// verb the source closes with after an owner in the adessive, its object said before it; "no
// longer" stays "no", also where it closes the sentence.
TEST(RepairsEnglish, AClosingHasOfThePossessionAndNoLongerStay) {
    struct Row {
        std::vector<const char*> tokens;
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {{"mit\xE4", " ", "tietoa", " ", "n\xE4yt\xF6ll\xE4", " ", "on", "."}, "what the information screen has",
         "What the information screen has."},
        {{"Kirja", " ", "pojalla", " ", "on", "."}, "book boy has.", "Book boy has."},
        // no owner in the adessive before the closing "on", or another verb closing: the row acts
        {{"Se", " ", "kirja", " ", "on", "."}, "it book has.", "It book."},
        {{"Pojalla", " ", "oli", "."}, "boy has.", "Boy."},
        {{"Ongelmia", " ", "ei", " ", "en\xE4\xE4", " ", "ole", "."}, "problems is no longer.",
         "Problems is no longer."},
        {{"H\xE4n", " ", "ei", " ", "en\xE4\xE4", " ", "ole", " ", "t\xE4\xE4ll\xE4", "."},
         "he is no longer here.", "He is no longer here."},
        // "no" before another word still becomes "not", as the row has it
        {{"Aikaa", " ", "ei", " ", "ole", "."}, "There is no time.", "There is not time."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(Polish_With_Source(r.in, r.tokens), r.out);
    }
}

} // namespace
} // namespace ombrix
