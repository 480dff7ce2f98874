// The translation run: set-up, life cycle of the state, user word pairs, long texts, interrupts.
#include "core/files.h"
#include "core/text.h"
#include "data/word_lists.h"
#include "driver/driver.h"
#include "driver_fixture.h"
#include "support/built_data.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace ombrix::testing {

void PressTranslate(TestEngine& t, const std::string& text) {
    t.forms.Form1.Text1[0].Text = text;
    t.forms.Form1.Text1[1].Text.clear();
    Label1_Click(t.e, 4);
}

namespace {

void RunText(TestEngine& t, const std::string& text, const char* mode = "Ombrix_SE") {
    t.e.ModeString = mode;
    t.e.SourceText = text;
    Translate_Text(t.e);
}

// Numbers are changed no more: only a Finnish source's clock times take a colon before the split;
// a price (a currency after the number) is no clock time.
TEST(DriverRun, NumbersAreChangedOnlyInFinnishClockTimes) {
    struct Row {
        std::string text, first_sentence;
        const char* mode = "Ombrix_SE";
    };
    for (const auto& row :
         {Row{"Kello on 12.30.", "Kello on 12:30."}, Row{"Klo 9.05 ja 24.00.", "Klo 9:05 ja 24:00."},
          Row{"3.5", "3.5"}, Row{"Loppu.", "Loppu."}, Row{"Hinta 3.50 euroa.", "Hinta 3.50 euroa."},
          Row{"Maksaa 2.20 e.", "Maksaa 2.20 e."}, Row{"Vain 9.90\x80", "Vain 9.90\x80"},
          Row{"Klo 12.30 ennen.", "Klo 12:30 ennen."}, Row{"Klo 12.30 e-kirja", "Klo 12.30 e-kirja"},
          Row{"Versio 2.0.1", "Versio 2.0.1"}, Row{"Pii 3.14159", "Pii 3.14159"},
          Row{"Paiva 24.12.2020", "Paiva 24.12.2020"}, Row{"Luku 1.12.30", "Luku 1.12.30"},
          Row{"Arvo 12.30.5", "Arvo 12.30.5"}, Row{"Klo 25.30 tai 12.60", "Klo 25.30 tai 12.60"},
          Row{"Luku 123.45", "Luku 123.45"}, Row{"It is 12.30 now", "It is 12.30 now", "Ombrix_ES"},
          Row{"It costs 3.5 million", "It costs 3.5 million", "Ombrix_ES"}}) {
        TestEngine t;
        RunText(t, row.text, row.mode);
        EXPECT_EQ(t.e.SourceSentences.get(0), row.first_sentence) << row.text;
    }
}

TEST(DriverRun, ClockTimeReachesTheWordLoopWithColon) {
    TestEngine t;
    std::vector<std::string> seen;
    t.rt.on_yield = [&] {
        for (int k = 1; k <= t.e.SourceLast; ++k)
            seen.push_back(t.e.SourceWords.get(k));
    };
    RunText(t, "Kello on 12.30.");
    bool colon = false;
    for (const auto& token : seen) {
        EXPECT_EQ(token.find("12.30"), std::string::npos);
        if (token.find("12:30") != std::string::npos) colon = true;
    }
    EXPECT_TRUE(colon);
}

TEST(DriverRun, OneSentenceStopsAfterIt) {
    TestEngine t;
    RunText(t, "Hello.", "Ombrix_ES");
    EXPECT_EQ(t.e.LastSentenceIndex, 1);
    EXPECT_EQ(t.e.CurrentSentence, 0);
}

TEST(DriverRun, QuestionRunsTheFirstEmptyRestAsASentence) {
    TestEngine t;
    RunText(t, "Is it?", "Ombrix_ES");
    EXPECT_EQ(t.e.LastSentenceIndex, 2);
    EXPECT_EQ(t.e.CurrentSentence, 1);
    // The empty sentence has no words; its empty last token reads "." and the repairs give the
    // translation that full stop. The sentence after it, the rest of the split, never runs.
    EXPECT_EQ(t.e.SourceLast, 0);
    EXPECT_EQ(t.e.TranslatedSentences.get(1), ".");
    EXPECT_EQ(t.e.TranslatedSentences.get(2), "");
}

TEST(DriverRun, ClosingBracketKeepsTheFullStopAfterIt) {
    struct Row {
        const char* mode;
        const char* text;
    };
    for (const auto& row :
         {Row{"Ombrix_ES", "He came (late)."}, Row{"Ombrix_SE", "H\xE4n tuli (my\xF6h\xE4\xE4n)."},
          Row{"Ombrix_ES", "It is old (very old)."}}) {
        TestEngine t;
        RunText(t, row.text, row.mode);
        // The English repairs set a blank after every closing bracket.
        const std::string out = Replace(t.e.TranslatedSentences.get(0), " ", "");
        EXPECT_TRUE(EndsWith(out, ").")) << row.text << " -> " << t.e.TranslatedSentences.get(0);
    }
}

TEST(DriverRun, CommandLineExampleIsRebuiltInPlace) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    PressTranslate(t, "Hello world. How are you?");
    const std::string out = t.forms.Form1.Text1[1].Text;
    EXPECT_EQ(out.find("@@"), std::string::npos);
    // Each sentence's translation stands where its source stood: the first sentence (no word of
    // it is in a dictionary here) keeps its text, the question keeps its words around the verb
    // and its one question mark (the English-to-Finnish rules give the object pronoun before it
    // its genitive), and nothing of the source is left over or repeated.
    EXPECT_EQ(out.rfind("Hello world. How ", 0), 0u) << out;
    EXPECT_TRUE(EndsWith(out, " sinun?")) << out;
    EXPECT_EQ(out.find("Hello", 1), std::string::npos) << out;
    EXPECT_EQ(out.find('?'), out.size() - 1) << out;
    EXPECT_EQ(out.find('.'), 11u) << out;
}

