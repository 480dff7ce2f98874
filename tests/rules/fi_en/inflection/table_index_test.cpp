// The rows a table's index lists for a key are the rows the plain walk would test, in list
// order: the index walk and the span walk run the same rows in the same order, also when a row
// changes the key on the way (a cut, a blank, an empty key, a longer key), and over tables of
// more than 64 rows.
#include "rules/fi_en/inflection/suffix_rules.h"

#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

namespace sr = suffix_rules;

// The tests of the rows: each kind, tails of every length, the empty tail, lists without an
// outer blank, keys as a whole, letters beyond ASCII.
constexpr sr::KeyTest kTests[] = {
    sr::ends(3, " ssa ss\xE4 "),
    sr::ends(3, "ssa ss\xE4"),
    sr::ends(0, " a  "),
    sr::ends(-2, " a "),
    sr::ends(1, " a \xE4 n "),
    sr::ends(4, " a ssa "),
    sr::ends(2, " ta t\xE4"),
    sr::ends(1, "  "),
    sr::key_in(" talo ssa talossa "),
    sr::key_in(" talo  "),
    sr::key_in(" a"),
    sr::within(2, "aa\xE4\xE4"),
    sr::within(0, ""),
    sr::within(3, " ta ka "),
    sr::within(2, " a b"),
    sr::tail_and_blank(4, " ojen \xF6jen "),
    sr::tail_and_blank(0, "x"),
    sr::tail_and_blank(2, "ab  "),
    sr::key_is("talo"),
    sr::key_is(""),
    sr::key_is("talo "),
    sr::ends(3, " lla ll\xE4 "),
    sr::ends(2, " in en "),
};
constexpr size_t kTestCount = std::size(kTests);

// What a row's condition does to the key before it turns the row down, by the row's number.
enum class Change { None, CutOne, AddBlank, Empty, Talossa, Talo };
constexpr Change ChangeOf(size_t row) {
    switch (row % 11) {
    case 2: return Change::CutOne;
    case 5: return Change::AddBlank;
    case 7: return Change::Talossa;
    case 9: return Change::Talo;
    case 10: return row % 3 == 0 ? Change::Empty : Change::None;
    default: return Change::None;
    }
}

// The rows a walk ran, in order, and whether the rows change the key.
std::vector<size_t> g_ran;
bool g_changes = false;

template <size_t I> bool RecordRow(Engine& e) {
    g_ran.push_back(I);
    if (!g_changes) return false;
    std::string& key = e.LookupKey;
    switch (ChangeOf(I)) {
    case Change::None: break;
    case Change::CutOne:
        if (!key.empty()) key.pop_back();
        break;
    case Change::AddBlank: key += ' '; break;
    case Change::Empty: key.clear(); break;
    case Change::Talossa: key = "talossa"; break;
    case Change::Talo: key = "talo"; break;
    }
    return false; // the row runs no look-up: the walk goes on
}

// A table of `sizeof...(I)` rows, row n testing kTests[n % kTestCount] and recording itself.
template <class R, size_t... I> constexpr auto RowsOf(std::index_sequence<I...>) {
    if constexpr (std::is_same_v<R, sr::Row>)
        return sr::table<sr::Row>({sr::row(kTests[I % kTestCount], RecordRow<I>, sr::look({{0, ""}}))...});
    else
        return sr::table<sr::MixedRow>({sr::mixed(kTests[I % kTestCount], RecordRow<I>, {sr::lw(0)}, sr::Keep::Any)...});
}
constexpr auto kFew = RowsOf<sr::Row>(std::make_index_sequence<kTestCount>());
constexpr auto kMany = RowsOf<sr::Row>(std::make_index_sequence<150>()); // three words of bits
constexpr auto kMixed = RowsOf<sr::MixedRow>(std::make_index_sequence<70>());
constexpr auto kOne = sr::table<sr::Row>({sr::row(sr::key_is("talo"), RecordRow<0>, sr::look({{0, ""}}))});

