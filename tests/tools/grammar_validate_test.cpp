// The grammar section validator: the committed sections pass, and each kind of break is caught.
#include "grammar_sections.h"

#include "support/test_engine.h"

#include <functional>
#include <gtest/gtest.h>

namespace ombrix::grammar {
namespace {

const std::string kFolder = std::string(OMBRIX_SOURCE_DIR) + "/resources/grammar";

// The sections are read once, by whichever test asks first, and shared from then on. The reference
// is const, so a test that wants to alter a section copies the map first, as the loop over kBreaks
// does. A problem met while reading fails only that first test, because the lambda never runs
// again.
const Sections& Committed() {
    static Sections s = [] {
        std::vector<std::string> problems;
        Sections read = Read_Sections(kFolder, problems);
        EXPECT_TRUE(problems.empty());
        return read;
    }();
    return s;
}

// Both fragments must stand in the same problem. A report with the right words about another
// section's file, or about the right file with other words, does not count.
bool Mentions(const std::vector<std::string>& problems, const std::string& file, const std::string& what) {
    for (const std::string& p : problems)
        if (p.find(file) != std::string::npos && p.find(what) != std::string::npos) return true;
    return false;
}

TEST(GrammarValidate, CommittedSectionsAreSound) {
    // Each problem becomes a failure of its own, so one run lists everything that is wrong instead
    // of stopping at the first.
    auto problems = Validate_Sections(Committed());
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    EXPECT_EQ(Committed().count(5), 0u) << "the irregular English verbs are not ours";
}

// One deliberate fault: apply edits a copy of the sound sections, and message is a fragment of the
// report expected for it, not the whole text.
struct Break {
    const char* name;
    int section; // the section whose file the fault is reported for
    const char* message;
    std::function<void(Sections&)> apply;
};

// Lines of a section before its terminator, the terminator and the skipped line.
size_t Terminator_Line(const Sections& s, int section) {
    return s.at(section).size() - 2;
}

// Indexes differ between the sections. An ending list opens with a "/" line at index 0, so entry
// 1431 is s[7][1431]; the paradigms have no such line, so slot 1431 is s[1][1430]. Keep this shift
// in mind when adding a row. The swap of entries 1276 and 1277 leaves the length alone, so only a
// check of positions can notice it. A "**" at index 100 ends the paradigms there, which is why the
// fault shows up as lines after the skipped one.
const Break kBreaks[] = {
    {"four-letter list without its terminator", 7, "no terminator",
     [](Sections& s) { s[7].erase(s[7].begin() + Terminator_Line(s, 7)); }},
    {"paradigms without the skipped line", 1, "no skipped line", [](Sections& s) { s[1].pop_back(); }},
    {"a line after the skipped line", 3, "after the skipped line",
     [](Sections& s) { s[3].push_back("extra"); }},
    {"four-letter list one entry short", 7, "exactly 1711",
     [](Sections& s) { s[7].erase(s[7].begin() + 10); }},
    {"four-letter list one entry long", 7, "exactly 1711",
     [](Sections& s) { s[7].insert(s[7].begin() + 10, "qqqq/"); }},
    {"an entry of three letters", 7, "exactly 1711", [](Sections& s) { s[7][10] = "aaa/"; }},
    {"entry 1277 moved away from its built-in paradigm", 7, "must be ines",
     [](Sections& s) { std::swap(s[7][1277], s[7][1276]); }},
    {"entry 1431 replaced", 7, "must be lupa", [](Sections& s) { s[7][1431] = "qqqq/"; }},
    {"a listed ending hides a built-in one", 7, "hides the built-in entry unta",
     [](Sections& s) { s[7][5] = "unta/"; }},
    {"an ending listed twice", 7, "repeats", [](Sections& s) { s[7][6] = s[7][5]; }},
    {"an ending in capitals", 7, "lower-case", [](Sections& s) { s[7][5] = "TALO/"; }},
    {"a terminator line of another width", 7, "exactly 1711",
     [](Sections& s) { s[7][Terminator_Line(s, 7)] = "***"; }},
    {"a paradigm of eight endings", 1, "nine endings",
     [](Sections& s) { s[1][4] = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#"; }},
    {"a paradigm with an empty ending", 1, "nine endings",
     [](Sections& s) { s[1][4] = "#talon##talot#taloja#talo#taloi#taloa#taloon#taloihin#"; }},
    {"paradigms one short", 1, "must hold 1710", [](Sections& s) { s[1].erase(s[1].begin() + 3); }},
    {"paradigms ending early at a line beginning **", 1, "after the skipped line",
     [](Sections& s) { s[1][100] = "**"; }},
    {"built-in slot with another paradigm", 1, "built-in paradigm",
     [](Sections& s) { s[1][1430] = "#lupan#lupien#lupat#lupia#lupa#lupi#lupaa#lupaan#lupiin#"; }},
    {"tails that do not begin with the ending's first letter", 1, "first letter",
     [](Sections& s) { s[1][0] = "#xsen#isten#iset#isia#ise#isi#ista#iseen#isiin#"; }},
    {"five-letter paradigms one short", 2, "one paradigm per five-letter ending",
     [](Sections& s) { s[2].erase(s[2].begin()); }},
    {"five-letter entry of four letters", 8, "entries of six characters",
     [](Sections& s) { s[8][1] = "talo/"; }},
    {"a verb paradigm of five tails", 3, "six endings",
     [](Sections& s) { s[3][0] = "/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#"; }},
    {"a verb paradigm hidden by the built-in one", 3, "hidden by the built-in",
     [](Sections& s) { s[3][0] = "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#"; }},
    {"a verb ending of three letters in the main list", 3, "six endings",
     [](Sections& s) { s[3][0] = "/hua#hu#hui#huisi#hunut#huneet#huttiin#"; }},
    {"a rule line without its closing slash", 9, "tail#replacement/", [](Sections& s) { s[9][1] = "an#a"; }},
    {"a rule with an empty tail", 20, "tail#replacement/", [](Sections& s) { s[20][1] = "#a/"; }},
    {"rules without the leading slash", 12, "first line", [](Sections& s) { s[12].erase(s[12].begin()); }},
    {"a postposition without its blanks", 6, "blank before and after", [](Sections& s) { s[6][0] = "alla"; }},
    {"a section left out", 15, "missing", [](Sections& s) { s.erase(15); }},
    {"a control character inside a line", 10, "control character", [](Sections& s) { s[10][1] += '\t'; }},
};

TEST(GrammarValidate, EachBreakIsReportedForItsSection) {
    for (const Break& b : kBreaks) {
        SCOPED_TRACE(b.name);
        // A fresh copy for each row keeps one fault from leaking into the next.
        Sections s = Committed();
        b.apply(s);
        auto problems = Validate_Sections(s);
        // One edit may upset several checks, so the expected problem only has to be among those
        // reported. The count and the first problem are printed to help when it is not.
        EXPECT_TRUE(Mentions(problems, Section_File_Name(b.section), b.message))
            << "got " << problems.size() << " problems"
            << (problems.empty() ? "" : ", first: " + problems[0]);
    }
}

TEST(GrammarValidate, FilesRoundTripAndAMissingFileIsNamed) {
    testing::TempFolder dir;
    std::string error;
    ASSERT_TRUE(Write_Sections(dir.path().string(), Committed(), error)) << error;
    std::vector<std::string> problems;
    // The maps are compared whole, so terminators and skipped lines have to survive the trip as
    // well.
    EXPECT_EQ(Read_Sections(dir.path().string(), problems), Committed());
    EXPECT_TRUE(problems.empty());
    std::filesystem::remove(dir.path() / Section_File_Name(4));
    Read_Sections(dir.path().string(), problems);
    // The list was empty before the file was removed, so exactly one entry means that the other
    // sections were still read without complaint.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(Section_File_Name(4)), std::string::npos);
}

TEST(GrammarValidate, CarriageReturnsOfWindowsLineEndsAreNotPartOfTheLines) {
    testing::TempFolder dir;
    std::string error;
    ASSERT_TRUE(Write_Sections(dir.path().string(), Committed(), error));
    std::string crlf;
    // Only section 6 is rewritten with "\r\n". If the reader kept the '\r', each of its lines
    // would be one character longer and the comparison with the committed lines would fail.
    for (const std::string& l : Committed().at(6))
        crlf += l + "\r\n";
    dir.write(Section_File_Name(6), crlf);
    std::vector<std::string> problems;
    Sections s = Read_Sections(dir.path().string(), problems);
    EXPECT_EQ(s.at(6), Committed().at(6));
    EXPECT_TRUE(Validate_Sections(s).empty());
}

} // namespace
} // namespace ombrix::grammar
