// The dictionary window: decoding index lines, listing senses, the synonym line, the search box.
#include "core/text.h"
#include "data/dictionary.h"
#include "ui/form13.h"
#include "ui/forms.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"
#include "ui_fixture.h"

namespace ombrix::testing {
namespace {

// Each test starts with a small English.wds already open as e.TargetWordFile, so an index line
// built with P(k) points at the k-th word of the list below. No index is written here: a test that
// needs one writes its own Finnish.db.
class DictionaryTest : public UiTest {
  protected:
    // The tests pick these words by place, counted from 0: P(0) is "house", P(2) "to house", P(5)
    // "tight". A word inserted in the middle would shift the places behind it and so change the
    // expected senses; a new one belongs at the end.
    WordFileFixture words{{"house", "building", "to house", "home", "household", "tight", "so", "then"}};
    std::string P(size_t k) const { return words.hex(k); }

    void SetUp() override {
        UiTest::SetUp();
        t.data.write("English.wds", words.bytes);
        ASSERT_TRUE(e.TargetWordFile.Open(t.data.path() / "English.wds"));
    }
};

// The digit after a colon picks the label: 1 gives (n), 3 (v), 5 (a), and 9 adds none, so "so" and
// "then" simply follow "home". A label is written once for neighbours of one class: two entries
// with ":1" and one with ":3" give "(n) house,building (v) to house". A position that is no hex
// number, or lies far past the end of this small file, leaves the label with no word behind it.
TEST_F(DictionaryTest, DecodesAnIndexLineIntoReadableSenses) {
    struct Case {
        std::string line;
        std::string decoded;
    } cases[] = {
        {"talo;" + P(0) + "," + P(1) + ":1" + P(2) + ":3", " talo (n) house,building (v) to house"},
        {"koti;" + P(3) + ":1" + P(6) + "," + P(7) + ":9", " koti (n) home,so,then"},
        {"juosta;" + P(2) + ":3", " juosta (v) to house"},
        {"tiukka;" + P(5) + ":5", " tiukka (a) tight"},
        {"outo;ZZZZ:1", " outo (n) "},
        {"kaukana;FFFFFF:1", " kaukana (n) "},
        // The form the data builder writes: every entry "position:class", entries joined by ",".
        {"talo;" + P(0) + ":1," + P(1) + ":1," + P(2) + ":3", " talo (n) house,building (v) to house"},
        {"koti;" + P(3) + ":1," + P(6) + ":9," + P(7) + ":9", " koti (n) home,so,then"},
        {"tiukka;" + P(5) + ":5", " tiukka (a) tight"},
        {"kolo;" + P(2) + ":3," + P(0) + ":1", " kolo (v) to house (n) house"},
        // An empty position reads nothing.
        {"tyhja;:1," + P(0) + ":1", " tyhja (n) ,house"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Get_DicWord uses up the line it is given, hence the copy; the check for a blank rest
        // shows that no entry was left unread.
        std::string line = c.line, got;
        Get_DicWord(e, line, got);
        EXPECT_EQ(got, c.decoded);
        EXPECT_TRUE(Trim(line).empty());
    }
}

// "talo" stands third in the file but is listed first, and "talokas" is left out because its
// headword goes on without a blank. The mark "#" in a headword is shown as "the". The list also
// puts ", " between translations where the decoded line has a bare comma. The line "talo x", of
// class 4, adds nothing.
TEST_F(DictionaryTest, ListsTheExactEntryFirstThenItsPhrasesButNotLongerWords) {
    t.data.write("Finnish.db", "talo ja;" + P(4) + ":1\r\n" + "talokas;" + P(5) + ":5\r\n" + "talo;" + P(0) +
                                   ":1," + P(1) + ":1," + P(2) + ":3\r\n" + "talo on # koti;" + P(3) +
                                   ":1\r\n" + "talo x;" + P(0) + ":4\r\n");
    Load_Bilingual_Dictionaries(e);
    std::string senses;
    ASSERT_TRUE(List_Dictionary_Entries(e, "talo", senses));
    EXPECT_EQ(senses, " talo (n) house, building (v) to house\r\n"
                      " talo ja (n) household\r\n"
                      " talo on the koti (n) home\r\n");
}

// The wanted entry is the last line of the index, so a search that stopped one line early would
// miss it.
TEST_F(DictionaryTest, EntryOnTheLastLineOfItsBucketIsListed) {
    t.data.write("Finnish.db", "talli;" + P(1) + ":1\r\ntalo;" + P(0) + ":1\r\n");
    Load_Bilingual_Dictionaries(e);
    std::string senses;
    ASSERT_TRUE(List_Dictionary_Entries(e, "talo", senses));
    EXPECT_EQ(senses, " talo (n) house\r\n");
}

TEST_F(DictionaryTest, BaseFormWithoutAnyLineListsNothing) {
    t.data.write("Finnish.db", "talokas;" + P(5) + ":5\r\n");
    // The old value shows that a look-up without a result empties its output, so the senses of an
    // earlier word cannot be taken for this one's.
    std::string senses = "old";
    EXPECT_FALSE(List_Dictionary_Entries(e, "talo", senses));
    EXPECT_EQ(senses, "");
}

// "more" stands before the section, "late" after the line "zzzzz" that closes it, and "street" is
// only an antonym inside another word's line, so none of them is found. Blanks around the key and
// its capitals do not matter.
TEST_F(DictionaryTest, FindsTheSynonymLineOnlyInsideItsSection) {
    const std::string tables = "scrambled tables\r\nmore\r\n";
    t.data.write("Ombrix.mph", tables + "home (house) dwelling\r\nhouse (home, building) ANT: street\r\n"
                                        "zzzzz\r\nlate (tardy)\r\n");
    // The position counts from 1: the two lines before the section take 18 and 6 bytes, so the
    // section starts at 25, on the "h" of "home".
    e.SynonymSectionPos = static_cast<long long>(tables.size()) + 1;
    struct Case {
        const char* key;
        const char* line;
    } cases[] = {
        {"house", "house (home, building) ANT: street"},
        {" House ", "house (home, building) ANT: street"},
        {"late", ""},
        {"more", ""},
        {"street", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Find_Synonym_Line(e, c.key), c.line);
        EXPECT_EQ(e.CurrentEntry, std::string(c.line).empty() ? "0" : "1");
    }
    // With the resource file gone the look-up gives an empty line, the same answer as for an
    // unknown word.
    std::filesystem::remove(t.data.path() / "Ombrix.mph");
    EXPECT_EQ(Find_Synonym_Line(e, "house"), "");
}

TEST_F(DictionaryTest, WordThatNoLookUpFindsShowsEiLoydy) {
    ui.Form13.Text2.SetText("stale");
    // Long enough that no fall-back copies it as a found word.
    std::string word = "xyzzyxyzzy", inflected, senses, synonym = "stale";
    e.WordFound = 0;
    GetDictionaryWords(e, word, inflected, senses, synonym);
    EXPECT_EQ(senses, "Ei l\xF6ydy");
    EXPECT_EQ(synonym, "");
    EXPECT_EQ(ui.Form13.Text3.Text, "Ei l\xF6ydy");
    EXPECT_EQ(ui.Form13.Text2.Text, "");
    // The look-up has to give back the state it took. A run still marked active would make the
    // windows refuse the next translation or search.
    EXPECT_EQ(e.SingleWordMode, 0);
    EXPECT_FALSE(RunActive(e));
}

TEST_F(DictionaryTest, LookUpWithAnUnusableWordFileNamesIt) {
    t.data.write("Finnish.db", "talo;" + P(0) + ":1\r\n");
    Load_Bilingual_Dictionaries(e);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""}, {"cut off inside a line", "house\r\nbuil"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp opened the sound file; closing it makes the look-up open the damaged one written
        // next, instead of reading on through the old handle.
        e.TargetWordFile.Close();
        t.data.write("English.wds", c.bytes);
        rt.shown.clear();
        std::string word = "talo", inflected, senses, synonym;
        GetDictionaryWords(e, word, inflected, senses, synonym);
        const auto texts = shown_texts();
        // Exactly one message for the whole look-up, however often the run needs the word file.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find("English.wds"), std::string::npos) << texts[0];
        EXPECT_FALSE(RunActive(e));
    }
    // A sound word file again: the look-up shows its senses and no message.
    t.data.write("English.wds", words.bytes);
    e.TargetWordFile.Close();
    rt.shown.clear();
    std::string word = "talo", inflected, senses, synonym;
    GetDictionaryWords(e, word, inflected, senses, synonym);
    EXPECT_TRUE(shown_texts().empty());
    EXPECT_NE(ui.Form13.Text3.Text.find("house"), std::string::npos) << ui.Form13.Text3.Text;
}

TEST_F(DictionaryTest, UnknownShortWordThatTheRunOnlyCopiedShowsEiLoydy) {
    // Short unknown words are copied unchanged by the fall-back, which counts them as found.
    t.data.write("Finnish.db", "talo;" + P(0) + ":1\r\n");
    Load_Bilingual_Dictionaries(e);
    // The fall-back can take a short word for found, so the result alone does not tell a real
    // entry from a copy. The spellings add a capital and a final "n" to the plain form.
    for (const char* typed : {"xyzzy", "Xyzzy", "xyzzyn"}) {
        SCOPED_TRACE(typed);
        std::string word = typed, inflected, senses, synonym;
        GetDictionaryWords(e, word, inflected, senses, synonym);
        EXPECT_EQ(ui.Form13.Text3.Text, "Ei l\xF6ydy");
        EXPECT_EQ(ui.Form13.Text2.Text, "");
    }
}

// A word that only the user's own pairs know shows the user's pair, with its class, rather than
// two empty boxes; a word the dictionary knows shows the dictionary's senses as before.
TEST_F(DictionaryTest, WordOfTheUsersOwnPairsShowsThatPair) {
    t.data.write("Finnish.db", "talo;" + P(0) + ":1\r\n");
    Load_Bilingual_Dictionaries(e);
    // A pair is written as headword{class}translation, with the same class digits as the index:
    // {1} gives (n) and {3} gives (v). "qwfp" has no translation and is shown with a dash. "talo"
    // is in both places, and the dictionary's "house" wins over the user's "hut".
    t.user.write("Finnish.oma", "\r\nkissa{1}cat\r\nzorblat{3}to zorble\r\nqwfp{9}\r\ntalo{1}hut\r\n");
    struct Case {
        const char *typed, *senses;
    } cases[] = {
        {"kissa", " kissa (n) cat\r\n"},           {"Kissa", " kissa (n) cat\r\n"},
        {"zorblat", " zorblat (v) to zorble\r\n"}, {"qwfp", " qwfp - \r\n"},
        {"talo", " talo (n) house\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string word = c.typed, inflected, senses, synonym;
        GetDictionaryWords(e, word, inflected, senses, synonym);
        EXPECT_EQ(ui.Form13.Text3.Text, c.senses);
    }
}

// The look-up's "not found" is in the interface language.
TEST_F(DictionaryTest, NotFoundIsSaidInTheInterfaceLanguage) {
    const struct {
        bool english;
        const char* said;
    } cases[] = {{false, "Ei l\xF6ydy"}, {true, "Not found"}, {false, "Ei l\xF6ydy"}};
    // The rows run in order on one window, so the third shows that switching back to Finnish takes
    // effect too.
    for (const auto& c : cases) {
        Label8_Click(e, c.english ? 0 : 1);
        std::string word = "xyzzyxyzzy", inflected, senses, synonym;
        e.WordFound = 0;
        GetDictionaryWords(e, word, inflected, senses, synonym);
        EXPECT_EQ(ui.Form13.Text3.Text, c.said) << c.english;
    }
}

TEST_F(DictionaryTest, BlankSearchChangesNothing) {
    ui.Form13.Text3.SetText("kept");
    e.SourceText = "before";
    // Unlike a word that is not found, which empties the synonym and shows a notice, three blanks
    // leave the outputs, the box and SourceText as they were.
    std::string word = "   ", inflected, senses = "s", synonym = "y";
    GetDictionaryWords(e, word, inflected, senses, synonym);
    EXPECT_EQ(senses, "s");
    EXPECT_EQ(ui.Form13.Text3.Text, "kept");
    EXPECT_EQ(e.SourceText, "before");
}

// Only an article with a word on both sides becomes "#", the mark that index headwords such as
// "talo on # koti" carry. One that opens the text ("The end", "an apple") or closes it ("out of
// the") stays.
TEST_F(DictionaryTest, SearchTurnsInnerArticlesIntoTheArticleMark) {
    struct Case {
        const char* typed;
        const char* searched;
    } cases[] = {
        {"on the other hand", "on # other hand"},
        {"The end", "The end"},
        {"in a way", "in # way"},
        {"an apple", "an apple"},
        {"out of the", "out of the"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.Form13.Text1.SetText(c.typed);
        form13::Image2_Click(e);
        EXPECT_EQ(e.SourceText, c.searched);
    }
}

TEST_F(DictionaryTest, ActivationWithAnEmptySearchBoxOnlyEmptiesTheBoxes) {
    ui.Form13.Text2.SetText("old synonyms");
    ui.Form13.Text3.SetText("old senses");
    e.SourceText = "before";
    Show_Form(e, FormId::Form13);
    EXPECT_EQ(ui.Form13.Text2.Text, "");
    EXPECT_EQ(ui.Form13.Text3.Text, "");
    // SourceText would hold the searched text if the activation had started a look-up.
    EXPECT_EQ(e.SourceText, "before");
    EXPECT_TRUE(ui.Form13.Text1.HasFocus());
}

TEST_F(DictionaryTest, ShowingTheWindowSetsItsFlagsAndHeadingFromTheMainWindow) {
    Label1_Click(e, 5);
    EXPECT_TRUE(ui.Form13.Image1[1].Visible);
    EXPECT_TRUE(ui.Form13.Image8[0].Visible);
    EXPECT_FALSE(ui.Form13.Image1[0].Visible);
    EXPECT_EQ(ui.Form13.Label1.Caption, kSynonymHeadingFinnish);
    // The same button closes the open window. The click after the two switches opens it anew, and
    // only then are its flags and heading compared.
    Label1_Click(e, 5);
    Label8_Click(e, 0);
    Image1_Click(e, 0);
    Label1_Click(e, 5);
    EXPECT_TRUE(ui.Form13.Image1[0].Visible);
    EXPECT_TRUE(ui.Form13.Image8[1].Visible);
    EXPECT_EQ(ui.Form13.Label1.Caption, kSynonymHeadingEnglish);
}

TEST_F(DictionaryTest, EscInTheSearchBoxReturnsToTheLeftBox) {
    // The right box has the focus before the dictionary opens, so ending in the left one shows a
    // fixed target and not merely the old focus restored.
    Text1_GotFocus(e, 1);
    ASSERT_TRUE(ui.Form1.Text1[1].SetFocus());
    Show_Form(e, FormId::Form13);
    form13::Text1_KeyUp(e, kKeyEscape, 0);
    EXPECT_FALSE(ui.Form13.Visible);
    EXPECT_TRUE(ui.Form1.Text1[0].HasFocus());
    EXPECT_EQ(ui.ActiveForm, FormId::Form1);
}

} // namespace
} // namespace ombrix::testing
