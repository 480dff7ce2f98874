// The comparative and superlative of a Finnish adjective, for an English -er or -est form whose
// base the look-up found: built on the genitive stem of the word's inflection table.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// Words whose degree forms are not built on their stem: "good", "long", "near", "much", and
/// "warm", whose stem the ending lists do not give (lämmin -> lämpimän).
struct IrregularDegree {
    std::string_view base;
    std::string_view comparative;
    std::string_view superlative;
};
constexpr std::array<IrregularDegree, 5> kIrregularDegrees{{
    {"hyv\xE4", "parempi", "paras"},
    {"pitk\xE4", "pidempi", "pisin"},
    {"l\xE4hell\xE4", "l\xE4hempi", "l\xE4hin"},
    {"paljon", "enemm\xE4n", "eniten"},
    {"l\xE4mmin", "l\xE4mpim\xE4mpi", "l\xE4mpimin"},
}};

/// The number of vowel runs of `word` (a run of vowels counts once: "hauska" has two).
int Vowel_Runs(std::string_view word) {
    int runs = 0;
    bool in_run = false;
    for (char c : word) {
        const bool vowel = IsFinnishVowel(LCaseChar(c));
        if (vowel && !in_run) ++runs;
        in_run = vowel;
    }
    return runs;
}

const IrregularDegree* Irregular(std::string_view word) {
    for (const IrregularDegree& d : kIrregularDegrees)
        if (LCaseEquals(word, d.base)) return &d;
    return nullptr;
}

/// The stem the degree endings go on: the genitive singular less its "n", with the a or ä of a
/// word of two syllables turned into e (vanhan -> vanhe-, kylmän -> kylme-); empty where the
/// table gives no genitive in -n.
std::string Degree_Stem(Engine& e, std::string word) {
    int nominal = kNominalParts;
    std::string slot = word;
    Fill_Finnish_Inflection_Table(e, nominal, slot);
    std::string genitive;
    assign(genitive, [&] { return finnish_forms::Table_Form(e, slot, 1); });
    clear_fault();
    if (Len(genitive) < 3 || !EndsWith(genitive, "n")) return {};
    // a word in a consonant changes its stem before the ending (kaunis -> kauniin, lyhyt ->
    // lyhyen): a genitive that is the whole word and an ending is no stem the table knows
    if (!word.empty() && !IsFinnishVowel(LCaseChar(word.back())) && StartsWith(genitive, word)) return {};
    std::string stem = Left(genitive, Len(genitive) - 1);
    const char last = stem.back();
    const bool single_a = (last == 'a' || last == '\xE4') && !IsFinnishVowel(stem[stem.size() - 2]);
    if (single_a && Vowel_Runs(stem) == 2) stem.back() = 'e';
    return stem;
}

/// The superlatives built in another run are forgotten: a run knows only its own.
std::set<std::string, std::less<>>& Run_Superlatives(Engine& e) {
    if (e.BuiltSuperlativesRun != e.FixedListsRun) {
        e.BuiltSuperlatives.clear();
        e.BuiltSuperlativesRun = e.FixedListsRun;
    }
    return e.BuiltSuperlatives;
}

/// The superlative `form`, remembered for the fill when it ends in -in.
std::string Remember_Superlative(Engine& e, std::string form) {
    if (EndsWith(form, "in") && Len(form) > 3) Run_Superlatives(e).insert(LCase(form));
    return form;
}

/// The tails of a superlative in -in after the cut 2, back-vowel forms.
constexpr std::array<std::string_view, 9> kSuperlativeTails{
    "imman", "impien", "immat", "impia", "imma", "immi", "inta", "impaan", "impiin",
};

} // namespace

namespace finnish_forms {

bool Is_Built_Superlative(Engine& e, std::string_view word) {
    const auto& built = Run_Superlatives(e);
    // Only forms in -in are remembered: a word that does not end so in lower case is none.
    const size_t n = word.size();
    if (built.empty() || n < 2 || LCaseChar(word[n - 2]) != 'i' || LCaseChar(word[n - 1]) != 'n') return false;
    return built.find(LCase(word)) != built.end();
}

bool Fill_Built_Superlative(Engine& e, const std::string& word) {
    if (!Is_Built_Superlative(e, word)) return false;
    const std::string lower = LCase(word);
    const bool back = lower.find_first_of("aou") != std::string::npos;
    for (int k = 1; k <= 9; ++k) {
        std::string tail(kSuperlativeTails[static_cast<size_t>(k - 1)]);
        if (!back)
            for (char& c : tail)
                if (c == 'a') c = '\xE4';
        e.InflectionTable.set(k, tail);
    }
    e.InflectionCut = 2;
    return true;
}

} // namespace finnish_forms

std::string Finnish_Comparative(Engine& e, const std::string& Word, int WordClass) {
    if (const IrregularDegree* d = Irregular(Word)) return std::string(d->comparative);
    if (WordClass != cls::Adjective || InStr(Word, " ") > 0) return Word;
    const std::string stem = Degree_Stem(e, Word);
    return stem.empty() ? Word : stem + "mpi";
}

std::string Finnish_Superlative(Engine& e, const std::string& Word, int WordClass) {
    if (const IrregularDegree* d = Irregular(Word)) return Remember_Superlative(e, std::string(d->superlative));
    if (WordClass != cls::Adjective || InStr(Word, " ") > 0) return Word;
    const std::string stem = Degree_Stem(e, Word);
    if (stem.empty()) return Word;
    // a word in -i keeps its strong grade: uusi -> uusin, pieni -> pienin
    if (EndsWith(stem, "e") && EndsWith(Word, "i")) return Remember_Superlative(e, Left(Word, Len(Word) - 1) + "in");
    // kaunii- -> kaunein, kiltti- -> kiltein
    if (EndsWith(stem, "ii")) return Remember_Superlative(e, Left(stem, Len(stem) - 2) + "ein");
    if (EndsWith(stem, "i")) return Remember_Superlative(e, Left(stem, Len(stem) - 1) + "ein");
    // iso- -> isoin, helpo- -> helpoin
    if (InStr("ouy\xF6", Right(stem, 1)) > 0) return Remember_Superlative(e, stem + "in");
    // vanhe- -> vanhin, nopea- -> nopein, rikkaa- -> rikkain
    return Remember_Superlative(e, Left(stem, Len(stem) - 1) + "in");
}

} // namespace ombrix
