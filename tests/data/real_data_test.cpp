// The resource file the build generated, read by the program's own loaders: interface texts in
// both languages, every table section as the grammar files and our sources give it, and the
// synonym part where the dictionary window looks for it.
#include "core/engine.h"
#include "core/text.h"
#include "data/grammar_builtin.h"
#include "data/ui_texts.h"
#include "data/word_lists.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "tools/mph_reader.h"
#include "ui/form13.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace ombrix {
namespace {

namespace b = grammar_builtin;

const std::filesystem::path kData = OMBRIX_DATA_DIR;
const std::filesystem::path kGrammar = std::filesystem::path(OMBRIX_SOURCE_DIR) / "resources" / "grammar";

// The lines of a grammar section file, read independently of the build's reader.
std::vector<std::string> Section_File(const std::string& name) {
    // Binary mode keeps CR LF as it stands in the file, so the carriage return is cut off by hand
    // below. EXPECT is used because ASSERT needs a function that returns void; a file that cannot
    // be opened records a failure and yields an empty list.
    std::ifstream in(kGrammar / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// What the loader appends from a section: every line up to and including the terminator.
std::string Joined_Section(const std::string& name) {
    const auto lines = Section_File(name);
    std::string s;
    // Stops before the last line, the one the loader drops after the terminator. Testing k + 1 <
    // size, not k < size - 1, keeps an empty list from wrapping size_t round to a huge bound.
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        s += lines[k];
    return s;
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One engine over the generated data folder, tables loaded as at start-up.
class RealData : public ::testing::Test {
  protected:
    // Runs once for the suite, so the tests share one engine, and what one test changes in it or
    // in the forms stays for the next. The engine comes last because it is built on the forms and
    // the runtime.
    static void SetUpTestSuite() {
        user = new testing::TempFolder;
        rt = new HeadlessRuntime(kData, user->path());
        forms = new Forms;
        engine = new Engine(*forms, *rt);
        engine->ModeString = "Ombrix_SE";
        Init_Word_Lists(*engine);
    }
    static void TearDownTestSuite() {
        // Deleted in reverse order of construction: the engine before the forms and runtime it was
        // given, the temporary folder after the runtime that was given its path.
        delete engine;
        delete forms;
        delete rt;
        delete user;
    }
    static testing::TempFolder* user;
    static HeadlessRuntime* rt;
    static Forms* forms;
    static Engine* engine;
};
testing::TempFolder* RealData::user = nullptr;
HeadlessRuntime* RealData::rt = nullptr;
Forms* RealData::forms = nullptr;
Engine* RealData::engine = nullptr;

TEST_F(RealData, MessagesInBothInterfaceLanguages) {
    Engine& e = *engine;
    // The third row repeats the first: English loaded again after Finnish must replace the Finnish
    // texts, and the shared engine is left in English. \xE4 is the Latin-1 byte for the letter ä.
    const struct {
        bool english;
        const char *translate, *finnish_name, *english_name;
    } cases[] = {{true, "Translate", "Finnish", "English"},
                 {false, "K\xE4\xE4nn\xE4", "Suomi", "Englanti"},
                 {true, "Translate", "Finnish", "English"}};
    for (const auto& c : cases) {
        // The loader gets no language argument. The test selects the language by which of the two
        // images is visible, so both flags are set, as opposites, before Load_UI_Texts runs.
        forms->Form1.Image4[0].Visible = !c.english;
        forms->Form1.Image4[1].Visible = c.english;
        Load_UI_Texts(e);
        EXPECT_EQ(e.Messages[439], c.translate);
        EXPECT_EQ(e.Messages[410], c.finnish_name);
        EXPECT_EQ(e.Messages[414], c.english_name);
        EXPECT_EQ(forms->Form1.Label1[4].Caption, UCase(c.translate));
        EXPECT_GT(e.HelpTextEnglish.size(), 200u);
        EXPECT_GT(e.HelpTextFinnish.size(), 200u);
    }
    EXPECT_TRUE(e.LoadErrors.empty());
}

TEST_F(RealData, ParadigmSlotsAreTheGrammarFilesLines) {
    const Engine& e = *engine;
    ASSERT_EQ(e.TablesLoaded, 1);
    const auto first = Section_File("section01_paradigms.txt");
    // ASSERT, because the loop below indexes this list up to 1710: slot 1711 is compared with
    // first[1710], the terminator, while first[1711], the dropped line, is left out.
    ASSERT_EQ(first.size(), 1712u) << "1710 paradigms, the terminator and the dropped line";
    for (int slot = 1; slot <= 1711; ++slot)
        ASSERT_EQ(e.InflectionParadigms[slot], first[slot - 1]) << "slot " << slot;
    EXPECT_EQ(e.InflectionParadigms[1711], "**");
    EXPECT_EQ(e.InflectionParadigms[1431], "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");
    for (const auto& p : b::kParadigms)
        EXPECT_EQ(e.InflectionParadigms[p.slot], p.paradigm) << "built-in slot " << p.slot;
    const auto second = Section_File("section02_paradigms_long.txt");
    for (size_t k = 0; k + 1 < second.size(); ++k)
        ASSERT_EQ(e.InflectionParadigms[1951 + static_cast<int>(k)], second[k]) << "slot " << 1951 + k;
    // With n lines in the file the terminator lands in slot 1951 + n - 2. The slot after it must
    // still be empty, which shows that the dropped line was not stored.
    EXPECT_EQ(e.InflectionParadigms[1951 + static_cast<int>(second.size()) - 1], "");
}

TEST_F(RealData, EndingListsSelectTheirSlots) {
    const Engine& e = *engine;
    const std::string file_part = Joined_Section("section07_endings.txt");
    // One leading slash and 1711 entries of five characters make 8556. The fixed width turns an
    // entry number into a position, so one character too many would shift the entries behind it.
    ASSERT_EQ(file_part.size(), 1u + 5u * 1711u);
    EXPECT_EQ(e.ParadigmEndingsShort, file_part + "unta/uste/unti/ulli/");
    // Entry k is characters 2 + 5(k - 1) on; the built-in endings are entries 1712 to 1715.
    EXPECT_EQ(e.ParadigmEndingsShort.substr(1 + 5 * 1710, 5), "****/");
    EXPECT_EQ(e.ParadigmEndingsShort.substr(1 + 5 * 1711, 5), "unta/");
    EXPECT_EQ(e.ParadigmEndingsShort.substr(1 + 5 * 1714, 5), "ulli/");
    // 1 + 5 * 1430 = 7151 is the zero-based start of entry 1431, the same number as the slot whose
    // "#luvan#lupien#..." paradigm is checked above. Ending and paradigm belong together by
    // number, so the two sections must stay in step.
    EXPECT_EQ(e.ParadigmEndingsShort.substr(1 + 5 * 1430, 5), "lupa/") << "entry 1431 selects the lupa slot";
    EXPECT_EQ(e.ParadigmEndingsLong, Joined_Section("section08_endings_long.txt"));
}

TEST_F(RealData, VerbParadigmsAndEndingRulesAreTheGrammarFiles) {
    const Engine& e = *engine;
    // Built-in text stands first and the section's lines follow. The slots are crossed: section 3
    // fills slot 2 and section 4 fills slot 1.
    EXPECT_EQ(e.VerbParadigms[2],
              std::string(b::kVerbParadigm) + Joined_Section("section03_verb_paradigms.txt"));
    EXPECT_EQ(e.VerbParadigms[1], Joined_Section("section04_verb_paradigms_short.txt"));
    const char* noun_files[] = {"section09_noun_rules_1.txt", "section10_noun_rules_2.txt",
                                "section11_noun_rules_3.txt", "section12_noun_rules_4.txt",
                                "section13_noun_rules_5.txt", "section14_noun_rules_6.txt",
                                "section15_noun_rules_7.txt", "section16_noun_rules_8.txt",
                                "section17_noun_rules_9.txt", "section18_noun_rules_10.txt"};
    // The engine's and the built-in tables are indexed by class number from 1, the list of file
    // names from 0, hence slot - 1.
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(e.NounEndingRules[slot],
                  std::string(b::kNounEndingRules[slot]) + Joined_Section(noun_files[slot - 1]))
            << "noun class " << slot;
    const char* verb_files[] = {"section19_verb_rules_1.txt", "section20_verb_rules_2.txt",
                                "section21_verb_rules_3.txt", "section22_verb_rules_4.txt",
                                "section23_verb_rules_5.txt", "section24_verb_rules_6.txt"};
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(e.VerbEndingRules[slot],
                  std::string(b::kVerbEndingRules[slot]) + Joined_Section(verb_files[slot - 1]))
            << "verb class " << slot;
    EXPECT_EQ(e.VerbEndingRules[7], b::kVerbEndingRules[7]);
    // Here the file's lines come first and the built-in parts after them. The comparison covers
    // this prefix, so further text behind it would not fail the test.
    std::string postpositions = Joined_Section("section06_postpositions.txt");
    for (auto part : b::kPostpositions)
        postpositions += part;
    EXPECT_EQ(e.FinnishPostpositions.substr(0, postpositions.size()), postpositions);
}

TEST_F(RealData, IrregularVerbsFromOurSourceThenTheBuiltInOnes) {
    const std::string& v = engine->IrregularVerbs;
    EXPECT_EQ(v.rfind("*arise#arose,arisen%", 0), 0u) << v.substr(0, 40);
    EXPECT_NE(v.find("*go#went,gone%"), std::string::npos);
    EXPECT_NE(v.find("*write#wrote,written%***"), std::string::npos)
        << "our last record, then the terminator";
    std::string builtin;
    for (auto part : b::kIrregularVerbs)
        builtin += part;
    // Without this check a list shorter than the built-in part would wrap the subtraction below,
    // and substr would throw instead of reporting a failed comparison.
    ASSERT_GE(v.size(), builtin.size());
    EXPECT_EQ(v.substr(v.size() - builtin.size()), builtin);
}

TEST_F(RealData, FirstNamesAreBuiltInOnly) {
    const Engine& e = *engine;
    // The blanks on both sides make each search match a whole name: " john " is not found inside a
    // longer name that merely starts with it.
    for (const char* name : {" antti ", " matti ", " john ", " matthew "})
        EXPECT_NE(e.MaleFirstNames.find(name), std::string::npos) << name;
    for (const char* name : {" aino ", " tuulikki ", " hannah ", " mary "})
        EXPECT_NE(e.FemaleFirstNames.find(name), std::string::npos) << name;
    EXPECT_EQ(e.FemaleFirstNames.substr(e.FemaleFirstNames.size() - 8), " mother ");
    // The tables part ends with section 24: no first-name lines are left before its closing line.
    const auto r = tools::sample::read_back(Slurp(kData / "Ombrix.mph"));
    ASSERT_TRUE(r.complete);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty trailer.
    EXPECT_TRUE(r.trailer.empty()) << r.trailer.front();
}

TEST_F(RealData, SynonymPartWhereTheDictionaryWindowReadsIt) {
    Engine& e = *engine;
    const std::string file = Slurp(kData / "Ombrix.mph");
    ASSERT_GT(e.SynonymSectionPos, 1);
    // SynonymSectionPos counts from 1, as the loader's positions do; string offsets count from 0.
    const size_t at = static_cast<size_t>(e.SynonymSectionPos - 1);
    // The closing "xxxxx" line of the tables part stands just before the first synonym line.
    ASSERT_GE(at, 7u);
    EXPECT_EQ(file.substr(at - 2, 2), "\r\n");
    // The search starts at at - 3 to pass over the closing line's own break at at - 2. With at =
    // 100 the marker fills 93 to 97, the break before it is found at 91, and adding 2 gives 93.
    const size_t closing = file.rfind("\r\n", at - 3) + 2;
    EXPECT_EQ(file.substr(closing, 5), "xxxxx");
    const std::string first = file.substr(at, file.find("\r\n", at) - at);
    EXPECT_NE(first.find(" ("), std::string::npos) << first;
    const std::string house = Find_Synonym_Line(e, "house");
    EXPECT_EQ(house.rfind("house (n) ", 0), 0u) << house;
    EXPECT_NE(house.find("home"), std::string::npos) << house;
    EXPECT_EQ(Find_Synonym_Line(e, "House "), house) << "the key is trimmed and lower-cased";
}

} // namespace
} // namespace ombrix
