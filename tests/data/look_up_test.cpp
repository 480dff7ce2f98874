// Word look-up on tiny fixture dictionaries: cuts, endings, vowel harmony, user pairs, entry choice.
#include "data/look_up.h"

#include "core/text.h"
#include "data/dictionary.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix {
namespace {

using testing::LookUpEngine;

std::vector<testing::FixtureHeadword> FinnishWords() {
    return {
        {"kissa", {{"cat", 1}}},
        {"kuusi", {{"spruce", 1}, {"six", 5}}},
        {"olla ", {{"be", 3}}},
        {"on", {{"is", 3}}},
        {"talo", {{"house", 1}}},
        {"talossa", {{"in the house", 8}}},
        {"tal\xE4ssa", {{"wrong harmony", 9}}},
        {"tamma", {{"mare", 1}}},
    };
}

std::vector<testing::FixtureHeadword> EnglishWords() {
    return {
        {"book", {{"kirja", 1}, {"varata", 3}}},
        {"cold", {{"kylm\xE4", 5}, {"varata", 3}}},
        {"realize", {{"tajuta", 3}}},
        {"the", {{"se", 9}}},
    };
}

struct LookUpCase {
    const char* name;
    std::string key;
    int cut;
    std::string ending;
    std::string text; // LookupText after the call
    std::string slot; // translation written, "" for none
    std::string ending_after;
};

TEST(LookUpWordTest, CutsAndEndingsFindTheStem) {
    const LookUpCase cases[] = {
        {"cut three", "talossa", 3, "", "talo", "house", ""},
        {"zero ending", "talo", 0, "0", "talo", "house", ""},
        {"ending appended", "talo", 0, "ssa", "talossa", "in the house", "ss\xE4"},
        // The first key has front vowels and is not listed: the other harmony is found.
        {"other harmony", "talo", 0, "ss\xE4", "talossa", "in the house", "ssa"},
        {"word group keeps its blank", "olla kanssa", 6, "", "olla ", "be", ""},
    };
    for (const auto& c : cases) {
        LookUpEngine t(FinnishWords(), EnglishWords());
        t.Sentence({c.key}, 1);
        t.e.LookupKey = c.key;
        int cut = c.cut;
        std::string ending = c.ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_EQ(t.e.LookupText, c.text) << c.name;
        EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], c.slot) << c.name;
        EXPECT_EQ(t.e.TargetIndex, 1) << c.name;
        EXPECT_GT(t.e.WordFound, 0) << c.name;
        EXPECT_EQ(ending, c.ending_after) << c.name;
    }
}

TEST(LookUpWordTest, CutsThatWouldBreakTheWordAreRefused) {
    const struct {
        std::string key;
        int cut;
    } cases[] = {{"talo", 5}, {"olla kanssa", 8}};
    for (const auto& c : cases) {
        LookUpEngine t(FinnishWords(), EnglishWords());
        t.e.LookupKey = c.key;
        t.e.LookupText = "before";
        t.e.CurrentEntry = "kept";
        int cut = c.cut;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_EQ(t.e.WordFound, 0) << c.key;
        EXPECT_EQ(t.e.TargetIndex, 0) << c.key;
        EXPECT_EQ(t.e.LookupText, "before") << c.key;
        EXPECT_EQ(t.e.CurrentEntry, "kept") << c.key;
    }
}