TEST(DriverRun, SecondRunHoldsNothingOfTheFirst) {
    TestEngine t;
    RunText(t, "Ensimm\xE4inen pitk\xE4 lause t\xE4ss\xE4. Toinen lause.");
    t.e.Possessive = "their";
    t.e.MentionedWords = "*talo*";
    t.e.IndefiniteArticleWords = "*dog*";
    t.e.TopicCode = 5;
    t.e.UnknownWordKeys = "*x*";
    t.e.SlotEntryLists.set(3, "entry");
    t.e.GenitiveMarks.set(7, 1);
    t.e.InterruptFlag = 0;
    RunText(t, "Yksi.");
    EXPECT_EQ(t.e.LastSentenceIndex, 1);
    EXPECT_EQ(t.e.TranslatedSentences.hi(), 1);
    EXPECT_EQ(t.e.Possessive, "its");
    EXPECT_EQ(t.e.MentionedWords, "*");
    EXPECT_EQ(t.e.IndefiniteArticleWords, "*");
    EXPECT_EQ(t.e.TopicCode, 0);
    EXPECT_EQ(t.e.SlotEntryLists.get(3), "");
    EXPECT_EQ(t.e.GenitiveMarks.get(7), 0);
    for (int k = t.e.SourceLast + 2; k <= 2000; ++k)
        ASSERT_EQ(t.e.SourceWords.get(k), "") << k;
    for (int k = t.e.TargetIndex + 1; k <= 2000; ++k)
        ASSERT_EQ(t.e.TargetWords.get(k), "") << k;
}

TEST(DriverRun, SecondSentenceStartsAfreshButKeepsRunValues) {
    TestEngine t;
    struct Seen {
        int target_index = -1;
        std::string class_codes = "?", possessive, mentioned;
        bool tags_blank = false;
        int topic = -1;
    } second;
    bool captured = false;
    t.rt.on_yield = [&] {
        if (t.e.CurrentSentence == 0 && t.e.TargetIndex > 0) {
            t.e.Possessive = "her";
            t.e.MentionedWords = "*talo*";
            t.e.TopicCode = 7;
            t.e.WordTags[3] = 'g';
            t.e.ClassCodes = "0102";
        }
        if (t.e.CurrentSentence == 1 && !captured) {
            captured = true;
            second = {t.e.TargetIndex,
                      t.e.ClassCodes,
                      t.e.Possessive,
                      t.e.MentionedWords,
                      t.e.WordTags == std::string(2000, ' '),
                      t.e.TopicCode};
        }
    };
    RunText(t, "Talo on iso. Se on vanha.");
    ASSERT_TRUE(captured);
    EXPECT_EQ(second.target_index, 0);
    EXPECT_EQ(second.class_codes, "");
    EXPECT_TRUE(second.tags_blank);
    EXPECT_EQ(second.possessive, "her");
    EXPECT_EQ(second.mentioned, "*talo*");
    EXPECT_EQ(second.topic, 7);
}

