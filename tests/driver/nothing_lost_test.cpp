// Whole texts through the main window's translate request on the built data, as the command line
// runs them: line ends, tabs, marks, numbers and control characters reach the translation, and a
// translation depends on its own text only.
#include "core/text.h"
#include "support/built_program.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// Sends whole texts through one translate request and looks at the text that comes back, in both
// directions. Rows go through Check, which searches the output for pieces that must be there and
// pieces that must not, so the rest of the wording may change without breaking a test. Other tests
// compare complete outputs with each other, read back the source box or inspect the output byte by
// byte. Where a test shares one BuiltProgram between its rows, the later rows also run on an
// engine that has already translated.
struct Row {
    const char* name;
    bool from_finnish;
    std::string text;
    std::vector<std::string> contains;
    std::vector<std::string> lacks = {};
};

// Uses EXPECT throughout, so one missing piece does not hide the others, and the trace adds the
// row's name to each failure.
void Check(BuiltProgram& p, const Row& r) {
    SCOPED_TRACE(r.name);
    const std::string out = p.TranslateFrom(r.from_finnish, r.text);
    for (const auto& piece : r.contains)
        EXPECT_NE(out.find(piece), std::string::npos) << "[" << piece << "] in [" << out << "]";
    for (const auto& piece : r.lacks)
        EXPECT_EQ(out.find(piece), std::string::npos) << "[" << piece << "] in [" << out << "]";
}

// The same sentence gives the same translation wherever it stands: twice in one text, in two
// runs, in a fresh engine and after another text.
TEST(ResultsDependOnTheirInputOnly, SameSentenceSameTranslation) {
    const struct {
        bool from_finnish;
        const char* sentence;
    } sentences[] = {
        {false, "He will give."},
        {false, "The dog runs to the house."},
        {false, "She has a red car and two books."},
        {true, "Koira juoksee."},
        {true, "H\xE4n antaa kirjan."},
        {true, "Talon katto on punainen."},
    };
    // One English and one Finnish text. Both are run in both directions below, so the engine also
    // meets text in the wrong language before the sentence is tried.
    const std::string other[] = {"Hello world. How are you? I will go home.",
                                 "Kissa istuu talossa ja koira juoksee pihalla."};
    for (const auto& s : sentences) {
        SCOPED_TRACE(s.sentence);
        // Built anew for each sentence, so the first translation is made before any other text has
        // been through the engine.
        BuiltProgram fresh{BuiltProgram::StartUp::AsWindow};
        const std::string once = fresh.TranslateFrom(s.from_finnish, s.sentence);
        // Without this, empty outputs would satisfy the equality checks further down. A failure
        // here ends the whole test.
        ASSERT_FALSE(Trim(once).empty());
        // Twice in one text.
        const std::string twice =
            fresh.TranslateFrom(s.from_finnish, std::string(s.sentence) + " " + s.sentence);
        // Trimmed because a single output may carry blanks at its ends; between the two copies
        // exactly one blank is expected.
        EXPECT_EQ(twice, Trim(once) + " " + Trim(once));
        // A second run of the same engine.
        EXPECT_EQ(fresh.TranslateFrom(s.from_finnish, s.sentence), once);
        // After other texts in both directions.
        BuiltProgram used{BuiltProgram::StartUp::AsWindow};
        for (const auto& t : other) {
            used.TranslateFrom(true, t);
            used.TranslateFrom(false, t);
        }
        EXPECT_EQ(used.TranslateFrom(s.from_finnish, s.sentence), once);
    }
}

TEST(NumbersKeepTheirMarks, OnlyFinnishClockTimesTakeAColon) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    // The same digits show the rule from both sides: 12.30 becomes 12:30 from Finnish and stays
    // 12.30 from English. In Finnish text a longer number must not be cut into a time, so 3.14159
    // may not yield 3:14, nor 24.12.2020 yield 24:12.
    const Row rows[] = {
        {"English decimal", false, "It costs 3.5 million.", {"3.5"}, {"3:5"}},
        {"English version number", false, "Version 2.0.1 is out.", {"2.0.1"}, {"2:0"}},
        {"English clock-like number", false, "It is 12.30 now.", {"12.30"}, {"12:30"}},
        {"Finnish clock time", true, "Kello on 12.30.", {"12:30"}},
        {"Finnish clock time of one hour digit", true, "Tulen 9.15 kotiin.", {"9:15"}},
        {"Finnish version number", true, "Versio 2.0.1 on valmis.", {"2.0.1"}, {"2:0"}},
        {"Finnish long decimal", true, "Pii on 3.14159.", {"3.14159"}, {"3:14"}},
        {"Finnish date", true, "Tulen 24.12.2020 kotiin.", {"24.12.2020"}, {"24:12"}},
    };
    for (const auto& r : rows)
        Check(p, r);
}

