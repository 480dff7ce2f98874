// The dictionary generator on a small dictd sample: senses, classes, articles, code page, buckets
// and byte positions.
#include "dictd_sample.h"
#include "dictionary_builder.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <map>

namespace ombrix::tools {
namespace {

using ombrix::testing::TempFolder;
using sample::decode;
using sample::lines_of;

// Takes the articles through a real dictd index and gzip file before building, so they are UTF-8
// going in and Windows-1252 coming out. A failed build is reported with its error but does not
// stop the test: the caller still gets `out` and its own checks run on it.
BuiltDictionary build(const std::vector<std::string>& articles, const std::vector<LexiconSense>& lexicon = {},
                      bool english = false) {
    const auto entries = sample::read_articles(articles);
    std::string error;
    BuiltDictionary out;
    EXPECT_TRUE(BuildDictionary(entries, lexicon, english, out, error)) << error;
    return out;
}

TEST(DictionaryBuilder, EverySenseBecomesOneWordLineInOrderWithItsClass) {
    // The first article's literal is split after `\x88` because a hex escape takes in every hex
    // digit that follows: joined, the "a" of "alo" would become part of the escape.
    const auto d = build({
        "talo /t\xCB\x88"
        "alo/ <n>\nhouse, home\nyleens\xC3\xA4 asuinrakennus\n",
        "juosta /j/ <v>\n1. run, jog\nliikkua nopeasti\n2. flow 2.\nnesteest\xC3\xA4\n 3.\ntoinen selitys\n"
        "3. (colloquial) go\nmenn\xC3\xA4\n",
        "Helsinki /h/ <pn>\nHelsinki\nSuomen p\xC3\xA4\xC3\xA4kaupunki\n", "kaunis /k/ <adj>\nbeautiful\n",
        "nopeasti /n/ <adv>\nquickly\n", "hei /h/ <interjection>\nhi\n", "ilman\nwithout\n",
        "p\xC3\xA4iv\xC3\xA4 /p/ <n>\nday 2.\nvaloisa aika\n 3.\ntoinen\n", // one sense, two numbered
                                                                            // definitions
    });
    // The map orders headwords itself, so comparing it checks the order of senses within a
    // headword but not the order of index lines. Keys are lower-cased ("helsinki") while
    // translations keep their capitals ("Helsinki:2").
    const auto entries = decode(d);
    // "flow" stands for two definitions, so it leads "run"; the colloquial "go" stays last.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"talo", {"house:1"}},        {"juosta", {"flow:3", "run:3", "go:3"}},
        {"helsinki", {"Helsinki:2"}}, {"kaunis", {"beautiful:5"}},
        {"nopeasti", {"quickly:8"}},  {"hei", {"hi:9"}},
        {"ilman", {"without:9"}},     {"p\xE4iv\xE4", {"day:1"}},
    };
    EXPECT_EQ(entries, expected);
    // Definition lines in the source language never reach the word file.
    EXPECT_EQ(d.words.find("nopeasti"), std::string::npos);
    // Comes from the second numbered definition of "flow". The search covers only the word file,
    // since "nopeasti" is rightly a headword in the index.
    EXPECT_EQ(d.words.find("selitys"), std::string::npos);
    // Counts headwords, not senses: "juosta" has three senses and adds one.
    EXPECT_EQ(d.counts.headwords, 8);
}

TEST(DictionaryBuilder, DefinitionsStayWithTheirSense) {
    // A number that begins a line with text after it ("2. kalsea") opens a new sense; a number
    // that ends a line ("kylmä 2.", or " 3." alone) only separates the definitions of the sense
    // already open.
    const auto entries = sample::read_articles({
        "cold /k/ <adj>\n1. kylm\xC3\xA4 2.\nhaving a low temperature\n 3.\nof the weather\n2. "
        "kalsea\nunfriendly\n"
        "3. kylmilt\xC3\xA4\xC3\xA4n\n",
        "talo /t/ <n>\nhouse, home\nasuinrakennus\n",
    });
    // Stops the test here, since the lines below index both entries. Two and not three: the header
    // article that every sample starts with is skipped.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].senses,
              (std::vector<std::string>{"kylm\xC3\xA4", "kalsea", "kylmilt\xC3\xA4\xC3\xA4n"}));
    // One inner list per sense, kept parallel to `senses`: the third sense has no definition and
    // still holds an empty list, so that an index into one vector fits the other.
    const std::vector<std::vector<std::string>> cold = {
        {"having a low temperature", "of the weather"}, {"unfriendly"}, {}};
    EXPECT_EQ(entries[0].definitions, cold);
    // An article without numbers is a single sense, and the line after its translations is its
    // definition.
    EXPECT_EQ(entries[1].definitions, (std::vector<std::vector<std::string>>{{"asuinrakennus"}}));
}