// Results depend on their own text only: the first word of a run never sees the previous word
// of the run before.
TEST(DriverRun, FirstWordOfARunSeesNoPreviousWordOfTheLastRun) {
    TestEngine t;
    RunText(t, "Talo.", "Ombrix_ES");
    t.e.PreviousTense = 3;
    t.e.PreviousEntryKey = "house";
    int tense = -1;
    std::string entry;
    t.rt.on_yield = [&] {
        if (tense < 0 && t.e.CurrentSentence == 0 && t.e.SourceLast > 0) {
            tense = t.e.PreviousTense;
            entry = t.e.PreviousEntryKey;
        }
    };
    RunText(t, "Koira.", "Ombrix_ES");
    EXPECT_EQ(tense, 0);
    EXPECT_EQ(entry, "");
}

TEST(DriverRun, SlotsAboveTheSentenceAreEmptyWhenItsWordsRun) {
    TestEngine t;
    bool checked = false;
    t.rt.on_yield = [&] {
        if (t.e.CurrentSentence != 1 || t.e.SourceLast == 0 || checked) return;
        checked = true;
        for (int k = t.e.SourceLast + 1; k <= 2000; ++k)
            ASSERT_EQ(t.e.SourceWords.get(k), "") << k;
    };
    RunText(t, "yksi kaksi kolme nelj\xE4 viisi kuusi. Seitsem\xE4n.");
    EXPECT_TRUE(checked);
}

TEST(DriverRun, RunKeepsTranslationRunningRaisedSoEscCanInterrupt) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    int running_at_press = -1;
    bool pressed = false;
    t.rt.on_yield = [&] {
        if (!pressed && t.e.CurrentSentence == 0 && t.e.TargetIndex > 0) {
            pressed = true;
            running_at_press = t.e.TranslationRunning;
            t.rt.answers.push_back(MsgResult::Yes);
            Text1_KeyUp(t.e, 0, kKeyEscape, 0);
        }
    };
    PressTranslate(t, "Yksi kaksi. Kolme nelj\xE4. Viisi kuusi.");
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(t.rt.ended) << "Esc during a run must interrupt it, not leave the program";
    EXPECT_EQ(t.e.InterruptFlag, 1);
    EXPECT_EQ(t.e.CurrentSentence, 0);
    // The sentences that did not run keep their source text in the output.
    EXPECT_NE(t.forms.Form1.Text1[1].Text.find("Kolme nelj\xE4. Viisi kuusi."), std::string::npos);
    EXPECT_EQ(running_at_press, 1);
    EXPECT_EQ(t.e.TranslationRunning, 0);
}

