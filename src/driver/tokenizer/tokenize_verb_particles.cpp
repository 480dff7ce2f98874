// The verb-particle table's questions: is a word a listed verb or particle, and do two pair.
#include "driver/tokenizer/verb_particles.h"

#include "driver/tokenizer/tokenizer_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

/// A set of the table's words with a quick no in front: for each first character, the lengths of
/// the words that start with it (31 standing for 31 and longer). A word whose first character
/// and length no listed word has is not in the set, and the hash is not asked.
class ListedWords {
  public:
    void insert(std::string_view word) {
        words_.insert(word);
        if (!word.empty()) lengths_[First(word)] |= LengthBit(word);
    }
    /// The word is in the set; an empty word only when it was inserted.
    bool holds(std::string_view word) const {
        if (!word.empty() && (lengths_[First(word)] & LengthBit(word)) == 0) return false;
        return words_.count(word) > 0;
    }
    /// The word lower-cased may be in the set: LCase keeps a word's length and makes its first
    /// character the first character lower-cased, so a word whose lower-cased first character
    /// and length no listed word has is not in the set in lower case either.
    bool may_hold_lowered(std::string_view word) const {
        return word.empty() ||
               (lengths_[static_cast<unsigned char>(LCaseChar(word.front()))] & LengthBit(word)) != 0;
    }

  private:
    static size_t First(std::string_view word) { return static_cast<unsigned char>(word.front()); }
    static uint32_t LengthBit(std::string_view word) { return uint32_t{1} << std::min<size_t>(word.size(), 31); }
    std::unordered_set<std::string_view> words_;
    std::array<uint32_t, 256> lengths_{};
};

const ListedWords& Listed_Verbs() {
    static const ListedWords verbs = [] {
        ListedWords set;
        for (const auto& pair : kVerbParticles)
            set.insert(pair.verb);
        for (const auto verb : kVerbsWithoutParticle)
            set.insert(verb);
        return set;
    }();
    return verbs;
}

const ListedWords& Listed_Particles() {
    static const ListedWords particles = [] {
        ListedWords set;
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
    return Listed_Verbs().holds(word);
}

bool Is_Listed_Verb_Lower(std::string_view word) {
    if (!Listed_Verbs().may_hold_lowered(word)) return false;
    return Is_Listed_Verb(LowerCased(word).view());
}

bool Is_Listed_Particle(std::string_view word) {
    if (word.empty()) return true;
    return Listed_Particles().holds(word);
}

bool Is_Listed_Pair(std::string_view verb, std::string_view particle) {
    return Listed_Pairs().count(WordPair(verb, particle)) > 0;
}

} // namespace ombrix