TEST(DictionaryBuilder, FirstTranslationOfASense) {
    // A comma or a semicolon ends the first translation. Notes in brackets are dropped, and a part
    // that is nothing but a note is passed over, so "(only a note), real" gives "real". A "#" with
    // text right after it cuts the word there, but the one that ends "C#" belongs to it.
    const std::pair<const char*, const char*> cases[] = {
        {"house, home", "house"},
        {"(colloquial) go, walk", "go"},
        {"olla ...[[-vuotias]], olla", "olla"},
        {"(only a note), real", "real"},
        {"to go (somewhere), move", "to go"},
        {"world; Earth", "world"},
        {"acromegaly#Englanti", "acromegaly"},
        {"sale#Englanti, bargain", "sale"},
        {"C#, C++", "C#"},
        {"", ""},
    };
    for (const auto& [sense, first] : cases)
        EXPECT_EQ(FirstTranslation(sense), first) << sense;
}

TEST(DictionaryBuilder, ClassDigitsOfPartsOfSpeech) {
    // A missing part of speech falls into the same class as pronouns, conjunctions and numerals;
    // that is why "ilman", which has no tag, is written with 9 in the first test.
    const std::pair<const char*, char> cases[] = {{"n", '1'},           {"pn", '2'},      {"v", '3'},
                                                  {"adj", '5'},         {"adv", '8'},     {"pronoun", '9'},
                                                  {"conjunction", '9'}, {"numeral", '9'}, {"", '9'}};
    for (const auto& [pos, digit] : cases)
        EXPECT_EQ(ClassOfPos(pos), digit) << pos;
}