// A run stopped with Esc -> Yes says in the output where it stopped, in the interface language;
// the text after the notice is the source as typed. A run stopped in its last sentence has
// nothing left over and adds no notice.
TEST(DriverRun, StoppedRunSaysInTheOutputWhereItStopped) {
    const std::string english = "[The translation was stopped here.]";
    const std::string finnish = "[K\xE4\xE4nn\xF6s keskeytettiin t\xE4h\xE4n.]";
    const struct {
        const char* when;
        int sentence;     // the sentence during which Esc is answered
        bool in_words;    // in the sentence's word loop, or at the yield before it
        bool english_interface;
        std::string notice_then_rest; // empty: no notice
    } cases[] = {
        {"in the first sentence's words", 0, true, true, english + " Kolme nelj\xE4. Viisi kuusi."},
        {"before the second sentence", 1, false, true, english + " Kolme nelj\xE4. Viisi kuusi."},
        {"in the second sentence, Finnish interface", 1, true, false, finnish + " Viisi kuusi."},
        {"in the last sentence", 2, true, true, ""},
    };
    for (const auto& c : cases) {
        TestEngine t;
        t.forms.Form1.Image4[0].Visible = !c.english_interface;
        t.forms.Form1.Image4[1].Visible = c.english_interface;
        t.e.ModeString = "Ombrix_ES";
        bool pressed = false;
        t.rt.on_yield = [&] {
            if (!pressed && t.e.CurrentSentence == c.sentence && (t.e.TargetIndex > 0) == c.in_words) {
                pressed = true;
                t.rt.answers.push_back(MsgResult::Yes);
                Text1_KeyUp(t.e, 0, kKeyEscape, 0);
            }
        };
        PressTranslate(t, "Yksi kaksi. Kolme nelj\xE4. Viisi kuusi.");
        ASSERT_TRUE(pressed) << c.when;
        const std::string& out = t.forms.Form1.Text1[1].Text;
        if (c.notice_then_rest.empty()) {
            EXPECT_EQ(out.find('['), std::string::npos) << c.when << ": " << out;
        } else {
            EXPECT_TRUE(EndsWith(out, " " + c.notice_then_rest)) << c.when << ": " << out;
            EXPECT_EQ(out.find(c.notice_then_rest), out.rfind(c.notice_then_rest)) << c.when << ": " << out;
        }
    }
}

TEST(DriverRun, SecondTranslateRequestDuringARunIsRefused) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    std::vector<int> sentences;
    bool clicked = false;
    t.rt.on_yield = [&] {
        sentences.push_back(t.e.CurrentSentence);
        if (!clicked && t.e.CurrentSentence == 0 && t.e.TargetIndex > 0) {
            clicked = true;
            Label1_Click(t.e, 4);
        }
    };
    PressTranslate(t, "Yksi kaksi. Kolme nelj\xE4.");
    EXPECT_TRUE(clicked);
    // A nested run would have started the sentence count again from -1.
    for (size_t k = 1; k < sentences.size(); ++k)
        EXPECT_GE(sentences[k], sentences[k - 1]);
    const std::string out = t.forms.Form1.Text1[1].Text;
    EXPECT_NE(out.find("Yksi kaksi."), std::string::npos) << out;
    EXPECT_NE(out.find("Kolme nelj\xE4."), std::string::npos) << out;
}

TEST(DriverRun, PostpositionsAreExtendedOncePerProgramRun) {
    const std::string added = "sis\xE4\xE4n puolesta rinnalle ";
    // Tables loaded at start-up, before the first run.
    TestEngine loaded;
    Init_Word_Lists(loaded.e);
    const std::string tables = loaded.e.FinnishPostpositions;
    ASSERT_FALSE(tables.empty());
    for (int run = 0; run < 3; ++run)
        RunText(loaded, "Talo.");
    EXPECT_EQ(loaded.e.FinnishPostpositions, tables + added);

    // The first run loads the tables itself: the words must not be lost when the list is set.
    TestEngine first;
    for (int run = 0; run < 3; ++run)
        RunText(first, "Talo.");
    EXPECT_EQ(first.e.FinnishPostpositions, tables + added);
}

TEST(DriverRun, RunSetsAuxiliaryVerbs) {
    TestEngine t;
    RunText(t, "Talo.");
    EXPECT_TRUE(InList(t.e.AuxiliaryVerbs, "shouldn't"));
    EXPECT_TRUE(InList(t.e.AuxiliaryVerbs, "have"));
}

struct UserFileCase {
    const char* name;
    std::string content;
    bool deleted;
    std::string text; // the pair text the run searches
};

class UserWordPairFile : public ::testing::TestWithParam<UserFileCase> {};

TEST_P(UserWordPairFile, ShortFileIsDeletedByItsRealSize) {
    const auto& c = GetParam();
    TestEngine t;
    const auto path = t.user.write("Finnish.oma", c.content);
    RunText(t, "Talo.");
    EXPECT_EQ(std::filesystem::exists(path), !c.deleted);
    EXPECT_EQ(t.e.TextParts.get(2), c.text);
    EXPECT_EQ(t.e.UserDbFile, "Finnish.oma");
}