TEST(NothingIsLost, LineEndsTabsMarksAndUnknownWordsReachTheTranslation) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    // A lone CR, a lone LF and CR LF must all come out as CR LF. The quoted word is searched as
    // og" so that either Dog or dog fits.
    const Row rows[] = {
        {"lone CR ends a line as LF does", true, "Auto.\rKoira juoksee.", {"Car", "dog", "\r\n"}},
        {"LF ends a line", true, "Auto.\nKoira juoksee.", {"Car", "dog", "\r\n"}},
        {"CR LF ends a line", true, "Auto.\r\nKoira juoksee.", {"Car", "dog", "\r\n"}},
        {"tab parts words", true, "Koira\tjuoksee.", {"dog ", "."}, {"\t"}},
        {"Toista video stays", true, "Toista video. Koira juoksee.", {"dog"}},
        {"quoted word", true, "\"koira\"", {"\"", "og\""}},
        {"full stops", true, std::string(40, '.'), {"."}},
        {"one full stop", true, ".", {"."}},
    };
    for (const auto& r : rows)
        Check(p, r);
}

TEST(NothingIsLost, LongRunOfFullStopsIsNotEmptied) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    std::string dots;
    for (int k = 0; k < 10000; ++k)
        dots += "....";
    // The input is 10,000 times four, or 40,000 full stops. How many remain is left open; the
    // result just must not be blank.
    EXPECT_FALSE(Trim(p.TranslateFrom(true, dots)).empty());
}

TEST(NothingIsLost, UnknownWordsKeepTheirLetters) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    const Row rows[] = {
        {"English unknown word with three a", false, "Zaaaxor runs.", {"Zaaaxor"}},
        {"Finnish unknown word with three a", true, "Zaaaxor juoksee.", {"Zaaaxor"}},
    };
    for (const auto& r : rows)
        Check(p, r);
}

TEST(NothingIsLost, NormalisationWrittenBackKeepsEveryMark) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    p.TranslateFrom(true, "Koira (iso), kissa  ja");
    // Read after the request, because the request may write its normalised text back to this box.
    const std::string box = p.SourceBox();
    // Pieces are looked up one by one, since normalising may change the spacing, such as the two
    // blanks before "ja".
    for (const char* piece : {"Koira", "(", "iso", ")", ",", "kissa", "ja"})
        EXPECT_NE(box.find(piece), std::string::npos) << piece << " in [" << box << "]";
}

TEST(ControlCharactersAreDroppedAndCounted, AtTheTranslateRequest) {
    // An escape sequence counts as 1: the byte 0x1B is dropped, while "[31m" consists of ordinary
    // characters. Tab, CR and LF are not counted.
    const struct {
        const char* name;
        std::string text;
        int dropped;
    } rows[] = {
        {"escape sequence", "Koira \x1b[31mjuoksee.", 1},
        {"bell and nul-free controls", "Koira\x07 juoksee\x01.", 2},
        {"tab and line ends stay", "Koira\tjuoksee.\r\nAuto.", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The count is made on a copy, so the program below receives the row's text with its
        // control characters still in it.
        std::string text = r.text;
        EXPECT_EQ(Drop_Control_Characters(text), r.dropped);
        BuiltProgram p{BuiltProgram::StartUp::AsWindow};
        const std::string out = p.TranslateFrom(true, r.text);
        for (char ch : out) {
            // A plain char may be signed: ä is 0xE4 in Windows-1252, which would read as -28 and
            // fail the test for 32 and above.
            const auto c = static_cast<unsigned char>(ch);
            // Tab is not accepted here although it is not counted as dropped, so the third row
            // also shows that it does not reach the output.
            EXPECT_TRUE(c >= 32 || c == '\r' || c == '\n') << static_cast<int>(c) << " in [" << out << "]";
        }
        EXPECT_TRUE(out.find("Dog") != std::string::npos || out.find("dog") != std::string::npos) << out;
    }
}

} // namespace
} // namespace ombrix::testing