TEST(LookUpWordTest, VowelHarmonySwitch) {
    const std::pair<std::string, std::string> cases[] = {
        {"ss\xE4", "ssa"}, {"n\xE4", "na"}, {"ssa", "ss\xE4"}, {"aan", "\xE4\xE4n"}, {"lle", "lle"}, {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Switch_Vowel_Harmony(in), out) << in;
}

TEST(LookUpWordTest, UserPairWinsOverTheDictionary) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.e.TextParts[2] = "\r\nkissa{1}cat person,extra\r\nkoira{1}dog";
    t.Sentence({"kissa"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "cat person");
    EXPECT_EQ(t.e.WordClass, 1);
    EXPECT_EQ(t.e.CurrentEntryKey, "kissa");
    EXPECT_EQ(t.e.CurrentEntry, "kissa{1}cat person");
    EXPECT_EQ(t.e.WordFound, 2); // the LF before the pair
}

// Before the user pairs are asked, the look-up fetches the bucket of its text's first three
// letters when they differ (trimmed) from the key's; a hit among the pairs then leaves that
// bucket current. Stems of three letters and more, shorter ones, blanks at either end and inside,
// an ending that is the key or the text itself.
TEST(LookUpWordTest, TheTextsBucketIsFetchedWhenItsLettersDifferFromTheKeys) {
    const struct {
        std::string key;
        int cut;
        std::string ending; // "key" and "text": the key or the text itself as the ending
    } cases[] = {
        {"talossa", 3, ""},   {"talo", 0, "ssa"}, {"talo", 2, ""},    {"talo", 2, "mma"}, {"ta", 0, "lo"},
        {" talo", 0, ""},     {" tal", 1, "o"},   {"a b", 0, ""},     {"ab c", 1, ""},    {"ab c", 1, "x"},
        {"talo", 1, "key"},   {"talo", 2, "key"}, {"tal", 0, "text"}, {"k", 0, "issa"},   {"kissa", 4, "issa"},
        {"kis", 0, "key"},    {"ukko", 0, "key"}, {"ta", 0, "text"},
    };
    for (const auto& c : cases) {
        LookUpEngine t(FinnishWords(), EnglishWords());
        t.Sentence({"x"}, 1);
        t.e.LookupKey = c.key;
        t.e.LookupText = "kis";
        std::string fetched = "kissa";
        Load_Dictionary_Bucket(t.e, fetched);
        ASSERT_EQ(t.e.BucketKey, "kis");
        int cut = c.cut;
        std::string own_ending = c.ending;
        std::string& ending = c.ending == "key" ? t.e.LookupKey : c.ending == "text" ? t.e.LookupText : own_ending;
        const std::string ending_before = ending;
        const std::string text = Left(c.key, Len(c.key) - c.cut) + ending_before;
        // The text the look-up makes is a user pair (in the other harmony too, where the ending
        // switched is the text), so the dictionary is never asked and the text stays as made.
        t.e.TextParts[2] = "\n" + text + "{1}pair\n" + Switch_Vowel_Harmony(text) + "{1}pair\n";
        Look_Up_Word(t.e, cut, ending);
        EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], "pair") << c.key << " " << c.cut << " " << c.ending;
        // The letters compared are those of the text and the key as the look-up left them (an
        // ending that is the key has switched the key's vowels).
        const std::string expected =
            Trim(Left(t.e.LookupText, 3)) != Left(t.e.LookupKey, 3) ? Left(t.e.LookupText, 3) : "kis";
        EXPECT_EQ(t.e.BucketKey, expected) << c.key << " " << c.cut << " " << c.ending;
    }
}

TEST(LookUpWordTest, UserPairWithoutALineBreakBeforeItIsNotFound) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.e.TextParts[2] = "kissa{1}feline";
    t.Sentence({"kissa"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "cat"); // from the dictionary
}

// A user word-pair file with LF or CR line ends: each pair ends at its own line end and never
// swallows the lines after it.
TEST(LookUpWordTest, UserPairFileLineEndsCrLfLfAndCrAlike) {
    const struct {
        const char* name;
        std::string pairs;
    } cases[] = {
        {"CR LF", "\r\nkoira{1}hound\r\nkissa{1}cat person\r\ntalo{1}hut\r\n"},
        {"LF", "\nkoira{1}hound\nkissa{1}cat person\ntalo{1}hut\n"},
        {"CR", "\rkoira{1}hound\rkissa{1}cat person\rtalo{1}hut\r"},
        {"mixed, no final break", "\r\nkoira{1}hound\nkissa{1}cat person\rtalo{1}hut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [word, pair] : {std::pair{"kissa", "cat person"}, std::pair{"talo", "hut"}}) {
            LookUpEngine t(FinnishWords(), EnglishWords());
            t.e.TextParts[2] = c.pairs;
            t.Sentence({word}, 1);
            int cut = 0;
            std::string ending;
            Look_Up_Word(t.e, cut, ending);
            EXPECT_EQ(t.e.TargetWords[1], pair);
            EXPECT_EQ(t.e.CurrentEntry, std::string(word) + "{1}" + pair);
        }
    }
}

// The pair search as a search of the whole text: the first CR or LF followed by the key and "{".
int Searched_Pair_Line(const std::string& pairs, const std::string& key) {
    const int after_lf = InStr(pairs, "\n" + key + "{");
    const int after_cr = InStr(pairs, "\r" + key + "{");
    if (after_lf == 0 || after_cr == 0) return std::max(after_lf, after_cr);
    return std::min(after_lf, after_cr);
}

