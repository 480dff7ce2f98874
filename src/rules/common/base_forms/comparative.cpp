// Comparatives and participles of a Finnish word the whole-word look-up missed: superlative and
// comparative stems (-mman, -mmaksi, -mpi), -va participles ("must" after "on", "should be"
// after "olisi", else an -ing form), -ton/-tön forms and a few related endings. The first rule
// whose ending matches and whose look-ups find the base form completes the word.
#include "data/entries.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <initializer_list>
#include <utility>

namespace ombrix {

using namespace base_forms;

namespace {

/// The attempts in order while nothing is found; the number of the one that found the word.
int Hit(Engine& e, std::initializer_list<Try> tries) {
    return First_Hit(e, std::span<const Try>(tries.begin(), tries.size()));
}

/// The participle as a verb behind "on", "olisi" or "on ... is".
int Participle_Verb(Engine& e) {
    return Hit(e, {verb_stem(6, 3, "iin"), verb_stem(6, 3, "tiin"), cut(2, "a")});
}

void Ing_Form(Engine& e) {
    Make_Ing_Form_As(e, cls::Adjective);
}

/// The slot `k` back from the word's own; faults before the first slot.
std::string& Back(Engine& e, int k) {
    return e.TargetWords[e.TargetIndex - k];
}

/// A possessive before the auxiliary as the subject of "must" ("my" + "must" is "i must").
void Possessive_To_Subject(Engine& e) {
    constexpr std::pair<const char*, const char*> kSubjects[] = {
        {"my", "i"}, {"your", "you"}, {"our", "we"}, {"its", "it"}, {"his", "he"}};
    for (const auto& row : kSubjects)
        attempt([&] {
            if (Back(e, 4) == row.first) Back(e, 4) = row.second;
        });
}

/// The adjective sense of the word just found: a hit of another class ("vanha" as the noun
/// "old-timer") takes the first adjective entry of its own dictionary line. Whether an adjective
/// now stands in the slot.
bool Take_Adjective_Sense(Engine& e) {
    if (e.WordClass == cls::Adjective) return true;
    const std::string& line = e.DictionaryLine;
    const int semi = InStr(line, ";");
    // Only the hit's own line holds its senses.
    if (semi == 0 || Left(line, semi - 1) != e.CurrentEntryKey || InStr(line, ":5") == 0) return false;
    if (!e.SlotEntryLists.in_range(e.TargetIndex)) return false;
    e.EntrySlotIndex = e.TargetIndex;
    e.SlotEntryLists.set(e.TargetIndex, line);
    std::string selector = ":5";
    std::string adjective;
    Get_Translation_By_Class(e, adjective, selector);
    if (adjective.empty()) return false;
    e.SlotEntryLists.set(e.TargetIndex, e.EntryList);
    Target(e) = adjective;
    e.WordClass = cls::Adjective;
    return true;
}

/// The ending `back` in the vowel harmony of `stem` (a, o, u: back vowels; else front).
std::string In_Harmony(std::string_view stem, std::string_view back) {
    for (char c : stem)
        if (c == 'a' || c == 'o' || c == 'u') return std::string(back);
    std::string front(back);
    for (char& c : front)
        if (c == 'a') c = '\xE4';
    return front;
}

/// The groups of vowels in `word` (its syllables, roughly).
int Vowel_Groups(std::string_view word) {
    int groups = 0;
    bool in_vowels = false;
    for (char c : word) {
        const bool vowel = InStr(std::string_view("aeiouy\xE4\xF6"), std::string_view(&c, 1)) > 0;
        if (vowel && !in_vowels) ++groups;
        in_vowels = vowel;
    }
    return groups;
}

constexpr std::string_view kParticipleGroup =
    " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4  via vi\xE4 ";
constexpr std::string_view kParticiples = " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ";

} // namespace

bool Look_Up_Finnish_Degree_Form(Engine& e, int Cut, int Degree) {
    const std::string key = e.LookupKey;
    if (Cut < 0 || Len(key) - Cut < 2) return false;
    const std::string stem = Left(key, Len(key) - Cut);
    const std::string pending = e.PendingWord;
    const int plural = e.PluralFlag;
    const char last = stem.back();
    // The stem's dictionary form through its genitive, whose rules know the consonant
    // gradation: iso-mpi ison, suure-mpi suuren, kallii-mpi kalliin, lyhye-mpi lyhyen; with -e-
    // for -a/-\xE4: vanhe-mpi vanhan, tarke-mpi tarkan. Superlatives lose the stem's last vowel:
    // suur-in suuren, nope-in nopean, kalle-in kalliin.
    std::string a_n = In_Harmony(stem, "an");
    std::string p_a = In_Harmony(stem, "pa");
    Try tries[6];
    int n = 0;
    tries[n++] = noun_stem(1, Cut, "n");
    if (Degree == 1) {
        if (last == 'e') tries[n++] = noun_stem(1, Cut + 1, a_n);
        // halve-mpi: halpa (the genitive "halvan" is also the sweet "halva")
        if (EndsWith(stem, "ve")) tries[n++] = cut(Cut + 2, p_a);
    } else {
        tries[n++] = noun_stem(1, Cut, a_n);
        // suur-in suuren, but normaali-n is the genitive of an i-stem (two syllables before -in)
        if (Vowel_Groups(stem) == 1) tries[n++] = noun_stem(1, Cut, "en");
        if (last == 'e') tries[n++] = noun_stem(1, Cut + 1, "iin");
        if (last == 'v') tries[n++] = cut(Cut + 1, p_a);
    }
    bool found = false;
    // Stems of another word than the adjective's own: pidempi, pisin of pitk\xE4; paras of hyv\xE4.
    constexpr std::pair<std::string_view, std::string_view> kOtherStems[] = {
        {"pide", "pitk\xE4"}, {"pis", "pitk\xE4"}, {"paras", "hyv\xE4"}, {"parha", "hyv\xE4"},
        {"parhai", "hyv\xE4"}};
    for (const auto& [other, base] : kOtherStems) {
        if (stem != other) continue;
        e.LookupKey = std::string(base);
        LookUp(e, 0);
        e.LookupKey = key;
        if (Found(e) && !Take_Adjective_Sense(e)) Withdraw(e);
        found = Found(e);
        n = 0;
    }
    for (int k = 0; k < n && !found; ++k) {
        First_Hit(e, std::span<const Try>(&tries[k], 1));
        e.LookupKey = key;
        if (!Found(e)) continue;
        if (Take_Adjective_Sense(e)) {
            found = true;
            break;
        }
        // The genitive look-up marked the slot: the next find there must not inherit it.
        attempt([&] { e.GenitiveMarks.set(e.TargetIndex, 0); });
        Withdraw(e);
    }
    e.LookupKey = key;
    e.PendingWord = pending;
    e.PluralFlag = plural;
    if (!found) return false;
    attempt([&] { e.GenitiveMarks.set(e.TargetIndex, 0); });
    Target(e) = English_Degree_Form(Target(e), Degree);
    // A superlative takes "the" unless an owner or a determiner stands before it ("Finland's
    // biggest", "my best").
    if (Degree == 2) {
        const int before = e.TargetIndex - 2;
        const bool owned = before >= 1 && holds([&] {
            return (e.GenitiveMarks[before] > 0) |
                   InList(" the a an my your his her its our their this that these those ",
                          LCase(e.TargetWords[before]));
        });
        if (!owned) Target(e) = "the " + Target(e);
    }
    return true;
}

namespace {

/// The case endings of a comparative's or superlative's stem (-mma-, -mpa-, -mmi-, -mpi-) and the
/// adverb in -mmin, in their back-vowel spelling, with what each case gives the English word.
struct DegreeCase {
    std::string_view tail;
    std::string_view preposition;
    bool plural;
    bool genitive;
};
constexpr DegreeCase kDegreeCases[] = {
    {"mman", "", false, true},    {"mmat", "", true, false},     {"mmassa", "in", false, false},
    {"mmasta", "from", false, false}, {"mmalle", "to", false, false}, {"mpaan", "to", false, false},
    {"mpaa", "", false, false},   {"mpia", "", true, false},     {"mmissa", "in", true, false},
    {"mmista", "from", true, false}, {"mmille", "to", true, false}, {"mpiin", "to", true, false},
    {"mpien", "", true, true},     {"mmaksi", "to be", false, false}, {"mmiksi", "to be", true, false},
    {"mmin", "", false, false}, // -mmin: the adverb, "faster"
};

/// The lengths of the degree cases, as bits. Every case begins with "m", which reads the same in
/// either harmony: a key that ends in one has an "m" that many characters from its end.
constexpr unsigned kDegreeCaseLengths = [] {
    unsigned lengths = 0;
    for (const DegreeCase& c : kDegreeCases)
        lengths |= 1u << c.tail.size();
    return lengths;
}();
static_assert([] {
    for (const DegreeCase& c : kDegreeCases)
        if (c.tail.empty() || c.tail.front() != 'm' || c.tail.size() >= 32) return false;
    return true;
}());

/// False only when the key ends in none of the degree cases.
bool May_End_In_Degree_Case(std::string_view key) {
    for (size_t n = 1; n <= key.size() && n < 32; ++n)
        if ((kDegreeCaseLengths >> n & 1u) != 0 && key[key.size() - n] == 'm') return true;
    return false;
}

/// `word` ends in `tail`, a case ending spelt with back vowels, in either harmony: the word's
/// front vowels are read as back ones. The word is read in place.
bool Ends_In_Either_Harmony(std::string_view word, std::string_view tail) {
    if (word.size() < tail.size()) return false;
    const std::string_view end = word.substr(word.size() - tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        const char c = end[i];
        const char back = c == '\xE4' ? 'a' : c == '\xF6' ? 'o' : c == 'y' ? 'u' : c;
        if (back != tail[i]) return false;
    }
    return true;
}

/// The word of a comparative or superlative stem that is a headword of its own: `LookupKey` less
/// `cut` characters with `ending` ("suurempi", "vanhin"), kept only as an adjective.
bool Degree_Headword(Engine& e, int cut, std::string_view ending) {
    LookUp(e, cut, std::string(ending));
    if (!Found(e)) return false;
    if (Take_Adjective_Sense(e)) return true;
    Withdraw(e);
    return false;
}

/// The forms of "paras" (best), the superlative of hyv\xE4, as whole words with their cases.
constexpr DegreeCase kBestForms[] = {
    {"paras", "", false, false},   {"parhaan", "", false, true}, {"parhaat", "", true, false},
    {"parhaita", "", true, false}, {"parhaassa", "in", false, false}, {"parasta", "", false, false},
};

/// The English word of a degree form found, with what its case gives.
void Give_Degree_Case(Engine& e, const DegreeCase& c) {
    e.PendingWord = std::string(c.preposition);
    if (c.plural) e.PluralFlag = 1;
    if (c.genitive) attempt([&] { e.GenitiveMarks.set(e.TargetIndex, 1); });
}

} // namespace

bool Analyse_Finnish_Degree_Case_Form(Engine& e) {
    // The key is copied only where a look-up is made that it is put back after.
    for (const DegreeCase& c : kBestForms) {
        if (e.LookupKey != c.tail) continue;
        const std::string key = e.LookupKey;
        e.LookupKey = "paras";
        const bool found = Look_Up_Finnish_Degree_Form(e, 0, 2);
        e.LookupKey = key;
        if (found) Give_Degree_Case(e, c);
        return found;
    }
    // -inta: the partitive of a superlative (suurinta, t\xE4rkeint\xE4), a superlative only
    if (Ends_In_Either_Harmony(e.LookupKey, "inta") && !Ends_In_Either_Harmony(e.LookupKey, "iinta") &&
        Len(e.LookupKey) > 6) {
        const std::string pending = e.PendingWord;
        const bool found = Look_Up_Finnish_Degree_Form(e, 4, 2);
        e.PendingWord = found ? std::string() : pending;
        return found;
    }
    if (!May_End_In_Degree_Case(e.LookupKey)) return false;
    for (const DegreeCase& c : kDegreeCases) {
        if (!Ends_In_Either_Harmony(e.LookupKey, c.tail)) continue;
        const std::string key = e.LookupKey;
        const int tail = Len(c.tail);
        if (Len(key) < tail + 3) return false;
        // -imma- after a consonant or another vowel than "i" is a superlative's stem (suur-imman,
        // kalle-imman); kallii-mman, iso-mman are comparatives.
        const std::string before = Mid(key, Len(key) - tail - 1, 2);
        const bool superlative = before[1] == 'i' && before[0] != 'i';
        const std::string pending = e.PendingWord;
        bool found = false;
        if (superlative)
            found = Degree_Headword(e, tail + 1, "in") || Look_Up_Finnish_Degree_Form(e, tail + 1, 2);
        if (!found)
            found = Degree_Headword(e, tail, "mpi") || Look_Up_Finnish_Degree_Form(e, tail, 1);
        e.LookupKey = key;
        if (!found) {
            e.PendingWord = pending;
            return false;
        }
        Give_Degree_Case(e, c);
        return true;
    }
    return false;
}

void Analyse_Finnish_Comparative(Engine& e) {
    clear_fault();
    const std::string& key = e.LookupKey;

    // -mman, -mmat, -mmin: superlative and comparative stems
    if (LastIn(key, 4, " mman mm\xE4n mmat mm\xE4t mmin ")) {
        const int hit = Hit(e, {cut(3, "pi"), cut(5, "empi"), cut(5, "ampi"), cut(4, "n"), cut(4),
                                cut(4, "a"), noun_stem(6, 4), noun_stem(5, 4)});
        if (hit >= 7) {
            Target(e) = "more " + Target(e);
            return;
        }
        if (hit > 0) {
            e.PluralFlag = 1;
            e.PendingWord.clear();
            return;
        }
    }
    // -paa: the stem of a -pi comparative or of a -nen word
    if (LastIn(key, 3, " paa p\xE4\xE4 ")) {
        if (Hit(e, {cut(2, "i"), cut(4), cut(4, "a"), cut(6, "nen")}) > 0) return;
    }
    // -vaksi: "to be" + the participle
    if (LastIn(key, 5, " vaksi v\xE4ksi viksi ")) {
        if (Hit(e, {cut(5), cut(5, "a"), cut(7, "a"), cut(7, "la"), cut(9, "paa"), cut(9, "taa")}) > 0) {
            e.PendingWord = "to be";
            e.Tense = 2;
            return;
        }
    }
    // a -va participle after a form of "olla"
    if (LastIn(key, 3, kParticipleGroup) && e.SourceIndex > 2) {
        // "on" + -va: "must"
        if (holds([&] { return LCase(Prev(e)) == "on"; }) && Participle_Verb(e) > 0) {
            e.IngFlag = 0;
            e.PendingWord.clear();
            attempt([&] { Back(e, 2) = "must"; });
            if (LastChars(e.ClassCodes, 4) == Seq<code::Possessive, code::Auxiliary>)
                Possessive_To_Subject(e);
            return;
        }
        // "olisi" + -va: "should be"
        if (holds([&] { return LCase(Prev(e)) == "olisi"; }) && Participle_Verb(e) > 0) {
            e.Tense = 2;
            e.PendingWord.clear();
            attempt([&] { Back(e, 2) = "should be"; });
            return;
        }
        // "on X" + -va, the "on" already "is": "must" there
        if (e.SourceIndex > 4 && holds([&] {
                return (LCase(Src(e, e.SourceIndex - 4)) == "on") &
                       (e.TargetWords[e.TargetIndex - 3] == "is");
            }) &&
            Participle_Verb(e) > 0) {
            e.WordClass = cls::Other;
            e.PendingWord.clear();
            attempt([&] { Back(e, 4) = "must"; });
            return;
        }
    }
    // any other -va participle: the -ing form
    if (LastIn(key, 3, kParticiples)) {
        Hit(e, {cut(2), cut(6, "aa"), cut(2, "a"), cut(4, "da"), cut(2, "da")});
        if (!Found(e)) {
            VerbStem(e, 6, 3, "iin");
            e.PendingWord.clear();
            e.Tense = 0;
        }
        if (!Found(e)) VerbStem(e, 1, 2);
        if (Found(e)) {
            Ing_Form(e);
            return;
        }
    }
    // -vaan: "to" + the -ing form of a verb
    if (LastIn(key, 4, " vaan v\xE4\xE4n ")) {
        if (Found(e)) return;
        LookUp(e, 4, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            Ing_Form(e);
            e.PendingWord = "to";
            return;
        }
        if (Found(e)) Withdraw(e);
    }
    // -vien: the genitive plural of a -va noun, or of a participle
    if (LastIn(key, 4, " vien ")) {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            e.PluralFlag = 1;
            return;
        }
        LookUp(e, 4, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            Ing_Form(e);
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return;
        }
        if (Found(e)) Withdraw(e);
    }
    // -mmaksi: "to be more"
    if (LastIn(key, 6, " mmaksi mm\xE4ksi mmiksi ")) {
        if (Hit(e, {cut(6), noun_stem(6, 6), noun_stem(5, 6)}) > 0) {
            e.PendingWord = "to be more";
            return;
        }
    }
    // -tomat: plural of a -ton adjective
    if (LastIn(key, 5, " tomat t\xF6m\xE4t tomin tomia t\xF6mi\xE4 ")) {
        if (Hit(e, {cut(5, "on"), cut(5, "\xF6n")}) > 0) return;
    }
    // -van: the genitive of a -va participle
    if (LastIn(key, 3, " van v\xE4n ")) {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.IngFlag = 1;
            return;
        }
    }
    // -paan: "to" + a -pi stem
    if (LastIn(key, 4, " paan p\xE4\xE4n ")) {
        LookUp(e, 3, "i");
        if (Found(e)) {
            e.PendingWord = "to";
            return;
        }
    }
    // -toman: the genitive of a -ton adjective
    if (LastIn(key, 5, " toman t\xF6m\xE4n ")) {
        if (Hit(e, {cut(5, "on"), cut(5, "\xF6n")}) > 0) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return;
        }
    }
    // -mpi: "more" + the word
    if (LastIn(key, 3, " mpi ")) {
        LookUp(e, 3);
        if (Found(e)) e.PendingWord = "more";
    }
}

} // namespace ombrix