TEST(DictionaryBuilder, ArticlesInsideEnglishHeadwordsAreWrittenAsHash) {
    // Each inner article is replaced one for one, so the number of words stays the same: "at the
    // the end" has four words before and after.
    const std::pair<const char*, const char*> cases[] = {
        {"on the other hand", "on # other hand"},
        {"a bit of a mess", "a bit of # mess"},
        {"in an instant", "in # instant"},
        {"the end", "the end"}, // the first word is the looked-up word itself
        {"what a", "what a"},   // nothing follows the article
        {"theatre", "theatre"}, // only whole words
        {"at the the end", "at # # end"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(MarkArticles(in), out) << in;

    // The sample's index column holds just "on" for the first article, as it is cut at the first
    // blank; the whole phrase can only come from the article's own first line.
    const auto d =
        build({"on the other hand /o/ <adv>\ntoisaalta\n", "The Hague /h/ <pn>\nHaag\n"}, {}, true);
    const auto entries = decode(d);
    EXPECT_TRUE(entries.count("on # other hand"));
    EXPECT_TRUE(entries.count("the hague"));
    // Finnish headwords are left alone.
    const auto fi = build({"a the b /x/ <n>\nx\n"});
    // With `english` set, the same headword would become "a # b": the first word stays, the middle
    // article is replaced.
    EXPECT_TRUE(decode(fi).count("a the b"));
}

TEST(DictionaryBuilder, TextOutsideWindows1252IsLeftOutAndCounted) {
    // An unusable headword drops its whole article, an unusable sense only itself. Six articles go
    // in and two headwords come out; the counters below account for the rest.
    const auto d = build({
        "\xCE\xB1\xCE\xB2 /a/ <n>\nalphabeta\n",                    // Greek headword
        "\xC3\xA4iti /\xC3\xA6/ <n>\n1. mother\n2. \xCE\xBC\x61\n", // second sense in Greek
        "caf\xC3\xA9 /k/ <n>\n\xE2\x80\x9C"
        "cafe\xE2\x80\x9D\n",          // curly quotes exist in 1252
        "koe:tulos /k/ <n>\nresult\n", // ":" would split the entry list
        "a*b /k/ <n>\nstar\n",         // "*" separates the keys of the loaded index
        "ism /i/ <suffix>\nismi\n",    // affixes are not words
    });
    const auto entries = decode(d);
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("\xE4iti"), std::vector<std::string>{"mother:1"});
    // 0x93 and 0x94 are the curly quotes in Windows-1252. The literal is split because "cafe"
    // consists of hex digits and would be read into the escape.
    EXPECT_EQ(entries.at("caf\xE9"), std::vector<std::string>{"\x93"
                                                              "cafe\x94:1"});
    EXPECT_EQ(d.counts.headwords_not_1252, 1);
    EXPECT_EQ(d.counts.senses_not_1252, 1);
    // "koe:tulos" and "a*b": both are plain Windows-1252, but hold a character the index format
    // needs for itself.
    EXPECT_EQ(d.counts.reserved, 2);
    EXPECT_EQ(d.counts.affixes, 1);
    // 0xC3 is the UTF-8 lead byte of "ä" and "é". None of the expected output contains it as a
    // character of its own, so finding it means text was copied without conversion.
    for (char c : d.index + d.words)
        EXPECT_TRUE(static_cast<unsigned char>(c) != 0xC3) << "no UTF-8 left";
}

TEST(DictionaryBuilder, BucketKeys) {
    // A key is three bytes long. A shorter headword is filled up with the ";" that follows it on
    // its index line and then with blanks: "a" gives "a; ". Bytes are counted in Windows-1252,
    // where "ä" is one.
    const std::pair<const char*, const char*> cases[] = {{"talo", "tal"},  {"on", "on;"},
                                                         {"a", "a; "},     {"a bit", "a b"},
                                                         {"ab cd", "ab "}, {"\xE4iti", "\xE4it"}};
    for (const auto& [h, key] : cases)
        EXPECT_EQ(BucketKey(h), key) << h;
}

TEST(DictionaryBuilder, LinesOfOneBucketStandTogetherAndWordGroupsComeFirst) {
    // Article order mixes the keys on purpose.
    const auto d =
        build({"talo /t/ <n>\nhouse\n", "ab /a/ <n>\nx\n", "talous /t/ <n>\neconomy\n", "ab cd /a/ <n>\ny\n",
               "aba /a/ <n>\nz\n", "tal x /t/ <n>\nw\n", "on /o/ <v>\nis\n"});
    // Only the order of the index lines matters here, so the text before each ";" is taken
    // directly; `decode` would sort the headwords and hide it.
    std::vector<std::string> heads;
    for (const auto& line : lines_of(d.index))
        heads.push_back(line.substr(0, line.find(';')));
    // Keys: "ab " < "ab;" < "aba" < "on;" < "tal"; a two-letter word group's key "ab " comes
    // before every other key beginning "ab", which a prefix search for "*ab" relies on.
    const std::vector<std::string> expected = {"ab cd", "ab", "aba", "on", "tal x", "talo", "talous"};
    EXPECT_EQ(heads, expected);
    // Seven headwords share five keys, as "tal x", "talo" and "talous" all have "tal".
    EXPECT_EQ(d.counts.buckets, 5);
}

TEST(DictionaryBuilder, BytePositionsAreOneBasedAndSharedForEqualLines) {
    // "dog" with its CR LF takes bytes 1 to 5, so "cat" starts at 6. The class digit stands in the
    // index entry and not on the word line, which lets two headwords point at one line.
    const auto d = build({"koira /k/ <n>\ndog\n", "hauva /h/ <n>\ndog\n", "kissa /k/ <n>\ncat\n"});
    EXPECT_EQ(d.words, "dog\r\ncat\r\n");
    const auto lines = lines_of(d.index);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "hauva;1:1");
    EXPECT_EQ(lines[1], "kissa;6:1");
    EXPECT_EQ(lines[2], "koira;1:1");
}

TEST(DictionaryBuilder, PositionsPastNineAreHexadecimal) {
    // Numbers from 100 keep every headword at three digits, so byte order equals article order and
    // positions can be worked out; with "w0" to "w39", "w10" would sort before "w2".
    std::vector<std::string> articles;
    for (int i = 0; i < 40; ++i)
        articles.push_back("w" + std::to_string(100 + i) + " /x/ <n>\nt" + std::to_string(i) + "\n");
    const auto d = build(articles);
    const auto entries = decode(d); // checks every position lands on its own line start
    // The ten lines "t0" to "t9" take 40 bytes and the 29 lines "t10" to "t38" take 145, so "t39"
    // starts at byte 186, hexadecimal BA.
    EXPECT_EQ(entries.at("w139"), std::vector<std::string>{"t39:1"});
    // "t0".."t2" take 4 bytes each, so the fourth line starts at byte 13, written "D".
    EXPECT_NE(d.index.find("w103;D:1\r\n"), std::string::npos);
}

