// Output writer: each source sentence replaced in place by its translation.
#include "driver/driver.h"
#include "driver_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how Write_Translation_To_Box turns the source text into the output, and which box
// receives it. The template in TextParts 4 is the source text with a closing "@@"; the writer puts
// each translation in the place of its source sentence, and what lies between sentences, such as
// line breaks, is kept. LoadSentences fills the two parallel lists and the indexes that the writer
// works from. The table compares the full output, and the two tests after it cover the choice of
// box, the box indexes and the focus.
struct OutputCase {
    const char* name;
    std::string tmpl;
    std::vector<std::string> sources;
    std::vector<std::string> translations;
    std::string output;
};

// Both lists share one index: translation k belongs to source k. The count comes from `sources`,
// so `translations` needs at least as many entries.
void LoadSentences(Engine& e, const std::vector<std::string>& sources,
                   const std::vector<std::string>& translations) {
    const int n = static_cast<int>(sources.size());
    e.SourceSentences.reset(0, n - 1);
    e.TranslatedSentences.reset(0, n - 1);
    for (int k = 0; k < n; ++k) {
        e.SourceSentences.set(k, sources[static_cast<size_t>(k)]);
        e.TranslatedSentences.set(k, translations[static_cast<size_t>(k)]);
    }
    // The index of the last entry, not a count: four entries give 3. Both indexes point there, as
    // if the whole text had been translated.
    e.LastSentenceIndex = n - 1;
    e.CurrentSentence = n - 1;
}

class OutputTable : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputTable, ReplacesSentencesInTheTemplate) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.TextParts.set(4, c.tmpl);
    LoadSentences(t.e, c.sources, c.translations);
    // Text in box 0 leaves box 1 as the empty one, which is why the output is read from box 1.
    t.forms.Form1.Text1[0].Text = "source";
    Write_Translation_To_Box(t.e);
    EXPECT_EQ(t.forms.Form1.Text1[1].Text, c.output);
}

