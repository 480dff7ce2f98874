// The tokenizer's helpers: the verb-particle sets answer as a scan of the table does, and the
// token reference compares and writes as the string it stands for.
#include "driver/tokenizer_rules.h"
#include "driver/verb_particles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix {
namespace {

// Plain linear reference for Is_Listed_Verb. The empty word counts as listed before either table
// is read, and a verb may stand in the pair table or in the list of verbs without a particle.
bool ScannedVerb(std::string_view w) {
    if (w.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.verb == w) return true;
    for (const auto verb : kVerbsWithoutParticle)
        if (verb == w) return true;
    return false;
}
bool ScannedParticle(std::string_view w) {
    if (w.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.particle == w) return true;
    return false;
}
// Unlike the two scans above, this has no shortcut for empty words: ("", "") matches only if one
// row holds both.
bool ScannedPair(std::string_view v, std::string_view p) {
    for (const auto& pair : kVerbParticles)
        if (pair.verb == v && pair.particle == p) return true;
    return false;
}

TEST(VerbParticleSets, AnswerAsTheTableScan) {
    // Every word of the table, in both places, near misses and the empty word.
    std::vector<std::string> words = {"", " ", "on", "On", "ei", "yli ", "xyz"};
    for (const auto& pair : kVerbParticles) {
        words.emplace_back(pair.verb);
        words.emplace_back(pair.particle);
        words.push_back(std::string(pair.verb) + "x");
        // substr(1) on an empty particle would throw std::out_of_range, hence the test. A
        // one-letter particle gives the empty word again, which is harmless.
        if (!pair.particle.empty()) words.emplace_back(pair.particle.substr(1));
    }
    for (const std::string& w : words) {
        EXPECT_EQ(Is_Listed_Verb(w), ScannedVerb(w)) << w;
        EXPECT_EQ(Is_Listed_Particle(w), ScannedParticle(w)) << w;
    }
    for (const auto& pair : kVerbParticles) {
        EXPECT_TRUE(Is_Listed_Pair(pair.verb, pair.particle)) << pair.verb << ' ' << pair.particle;
        // Crosses each verb with the particles of all rows, so pairs that must be refused are
        // compared too; ASSERT ends the test at the first mismatch.
        for (const auto& other : kVerbParticles)
            ASSERT_EQ(Is_Listed_Pair(pair.verb, other.particle), ScannedPair(pair.verb, other.particle))
                << pair.verb << ' ' << other.particle;
    }
    EXPECT_EQ(Is_Listed_Pair("", ""), ScannedPair("", ""));
}

TEST(TokenRef, ComparesAndWritesAsTheString) {
    std::string slot = "talo";
    TokenRef t(slot);
    EXPECT_TRUE(t == "talo");
    EXPECT_FALSE(t == "tal");
    EXPECT_FALSE(t == "taloa");
    EXPECT_TRUE(t != "Talo");
    EXPECT_EQ(t + "ssa", "talossa");
    EXPECT_EQ("iso " + t, "iso talo");
    t += "ssa";
    EXPECT_EQ(slot, "talossa");
    // Assignment writes through to slot and does not rebind t.
    t = std::string("koti");
    EXPECT_EQ(slot, "koti");
    t = "";
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t == "");
    std::string other = "x";
    // slot was emptied through t, so appending it leaves "x" unchanged.
    other += TokenRef(slot);
    EXPECT_EQ(other, "x");
    slot = "ab";
    other += TokenRef(slot);
    EXPECT_EQ(other, "xab");
    // The reference binds to slot itself, so it stays valid after the temporary TokenRef is gone.
    std::string& same = TokenRef(slot);
    EXPECT_EQ(&same, &slot);
    EXPECT_EQ(Len(TokenRef(slot)), 2);
}

} // namespace
} // namespace ombrix
