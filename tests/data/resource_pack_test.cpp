// The resource-file packer: sections in the loader's order, a scrambled tables part that reads
// back section by section, the parts after it where the loaders look, and sections refused
// when they would shift what the loader reads.
#include "data/resource_pack.h"

#include "data/grammar_tables.h"
#include "support/dictionary_fixture.h"
#include "support/test_engine.h"
#include "tools/mph_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix {
namespace {

using tools::sample::read_back;

// A distinct four-letter ending for entry k, from letters that never form a terminator.
std::string Short_Entry(int k) {
    // Writes k as four decimal digits with a to j for 0 to 9: 3 gives "aaad/", 1234 gives "bcde/".
    // Entries stay distinct up to k = 9999, and the division changes just the local copy of k.
    std::string s = "aaaa";
    for (int i = 3; i >= 0; --i, k /= 10)
        s[i] = static_cast<char>('a' + k % 10);
    return s + "/";
}

// Sections that pass the check: two paradigms, one long paradigm, a short list that fills its
// 1711 entries and one entry of each other kind.
GrammarTableSections Valid_Sections() {
    // Each section is given as its data lines, its terminator and the line the loader drops after
    // it. The tests spoil or resize copies of this set, so it must itself pass
    // Check_Table_Sections.
    GrammarTableSections t;
    t.Header = {"Test tables", "second header line"};
    t.Paradigms = {{"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#",
                    "#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#kaloihin#"},
                   "**",
                   "--"};
    t.LongParadigms = {{"#misen#misten#miset#misi\xE4#mise#misi#mist\xE4#miseen#misiin#"}, "***", "--"};
    // The literal is split after \xE4 because a hex escape takes in as many hex digits as follow:
    // joined up, the "e" of the next form would be read as part of the escape.
    t.VerbParadigms2 = {{"/\xE4hd\xE4#\xE4"
                         "e#\xE4ki#\xE4kisi#\xE4hnyt#\xE4hneet#\xE4htiin#"},
                        "***",
                        "--"};
    t.VerbParadigms1 = {{"/ehd\xE4#ee#eki#ekisi#ehnyt#ehneet#ehtiin#"}, "***", "--"};
    t.IrregularVerbs = {{"*go#went,gone%", "*see#saw,seen%"}, "***", "--"};
    t.Postpositions = {{" kanssa ", " j\xE4lkeen "}, "***", "--"};
    t.EndingsShort = {{"/", "talo/", "kala/"}, "****/", "--"};
    for (int k = 3; k < kShortEndingEntries; ++k)
        t.EndingsShort.Lines.push_back(Short_Entry(k));
    t.EndingsLong = {{"/", "minen/"}, "*****/", "--"};
    t.NounRules[0] = {{"/", "tti#ttaa/"}, "***", "--"};
    t.VerbRules[0] = {{"/", "oi#oa/"}, "***", "--"};
    // Index 0 here is rule class 1 when read back. The remaining classes hold no data lines, yet
    // they still need their terminator and dropped line, or the loader would run on into the next
    // section.
    for (int k = 1; k < 10; ++k)
        t.NounRules[k] = {{}, "***", "--"};
    for (int k = 1; k < 6; ++k)
        t.VerbRules[k] = {{}, "***", "--"};
    return t;
}

ResourceSources Sample_Sources() {
    ResourceSources s;
    s.TableLines = Tables_Part_Lines(Valid_Sections());
    s.SynonymLines = {"happy (a) glad; (antonyms) unhappy", "house (n) home"};
    // The two blank messages in the middle check that empty lines are kept: if they were skipped,
    // "Five" would move from fifth to third place.
    s.EnglishMessages = {"File", "Edit", "", "", "Five"};
    s.FinnishMessages = {"Tiedosto", "Muokkaa", "", "", "Viisi"};
    s.EnglishHelp = {"Help line one", "Help line two"};
    s.FinnishHelp = {"Ohjeen ensimm\xE4inen rivi"};
    return s;
}

// Packing does not stop the test on failure: EXPECT records the error, and the caller receives
// whatever the packer left in out.
std::string Pack(const ResourceSources& s) {
    std::string out, error;
    EXPECT_TRUE(Pack_Resource_File(s, out, error)) << error;
    return out;
}

TEST(ResourcePackLayout, TablesPartReadsBackSectionBySection) {
    std::string error;
    // The sample sources are built from these sections without a check, so their validity is
    // established here before the packed result is judged.
    ASSERT_TRUE(Check_Table_Sections(Valid_Sections(), error)) << error;
    const auto r = read_back(Pack(Sample_Sources()));
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.header, (std::vector<std::string>{"Test tables", "second header line"}));
    EXPECT_EQ(r.paradigms.at(1), "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#");
    EXPECT_EQ(r.paradigms.at(3), "**")
        << "section 1 ends at a line beginning \"**\", stored in the next slot";
    EXPECT_EQ(r.paradigms.at(1951), "#misen#misten#miset#misi\xE4#mise#misi#mist\xE4#miseen#misiin#");
    EXPECT_EQ(r.paradigms.at(1952), "***");
    EXPECT_EQ(r.verbs2, "/\xE4hd\xE4#\xE4"
                        "e#\xE4ki#\xE4kisi#\xE4hnyt#\xE4hneet#\xE4htiin#***");
    EXPECT_EQ(r.verbs1, "/ehd\xE4#ee#eki#ekisi#ehnyt#ehneet#ehtiin#***");
    EXPECT_EQ(r.irregular, "*go#went,gone%*see#saw,seen%***");
    EXPECT_EQ(r.postpositions, " kanssa  j\xE4lkeen ***");
    // Eleven characters cover the leading slash and the first two entries, 1 + 5 + 5; the
    // generated entries behind them are not compared here.
    EXPECT_EQ(r.short_endings.substr(0, 11), "/talo/kala/");
    EXPECT_EQ(r.long_endings, "/minen/*****/");
    EXPECT_EQ(r.noun_rules[1], "/tti#ttaa/***");
    EXPECT_EQ(r.noun_rules[2], "***");
    EXPECT_EQ(r.noun_rules[10], "***");
    EXPECT_EQ(r.verb_rules[1], "/oi#oa/***");
    EXPECT_EQ(r.verb_rules[6], "***");
    EXPECT_TRUE(r.trailer.empty());
}