TEST(DictionaryBuilder, CuratedSensesComeFirstAndCanReplaceTheDictionary) {
    // The entry with `true` and no translation adds no sense: it shuts out the dictionary's own
    // senses of "ja", so "yes-man" disappears. "Kuusi" is capitalised to show that curated
    // headwords are lower-cased before they merge.
    const std::vector<LexiconSense> lexicon = {
        {"ja", '9', "and", false},
        {"ja", '9', "", true},
        {"on", '3', "is", false},
        {"Kuusi", '9', "six", false},
    };
    const auto d =
        build({"ja /j/ <n>\nyes-man\n", "on /o/ <n>\nbeing\n", "kuusi /k/ <n>\nspruce\n", "on /o/ <v>\nis\n"},
              lexicon);
    const auto entries = decode(d);
    EXPECT_EQ(entries.at("ja"), std::vector<std::string>{"and:9"});
    // The curated "is" and the verb article's "is" are the same sense; the one kept holds the
    // curated place, ahead of the noun.
    EXPECT_EQ(entries.at("on"), (std::vector<std::string>{"is:3", "being:1"})) << "equal senses kept once";
    EXPECT_EQ(entries.at("kuusi"), (std::vector<std::string>{"six:9", "spruce:1"}));
    // Four lexicon lines but three headwords, since both lines for "ja" count once.
    EXPECT_EQ(d.counts.lexicon_headwords, 3);
}

TEST(DictionaryBuilder, CommonWordsBeforeNamesOfTheSameSpelling) {
    // The capitalised adjective of the nationality merges after the common noun, whatever the
    // source's order.
    const auto d = build({"Polish /p/ <adj>\npuolalainen\n", "polish /p/ <n>\nkiillote\n"}, {}, true);
    // Both articles share one lower-case key. A capitalised adjective is only moved back, unlike
    // the capitalised proper nouns of the next test, which are left out.
    EXPECT_EQ(decode(d).at("polish"), (std::vector<std::string>{"kiillote:1", "puolalainen:5"}));
}

// The look-up's nominal choice takes a proper noun's entry before a common noun's, so the
// proper-noun article "Father" gave "Isä" for "father": a capitalised proper noun stays out of a
// headword with common senses of its own.
TEST(DictionaryBuilder, ProperNounsStayOutOfHeadwordsWithCommonSenses) {
    struct Row {
        const char* why;
        std::vector<std::string> articles;
        std::vector<LexiconSense> lexicon;
        const char* headword;
        std::vector<std::string> entries;
        // How many proper nouns are expected to be left out, checked against the builder's own
        // counter.
        int names_apart;
    };
    // What decides is a common sense under the same lower-case key, from an article or from the
    // lexicon. For "china" the noun shuts out the article's name while the curated "Kiina:2"
    // stays; for "america" there is no common sense, so the article's name is let in and merges
    // with the equal curated one, leaving one entry and a count of 0.
    const Row rows[] = {
        {"a common noun and verb keep the name out",
         {"House /h/ <pn>\nedustajainhuone\n", "house /h/ <n>\ntalo\n", "house /h/ <v>\nmajoittaa\n"},
         {},
         "house",
         {"talo:1", "majoittaa:3"},
         1},
        {"a curated common sense is a common sense",
         {"May /m/ <pn>\nTouko\n"},
         {{"may", '1', "toukokuu", false}},
         "may",
         {"toukokuu:1"},
         1},
        {"a headword of names alone keeps them",
         {"Albanian /a/ <n>\nalbanialainen\n", "Albanian /a/ <pn>\nalbania\n"},
         {},
         "albanian",
         {"albanialainen:1", "albania:2"},
         0},
        {"the source's own lower-case proper noun stays",
         {"web /w/ <n>\nnauha\n", "web /w/ <pn>\nverkko\n"},
         {},
         "web",
         {"nauha:1", "verkko:2"},
         0},
        {"a listed first name stays, as itself first",
         {"Peter /p/ <pn>\nPietari\n", "peter /p/ <n>\nkikkeli\n"},
         {},
         "peter",
         {"kikkeli:1", "Peter:2", "Pietari:2"},
         0},
        {"a curated name stands, the article's goes",
         {"China /c/ <pn>\nKiina, Kiinan kansantasavalta\n", "china /c/ <n>\nposliiniastia\n"},
         {{"china", '2', "Kiina", false}},
         "china",
         {"Kiina:2", "posliiniastia:1"},
         1},
        {"a curated name alone is no common sense",
         {"America /a/ <pn>\nAmerikka\n"},
         {{"america", '2', "Amerikka", false}},
         "america",
         {"Amerikka:2"},
         0},
    };
    for (const Row& r : rows) {
        // Names the failing row in the output, as all rows share the same two checks.
        SCOPED_TRACE(r.why);
        const auto d = build(r.articles, r.lexicon, true);
        EXPECT_EQ(decode(d).at(r.headword), r.entries);
        EXPECT_EQ(d.counts.names_apart, r.names_apart);
    }
}