// A source sentence may begin with the blank that parts it from the one before, as " How are you?"
// does; the output must still have that blank although the translation lacks it. Rows with "zzz"
// match nothing in the template, so they show the clean-up alone: "goes.... Next..:" becomes
// "goes. Next:". The gloss holding a NUL passes its length, 11, because a string built from the
// bare literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Driver, OutputTable,
    ::testing::Values(
        OutputCase{"two_sentences_keep_the_blank_between",
                   "Hello world. How are you?@@",
                   {"Hello world.", " How are you?", "", ""},
                   {"Hei maailma.", "Mit\xE4 kuuluu?", "", ""},
                   "Hei maailma. Mit\xE4 kuuluu?"},
        // A one-word sentence keeps the full stop its source has, and loses one the driver added.
        OutputCase{"one_word_translation_keeps_the_sources_stop",
                   "Yes.@@",
                   {"Yes.", ""},
                   {"Kyll\xE4.", ""},
                   "Kyll\xE4."},
        OutputCase{
            "one_word_translation_loses_an_added_stop", "Yes@@", {"Yes", ""}, {"Kyll\xE4.", ""}, "Kyll\xE4"},
        // The points inside a one-word translation stay; only the added full stop goes.
        OutputCase{"one_word_date_keeps_its_points",
                   "24.12.2020@@",
                   {"24.12.2020", ""},
                   {"24.12.2020.", ""},
                   "24.12.2020"},
        // Control bytes a damaged word file carried into a gloss never reach the output.
        OutputCase{"control_bytes_of_a_gloss_are_left_out",
                   "Koira juoksee.\r\nTalo.@@",
                   {"Koira juoksee.", "Talo.", ""},
                   {std::string("Do\0g\x1b runs.", 11), "Ho\x01use.", ""},
                   "Dog runs.\r\nHouse."},
        OutputCase{"translated_text_is_not_matched_again",
                   "Yes.\r\nI see it.@@",
                   {"Yes.", "I see it.", ""},
                   {"I see it.",
                    "N\xE4"
                    "en sen.",
                    ""},
                   "I see it.\r\nN\xE4"
                   "en sen."},
        OutputCase{"identical_sentences_take_their_own_places",
                   "Go.\r\nGo.@@",
                   {"Go.", "Go.", ""},
                   {"Mene pois.", "Mene nyt.", ""},
                   "Mene pois.\r\nMene nyt."},
        // Each sentence goes where the one before it ended, whatever follows a later copy of it.
        OutputCase{"repeated_sentences_on_one_line_keep_their_order",
                   "Go. Go. Go.\r\nStop.@@",
                   {"Go.", " Go.", " Go.", "Stop.", ""},
                   {"Mene yksi.", "Mene kaksi.", "Mene kolme.", "Seis.", ""},
                   "Mene yksi. Mene kaksi. Mene kolme.\r\nSeis."},
        // A short sentence that also stands inside an earlier translation goes to its own line.
        OutputCase{"short_sentence_never_lands_inside_an_earlier_translation",
                   "council\r\nto\r\na\r\n@@",
                   {"council", "to", "a", ""},
                   {"neuvosto", "x", "", ""},
                   "neuvosto\r\nx\r\n\r\n"},
        OutputCase{"line_break_after_sentence_stays",
                   "H\xE4n l\xE4hti.\r\n\r\nSitten@@",
                   {"H\xE4n l\xE4hti.", "Sitten", ""},
                   {"He left.", "Then", ""},
                   "He left.\r\n\r\nThen"},
        OutputCase{
            "last_line_of_a_alone_is_dropped", "Hello.\r\na@@", {"Hello.", ""}, {"Hei.", ""}, "Hei.\r\n"},
        OutputCase{
            "runs_of_stops_collapse", "So it goes.... Next..:@@", {"zzz"}, {"zzz"}, "So it goes. Next:"},
        OutputCase{"untranslated_sentence_keeps_source",
                   "One. Two.@@",
                   {"One.", " Two.", ""},
                   {"Yksi kaksi.", " Two.", ""},
                   "Yksi kaksi. Two."},
        OutputCase{"empty_rest_with_text_is_not_inserted",
                   "Hello there.@@",
                   {"Hello there.", ""},
                   {"Hei siell\xE4.", "."},
                   "Hei siell\xE4."},
        OutputCase{
            "en_dash_in_template_becomes_hyphen", "Sivu \x96 kaksi.@@", {"zzz"}, {"zzz"}, "Sivu - kaksi."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriverOutput, OutputGoesToTheEmptyBox) {
    // `target` is the box that should receive the output, namely the one that starts empty; the
    // source box is then 1 - target.
    struct Row {
        std::string box0, box1;
        int target;
    };
    for (const auto& row : {Row{"source", "", 1}, Row{"", "source", 0}}) {
        TestEngine t;
        t.e.TextParts.set(4, "Yes.@@");
        LoadSentences(t.e, {"Yes.", ""}, {"Kyll\xE4 vain.", ""});
        t.forms.Form1.Text1[0].Text = row.box0;
        t.forms.Form1.Text1[1].Text = row.box1;
        // Starts at the wrong box on purpose, so the check below passes just when the writer has
        // set the index itself.
        t.e.TargetBoxIndex = 1 - row.target;
        Write_Translation_To_Box(t.e);
        EXPECT_EQ(t.forms.Form1.Text1[row.target].Text, "Kyll\xE4 vain.");
        EXPECT_EQ(t.e.TargetBoxIndex, row.target);
        EXPECT_EQ(t.e.SourceBoxIndex, 1 - row.target);
        // Box 1 is expected to have the focus in both rows, even in the second, where the output
        // goes to box 0. The focus does not follow the target.
        EXPECT_TRUE(t.forms.Form1.Text1[1].HasFocus());
        EXPECT_EQ(t.forms.Form1.Text1[1].SelStart, 0);
    }
}

TEST(DriverOutput, HiddenBoxThatCannotTakeFocusIsSkipped) {
    TestEngine t;
    t.e.TextParts.set(4, "Yes.@@");
    LoadSentences(t.e, {"Yes.", ""}, {"Kyll\xE4 vain.", ""});
    t.forms.Form1.Text1[0].Text = "Yes.";
    // Being hidden must not stop the writing: box 1 still gets the text.
    t.forms.Form1.Text1[1].Visible = false;
    Write_Translation_To_Box(t.e);
    EXPECT_EQ(t.forms.Form1.Text1[1].Text, "Kyll\xE4 vain.");
    // With box 1 unable to take the focus, box 0 has it after the call.
    EXPECT_TRUE(t.forms.Form1.Text1[0].HasFocus());
}

} // namespace
} // namespace ombrix::testing