TEST(ResourcePackLayout, ShortEndingListEndsWhereTheBuiltInEntriesBegin) {
    const auto r = read_back(Pack(Sample_Sources()));
    const std::string& list = r.short_endings;
    ASSERT_EQ(list.size(), 1u + 5u * kShortEndingEntries);
    EXPECT_EQ(list.substr(1 + 5 * (kShortEndingEntries - 1)), "****/") << "the terminator is the last entry";
    // The loader appends its four entries; "unta" must then be entry 1712.
    testing::TestEngine t;
    // The fixture must be in the engine's data folder before Load_Grammar_Tables reads it.
    ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), Sample_Sources()));
    Load_Grammar_Tables(t.e);
    const std::string& loaded = t.e.ParadigmEndingsShort;
    // Offset 8556 is the start of entry 1712. A file list one entry short would put "unta" in
    // entry 1711, and the built-in endings would then select the wrong paradigms.
    EXPECT_EQ(loaded.substr(1 + 5 * 1711, 5), "unta/");
    EXPECT_EQ(loaded.substr(1 + 5 * 1714, 5), "ulli/");
    EXPECT_EQ(loaded.size(), 1u + 5u * 1715u);
}

TEST(ResourcePackLayout, TablesAreStoredScrambledAndClosedByAPlainMarker) {
    const std::string file = Pack(Sample_Sources());
    // Both words occur in the sample's table sections and nowhere in its synonyms, messages or
    // help, so finding either one would mean that a table line was stored in plain form.
    EXPECT_EQ(file.find("talojen"), std::string::npos);
    EXPECT_EQ(file.find("went"), std::string::npos);
    const auto r = read_back(file);
    // The line just before the synonym part is the plain "xxxxx" line.
    const size_t line_start = file.rfind("\r\n", r.synonym_pos - 3) + 2;
    EXPECT_EQ(file.substr(line_start, 7), "xxxxx\r\n");
    EXPECT_EQ(file.substr(r.synonym_pos, 7), "happy (");
}

