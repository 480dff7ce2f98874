// The person forms of a Finnish verb from its filled table: the table holds the stem of the first
// persons of the present (slot 1) and the third person of the past (slot 2); the other persons
// take the other grade of the stem's consonants, which the two stems and the infinitive show.
#include "core/text.h"
#include "rules/en_fi/forms/forms_rules.h"

#include <string>

namespace ombrix::finnish_forms {

namespace {

/// Long vowels and diphthongs: a present stem that ends in one is the third person singular as
/// it is (saa, käy, voi, juo, vie).
bool Ends_Long(std::string_view w) {
    if (w.size() < 2 || !IsFinnishVowel(w[w.size() - 2]) || !IsFinnishVowel(w.back())) return false;
    const char a = w[w.size() - 2], b = w.back();
    if (a == b) return true;
    static constexpr std::string_view kDiphthongs[] = {
        "ai", "oi", "ui", "yi", "\xE4i", "\xF6i", "ei", "au", "ou", "eu", "iu", "\xE4y", "\xF6y",
        "ey", "iy", "ie", "uo", "y\xF6"};
    const std::string pair{a, b};
    for (std::string_view d : kDiphthongs)
        if (pair == d) return true;
    return false;
}

} // namespace

std::string Strong_Present_Stem(const Engine& e, std::string_view verb) {
    const std::string weak = Table_Form(e, verb, 1);
    const std::string lower = LCase(std::string(verb));
    // -aa, -ea, -ua ... verbs: the infinitive less its last letter (ottaa -> otta, lukea -> luke)
    if (lower.size() >= 3 && (lower.back() == 'a' || lower.back() == '\xE4') &&
        IsFinnishVowel(lower[lower.size() - 2]))
        return std::string(verb.substr(0, verb.size() - 1));
    // tehdä, nähdä: the past's consonant before the stem vowel (teki -> teke)
    if (EndsWith(lower, "hd\xE4") || EndsWith(lower, "hda")) {
        const std::string past = Table_Form(e, verb, 2);
        if (past.size() >= 2 && !weak.empty() && EndsWith(past, "i")) return past.substr(0, past.size() - 1) + weak.back();
    }
    return weak;
}

std::string Present_Person_Form(const Engine& e, std::string_view verb, std::string_view ending) {
    const bool third = ending.empty() || ending == "vat" || ending == "v\xE4t";
    if (!third) return Table_Form(e, verb, 1) + std::string(ending);
    // olla has third persons of their own
    if (LCaseEquals(verb, "olla")) return ending.empty() ? "on" : "ovat";
    const std::string stem = Strong_Present_Stem(e, verb);
    if (!ending.empty()) return stem + std::string(ending);
    if (stem.empty() || !IsFinnishVowel(stem.back()) || Ends_Long(stem)) return stem;
    return stem + stem.back();
}

std::string Past_Person_Form(const Engine& e, std::string_view verb, std::string_view ending) {
    const std::string past = Table_Form(e, verb, 2);
    const bool third = ending.empty() || ending == "vat" || ending == "v\xE4t";
    const std::string weak_present = Table_Form(e, verb, 1);
    if (third || EndsWith(past, "si") || weak_present.size() < 2 ||
        Strong_Present_Stem(e, verb) == weak_present)
        return past + std::string(ending);
    // the weak grade: the first persons' present stem less its vowel, then the past's vowels
    // (otti: ota- -> ot-i, antoi: anna- -> ann-oi, teki: tee- -> te-i)
    size_t vowels = past.size();
    while (vowels > 0 && IsFinnishVowel(past[vowels - 1]))
        --vowels;
    return weak_present.substr(0, weak_present.size() - 1) + past.substr(vowels) + std::string(ending);
}

} // namespace ombrix::finnish_forms