INSTANTIATE_TEST_SUITE_P(Driver, UserWordPairFile,
                         ::testing::Values(UserFileCase{"empty", "", true, ""},
                                           UserFileCase{"two_letters_and_line_break", "ab\r\n", true,
                                                        "\nab\r\n"},
                                           UserFileCase{"five_characters", "ab{1}", false, "\nab{1}"},
                                           UserFileCase{"word_pairs", "talo{1}house\r\nkoira{1}dog\r\n",
                                                        false, "\ntalo{1}house\r\nkoira{1}dog\r\n"},
                                           UserFileCase{"starting_with_a_line_break",
                                                        "\r\ntalo{1}house\r\n", false,
                                                        "\r\ntalo{1}house\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriverRun, UserWordPairsOfTheSourceLanguageAreRead) {
    TestEngine t;
    t.user.write("English.oma", "house{1}talo\r\n");
    t.user.write("Finnish.oma", "talo{1}house\r\n");
    RunText(t, "House.", "Ombrix_ES");
    EXPECT_EQ(t.e.UserDbFile, "English.oma");
    EXPECT_EQ(t.e.TextParts.get(2), "\nhouse{1}talo\r\n");
}

// Every line of the pair file is a pair, its first line too, whatever its line ends.
TEST(DriverRun, FirstPairOfTheUserFileIsUsed) {
    struct Row {
        const char* name;
        const char* file;
        const char* source;
        const char* expected;
    };
    const Row rows[] = {
        {"crlf", "talo{1}mansion\r\nkoira{1}hound\r\n", "Talo ja koira.", "Mansion and hound."},
        {"lf", "talo{1}mansion\nkoira{1}hound\n", "Talo ja koira.", "Mansion and hound."},
        {"crlf_swapped", "koira{1}hound\r\ntalo{1}mansion\r\n", "Talo ja koira.", "Mansion and hound."},
        {"lf_swapped", "koira{1}hound\ntalo{1}mansion\n", "Talo ja koira.", "Mansion and hound."},
        {"one_line_without_end", "talo{1}mansion", "Talo ja koira.", "Mansion and dog."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestEngine t;
        Use_Built_Data(t, "Ombrix_SE");
        t.user.write("Finnish.oma", row.file);
        EXPECT_EQ(Translate_Whole_Text(t.e, row.source), row.expected);
    }
}

TEST(DriverRun, MissingUserFileLeavesTheTextEmpty) {
    TestEngine t;
    t.e.TextParts.set(2, "stale");
    RunText(t, "Talo.");
    EXPECT_EQ(t.e.TextParts.get(2), "");
    EXPECT_FALSE(std::filesystem::exists(t.user.path() / "Finnish.oma"));
}

TEST(DriverRun, UnreadableUserFileIsNeverDeleted) {
    TestEngine t;
    // A folder in the file's place cannot be read as a file; removing it would lose what it holds.
    const auto path = t.user.path() / "Finnish.oma";
    std::filesystem::create_directory(path);
    RunText(t, "Talo.");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(t.e.TextParts.get(2), "");
}

TEST(DriverRun, TargetWordFileIsOpenedForTheRun) {
    struct Row {
        const char* mode;
        const char* name;
    };
    for (const auto& row : {Row{"Ombrix_SE", "English.wds"}, Row{"Ombrix_ES", "finnish.wds"}}) {
        TestEngine t;
        t.data.write(row.name, "word\r\n");
        RunText(t, "Talo.", row.mode);
        EXPECT_TRUE(t.e.TargetWordFile.IsOpen()) << row.name;
        std::string line;
        EXPECT_TRUE(t.e.TargetWordFile.ReadLineAt(1, line));
        EXPECT_EQ(line, "word");
    }
    TestEngine missing;
    RunText(missing, "Talo.");
    EXPECT_FALSE(missing.e.TargetWordFile.IsOpen());
}

TEST(DriverRun, UnknownWordListIsClearedAndItsFirstItemSelected) {
    TestEngine t;
    t.forms.Form1.Combo1.AddItem("old");
    t.forms.Form2.Combo2.AddItem("old");
    RunText(t, "elefantteja juoksee elefantteja taas.", "Ombrix_ES");
    // Without a dictionary every word stays untranslated and is listed once; the English-to-Finnish
    // rules' state line of each word is kept apart from the list.
    EXPECT_EQ(t.forms.Form1.Combo1.Items, (std::vector<std::string>{"elefantteja", "juoksee", "taas"}));
    EXPECT_FALSE(t.e.WordStateLines.empty());
    EXPECT_TRUE(t.forms.Form2.Combo2.Items.empty());
    EXPECT_EQ(t.forms.Form1.Combo1.ListIndex, 0);
    // The next run's list and state lines are its own.
    const size_t state_lines = t.e.WordStateLines.size();
    RunText(t, "ja.", "Ombrix_ES");
    EXPECT_EQ(t.forms.Form1.Combo1.Items, (std::vector<std::string>{"ja"}));
    EXPECT_LT(t.e.WordStateLines.size(), state_lines);
    t.forms.Form1.Combo1.Clear();
    // Without a dictionary "ja" before the full stop is copied and listed, alone.
    RunText(t, "ja.", "Ombrix_SE");
    EXPECT_EQ(t.forms.Form1.Combo1.Items, (std::vector<std::string>{"ja"}));
    EXPECT_EQ(t.forms.Form1.Combo1.ListIndex, 0);
}

TEST(DriverRun, LongUnknownWordsAreListedOnceLowerCased) {
    TestEngine t;
    RunText(t, "the elephants walked, elephants again, unbelievably Unbelievably long.", "Ombrix_SE");
    // Short words before punctuation are listed by the second-chance analysis; "again" is a
    // lower-case word copied whole (no name in the genitive), so it is listed too.
    EXPECT_EQ(t.forms.Form1.Combo1.Items,
              (std::vector<std::string>{"elephants", "walked", "again", "unbelievably", "long"}));
    EXPECT_EQ(t.forms.Form1.Combo1.ListIndex, 0);
}

TEST(DriverRun, SingleWordRunLooksUpTheWordOnly) {
    TestEngine t;
    RunText(t, "Talo on iso. Koira.");
    const int last = t.e.LastSentenceIndex;
    const std::string first = t.e.TranslatedSentences.get(0);
    t.e.SingleWordMode = 1;
    t.e.SourceText = "talo";
    Translate_Text(t.e);
    EXPECT_EQ(t.e.SourceLast, 1);
    EXPECT_EQ(t.e.SourceWords.get(1), "talo");
    EXPECT_EQ(t.e.LastSentenceIndex, last);
    EXPECT_EQ(t.e.TranslatedSentences.get(0), first);
    // The list is the single run's own: a look-up for the dictionary window is no translation
    // and lists nothing, though the word is unknown without a dictionary.
    EXPECT_TRUE(t.forms.Form1.Combo1.Items.empty());
}

TEST(DriverRun, TextLongerThanTheTokenArraysIsTranslatedInFull) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    std::string text;
    // The words are written in capitals: the tokenizer sets a digit after a lower-case letter
    // apart, every occurrence of it ("w1111" reads "w 1 1 1 1"), and the two digit groups the
    // word stage makes of that ("11 11") are a stutter to the English-to-Finnish rules, which
    // drop the second.
    for (int k = 1; k <= 3000; ++k)
        text += (k > 1 ? " W" : "W") + std::to_string(k);
    PressTranslate(t, text + ".");
    // The words are compared in lower case and without blanks. Every word must be there, in
    // order, and none twice.
    const std::string out = Replace(LCase(t.forms.Form1.Text1[1].Text), " ", "");
    size_t from = 0;
    for (int k = 1; k <= 3000; ++k) {
        const std::string word = "w" + std::to_string(k);
        const size_t at = out.find(word, from);
        ASSERT_NE(at, std::string::npos) << word << " after: " << out.substr(from > 40 ? from - 40 : 0, 80);
        from = at + word.size();
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), 'w'), 3000);
}

TEST(DriverRun, ManySentencesAreAllTranslated) {
    TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    std::string text;
    for (int k = 0; k < 10200; ++k)
        text += "Sana " + std::to_string(k) + ". ";
    PressTranslate(t, text);
    const std::string out = t.forms.Form1.Text1[1].Text;
    EXPECT_NE(out.find("Sana 10199"), std::string::npos);
    EXPECT_EQ(t.e.LastSentenceIndex, 10200);
    EXPECT_EQ(t.e.CurrentSentence, 10199);
}

} // namespace
} // namespace ombrix::testing
