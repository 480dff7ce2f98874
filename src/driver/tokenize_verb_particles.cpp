// The verb-particle table's questions: is a word a listed verb or particle, and do two pair.
#include "driver/verb_particles.h"

#include "driver/tokenizer_rules.h"

#include <functional>
#include <unordered_set>
#include <utility>

namespace ombrix {

namespace {

// The table's verbs, particles and pairs as sets, built at their first use: every token asks
// whether it is a listed verb and a listed particle, and a set answers as the scan of the whole
// table did (a word is listed exactly when some row holds it).
using WordPair = std::pair<std::string_view, std::string_view>;
struct WordPairHash {
    size_t operator()(const WordPair& p) const {
        const size_t a = std::hash<std::string_view>{}(p.first);
        return a ^ (std::hash<std::string_view>{}(p.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};

const std::unordered_set<std::string_view>& Listed_Verbs() {
    static const std::unordered_set<std::string_view> verbs = [] {
        std::unordered_set<std::string_view> set;
        for (const auto& pair : kVerbParticles)
            set.insert(pair.verb);
        for (const auto verb : kVerbsWithoutParticle)
            set.insert(verb);
        return set;
    }();
    return verbs;
}

const std::unordered_set<std::string_view>& Listed_Particles() {
    static const std::unordered_set<std::string_view> particles = [] {
        std::unordered_set<std::string_view> set;
        for (const auto& pair : kVerbParticles)
            set.insert(pair.particle);
        return set;
    }();
    return particles;
}

const std::unordered_set<WordPair, WordPairHash>& Listed_Pairs() {
    static const std::unordered_set<WordPair, WordPairHash> pairs = [] {
        std::unordered_set<WordPair, WordPairHash> set;
        for (const auto& pair : kVerbParticles)
            set.emplace(pair.verb, pair.particle);
        return set;
    }();
    return pairs;
}

} // namespace

bool Is_Listed_Verb(std::string_view word) {
    if (word.empty()) return true;
    return Listed_Verbs().count(word) > 0;
}

bool Is_Listed_Particle(std::string_view word) {
    if (word.empty()) return true;
    return Listed_Particles().count(word) > 0;
}

bool Is_Listed_Pair(std::string_view verb, std::string_view particle) {
    return Listed_Pairs().count(WordPair(verb, particle)) > 0;
}

} // namespace ombrix