TEST(ResourcePackLayout, SynonymMessageAndHelpPartsInOrder) {
    const std::string file = Pack(Sample_Sources());
    const auto r = read_back(file);
    EXPECT_EQ(r.synonyms, (std::vector<std::string>{"happy (a) glad; (antonyms) unhappy", "house (n) home"}));
    EXPECT_EQ(r.english, (std::vector<std::string>{"File", "Edit", "", "", "Five"}));
    EXPECT_EQ(r.finnish, (std::vector<std::string>{"Tiedosto", "Muokkaa", "", "", "Viisi"}));
    EXPECT_EQ(r.help_english, (std::vector<std::string>{"Help line one", "Help line two"}));
    EXPECT_EQ(r.help_finnish, std::vector<std::string>{"Ohjeen ensimm\xE4inen rivi"});
    // Every line ends in CR LF; no bare line feed anywhere.
    for (size_t p = file.find('\n'); p != std::string::npos; p = file.find('\n', p + 1))
        ASSERT_EQ(file[p - 1], '\r');
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

TEST(ResourcePackCheck, SectionsThatWouldMisleadTheLoaderAreRefused) {
    // Each row makes one change to a valid set. The size limits leave room for the terminator:
    // 1950 paradigms would push it into slot 1951, where the long paradigms begin, and 1050 long
    // ones would push it to 3001, beyond the last slot.
    const struct {
        const char* what;
        void (*spoil)(GrammarTableSections&);
    } cases[] = {
        {"paradigm with eight endings",
         [](GrammarTableSections& t) {
             // Eight endings have nine "#", one fewer than the ten that enclose nine endings.
             t.Paradigms.Lines[1] = "#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#";
         }},
        {"long paradigm without its closing hash",
         [](GrammarTableSections& t) { t.LongParadigms.Lines[0].pop_back(); }},
        {"more paradigms than slots 1 to 1950",
         [](GrammarTableSections& t) { t.Paradigms.Lines.resize(1950, t.Paradigms.Lines[0]); }},
        {"more long paradigms than slots 1951 to 3000",
         [](GrammarTableSections& t) { t.LongParadigms.Lines.resize(1050, t.LongParadigms.Lines[0]); }},
        {"verb paradigm with five forms",
         [](GrammarTableSections& t) { t.VerbParadigms1.Lines = {"/ehd\xE4#ee#eki#ekisi#ehnyt#ehneet#"}; }},
        {"irregular verb without its participle",
         [](GrammarTableSections& t) { t.IrregularVerbs.Lines[1] = "*see#saw%"; }},
        {"postposition without its blanks",
         [](GrammarTableSections& t) { t.Postpositions.Lines[0] = "kanssa"; }},
        {"short ending of three letters", [](GrammarTableSections& t) { t.EndingsShort.Lines[2] = "kal/"; }},
        {"short list one entry short", [](GrammarTableSections& t) { t.EndingsShort.Lines.pop_back(); }},
        {"short list one entry too many",
         [](GrammarTableSections& t) { t.EndingsShort.Lines.push_back("xyzw/"); }},
        {"short list without its leading slash",
         [](GrammarTableSections& t) { t.EndingsShort.Lines[0] = "abcd/"; }},
        {"long terminator of the short width",
         [](GrammarTableSections& t) { t.EndingsLong.Terminator = "****/"; }},
        {"ending rule not closed by a slash",
         [](GrammarTableSections& t) { t.NounRules[0].Lines[1] = "tti#ttaa"; }},
        {"ending rule without its replacement",
         [](GrammarTableSections& t) { t.VerbRules[0].Lines[1] = "oi/"; }},
        {"data line that reads as a terminator",
         [](GrammarTableSections& t) { t.Postpositions.Lines.push_back("*** takana "); }},
        {"paradigm line that ends section 1 early",
         [](GrammarTableSections& t) { t.Paradigms.Lines[0] = "**"; }},
        {"terminator of section 2 with two stars only",
         [](GrammarTableSections& t) { t.LongParadigms.Terminator = "**"; }},
        {"rules terminator without its stars",
         [](GrammarTableSections& t) { t.VerbRules[5].Terminator = "end"; }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so a refusal comes from that case's change and not from an
        // earlier one.
        auto t = Valid_Sections();
        c.spoil(t);
        std::string error;
        EXPECT_FALSE(Check_Table_Sections(t, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// A paradigm holds ten "#" in all, its first and last character among them: every count, place
// and length reads as a plain count reads it, "#" with its high bit set ("\xA3") and the other
// bytes of the word around it included.
TEST(ResourcePackCheck, ParadigmHashesAreCountedAsAPlainCountCountsThem) {
    for (size_t length = 2; length <= 40; ++length) {
        // These counts lie on both sides of the required ten. They are targets: short lines cannot
        // hold that many, and the places chosen below may coincide.
        for (const int hashes : {8, 9, 10, 11}) {
            for (size_t shift = 0; shift < 5; ++shift) {
                std::string line(length, 'a');
                line.front() = line.back() = '#';
                // Puts the inner hashes three apart, wrapping within the length - 2 places between
                // the two ends. With length 12 and ten hashes the eight places differ; with length
                // 11 they fall on just three, so the line has five in all. The length > 2 test
                // prevents a division by zero.
                for (int k = 2, at = static_cast<int>(shift); k < hashes && length > 2; ++k, at += 3)
                    line[1 + static_cast<size_t>(at) % (length - 2)] = '#';
                // Replaces some of the other characters with near misses of "#", which is 0x23:
                // 0xA3 differs in the high bit and 0x22 in the lowest. Hashes already placed are
                // left alone, so their count does not change.
                for (size_t at = 1 + shift; at + 1 < length; at += 7)
                    if (line[at] != '#') line[at] = at % 2 ? '\xA3' : '\x22';
                auto t = Valid_Sections();
                t.Paradigms.Lines[1] = line;
                std::string error;
                // The expected answer comes from counting the finished line, not from the target.
                // Both ends are "#" in each line, so the count decides, and ten hashes pass even
                // in a line of length 10, where the endings are empty.
                EXPECT_EQ(Check_Table_Sections(t, error), std::count(line.begin(), line.end(), '#') == 10)
                    << ::testing::PrintToString(line) << " " << error;
            }
        }
    }
}

TEST(ResourcePackCheck, EmptyRuleSectionsAndFullParadigmTablesPass) {
    auto t = Valid_Sections();
    t.Paradigms.Lines.resize(1949, t.Paradigms.Lines[0]); // slots 1 to 1949, terminator in 1950
    // 1049 long paradigms fill slots 1951 to 2999 and leave 3000 for the terminator, the largest
    // section that fits.
    t.LongParadigms.Lines.resize(1049, t.LongParadigms.Lines[0]);
    // An empty rule section goes without its leading "/" line as well.
    t.NounRules[0].Lines.clear();
    t.Postpositions.Lines.clear();
    std::string error;
    EXPECT_TRUE(Check_Table_Sections(t, error)) << error;
}

TEST(ResourcePackLayout, SectionsStandInTheLoadersOrderWithTheirTerminators) {
    auto t = Valid_Sections();
    const auto lines = Tables_Part_Lines(t);
    // Header, then each section's lines, its terminator and the dropped line after it.
    ASSERT_GE(lines.size(), 2u + 5u);
    EXPECT_EQ(lines[2], t.Paradigms.Lines[0]);
    EXPECT_EQ(lines[4], "**");
    EXPECT_EQ(lines[5], "--");
    EXPECT_EQ(lines[6], t.LongParadigms.Lines[0]);
    // Later sections are located from the first irregular verb. Three lines back, past "--" and
    // "***", is the short verb paradigm; four lines on, past the second verb, "***" and "--", is
    // the first postposition.
    const auto verbs = std::find(lines.begin(), lines.end(), "*go#went,gone%");
    ASSERT_NE(verbs, lines.end());
    EXPECT_EQ(*(verbs - 3), t.VerbParadigms1.Lines[0]) << "irregular verbs follow the short verb paradigms";
    EXPECT_EQ(*(verbs + 4), " kanssa ") << "postpositions follow the irregular verbs";
    // The last verb rule section is empty in this set, so the part ends with just its terminator
    // and dropped line.
    EXPECT_EQ(lines.back(), "--");
    EXPECT_EQ(*(lines.end() - 2), "***");
}

} // namespace
} // namespace ombrix
