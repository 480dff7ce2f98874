// Vowel harmony of a suffix: a suffix that the English affix analysis adds to a Finnish word
// (-mainen, kotimainen, ystävämäinen) and a case ending put on a noun (talossa, kylässä)
// take the word's back or front vowels.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"

#include <array>
#include <string>

namespace ombrix {

namespace {

bool Has_Any(const std::string& s, std::string_view letters) {
    for (char c : letters)
        if (s.find(c) != std::string::npos) return true;
    return false;
}
constexpr std::string_view kBackVowels = "aou";
constexpr std::string_view kFrontVowels = "\xE4\xF6y";
constexpr std::string_view kFrontOrNeutralVowels = "ei\xE4\xF6y";

} // namespace

void Harmonise_Suffix_With_Word(Engine& e, std::string& Word, std::string& Suffix, int Class) {
    using namespace finnish_forms;
    clear_fault();
    std::array<std::string, 9> saved;
    for (int k = 1; k <= 9; ++k)
        saved[static_cast<size_t>(k - 1)] = e.InflectionTable.get(k);
    const std::string word = Word;
    // The harmony mark: 'a' back, 'ä' front, empty while undecided. A word decided by its letters
    // before -linen or -nen never reads or marks a table filled for another word.
    std::string mark;
    bool decided = false;
    bool table_read = false;
    auto decide_by_letters = [&](int ending_length) {
        const std::string before = Right(Left(word, Len(word) - ending_length), 3);
        const bool back = Has_Any(before, kBackVowels);
        const bool front = Has_Any(before, kFrontVowels);
        if (back) mark = "a";
        if (front) mark = "\xE4";
        decided = back || front;
    };
    // the table's own mark, the last letter of the partitive plural (participle for a verb); an
    // empty slot takes no mark
    auto read_table = [&] {
        table_read = true;
        mark = Right(e.InflectionTable.get(4), 1);
    };
    auto set_mark = [&](std::string_view m) {
        if (decided || !mark.empty()) mark = std::string(m);
    };
    if (EndsWith(word, "linen") && Class == 1) decide_by_letters(5);
    if (!decided && EndsWith(word, "nen") && Class == 1) decide_by_letters(3);
    if (!decided && Class == 1) {
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(e, nominal, Word);
        read_table();
    }
    const std::string w = Word;
    // a compound with a back-vowel last part; one whose last part is "tie" keeps the front
    // vowels of tie (rautatie, maantie)
    if (mark == "\xE4" && Class == 1 && !EndsWith(LCase(w), "tie") &&
        (Has_Any(Right(w, 4), kBackVowels) || LCaseEquals(w, "kongressi")))
        set_mark("a");
    if (Class == 2) {
        int verb = kVerbParts;
        Fill_Finnish_Inflection_Table(e, verb, Word);
        read_table();
    }
    if (table_read) {
        const StringSlots& t = e.InflectionTable;
        // comparatives of front-vowel words: isompia, but pienempiä
        if (EndsWith(t.get(4), "mpia") && !Has_Any(w, kBackVowels)) set_mark("\xE4");
        // equal plural endings decide by the word's own vowels
        if (t.get(3) == t.get(4)) set_mark(Has_Any(w, kBackVowels) ? "a" : "\xE4");
        if (Class == 2 && Mid(t.get(4), Len(t.get(4)) - 1, 1) == "y") set_mark("\xE4");
    }
    // a word whose vowels are all front or neutral (e, i) is a front-vowel word whatever the
    // table of its ending says (Helsinki shares its tails with pankki)
    const std::string lower = LCase(w);
    if (!Has_Any(lower, kBackVowels) && Has_Any(lower, kFrontOrNeutralVowels)) mark = "\xE4";
    const bool front = mark == "\xE4";
    for (char& c : Suffix) {
        if (front) {
            if (c == 'a') c = '\xE4';
            if (c == 'o') c = '\xF6';
            if (c == 'u') c = 'y';
        } else {
            if (c == '\xE4') c = 'a';
            if (c == '\xF6') c = 'o';
            if (c == 'y') c = 'u';
        }
    }
    for (int k = 1; k <= 9; ++k)
        e.InflectionTable.set(k, saved[static_cast<size_t>(k - 1)]);
    clear_fault();
}

void Fix_Inflection_Vowel_Harmony(Engine& e, int& Index, std::string& Suffix, int& Class) {
    Harmonise_Suffix_With_Word(e, finnish_forms::TgtRef(e, Index), Suffix, Class);
}

} // namespace ombrix
