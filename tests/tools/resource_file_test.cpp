// Reading the resource file's sources: generated grammar sections taken line for line, our
// irregular verbs and message blocks parsed and checked, and the whole folder read in the
// loader's section order.
#include "resource_file.h"

#include "grammar_sections.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix::tools {
namespace {

using ombrix::testing::TempFolder;

TEST(ResourceSourcesTest, IrregularVerbsBecomeOneRecordALine) {
    TableSection s;
    std::string error;
    // The comment and the blank line give no record. The second verb is split by a tab and by two
    // blanks and ends in '\r', and none of that reaches its record "*see#saw,seen%".
    ASSERT_TRUE(
        IrregularVerbSection("// base past participle\ngo went gone\n\n  see\tsaw  seen\r\n", s, error))
        << error;
    EXPECT_EQ(s.Lines, (std::vector<std::string>{"*go#went,gone%", "*see#saw,seen%"}));
    EXPECT_EQ(s.Terminator, "***");
    EXPECT_EQ(s.AfterTerminator, "--");
    // Two words, four words, and a Greek letter that Windows-1252 cannot hold: a line needs
    // exactly three forms, all of them in that character set.
    for (const char* bad : {"see saw\n", "go went gone gone\n", "g\xCE\xB1 went gone\n"})
        EXPECT_FALSE(IrregularVerbSection(bad, s, error)) << bad;
}

TEST(ResourceSourcesTest, GrammarSectionEndsWithItsTerminatorAndTheDroppedLine) {
    TableSection s;
    std::string error;
    ASSERT_TRUE(GrammarSection({"/", "tti#ttaa/", "***", "--"}, "rules", s, error)) << error;
    EXPECT_EQ(s.Lines, (std::vector<std::string>{"/", "tti#ttaa/"}));
    EXPECT_EQ(s.Terminator, "***");
    EXPECT_EQ(s.AfterTerminator, "--");
    ASSERT_TRUE(GrammarSection({"***", "--"}, "empty rules", s, error));
    // s still held two lines from the call above, so an empty list also shows that a call replaces
    // the old contents.
    EXPECT_TRUE(s.Lines.empty());
    EXPECT_FALSE(GrammarSection({"***"}, "no dropped line", s, error));
    // The text looked for is the name passed in as the second argument, by which a reader of the
    // error can tell which section is meant.
    EXPECT_NE(error.find("no dropped line"), std::string::npos) << error;
}

TEST(ResourceSourcesTest, MessageBlocksByNumber) {
    std::vector<std::string> en, fi;
    std::string error;
    // Message 3 is given without text in English and not at all in Finnish. Both count as not
    // given, so this is no message in one language only. The highest number, 5, sets the length of
    // both blocks, and "Five" lands at index 4.
    ASSERT_TRUE(MessageBlocks("1 File\n2 Edit\n5 Five\n3 \n", "// Finnish\n1 Tiedosto\n2 Muokkaa\n5 Viisi\n",
                              en, fi, error))
        << error;
    // Line n of a block is message n; numbers not given (or given empty) are empty lines.
    EXPECT_EQ(en, (std::vector<std::string>{"File", "Edit", "", "", "Five"}));
    EXPECT_EQ(fi, (std::vector<std::string>{"Tiedosto", "Muokkaa", "", "", "Viisi"}));
}

TEST(ResourceSourcesTest, MalformedMessageSourcesAreRefused) {
    const struct {
        const char* what;
        const char *english, *finnish;
    } cases[] = {
        {"message in one language only", "1 File\n2 Edit\n", "1 Tiedosto\n"},
        {"message given twice", "1 File\n1 Again\n", "1 Tiedosto\n"},
        {"message without a number", "File\n", "1 Tiedosto\n"},
        {"message number 0", "0 Zero\n", ""},
        {"message beyond the table", "1500 Late\n", "1500 Myöhään\n"},
        {"number glued to its text", "1File\n", "1 Tiedosto\n"},
        {"text outside Windows-1252", "1 \xCE\xB1\n", "1 Tiedosto\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> en, fi;
        std::string error;
        // The test asks for a refusal with some explanation, not for a particular wording. The
        // message numbered 1500 is given in both languages so that a missing partner is not what
        // gets it refused.
        EXPECT_FALSE(MessageBlocks(c.english, c.finnish, en, fi, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ResourceSourcesTest, HelpTextInWindows1252) {
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(HelpLines("Ohjeen ensimmäinen rivi\r\n\nloppu", "help", lines, error)) << error;
    // Unlike the irregular verbs, help text keeps its blank lines. The '\r' goes, the last line
    // counts without a line end, and the two UTF-8 bytes of "ä" become the single byte E4.
    EXPECT_EQ(lines, (std::vector<std::string>{"Ohjeen ensimm\xE4inen rivi", "", "loppu"}));
    EXPECT_FALSE(HelpLines("\xCE\xB1", "help", lines, error));
}

// A source folder whose grammar sections pass the packer's check.
struct SourceFolder {
    TempFolder root;
    // Writes a complete folder that reads without error. Tests of failures then spoil one thing in
    // it, so what is refused can be put down to that change.
    SourceFolder() {
        std::filesystem::create_directories(root.path() / "tables");
        std::filesystem::create_directories(root.path() / "grammar");
        std::filesystem::create_directories(root.path() / "messages");
        std::filesystem::create_directories(root.path() / "help");
        root.write("tables/header.txt", "Test tables\nsecond header line\n");
        root.write("tables/irregular_verbs.txt", "// verbs\ngo went gone\n");
        root.write("messages/english.txt", "1 File\n");
        root.write("messages/finnish.txt", "1 Tiedosto\n");
        root.write("help/english.txt", "Help\n");
        root.write("help/finnish.txt", "Ohje\n");
        for (int n : grammar::Owned_Sections())
            Section(n, Valid_Section(n));
    }
    // Gives the shortest text that the reader accepts for a section. One paradigm is enough for
    // section 1 here, although Validate_Sections asks for 1710, so a folder made this way suits
    // tests of reading and not of full validation.
    static std::string Valid_Section(int n) {
        switch (n) {
        case 1:
            return "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#\n**\n--\n";
        case 2:
            return "***\n--\n";
        case 3:
            return "/ehd\xE4#ee#eki#ekisi#ehnyt#ehneet#ehtiin#\n***\n--\n";
        case 6:
            return " kanssa \n***\n--\n";
        case 7: {
            std::string s = "/\n";
            // The "/" line and 1710 entries make 1711 lines before the terminator, the length the
            // short ending list must have. With a single entry the folder would be refused, as a
            // case further down shows.
            for (int k = 1; k < 1711; ++k)
                s += "talo/\n";
            return s + "****/\n--\n";
        }
        case 8:
            return "/\n*****/\n--\n";
        case 9:
            return "/\ntti#ttaa/\n***\n--\n";
        default:
            return "***\n--\n";
        }
    }
    // Replaces the whole file of section n, so the text must bring its own terminator and dropped
    // line when they are wanted.
    void Section(int n, const std::string& text) {
        root.write("grammar/" + grammar::Section_File_Name(n), text);
    }
};

TEST(ResourceSourcesTest, FolderReadsInTheLoadersSectionOrder) {
    SourceFolder f;
    ResourceSources s;
    std::string error;
    ASSERT_TRUE(ReadResourceSources(f.root.path(), s, error)) << error;
    const auto& t = s.TableLines;
    // Stops the test before the fixed indexes below could reach past the end of the list.
    ASSERT_GE(t.size(), 10u);
    EXPECT_EQ(t[0], "Test tables");
    EXPECT_EQ(t[1], "second header line");
    EXPECT_EQ(t[2], "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#");
    EXPECT_EQ(t[3], "**");
    EXPECT_EQ(t[4], "--");
    // Section 5, our irregular verbs, stands between the verb paradigms (3, 4) and the
    // postpositions (6).
    const auto verbs = std::find(t.begin(), t.end(), "*go#went,gone%");
    ASSERT_NE(verbs, t.end());
    // Counting back from the first verb, one line is section 4's dropped "--" and two lines is its
    // terminator. Counting forward, the verbs' own "***" and "--" come first, so the postposition
    // is at distance three.
    EXPECT_EQ(*(verbs - 2), "***") << "section 4's terminator";
    EXPECT_EQ(*(verbs + 3), " kanssa ");
    const auto rules = std::find(t.begin(), t.end(), "tti#ttaa/");
    ASSERT_NE(rules, t.end());
    EXPECT_EQ(*(rules - 1), "/");
    // Sections 10 to 24 follow, each a terminator and a dropped line; nothing after them.
    EXPECT_EQ(t.end() - (rules + 1), 2 * 16);
    EXPECT_EQ(s.EnglishMessages, std::vector<std::string>{"File"});
    EXPECT_EQ(s.FinnishHelp, std::vector<std::string>{"Ohje"});
}

TEST(ResourceSourcesTest, BrokenSourceFoldersAreRefusedNamingTheFile) {
    // named is a fragment the error must contain. Depending on the fault it comes from a file
    // name, such as "section14", or from the reader's own name for a section, such as "noun rules
    // 1", so renaming either breaks these rows.
    const struct {
        const char* what;
        void (*spoil)(SourceFolder&);
        const char* named;
    } cases[] = {
        {"missing grammar section",
         [](SourceFolder& f) {
             std::filesystem::remove(f.root.path() / "grammar" / grammar::Section_File_Name(14));
         },
         "section14"},
        {"section with a line after the dropped one",
         [](SourceFolder& f) { f.Section(9, "/\n***\n--\n/\n"); }, "noun rules 1"},
        {"short list one entry short", [](SourceFolder& f) { f.Section(7, "/\ntalo/\n****/\n--\n"); },
         "short ending list"},
        {"third header line", [](SourceFolder& f) { f.root.write("tables/header.txt", "a\nb\nc\n"); },
         "header"},
        {"missing irregular verbs",
         [](SourceFolder& f) { std::filesystem::remove(f.root.path() / "tables" / "irregular_verbs.txt"); },
         "irregular_verbs"},
        {"malformed irregular verb",
         [](SourceFolder& f) { f.root.write("tables/irregular_verbs.txt", "go\n"); }, "irregular verbs"},
        {"message in one language only", [](SourceFolder& f) { f.root.write("messages/finnish.txt", ""); },
         "English only"},
    };
    for (const auto& c : cases) {
        // Spoiling changes files on disk, so each case starts from a new folder.
        SourceFolder f;
        c.spoil(f);
        ResourceSources s;
        std::string error;
        EXPECT_FALSE(ReadResourceSources(f.root.path(), s, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace ombrix::tools