const std::vector<std::string> kKeys = {
    "", " ", "a", "\xE4", "n", "sa", "ssa", " ssa", "ssa ", "a ssa", "talo ssa", "talossa",
    "kyl\xE4ss\xE4", "talolla", "kirjojen", "jen", "a k", "talo", "talo ", "x y", "b", "  ", "t\xE4",
    "ab ", "x", "\xFF", "koirien", "ep\xE4j\xE4rjestelm\xE4llisyydell\xE4",
};

// The rows each walk runs on the key, once with rows that keep the key and once with rows that
// change it.
template <class Walk> std::vector<size_t> RowsRun(const std::string& key, bool changes, Walk walk) {
    InflectionEngine t;
    t.Place(key.empty() ? "x" : key, {});
    t.e.LookupKey = key;
    g_ran.clear();
    g_changes = changes;
    EXPECT_EQ(walk(t.e), sr::Flow::GoOn);
    return g_ran;
}

// The rows of a table as they were written: a uniform row unpacked from the table's lists.
template <class R, size_t N> std::vector<R> WrittenRows(const sr::Table<R, N>& rows) {
    std::vector<R> written;
    for (const auto& r : rows) {
        if constexpr (std::is_same_v<R, sr::Row>)
            written.push_back(rows.store.Unpack(r));
        else
            written.push_back(r);
    }
    return written;
}

template <class R, size_t N>
void ExpectSameWalks(const sr::Table<R, N>& rows, const char* name, const std::vector<std::string>& keys = kKeys) {
    const std::vector<R> written = WrittenRows(rows);
    for (const bool changes : {false, true})
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::string(name) + ", key \"" + key + "\"" + (changes ? ", rows change the key" : ""));
            const std::vector<size_t> indexed = RowsRun(key, changes, [&](Engine& e) { return sr::Run(e, rows); });
            const std::vector<size_t> plain =
                RowsRun(key, changes, [&](Engine& e) { return sr::Run(e, std::span<const R>(written)); });
            EXPECT_EQ(indexed, plain);
        }
}

// A table keeps a uniform row's groups, look-ups and effects in lists of its own: each row
// unpacks to the row as written, for rows of one to three groups, groups of one to the most
// look-ups and effects a group has room for, and none, between rows of other shapes.
bool NoCondition(Engine&) {
    return true;
}
constexpr sr::Row kShapes[] = {
    sr::row(sr::ends(3, " ssa ss\xE4 "), sr::look({{3, ""}})),
    sr::row(sr::ends(2, " in "), NoCondition, sr::look({{2, "a"}, {2, "\xE4", 4}, {1, "", 2, true}}, sr::Keep::Verb),
            sr::look({{3}}, {sr::prefix("in "), sr::suffix(" by")}), sr::look({{4, "nen", 7}}, sr::Keep::NotVerb)),
    sr::row(sr::key_is("talo"), sr::look({{0}, {1}, {2}, {3, "a"}, {4, "b"}, {5, "c"}, {6, "d"}},
                                         {sr::prefix("a"), sr::prefix("b"), sr::suffix("c"), sr::suffix("d"),
                                          sr::pending("e"), sr::pending("f")})),
    sr::row(sr::within(2, "lla"), sr::look({{1, "x"}}, sr::Keep::Verb, {sr::pending("to")})),
    sr::row(sr::tail_and_blank(4, " ojen "), NoCondition, sr::look({{4, "a"}}), sr::look({{3, "i"}})),
};
constexpr auto kShapeTable = sr::table<sr::Row>(kShapes);

void Expect_Same_Attempt(const sr::Attempt& a, const sr::Attempt& b) {
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.cut, b.cut);
    EXPECT_EQ(a.stem_class, b.stem_class);
    EXPECT_EQ(a.noun, b.noun);
}