// Stricter than for dictionary articles, which are skipped and counted when they cannot be
// written: a curated line stops the build, and the error names its headword.
TEST(DictionaryBuilder, ALexiconLineThatCannotBeWrittenFailsTheBuild) {
    // With no articles at all, the failure can only come from the lexicon line.
    std::vector<SourceEntry> none;
    BuiltDictionary out;
    std::string error;
    EXPECT_FALSE(BuildDictionary(none, {{"x;y", '9', "z", false}}, false, out, error));
    EXPECT_NE(error.find("x;y"), std::string::npos);
    // Here the headword is fine and the translation, a Greek letter, has no place in Windows-1252.
    EXPECT_FALSE(BuildDictionary(none, {{"kreikka", '1', "\xCE\xB1", false}}, false, out, error));
}

TEST(DictionaryBuilder, MissingOrBrokenDictionaryFilesAreReported) {
    TempFolder folder;
    std::vector<SourceEntry> entries;
    std::string error;
    EXPECT_FALSE(ReadDictd((folder.path() / "none.index").string(), (folder.path() / "none.dict.dz").string(),
                           entries, error));
    EXPECT_NE(error.find("none.index"), std::string::npos);
    sample::write_dictd(folder.path() / "s", {"talo /t/ <n>\nhouse\n"});
    // Replaces the index only; the compressed text stays valid. In dictd's base-64 digits "A" is 0
    // and "Z" is 25, so the entry starts at 0 and claims 6,657,625 bytes of a text far shorter
    // than that.
    folder.write("s.index", "talo\tA\tZZZZ\n"); // length beyond the text
    EXPECT_FALSE(ReadDictd((folder.path() / "s.index").string(), (folder.path() / "s.dict.dz").string(),
                           entries, error));
    EXPECT_NE(error.find("outside"), std::string::npos);
}

TEST(DictionaryBuilder, LexiconSourceLines) {
    std::vector<LexiconSense> senses;
    std::string error;
    // A class may be given as a word ("other"), a part-of-speech tag ("v") or the digit itself.
    // Comment and blank lines yield nothing, and a line of two fields is accepted when the second
    // is "only".
    ASSERT_TRUE(ParseLexicon("// comment\n\nminä | other | I\nolla | v | be\nolla | only\ntalo | 1 | house\n",
                             "t.lex", senses, error))
        << error;
    ASSERT_EQ(senses.size(), 4u);
    EXPECT_EQ(senses[0].class_digit, '9');
    EXPECT_EQ(senses[1].class_digit, '3');
    EXPECT_TRUE(senses[2].only);
    EXPECT_EQ(senses[3].translation, "house");
    // In turn: no fields, an unknown class word (the tag is "n"), an empty translation, an empty
    // headword, a field too many, and a second field other than "only" with nothing after it.
    const char* bad[] = {"no bars here", "x | noun | y",  "x | v |",
                         " | v | y",     "x | v | y | z", "x | sometimes"};
    for (const char* line : bad) {
        std::vector<LexiconSense> s;
        EXPECT_FALSE(ParseLexicon(line, "t.lex", s, error)) << line;
        // The error gives the source name and the line number, counted from 1.
        EXPECT_NE(error.find("t.lex:1"), std::string::npos) << error;
    }
}

} // namespace
} // namespace ombrix::tools
