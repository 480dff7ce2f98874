// The packed resource file: the tables part reads back through the unscrambler section by
// section, and the synonym, message and help parts stand where the loaders look for them.
#include "mph_reader.h"
#include "resource_file.h"

#include <gtest/gtest.h>

namespace ombrix::tools {
namespace {

using sample::read_back;

const char* kTables = R"(// comment
[header]
Test tables
second header line
[1]
#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#
#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#kaloihin#
[2]
#misen#misten#miset#misiä#mise#misi#mistä#miseen#misiin#
[3]
/ähdä#äe#äki#äkisi#ähnyt#ähneet#ähtiin#
[4]
/ehdä#ee#eki#ekisi#ehnyt#ehneet#ehtiin#
[5]
go went gone
see saw seen
[6]
kanssa jälkeen
takana
[7]
talo/kala/
[8]
minen/
[9]
/tti#ttaa/
[19]
/oi#oa/
[trailer]
male: matti john
)";

ResourceSources sources() {
    ResourceSources s;
    s.tables = kTables;
    s.synonyms = {"happy (a) glad; (antonyms) unhappy", "house (n) home"};
    s.messages_english = "1 File\n2 Edit\n5 Five\n";
    s.messages_finnish = "// Finnish\n1 Tiedosto\n2 Muokkaa\n5 Viisi\n";
    s.help_english = "Help line one\nHelp line two\n";
    s.help_finnish = "Ohjeen ensimmäinen rivi\n";
    return s;
}

std::string pack(const ResourceSources& s) {
    std::string out, error;
    EXPECT_TRUE(PackResourceFile(s, out, error)) << error;
    return out;
}

TEST(ResourceFile, TablesPartReadsBackSectionBySection) {
    const auto r = read_back(pack(sources()));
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
    EXPECT_EQ(r.postpositions, " kanssa  j\xE4lkeen  takana ***");
    EXPECT_EQ(r.long_endings, "/minen/*****/");
    EXPECT_EQ(r.noun_rules[1], "/tti#ttaa/***");
    EXPECT_EQ(r.noun_rules[2], "***");
    EXPECT_EQ(r.noun_rules[10], "***");
    EXPECT_EQ(r.verb_rules[1], "/oi#oa/***");
    EXPECT_EQ(r.verb_rules[6], "***");
    EXPECT_EQ(r.trailer, std::vector<std::string>{"male: matti john"});
}

TEST(ResourceFile, ShortEndingListFillsEntriesUpToTheBuiltInOnes) {
    const auto r = read_back(pack(sources()));
    const std::string& list = r.short_endings;
    ASSERT_EQ(list.size(), 1u + 5u * kShortEndingEntries);
    EXPECT_EQ(list.substr(0, 11), "/talo/kala/");
    EXPECT_EQ(list.substr(1 + 5 * (kShortEndingEntries - 1)), "****/") << "the terminator is the last entry";
    // After the loader appends its four entries, "unta" is entry 1712.
    const std::string with_builtins = list + "unta/uste/unti/ulli/";
    EXPECT_EQ(with_builtins.find("/unta/"), 5u * 1711);
    EXPECT_EQ((with_builtins.find("unta/") - 1) / 5 + 1, 1712u);
}

TEST(ResourceFile, TablesAreStoredScrambledAndClosedByAPlainMarker) {
    const std::string file = pack(sources());
    EXPECT_EQ(file.find("talojen"), std::string::npos);
    EXPECT_EQ(file.find("went"), std::string::npos);
    const auto r = read_back(file);
    // The line just before the synonym part is the plain "xxxxx" line.
    const size_t line_start = file.rfind("\r\n", r.synonym_pos - 3) + 2;
    EXPECT_EQ(file.substr(line_start, 5), "xxxxx");
    EXPECT_EQ(file.substr(r.synonym_pos, 7), "happy (");
}

TEST(ResourceFile, SynonymMessageAndHelpPartsInOrder) {
    const std::string file = pack(sources());
    const auto r = read_back(file);
    EXPECT_EQ(r.synonyms, (std::vector<std::string>{"happy (a) glad; (antonyms) unhappy", "house (n) home"}));
    // Line n of a block is message n; numbers not given are empty lines.
    EXPECT_EQ(r.english, (std::vector<std::string>{"File", "Edit", "", "", "Five"}));
    EXPECT_EQ(r.finnish, (std::vector<std::string>{"Tiedosto", "Muokkaa", "", "", "Viisi"}));
    EXPECT_EQ(r.help_english, (std::vector<std::string>{"Help line one", "Help line two"}));
    EXPECT_EQ(r.help_finnish, std::vector<std::string>{"Ohjeen ensimm\xE4inen rivi"});
    // Every line ends in CR LF; no bare line feed anywhere.
    for (size_t p = file.find('\n'); p != std::string::npos; p = file.find('\n', p + 1))
        ASSERT_EQ(file[p - 1], '\r');
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

TEST(ResourceFile, MalformedSourcesAreRefused) {
    struct Case {
        const char* what;
        std::string from, to;
    };
    const Case cases[] = {
        {"paradigm with eight endings", "#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#kaloihin#",
         "#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#"},
        {"verb paradigm with five forms", "/ehdä#ee#eki#ekisi#ehnyt#ehneet#ehtiin#",
         "/ehdä#ee#eki#ekisi#ehnyt#ehneet#"},
        {"irregular verb without its participle", "see saw seen", "see saw"},
        {"short ending of three letters", "talo/kala/", "talo/kal/"},
        {"ending rule not closed by a slash", "/tti#ttaa/", "/tti#ttaa"},
        {"data line that reads as a terminator", "takana", "***takana"},
        {"unknown section", "[19]", "[25]"},
        {"third header line", "second header line", "second header line\nthird"},
        {"text outside Windows-1252", "male: matti john", "male: \xCE\xB1"},
    };
    for (const auto& c : cases) {
        auto s = sources();
        const auto at = s.tables.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        s.tables.replace(at, c.from.size(), c.to);
        std::string out, error;
        EXPECT_FALSE(PackResourceFile(s, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ResourceFile, MessageAndHelpTextsThatWouldBreakTheLayoutAreRefused) {
    struct Case {
        const char* what;
        void (*edit)(ResourceSources&);
    };
    const Case cases[] = {
        {"message in one language only",
         [](ResourceSources& s) { s.messages_finnish = "1 Tiedosto\n2 Muokkaa\n"; }},
        {"message given twice", [](ResourceSources& s) { s.messages_english += "2 Again\n"; }},
        {"message without a number", [](ResourceSources& s) { s.messages_english += "Edit\n"; }},
        {"message number 0", [](ResourceSources& s) { s.messages_english += "0 Zero\n"; }},
        {"message that reads as a marker",
         [](ResourceSources& s) {
             s.messages_english += "7 xxxxx\n";
             s.messages_finnish += "7 x\n";
         }},
        {"help line that reads as a marker", [](ResourceSources& s) { s.help_english += "xxxxx here\n"; }},
        {"synonym line that ends the part early",
         [](ResourceSources& s) { s.synonyms.push_back("zzzzz ("); }},
    };
    for (const auto& c : cases) {
        auto s = sources();
        c.edit(s);
        std::string out, error;
        EXPECT_FALSE(PackResourceFile(s, out, error)) << c.what;
    }
}

} // namespace
} // namespace ombrix::tools