TEST(TableIndexTests, AUniformRowUnpacksToTheRowAsWritten) {
    ASSERT_EQ(kShapeTable.size(), std::size(kShapes));
    for (size_t n = 0; n < std::size(kShapes); ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        const sr::Row& written = kShapes[n];
        const sr::Row unpacked = kShapeTable.store.Unpack(kShapeTable[n]);
        EXPECT_EQ(unpacked.test.text, written.test.text);
        EXPECT_EQ(unpacked.test.k, written.test.k);
        EXPECT_EQ(unpacked.also, written.also);
        ASSERT_EQ(unpacked.group_count, written.group_count);
        for (size_t g = 0; g < written.group_count; ++g) {
            const sr::Group& a = unpacked.groups[g];
            const sr::Group& b = written.groups[g];
            EXPECT_EQ(a.keep, b.keep);
            ASSERT_EQ(a.try_count, b.try_count);
            ASSERT_EQ(a.op_count, b.op_count);
            for (size_t k = 0; k < b.try_count; ++k)
                Expect_Same_Attempt(a.tries[k], b.tries[k]);
            for (size_t k = 0; k < b.op_count; ++k) {
                EXPECT_EQ(a.effects[k].what, b.effects[k].what);
                EXPECT_EQ(a.effects[k].n, b.effects[k].n);
                EXPECT_EQ(a.effects[k].text, b.effects[k].text);
            }
        }
    }
    // The lists hold the rows' entries one after another and nothing more.
    EXPECT_EQ(kShapeTable.store.group_count, 8u);
    EXPECT_EQ(kShapeTable.store.step_count, 16u + 9u);
}

TEST(TableIndexTests, TheIndexWalkRunsTheRowsOfThePlainWalk) {
    ExpectSameWalks(kFew, "one row per test");
    ExpectSameWalks(kMany, "150 rows");
    ExpectSameWalks(kMixed, "mixed rows");
    ExpectSameWalks(kOne, "one row");
}

TEST(TableIndexTests, TheIndexListsTheRowsWhoseLastCharacterSetHoldsTheKeys) {
    for (const std::string& key : kKeys) {
        SCOPED_TRACE("key \"" + key + "\"");
        const size_t place = decltype(kMany)::PlaceIndex(key);
        std::vector<size_t> listed;
        for (size_t n = kMany.NextRow(place, 0); n < kMany.size(); n = kMany.NextRow(place, n + 1))
            listed.push_back(n);
        std::vector<size_t> expected;
        for (size_t n = 0; n < kMany.size(); ++n)
            if (kMany[n].test.last.MayEnd(key)) expected.push_back(n);
        EXPECT_EQ(listed, expected);
        // No row listed is the table's own answer that no row can pass.
        EXPECT_EQ(!listed.empty(), kMany.MayPass(key));
        EXPECT_EQ(kFew.NextRow(decltype(kFew)::PlaceIndex(key), 0) < kFew.size(), kFew.MayPass(key));
        // Every row whose test the key passes is listed.
        for (size_t n = 0; n < kMany.size(); ++n)
            if (sr::PassesPlain(key, kMany[n].test))
                EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << "row " << n;
    }
    // From past the last row, and from within the last word of bits.
    EXPECT_EQ(kMany.NextRow(decltype(kMany)::PlaceIndex(""), kMany.size()), kMany.size());
    EXPECT_EQ(kMany.NextRow(decltype(kMany)::PlaceIndex(""), 1000), kMany.size());
    EXPECT_EQ(kOne.NextRow(decltype(kOne)::PlaceIndex("talo"), 0), 0u);
    EXPECT_EQ(kOne.NextRow(decltype(kOne)::PlaceIndex("talo"), 1), 1u);
    EXPECT_EQ(kOne.NextRow(decltype(kOne)::PlaceIndex("talon"), 0), 1u);
}

// Tests whose entries share their last character and differ before it, entries of one
// character, lists without an outer blank, tails that a blank follows or stands in, texts
// shorter than the tail, whole keys of one and two characters.
constexpr sr::KeyTest kBeforeTests[] = {
    sr::ends(3, " ssa lla sta "),
    sr::ends(2, " a na "),
    sr::ends(4, " ossa essa "),
    sr::ends(2, " ta ua"),
    sr::ends(3, " a b "),
    sr::ends(2, " \xE4 s\xE4 "),
    sr::key_in(" on ssa o "),
    sr::key_is("ta"),
    sr::key_is("a"),
    sr::within(3, "lla"),
    sr::within(2, "x"),
    sr::within(5, "ab"),
    sr::tail_and_blank(3, " lla sa "),
    sr::tail_and_blank(2, "a  b "),
    sr::ends(1, " a "),
    sr::ends(0, " a "),
};
constexpr size_t kBeforeCount = std::size(kBeforeTests);