TEST(LookUpWordTest, UserPairLineIsWhatTheWholeTextSearchFinds) {
    const std::string texts[] = {
        "",
        "kissa{1}cat",
        "\r\nkissa{1}cat\r\nkoira{1}dog\r\n",
        "\nkissa{1}cat\nkissa{1}feline\n",
        "\rkoira{1}dog\rkissa{1}cat",
        "\r\nkoira\r\nkissa{1}cat\r\n",
        "\nkissa kala{1}catfish\n{1}empty\n\n\r{5}x",
        "\nkissa\nkoira{1}dog{2}x\nk{i}ssa{1}y\n",
        "\n\r\n\rkissa{{1}\nkissa {1}z\n kissa{1}w",
        "\r\nkissa,{1}a\r\nkissa{1}b,c\r\nno brace at all\r\n",
    };
    const std::string keys[] = {"kissa", "koira", "", "kissa kala", "k", "kissa ", " kissa", "kissa{",
                                "koira\r\nkissa", "\nkissa", "k{i}ssa", "kissa,", "no brace at all", "x"};
    testing::LookUpEngine t({}, {});
    for (const auto& text : texts) {
        t.e.TextParts[2] = text;
        for (const auto& key : keys)
            EXPECT_EQ(Find_User_Pair_Line(t.e, key), Searched_Pair_Line(text, key))
                << ::testing::PrintToString(text) << " " << ::testing::PrintToString(key);
    }
    // A changed pair text is read afresh, also when only one character changed.
    t.e.TextParts[2] = "\nkissa{1}cat";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "kissa"), 1);
    t.e.TextParts[2] = "\nkissa{1}cat\nkoira{1}dog";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "koira"), 13);
    t.e.TextParts[2] = "\nkissa{1}cat\nkoiro{1}dog";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "koira"), 0);
}

// Whether a line after a line end begins with a text: the sorted lines of the pair index answer
// what a search of the whole text for LF & text and for CR & text does, for every text and
// prefix (a line as long as the prefix, the empty line between CR and LF, the text's first line
// with no line end before it, a prefix holding a line end or empty, which are searched for).
TEST(LookUpWordTest, UserPairLineStartIsWhatTheWholeTextSearchFinds) {
    const std::string texts[] = {
        "",
        "kissa{1}cat",
        "\r\nkissa{1}cat\r\nkoira{1}dog\r\n",
        "\nkissa kala{1}catfish\nkissa{1}cat",
        "\rkoira{1}dog\rkissa{1}cat",
        "\r\n\r\n",
        "\nkissa \nkissa",
        "\nab\nabc{1}x\naa{1}y\nb",
        "\n\xE4iti{1}mother\n\xF6isin{5}at night",
    };
    const std::string prefixes[] = {"kissa ", "kissa", "koira ", "kissa kala ", "k", "ab", "abc{", "abd",
                                    "b", "bc", "", "\n", "\nkissa", "kissa\r\nkoira", "\xE4iti",
                                    "\xF6", "z", "dog"};
    testing::LookUpEngine t({}, {});
    for (const bool in_runs : {false, true}) {
        unsigned run = 0;
        for (const auto& text : texts) {
            t.e.TextParts[2] = text;
            // Each text in a run of its own, as a run reads its pair text before its sentences.
            t.e.FixedListsRun = in_runs ? ++run : 0;
            for (const auto& prefix : prefixes) {
                const bool searched = !text.empty() && (text.find("\n" + prefix) != std::string::npos ||
                                                        text.find("\r" + prefix) != std::string::npos);
                EXPECT_EQ(User_Pair_Line_Starts_With(t.e, prefix), searched)
                    << ::testing::PrintToString(text) << " " << ::testing::PrintToString(prefix);
            }
        }
    }
}

