// Grammar tables: a packed, scrambled tables part reads back into the tables with the built-ins.
#include "data/grammar_tables.h"

#include "data/grammar_builtin.h"
#include "data/resource_pack.h"
#include "data/scramble.h"
#include "data/word_file.h"
#include "support/dictionary_fixture.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::TestEngine;

// Each section gets its own recognisable text, so a line read into the wrong table shows in the
// comparisons. The rule arrays count from 0 and the engine's slots from 1: NounRules[9] is
// expected in NounEndingRules[10], VerbRules[5] in VerbEndingRules[6].
GrammarTableSections SampleTables() {
    GrammarTableSections t;
    t.Header = {"Ombrix grammar tables", "version 1"};
    // Each line carries its slot number, so a shift by one shows at once. 1500 lines reach past
    // slot 1431, where a built-in paradigm replaces the file's.
    for (int k = 1; k <= 1500; ++k)
        t.Paradigms.Lines.push_back("#p" + std::to_string(k) + "#");
    t.Paradigms.Terminator = "**end of paradigms";
    t.Paradigms.AfterTerminator = "-- long paradigms --";
    // A "**" line does not end the second section: only "***" does.
    t.LongParadigms.Lines = {"#long1#", "**not the end", "#long3#"};
    t.VerbParadigms2.Lines = {"/ata#a#asi#aisi#annut#anneet#attiin#"};
    t.VerbParadigms1.Lines = {"/da#d#di#disi#dyt#deet#tiin#"};
    t.IrregularVerbs.Lines = {"*bear#bore,borne%", "*go#went,gone%"};
    t.Postpositions.Lines = {" alla  yll\xE4 "};
    t.EndingsShort.Lines = {"/alla/ulla/"};
    t.EndingsLong.Lines = {"/kkala/"};
    t.NounRules[0].Lines = {"/on#file"};
    t.NounRules[9].Lines = {"/ten#ni"};
    t.VerbRules[5].Lines = {"/ttiin#tta"};
    t.Trailer = {"trailer line"};
    return t;
}

// Only the table lines are replaced; the synonyms, messages and help stay those of the small
// fixture.
ResourceSources SampleSources() {
    auto s = testing::SmallResourceSources(3);
    s.TableLines = Tables_Part_Lines(SampleTables());
    return s;
}

TEST(ResourcePackTest, PackedTablesPartIsScrambledAndReadsBackIdentically) {
    const auto sources = SampleSources();
    std::string bytes, error;
    ASSERT_TRUE(Pack_Resource_File(sources, bytes, error)) << error;
    EXPECT_EQ(bytes.find("#p1#"), std::string::npos); // stored scrambled
    EXPECT_NE(bytes.find("\r\nxxxxx\r\ntalo (rakennus, koti)\r\n"), std::string::npos);
    // One unscrambler, reset once before the first line, takes the lines in their stored order.
    TableScrambler unscrambler;
    unscrambler.Reset();
    size_t pos = 0;
    for (const auto& plain : sources.TableLines) {
        const size_t end = bytes.find("\r\n", pos);
        // The test must stop here: with end at npos, end + 2 wraps round to 1 and the loop would
        // go on from the second byte.
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(unscrambler.Unscramble(bytes.substr(pos, end - pos)), plain);
        pos = end + 2;
    }
    // After the last table line pos stands on the closing line, which is stored unscrambled: five
    // letters and the line end make the 7 bytes.
    EXPECT_EQ(bytes.substr(pos, 7), "xxxxx\r\n");
}

