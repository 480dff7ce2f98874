// The word groups the tokenizer joins into one token, through the built dictionary: a group with
// no headword of its own comes out as the Finnish typed ("He ei voi come."), and the later rules
// find their negations and modals only under the English they compare.
#include "driver/tokenizer/verb_particles.h"
#include "support/built_glosses.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

struct Row {
    const char* finnish; // Windows-1252
    const char* gloss;
};

void ExpectGlosses(BuiltGlosses& g, const Row* rows, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        SCOPED_TRACE(rows[k].finnish);
        EXPECT_EQ(g.Gloss(rows[k].finnish), rows[k].gloss);
    }
}

// Every verb-particle pair is a headword: the tokenizer leaves no word of the group for the later
// rules, so a group without one comes out as the Finnish typed. The damaged entries of the list
// are no Finnish phrase and have none.
TEST(FinnishWordGroupsTest, EveryJoinedGroupOfTheVerbParticleListHasAGloss) {
    BuiltGlosses g;
    for (const auto& pair : kVerbParticles) {
        const std::string group = std::string(pair.verb) + " " + std::string(pair.particle);
        if (group == "menn\xE4 yhdexx\xE4" || group == "t\xE4xll\xE4 on" || group == "jollei oli" ||
            group == "pois k\xE4yntiin" || group == "saatu en\xE4\xE4")
            continue;
        SCOPED_TRACE(group);
        EXPECT_NE(g.Gloss(group), "");
    }
}

// The modal negations: a verb after "cannot" stays in its dictionary form, "must not" before a
// noun becomes "does not get".
TEST(FinnishWordGroupsTest, JoinedModalNegationsGiveTheModalTheRulesCompare) {
    const Row rows[] = {
        {"ei voi", "cannot"},          {"en voi", "cannot"},          {"emme voi", "cannot"},
        {"eiv\xE4tk\xE4 voi", "and cannot"}, {"emmek\xE4 voi", "and cannot"}, {"ei voida", "cannot"},
        {"ei pysty", "cannot"},        {"ei osaa", "cannot"},         {"ei voisi", "could not"},
        {"ei saa", "must not"},        {"eiv\xE4t saa", "must not"},  {"ei pit\xE4isi", "should not"},
    };
    BuiltGlosses g;
    ExpectGlosses(g, rows, std::size(rows));
}

// The negated forms of "olla": "is not" and "are not" the rules turn into the negated perfect,
// which the joined perfects give themselves.
TEST(FinnishWordGroupsTest, JoinedNegationsOfOllaGiveTheAuxiliaryTheRulesCompare) {
    const Row rows[] = {
        {"ei ole", "is not"},
        {"eiv\xE4t ole", "are not"},
        {"en ole", "am not"},
        {"et ole", "are not"},
        {"emme ole", "are not"},
        {"ei ollut", "was not"},
        {"eiv\xE4t olleet", "were not"},
        {"ei ole ollut", "has not been"},
        {"en ole ollut", "have not been"},
        {"ei olisi", "would not be"},
        {"ei olisi ollut", "would not have been"},
        {"ei ole en\xE4\xE4", "is no longer"},
    };
    BuiltGlosses g;
    ExpectGlosses(g, rows, std::size(rows));
}

// The joined perfects and modal groups give the auxiliaries the rules build and compare.
TEST(FinnishWordGroupsTest, JoinedPerfectsAndModalGroupsGiveTheirAuxiliaries) {
    const Row rows[] = {
        {"on ollut", "has been"},         {"oli ollut", "had been"},
        {"olen ollut", "have been"},      {"ovat olleet", "have been"},
        {"olisi ollut", "would have been"}, {"olisi voinut", "could have"},
        {"olisi pit\xE4nyt", "should have"}, {"on pakko", "must"},
        {"pit\xE4\xE4 olla", "must be"},    {"voi olla", "may be"},
    };
    BuiltGlosses g;
    ExpectGlosses(g, rows, std::size(rows));
}

// Groups the tokenizer joins outside the verb-particle list, and single words the rules compare.
TEST(FinnishWordGroupsTest, OtherJoinedGroupsAndClosedWordsHaveTheirGloss) {
    const Row rows[] = {
        {"ei en\xE4\xE4", "no longer"},
        {"ei edes", "not even"},
        {"ei lainkaan", "not at all"},
        {"ei kannata", "is not worth"},
        {"ei liity", "is not related"},
        {"ei nuku", "does not sleep"},
        {"ei n\xE4\x65", "does not see"},
        {"\xE4l\xE4", "don't"},
        {"\xE4lk\xE4\xE4", "don't"},
        {"joissa", "in which"},
        {"ellet", "unless you"},
        {"esim.", "for example"},
    };
    BuiltGlosses g;
    ExpectGlosses(g, rows, std::size(rows));
}

struct SentenceRow {
    const char* finnish;  // Windows-1252
    const char* contains; // in lower case
    const char* absent;   // a word that must not stand in the translation ("" for none)
};

// Whole sentences: the joined group is translated, and no Finnish word of it is left.
TEST(FinnishWordGroupsTest, SentencesWithJoinedGroupsLeaveNoFinnishOfTheGroup) {
    const SentenceRow rows[] = {
        {"H\xE4n ei voi tulla.", "cannot", " ei "},
        {"H\xE4n ei voi tulla.", "cannot", " voi "},
        {"\xC4lk\xE4\xE4 menk\xF6 sinne.", "don't", "\xE4lk\xE4\xE4"},
        {"\xC4l\xE4 mene sinne.", "don't", "\xE4l\xE4"},
        {"Et ole kotona.", "are not", " ole "},
        {"H\xE4n ei ollut kotona.", "was not", "ollut"},
        {"Kaksi taloa on t\xE4\xE4ll\xE4.", "two houses", ""},
        {"Sata miest\xE4 tuli.", "hundred men", ""},
    };
    BuiltProgram p;
    for (const SentenceRow& r : rows) {
        SCOPED_TRACE(r.finnish);
        const std::string out = " " + p.TranslateFinnish(r.finnish) + " ";
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
        if (*r.absent) {
            EXPECT_EQ(out.find(r.absent), std::string::npos) << out;
        }
    }
}

} // namespace
} // namespace ombrix::testing