// The pair index is checked against the pair text at its first question in a run and then
// holds for the rest of the run (a run reads the pair text before its sentences); outside a run
// every question checks it, and the next run checks it again.
TEST(LookUpWordTest, UserPairIndexIsCheckedOnceARunAndOutsideRunsAlways) {
    testing::LookUpEngine t({}, {});
    t.e.TextParts[2] = "\nkissa{1}cat";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "kissa"), 1);
    t.e.TextParts[2] = "\nkoira{1}dog";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "koira"), 1);
    // Run 7: the text as its first question finds it stands for the run.
    t.e.FixedListsRun = 7;
    EXPECT_TRUE(User_Pair_Line_Starts_With(t.e, "koira"));
    t.e.TextParts[2] = "\nhiiri{1}mouse";
    EXPECT_EQ(Find_User_Pair_Line(t.e, "koira"), 1);
    EXPECT_FALSE(User_Pair_Line_Starts_With(t.e, "hiiri"));
    // Run 8 reads the text afresh.
    t.e.FixedListsRun = 8;
    EXPECT_EQ(Find_User_Pair_Line(t.e, "koira"), 0);
    EXPECT_EQ(Find_User_Pair_Line(t.e, "hiiri"), 1);
    // Outside a run, after a run: every question.
    t.e.FixedListsRun = 0;
    t.e.TextParts[2] = "\nkala{1}fish";
    EXPECT_TRUE(User_Pair_Line_Starts_With(t.e, "kala"));
    EXPECT_EQ(Find_User_Pair_Line(t.e, "hiiri"), 0);
    // An empty text has no pairs, in a run or not.
    t.e.TextParts[2].clear();
    EXPECT_EQ(Find_User_Pair_Line(t.e, "kala"), 0);
    t.e.FixedListsRun = 9;
    EXPECT_FALSE(User_Pair_Line_Starts_With(t.e, "kala"));
}

// The untranslated names are the keys the list " linus torvalds " holds between blanks, each
// written with its capitals.
TEST(LookUpWordTest, UntranslatedNamesAreTheKeysOfTheirList) {
    for (const std::string key : {"linus", "torvalds", "linus torvalds", "linus ", " linus", "torvald", "s t",
                                  "linus  torvalds", "inus", "kissa"}) {
        testing::LookUpEngine t(FinnishWords(), EnglishWords());
        t.e.LookupKey = key;
        t.e.SourceWords[1] = key;
        t.e.SourceIndex = 1;
        int cut = 0;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        const bool kept = t.e.TargetIndex == 1 && LCase(t.e.TargetWords[1]) == key && t.e.WordClass == 2;
        EXPECT_EQ(kept, InList(" linus torvalds ", key)) << key;
        if (kept) {
            EXPECT_EQ(t.e.TargetWords[1], key == "linus" ? "Linus" : key == "torvalds" ? "Torvalds" : "Linus Torvalds");
        }
    }
}

TEST(LookUpWordTest, UserPairOfTheOtherHarmonyIsFound) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.e.TextParts[2] = "\r\nkyl\xE4ss\xE4{8}in the village";
    t.e.LookupKey = "kyl\xE4";
    int cut = 0;
    std::string ending = "ssa";
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "in the village");
    EXPECT_EQ(t.e.LookupText, "kyl\xE4ss\xE4");
}

TEST(LookUpWordTest, GenericChoiceTakesTheFirstEntry) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.Sentence({"kuusi", "puuta"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "spruce");
    EXPECT_EQ(t.e.CurrentEntry, "kuusi{1}spruce");
    EXPECT_EQ(t.e.WordClass, 1);
    const std::string bucket = t.e.DictBucket[1];
    EXPECT_EQ(Mid(bucket, t.e.WordFound, 7), "\nkuusi;");
    EXPECT_EQ(t.e.SlotEntryLists[1], t.e.EntryList);
    EXPECT_EQ(t.e.LastEntryList, Mid(bucket, t.e.WordFound + 7, Len(t.e.LastEntryList)));
}