TEST(ResourcePackTest, LinesThatWouldBreakTheLayoutAreRefused) {
    const struct {
        const char* name;
        void (*spoil)(ResourceSources&);
    } cases[] = {
        {"line break in a table line", [](ResourceSources& s) { s.TableLines.push_back("a\r\nb"); }},
        {"marker in the synonyms", [](ResourceSources& s) { s.SynonymLines.push_back("zzzzz (sleep)"); }},
        {"marker in a message", [](ResourceSources& s) { s.FinnishMessages.push_back("xxxxx"); }},
        {"marker in the help", [](ResourceSources& s) { s.EnglishHelp.push_back("xxxxx marks"); }},
        {"too many messages", [](ResourceSources& s) { s.EnglishMessages.resize(1500, "m"); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that a refusal comes from that case's change alone.
        auto s = SampleSources();
        c.spoil(s);
        std::string bytes, error;
        EXPECT_FALSE(Pack_Resource_File(s, bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

struct LoadedTables : TestEngine {
    explicit LoadedTables(const ResourceSources& s) {
        // The file must be in the engine's data folder before the tables are loaded. A constructor
        // cannot use ASSERT_TRUE, which returns from the function, so a failed write is reported
        // and loading still runs.
        EXPECT_TRUE(testing::WriteResourceFixture(data.path(), s));
        Load_Grammar_Tables(e);
    }
};

TEST(LoadGrammarTablesTest, SectionsFillTheirTables) {
    LoadedTables t(SampleSources());
    auto& e = t.e;
    EXPECT_EQ(e.InflectionParadigms[1], "#p1#");
    EXPECT_EQ(e.InflectionParadigms[1430], "#p1430#");
    EXPECT_EQ(e.InflectionParadigms[1431], std::string(grammar_builtin::kParadigms[0].paradigm));
    EXPECT_EQ(e.InflectionParadigms[1500], "#p1500#");
    // The terminator is stored in the slot after the last paradigm, 1500 + 1; the line that
    // follows it in the file is not stored, so 1502 stays empty.
    EXPECT_EQ(e.InflectionParadigms[1501], "**end of paradigms");
    EXPECT_EQ(e.InflectionParadigms[1502], "");
    EXPECT_EQ(e.InflectionParadigms[1951], "#long1#");
    EXPECT_EQ(e.InflectionParadigms[1952], "**not the end");
    // Three long paradigms from slot 1951 fill 1951 to 1953, and the line that ends the section is
    // kept in 1954.
    EXPECT_EQ(e.InflectionParadigms[1954], "***");
    // Here the built-in text stands before the file's line, and "***" closes the whole.
    EXPECT_EQ(e.VerbParadigms[2],
              std::string(grammar_builtin::kVerbParadigm) + "/ata#a#asi#aisi#annut#anneet#attiin#***");
    EXPECT_EQ(e.VerbParadigms[1], "/da#d#di#disi#dyt#deet#tiin#***");
    // For the irregular verbs the built-ins follow the file's text. Of the four asterisks three
    // close the file's section and the fourth opens the entry "*abide#".
    EXPECT_TRUE(StartsWith(e.IrregularVerbs, "*bear#bore,borne%*go#went,gone%****abide#"));
    EXPECT_NE(e.IrregularVerbs.find("*abide#abode,abode%"), std::string::npos);
    EXPECT_TRUE(StartsWith(e.FinnishPostpositions, " alla  yll\xE4 *** alkupuolella "));
    EXPECT_EQ(e.ParadigmEndingsShort, "/alla/ulla/***unta/uste/unti/ulli/");
    EXPECT_EQ(e.ParadigmEndingsLong, "/kkala/***");
    EXPECT_EQ(e.NounEndingRules[10], "/ten#ni***");
    EXPECT_EQ(e.VerbEndingRules[6], std::string(grammar_builtin::kVerbEndingRules[6]) + "/ttiin#tta***");
    // Slot 7 holds the built-in rule alone, with no "***", just as when there is no file.
    EXPECT_EQ(e.VerbEndingRules[7], "/oisi#oa");
    EXPECT_EQ(e.TablesLoaded, 1);
    EXPECT_TRUE(e.LoadErrors.empty());
}

TEST(LoadGrammarTablesTest, BuiltInRuleStandsBeforeTheFileRuleForTheSameEnding) {
    LoadedTables t(SampleSources());
    const std::string& slot1 = t.e.NounEndingRules[1];
    // Both rules are for the ending "on", so a search from the front of the slot meets the
    // built-in first.
    EXPECT_LT(InStr(slot1, "/on#ko"), InStr(slot1, "/on#file"));
    EXPECT_GT(InStr(slot1, "/on#file"), 0);
}

TEST(LoadGrammarTablesTest, SynonymPartStartsAfterTheClosingLine) {
    LoadedTables t(SampleSources());
    WordFile file;
    ASSERT_TRUE(file.Open(t.data.path() / "Ombrix.mph"));
    std::string line;
    ASSERT_TRUE(file.ReadLineAt(t.e.SynonymSectionPos, line));
    EXPECT_EQ(line, "talo (rakennus, koti)");
}

// The closing line is recognised in its stored form: a table line whose plain text looks like
// it is scrambled and does not end the tables part.
TEST(LoadGrammarTablesTest, PlainMarkerTextInsideTheTablesPartDoesNotEndIt) {
    auto s = SampleSources();
    // The line goes in before the last table line, so a loader that stopped at it would take a
    // scrambled table line for the first synonym.
    s.TableLines.insert(s.TableLines.end() - 1, "xxxxx plain text in the trailer");
    LoadedTables t(s);
    WordFile file;
    ASSERT_TRUE(file.Open(t.data.path() / "Ombrix.mph"));
    std::string line;
    ASSERT_TRUE(file.ReadLineAt(t.e.SynonymSectionPos, line));
    EXPECT_EQ(line, "talo (rakennus, koti)");
}

// A missing file is reported once, yet the tables count as loaded; the synonym position stays 0
// because there is no synonym part to point to.
TEST(LoadGrammarTablesTest, MissingFileStillGivesTheBuiltIns) {
    TestEngine t;
    Load_Grammar_Tables(t.e);
    ASSERT_EQ(t.e.LoadErrors.size(), 1u);
    EXPECT_NE(t.e.LoadErrors[0].find("Ombrix.mph"), std::string::npos);
    EXPECT_EQ(t.e.TablesLoaded, 1);
    EXPECT_EQ(t.e.SynonymSectionPos, 0);
    EXPECT_EQ(t.e.InflectionParadigms[1712], std::string(grammar_builtin::kParadigms[2].paradigm));
    EXPECT_EQ(t.e.VerbEndingRules[7], "/oisi#oa");
    EXPECT_EQ(Left(t.e.EnglishMultiwordPrepositions, 14), "*in favour of*");
    EXPECT_TRUE(InList(t.e.FemaleFirstNames, "mother"));
    EXPECT_TRUE(InList(t.e.MaleFirstNames, "v\xE4in\xF6"));
}

} // namespace
} // namespace ombrix
