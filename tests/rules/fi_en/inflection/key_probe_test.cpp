// The blooms of the suffix rows reject a key only where the plain test fails: every key against
// every kind of test, with the edge cases of the plain tests (an empty key or tail, a key holding
// a blank, a key shorter or longer than the tail, lists without an outer blank, long keys).
#include "rules/fi_en/inflection/suffix_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

namespace sr = suffix_rules;

constexpr sr::KeyTest kTests[] = {
    sr::ends(3, " ssa ss\xE4 "),
    sr::ends(3, "ssa ss\xE4"), // no outer blanks: neither entry can be matched
    sr::ends(3, " ssa  lla "),
    sr::ends(3, " neet  "),
    sr::ends(0, " a  "),
    sr::ends(-2, " a "),
    sr::ends(1, " a \xE4 n "),
    sr::ends(4, " a ssa "),
    sr::ends(5, " talo ssa "),
    sr::ends(8, " talo ssa "),
    sr::ends(20, " ep\xE4j\xE4rjestelm\xE4llisyydell\xE4 "),
    sr::ends(18, " j\xE4rjestelm\xE4llisyydell\xE4 "),
    sr::key_in(" talo ssa talossa "),
    sr::key_in(" talo  "),
    sr::key_in(" ep\xE4j\xE4rjestelm\xE4llisyydell\xE4 x "),
    sr::within(2, "aa\xE4\xE4"),
    sr::within(0, ""),
    sr::within(1, "a\xE4"),
    sr::within(3, " ta ka "),
    sr::within(4, " ilta ilt\xE4  ista ist\xE4"),
    sr::tail_and_blank(4, " ojen \xF6jen "),
    sr::tail_and_blank(3, "jen"),
    sr::tail_and_blank(0, " x"),
    sr::tail_and_blank(0, "x"),
    sr::tail_and_blank(2, " a b "),
    sr::key_is("talo"),
    sr::key_is(""),
    sr::ends(2, " ta t\xE4"), // the last entry has no blank after it
    sr::ends(1, "  "),
    sr::within(2, " a b"),
    sr::tail_and_blank(2, "ab  "),
    sr::key_in(" a"),
};

const std::vector<std::string> kKeys = {
    "",
    " ",
    "a",
    "\xE4",
    "n",
    "sa",
    "ssa",
    " ssa",
    "ssa ",
    "a ssa",
    "talo ssa",
    "talossa",
    "kyl\xE4ss\xE4",
    "talolla",
    "kirjojen",
    "jen",
    "en",
    "a k",
    "ist\xE4",
    "talo",
    "talo ",
    "x y",
    "ep\xE4j\xE4rjestelm\xE4llisyydell\xE4",
    "ep\xE4 j\xE4rjestelm\xE4llisyydell\xE4",
    "xep\xE4j\xE4rjestelm\xE4llisyydell\xE4",
    "aaaaaaaaaaaaaaaaaaaaaaaaa ssa",
    "b",
    "  ",
    "t\xE4",
    "ab ",
};

TEST(KeyProbeTests, TheBloomNeverChangesATestsAnswer) {
    for (const std::string& key : kKeys) {
        const sr::KeyProbe probe(key);
        for (size_t n = 0; n < std::size(kTests); ++n) {
            const sr::KeyTest& t = kTests[n];
            const bool plain = sr::PassesPlain(key, t);
            SCOPED_TRACE("key \"" + key + "\", test " + std::to_string(n) + " \"" + std::string(t.text) + "\"");
            EXPECT_EQ(sr::Passes(key, t), plain);
            EXPECT_EQ(probe.MayPass(t) && plain, plain) << "the probe rejected a passing key";
            EXPECT_EQ(sr::KeyProbe::MayPassOnce(key, t) && plain, plain) << "the single probe rejected a passing key";
        }
    }
}

constexpr sr::EndingList kLists[] = {
    " ssa ss\xE4 ", "ssa ss\xE4", " neet  ", " a  ", " a \xE4 n ", " talo ssa talossa ", " ", "",
    " ep\xE4j\xE4rjestelm\xE4llisyydell\xE4 ",
};
constexpr sr::EndingText kTexts[] = {
    "aa\xE4\xE4", "", " ta ka ", " ilta ilt\xE4  ista ist\xE4", " ojen \xF6jen ", "jen", " x", "x", " a b ",
};