// A Finnish word with a capital inside the sentence, or in a case at its start, is a name: of a
// word with a common and a proper-noun sense ("suomi" the language, "Suomi" Finland) it takes the
// proper noun's; in lower case the first entry. As the sentence's first word as it stands it is
// the name where the common sense is named after it (its English capitalised: "Finnish"), and
// keeps a common sense of its own ("kuu" the moon).
TEST(LookUpWordTest, CapitalisedFinnishWordTakesItsProperNounSense) {
    std::vector<testing::FixtureHeadword> words = FinnishWords();
    words.push_back({"suomi", {{"Finnish", 1}, {"Finland", 2}}});
    words.insert(words.begin() + 1, {"kuu", {{"moon", 1}, {"Moon", 2}}}); // the headwords in order
    struct Row {
        const char* name;
        std::vector<std::string> sentence;
        int index;
        int cut;
        const char* slot;
        int word_class;
    };
    const Row rows[] = {
        {"CapitalInsideTheSentence", {"Olen", "Suomi"}, 2, 0, "Finland", 2},
        {"CapitalInACaseAtTheStart", {"Suomia", "on"}, 1, 1, "Finland", 2},
        {"FirstWordNamedAfterTheName", {"Suomi", "on"}, 1, 0, "Finland", 2},
        {"FirstWordWithACommonSenseOfItsOwn", {"Kuu", "paistaa"}, 1, 0, "moon", 1},
        {"LowerCase", {"puhun", "suomi"}, 2, 0, "Finnish", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LookUpEngine t(words, EnglishWords());
        t.Sentence(r.sentence, r.index);
        int cut = r.cut;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_EQ(t.e.TargetWords[1], r.slot);
        EXPECT_EQ(t.e.WordClass, r.word_class);
    }
}

TEST(LookUpWordTest, ShortWordsArePaddedOnlyInTheGenericChoice) {
    LookUpEngine t({{"on", {{"is", 3}, {"are", 3}}}, {"ja", {{"and", 9}}}}, EnglishWords());
    t.Sentence({"on"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "is");
    EXPECT_EQ(t.e.CurrentEntryKey, "on ");
    t.e.TargetIndex = 0;
    t.Sentence({"ja"}, 1);
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "and");
    EXPECT_EQ(t.e.CurrentEntryKey, "ja");
}

TEST(LookUpWordTest, EnglishIseFindsIze) {
    LookUpEngine t(FinnishWords(), EnglishWords(), "Ombrix_ES");
    t.Sentence({"realise"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "tajuta");
    EXPECT_EQ(Left(t.e.CurrentEntry, 7), "realise");
}

TEST(LookUpWordTest, EnglishWordAfterAnArticleTakesTheNoun) {
    LookUpEngine t(FinnishWords(), EnglishWords(), "Ombrix_ES");
    t.Sentence({"I", "read", "the", "book", "now"}, 4);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "kirja");
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.e.WordClass, 1);
}

TEST(LookUpWordTest, FixedFinnishStems) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.e.LookupKey = "muita";
    int cut = 2;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.TargetWords[1], "other");
    EXPECT_EQ(t.e.PluralFlag, 1);
    EXPECT_EQ(t.e.WordClass, 5);
}

TEST(LookUpWordTest, UnknownWordLeavesTheTargetAlone) {
    LookUpEngine t(FinnishWords(), EnglishWords());
    t.Sentence({"tuntematon"}, 1);
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);
    EXPECT_EQ(t.e.CurrentEntry, "");
}

} // namespace
} // namespace ombrix

namespace ombrix {
namespace {

// Entries whose position is not hexadecimal, lies beyond the word file or inside a line give no
// hit through the whole look-up, and the lines around them are still found.
TEST(LookUpWordTest, UnreadableEntriesGiveNoHit) {
    testing::TestEngine t;
    t.data.write("English.wds", "# words\r\nhouse\r\ncat\r\n");
    t.data.write("Finnish.db", "kala;ZZ:1\r\n"
                               "kalat;FFFF:1\r\n"
                               "kalja;B:1\r\n"
                               "kalle;A:1\r\n"
                               "kallo;A:1,XYZ:5\r\n");
    t.data.write("English.db", "");
    Load_Bilingual_Dictionaries(t.e);
    t.e.ModeString = "Ombrix_SE";
    ASSERT_TRUE(Open_Target_Word_File(t.e));
    const std::pair<std::string, std::string> cases[] = {
        {"kala", ""}, {"kalat", ""}, {"kalja", ""}, {"kalle", "house"}, {"kallo", "house"}};
    for (const auto& [word, translation] : cases) {
        t.e.TargetIndex = 0;
        t.e.TargetWords[1] = "";
        t.e.LookupKey = word;
        int cut = 0;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_EQ(t.e.TargetWords[1], translation) << word;
        EXPECT_EQ(t.e.TargetIndex, translation.empty() ? 0 : 1) << word;
        EXPECT_EQ(t.e.WordFound > 0, !translation.empty()) << word;
    }
}

} // namespace
} // namespace ombrix