template <size_t I> bool RecordBeforeRow(Engine& e) {
    return RecordRow<I>(e);
}
template <size_t... I> constexpr auto BeforeRowsOf(std::index_sequence<I...>) {
    return sr::table<sr::Row>(
        {sr::row(kBeforeTests[I % kBeforeCount], RecordBeforeRow<I>, sr::look({{0, ""}}))...});
}
constexpr auto kBefore = BeforeRowsOf(std::make_index_sequence<kBeforeCount>());
constexpr auto kBeforeMany = BeforeRowsOf(std::make_index_sequence<70>());

const std::vector<std::string> kBeforeKeys = {
    "", "a", "na", " a", "\xE4", "s\xE4", "ssa", "lla", "talossa", "talolla", "kadulla", "osta", "ta", "ua",
    "xta", "a b", "b", " b", "on", "o", "ossa", "essa", "\xE4ssa", "lla ", "sa ", "  ", "x", "xa", "ab",
    "kab", "a  b", "\xFF" "a", "\xE4" "a",
};

TEST(TableIndexTests, TheIndexByTheCharactersBeforeTheLastRunsTheRowsOfThePlainWalk) {
    std::vector<std::string> keys = kKeys;
    keys.insert(keys.end(), kBeforeKeys.begin(), kBeforeKeys.end());
    ExpectSameWalks(kBefore, "tests that differ before their last character", keys);
    ExpectSameWalks(kBeforeMany, "70 rows of them", keys);
    ExpectSameWalks(kMany, "150 rows", keys);
}

template <class R, size_t N> void ExpectEveryPassingRowListed(const sr::Table<R, N>& rows, const std::string& key) {
    const auto places = sr::Table<R, N>::PlacesOf(key);
    std::vector<size_t> listed;
    for (size_t n = rows.NextRow(places, 0); n < rows.size(); n = rows.NextRow(places, n + 1))
        listed.push_back(n);
    for (size_t n = 0; n < rows.size(); ++n) {
        const bool passes = sr::PassesPlain(key, rows[n].test);
        const bool is_listed = std::find(listed.begin(), listed.end(), n) != listed.end();
        if (passes) EXPECT_TRUE(is_listed) << "row " << n;
        // A row listed has the key's last character in its set, as the index by it alone lists.
        if (is_listed) EXPECT_TRUE(rows[n].test.last.MayEnd(key)) << "row " << n;
    }
}

TEST(TableIndexTests, TheIndexByTheCharactersBeforeTheLastListsEveryRowTheKeyPasses) {
    std::vector<std::string> keys = kKeys;
    keys.insert(keys.end(), kBeforeKeys.begin(), kBeforeKeys.end());
    for (const std::string& key : keys) {
        SCOPED_TRACE("key \"" + key + "\"");
        ExpectEveryPassingRowListed(kBefore, key);
        ExpectEveryPassingRowListed(kBeforeMany, key);
        ExpectEveryPassingRowListed(kMany, key);
        ExpectEveryPassingRowListed(kMixed, key);
    }
    // The rows of tests that differ before their last character are told apart.
    const auto listed_for = [](const std::string& key) {
        std::vector<size_t> listed;
        const auto places = decltype(kBefore)::PlacesOf(key);
        for (size_t n = kBefore.NextRow(places, 0); n < kBefore.size(); n = kBefore.NextRow(places, n + 1))
            listed.push_back(n);
        return listed;
    };
    const std::vector<size_t> talossa = listed_for("talossa");
    EXPECT_NE(std::find(talossa.begin(), talossa.end(), 0u), talossa.end());
    const std::vector<size_t> kadulla = listed_for("kadulla");
    EXPECT_NE(std::find(kadulla.begin(), kadulla.end(), 0u), kadulla.end());
    const std::vector<size_t> xyzsa = listed_for("xyzxa");
    EXPECT_EQ(std::find(xyzsa.begin(), xyzsa.end(), 0u), xyzsa.end());
    EXPECT_EQ(std::find(xyzsa.begin(), xyzsa.end(), 2u), xyzsa.end());
}

} // namespace
} // namespace ombrix::testing