TEST(KeyProbeTests, TheTestsOnLiteralsAnswerAsThePlainTests) {
    for (const std::string& key : kKeys) {
        for (int k = -1; k <= 20; ++k) {
            for (const sr::EndingList& list : kLists) {
                SCOPED_TRACE("key \"" + key + "\", k " + std::to_string(k) + ", list \"" + std::string(list.Text()) + "\"");
                EXPECT_EQ(sr::EndsIn(key, k, list), sr::plain::EndsIn(key, k, list.Text()));
                if (k == 0) EXPECT_EQ(sr::KeyIn(key, list), sr::plain::KeyIn(key, list.Text()));
            }
            for (const sr::EndingText& text : kTexts) {
                SCOPED_TRACE("key \"" + key + "\", k " + std::to_string(k) + ", text \"" + std::string(text.Text()) + "\"");
                EXPECT_EQ(sr::TailWithin(key, k, text), sr::plain::TailWithin(key, k, text.Text()));
                EXPECT_EQ(sr::TailAndBlankIn(key, k, text), sr::plain::TailAndBlankIn(key, k, text.Text()));
            }
        }
    }
}

// A list written with its suffix is one object in the constants, whatever the test or file that
// names it, and it holds the literal whole (its last blank, high characters, a literal written
// in two parts) with the same filters as the list built from the text.
TEST(KeyProbeTests, AListLiteralIsKeptOnceAndWhole) {
    const sr::EndingList& a = " ssa ss\xE4 "_endings;
    const sr::EndingList& b = " ssa " "ss\xE4 "_endings;
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &" ssa "_endings);
    EXPECT_EQ(a.Text(), " ssa ss\xE4 ");
    EXPECT_EQ(""_endings.Text(), "");
    EXPECT_EQ(" ilta ilt\xE4  ista"_chars.Text(), " ilta ilt\xE4  ista");
    for (const std::string& key : kKeys) {
        for (int k = -1; k <= 20; ++k) {
            SCOPED_TRACE("key \"" + key + "\", k " + std::to_string(k));
            EXPECT_EQ(sr::EndsIn(key, k, " ssa ss\xE4 "_endings), sr::EndsIn(key, k, kLists[0]));
            EXPECT_EQ(sr::EndsIn(key, k, " a \xE4 n "_endings), sr::EndsIn(key, k, kLists[4]));
            EXPECT_EQ(sr::KeyIn(key, " talo ssa talossa "_endings), sr::KeyIn(key, kLists[5]));
            EXPECT_EQ(sr::TailWithin(key, k, " ta ka "_chars), sr::TailWithin(key, k, kTexts[2]));
            EXPECT_EQ(sr::TailAndBlankIn(key, k, " ojen \xF6jen "_chars), sr::TailAndBlankIn(key, k, kTexts[4]));
        }
    }
}

TEST(KeyProbeTests, TheTailAndBlankTestFindsTheTailBeforeABlank) {
    // The plain test itself, against the search of tail & " " it stands for.
    for (const std::string& key : kKeys)
        for (int k = -1; k <= 6; ++k)
            for (const sr::EndingText& text : kTexts) {
                const std::string wanted = std::string(sr::Tail(key, k)) + " ";
                EXPECT_EQ(sr::plain::TailAndBlankIn(key, k, text.Text()),
                          text.Text().find(wanted) != std::string_view::npos)
                    << key << " " << k << " \"" << text.Text() << "\"";
            }
}

TEST(KeyProbeTests, TheBloomRejectsATailNoEntryEquals) {
    // Not required for correctness, but a bloom that passes everything would be no filter.
    EXPECT_FALSE(sr::KeyProbe("talolla").MayPass(sr::ends(3, " ssa ss\xE4 ")));
    EXPECT_FALSE(sr::KeyProbe::MayPassOnce("talolla", sr::ends(3, " ssa ss\xE4 ")));
    EXPECT_TRUE(sr::KeyProbe("talossa").MayPass(sr::ends(3, " ssa ss\xE4 ")));
}

