// The comparative and superlative of an English adjective or adverb: -er/-est on a short word
// with the usual spelling (big bigger, nice nicest, happy happier), the irregular ones (good
// better best), and "more"/"most" before a long word or a phrase.
#include "rules/fi_en/word_forms/word_forms.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

struct Irregular {
    std::string_view word, comparative, superlative;
};

constexpr std::array<Irregular, 10> kIrregular{{
    {"good", "better", "best"},
    {"well", "better", "best"},
    {"bad", "worse", "worst"},
    {"badly", "worse", "worst"},
    {"ill", "worse", "worst"},
    {"far", "further", "furthest"},
    {"little", "less", "least"},
    {"much", "more", "most"},
    {"many", "more", "most"},
    {"early", "earlier", "earliest"},
}};

/// Syllables as groups of vowels; a silent final "e" ("nice", "large") counts none, but "-le"
/// after a consonant ("simple") does.
int Syllables(std::string_view w) {
    int groups = 0;
    bool in_vowels = false;
    for (size_t k = 0; k < w.size(); ++k) {
        const bool v = IsEnglishVowel(w[k], k > 0);
        if (v && !in_vowels) ++groups;
        in_vowels = v;
    }
    const size_t n = w.size();
    if (n > 2 && w[n - 1] == 'e' && !IsEnglishVowel(w[n - 2], true) && groups > 1 &&
        !(w[n - 2] == 'l' && n > 3 && !IsEnglishVowel(w[n - 3], true)))
        --groups;
    return groups;
}

/// Whether the word takes -er/-est: one syllable, or two ending in -y, -le or -ow (happy,
/// simple, narrow); participles in -ed and -ing and adverbs in -ly take "more".
bool TakesSuffix(std::string_view w) {
    const size_t n = w.size();
    if (n < 2) return false;
    for (char c : w)
        if (!(c >= 'a' && c <= 'z')) return false;
    if (w.ends_with("ed") || w.ends_with("ing") || w.ends_with("ly") || w.ends_with("ful"))
        return false;
    const int syllables = Syllables(w);
    if (syllables <= 1) return true;
    return syllables == 2 && (w.ends_with("y") || w.ends_with("le") || w.ends_with("ow"));
}

std::string WithSuffix(std::string_view w, std::string_view suffix) {
    std::string out(w);
    const size_t n = w.size();
    // nice -> nicer, nicest (the suffix's own "e" stands for the final one)
    if (w.back() == 'e') return out + std::string(suffix.substr(1));
    // happy -> happier; grey, shy keep their "y"
    if (w.back() == 'y' && !IsEnglishVowel(w[n - 2], false))
        return out.substr(0, n - 1) + "i" + std::string(suffix);
    // big -> bigger: one vowel between consonants in a short word doubles the last consonant
    if (Syllables(w) == 1 && n >= 3 && !IsEnglishVowel(w[n - 1], true) && IsEnglishVowel(w[n - 2], false) &&
        !IsEnglishVowel(w[n - 3], true) && w[n - 1] != 'w' && w[n - 1] != 'x')
        return out + w.back() + std::string(suffix);
    return out + std::string(suffix);
}

} // namespace

std::string English_Degree_Form(std::string_view word, int degree) {
    const bool superlative = degree >= 2;
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const Irregular& row : kIrregular)
        if (lower == row.word) return std::string(superlative ? row.superlative : row.comparative);
    if (TakesSuffix(lower)) return WithSuffix(lower, superlative ? "est" : "er");
    return std::string(superlative ? "most " : "more ") + std::string(word);
}

} // namespace ombrix