TEST(KeyProbeTests, TheLastCharacterSets) {
    using base_forms::LastCharSet;
    struct Case {
        const char* text;
        char c;
        bool before_blank; // BeforeBlank(text).Has(c)
        bool of;           // Of(text).Has(c)
    };
    constexpr Case kCases[] = {
        {" ssa ss\xE4 ", 'a', true, true},  {" ssa ss\xE4 ", '\xE4', true, true},
        {" ssa ss\xE4 ", 's', false, true}, {" ssa ss\xE4", '\xE4', false, true}, // no blank after the last
        {"  ", ' ', true, true},             {" a", ' ', false, true},
        {"", 'a', false, false},             {" \xFF ", '\xFF', true, true}, // the top character code
        {" \x01 ", '\x01', true, true},     {" x ", '\0', false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\", character " + std::to_string(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(LastCharSet::BeforeBlank(c.text).Has(c.c), c.before_blank);
        EXPECT_EQ(LastCharSet::Of(c.text).Has(c.c), c.of);
        EXPECT_TRUE(LastCharSet::All().Has(c.c));
    }
    // The empty word has no last character: every set, even an empty one, lets it pass.
    EXPECT_TRUE(LastCharSet::Of("").MayEnd(""));
    EXPECT_TRUE(LastCharSet::BeforeBlank("x").MayEnd(""));
    EXPECT_FALSE(LastCharSet::BeforeBlank("x").MayEnd("x"));
    EXPECT_TRUE(LastCharSet::BeforeBlank("x ").MayEnd("ax"));
    // A row's set rejects a key for its last character alone.
    EXPECT_FALSE(sr::KeyProbe("talon").MayPass(sr::ends(3, " ssa ss\xE4 ")));
    EXPECT_FALSE(sr::KeyProbe("talon").MayPass(sr::key_is("talo")));
    EXPECT_TRUE(sr::KeyProbe("talon").MayPass(sr::ends(0, " ssa ")));
}

// A table of rows, one per test above: the table lets every key through that one of its rows
// passes, and rejects a key whose last character no row takes.
template <size_t... I> constexpr auto RowsOfTests(std::index_sequence<I...>) {
    return sr::table<sr::Row>({sr::row(kTests[I], sr::look({{0, ""}}))...});
}
constexpr auto kAllRows = RowsOfTests(std::make_index_sequence<std::size(kTests)>());
constexpr auto kLocalCaseRows = sr::table<sr::Row>({
    sr::row(sr::ends(3, " ssa ss\xE4 "), sr::look({{3, ""}})),
    sr::row(sr::within(2, "lla"), sr::look({{3, ""}})),
    sr::row(sr::key_is("talo"), sr::look({{0, ""}})),
});

TEST(KeyProbeTests, ATableRejectsOnlyKeysNoneOfItsRowsPasses) {
    static_assert(kAllRows.size() == std::size(kTests));
    for (const std::string& key : kKeys) {
        bool any = false;
        for (const auto& r : kAllRows)
            any = any || sr::PassesPlain(key, r.test);
        EXPECT_EQ(kAllRows.MayPass(key) || !any, true) << "the table rejected \"" << key << "\"";
        bool local = false;
        for (const auto& r : kLocalCaseRows)
            local = local || sr::PassesPlain(key, r.test);
        EXPECT_EQ(kLocalCaseRows.MayPass(key) || !local, true) << "the table rejected \"" << key << "\"";
    }
    EXPECT_TRUE(kLocalCaseRows.MayPass(""));       // the empty key has no last character
    EXPECT_TRUE(kLocalCaseRows.MayPass("kalassa"));
    EXPECT_TRUE(kLocalCaseRows.MayPass("pallo"));  // a key that ends in "o" may be "talo"
    EXPECT_FALSE(kLocalCaseRows.MayPass("talon"));
    EXPECT_FALSE(kLocalCaseRows.MayPass("talo "));
}

TEST(KeyProbeTests, TheBloomsOfAListAndAText) {
    using base_forms::EndingBloom;
    constexpr EndingBloom entries = EndingBloom::OfEntries("ssa lla nna ");
    EXPECT_FALSE(entries.MayBeEntry("ssa")); // the first run has no blank before it
    EXPECT_TRUE(entries.MayBeEntry("lla"));
    EXPECT_TRUE(entries.MayBeEntry("nna"));
    EXPECT_TRUE(entries.MayBeEntry(""));
    EXPECT_TRUE(entries.MayBeEntry("a b")); // a blank may span two entries
    constexpr EndingBloom pairs = EndingBloom::OfPairs("ab c");
    EXPECT_TRUE(pairs.MayOccur("xab"));
    EXPECT_TRUE(pairs.MayOccur("b "));
    EXPECT_TRUE(pairs.MayOccur(""));
    EXPECT_TRUE(pairs.MayOccurBeforeBlank("b"));
    EXPECT_TRUE(pairs.MayOccurBeforeBlank(""));
}

} // namespace
} // namespace ombrix::testing
