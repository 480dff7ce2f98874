// Every form the case-ending builders make for the first Finnish translations of the dictionary's
// most frequent English nouns, on the generated data, judged by libvoikko: a case ending doubled
// ("työkalupalkissassa", "suodattimeksiksi") or put on a stem the word does not have is caught here.
#include "common_words.h"
#include "data/dictionary.h"
#include "forms_fixture.h"
#include "grammar_sections.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"
#include "support/built_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

using grammar::Word;

grammar::Analyser& Voikko() {
    static grammar::Analyser a;
    return a;
}

bool Accepted(const std::string& word_1252) {
    return !word_1252.empty() && !Voikko().Analyse(grammar::From_1252(word_1252)).empty();
}

std::string Read_Data_File(const char* name) {
    std::ifstream in(std::filesystem::path(OMBRIX_DATA_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The headwords of the generated English dictionary that have a noun entry, each with the
/// Finnish word of its first noun entry (the word file's line at the entry's position).
std::vector<std::pair<std::string, std::string>> English_Nouns() {
    const std::string words = Read_Data_File("finnish.wds");
    std::istringstream index(Read_Data_File("English.db"));
    std::vector<std::pair<std::string, std::string>> nouns;
    for (std::string line; std::getline(index, line);) {
        const size_t semicolon = line.find(';');
        if (semicolon == std::string::npos || line.find(' ') < semicolon) continue;
        std::istringstream entries(line.substr(semicolon + 1));
        for (std::string entry; std::getline(entries, entry, ',');) {
            const size_t colon = entry.find(':');
            if (colon == std::string::npos || entry.substr(colon + 1, 1) != "1") continue;
            const size_t position = std::stoul(entry.substr(0, colon), nullptr, 16);
            const size_t end = words.find_first_of("\r\n", position - 1);
            if (position >= 1 && position <= words.size() && end != std::string::npos)
                nouns.push_back({line.substr(0, semicolon), words.substr(position - 1, end - position + 1)});
            break;
        }
    }
    return nouns;
}

/// The `n` English nouns that the Finnish-English dictionary's translations use most often, most
/// frequent first, with the Finnish word of their first noun entry; a translation that libvoikko
/// does not know as a Finnish word (an abbreviation, a phrase) is left out, since no form of it
/// can be judged.
std::vector<std::pair<std::string, std::string>> Frequent_Nouns(size_t n) {
    std::string error;
    const auto counts = grammar::Count_Dictionary_Words("/usr/share/dictd/freedict-fin-eng.index",
                                                        "/usr/share/dictd/freedict-fin-eng.dict.dz", error);
    EXPECT_TRUE(error.empty()) << error;
    std::vector<std::pair<int, std::pair<std::string, std::string>>> ranked;
    for (const auto& noun : English_Nouns()) {
        const auto it = counts.find(grammar::From_1252(noun.first));
        if (it != counts.end()) ranked.push_back({it->second, noun});
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t k = 0; k < ranked.size() && out.size() < n; ++k)
        if (Accepted(ranked[k].second.second)) out.push_back(ranked[k].second);
    return out;
}

// The prepositions whose cases the builders attach, each in the singular and the plural, the
// partitive and the genitive the chain asks for, and the principal parts the other builders
// compose. The misses left: words the dictionary gives in the plural (lehdet, markkinat), -ys and
// -us nouns, whose two paradigms share their endings (risteys: risteyksessä, pimeys: pimeydessä),
// stems the ending's paradigm does not fit (hovi: hovessa, veri: vereissä), the harmony of a loan
// or compound of both kinds of vowel (käyräsapeli) or of a compound whose last part the dictionary
// lacks (taivaansini), and translations that are no nouns (milloin, ei).
TEST(FrequentNounsForms, CaseFormsOfTheFirstTranslationsAreFinnishWords) {
    ASSERT_TRUE(Voikko().ok()) << Voikko().error();
    const auto nouns = Frequent_Nouns(2000);
    ASSERT_EQ(nouns.size(), 2000u);
    GeneratedFormsEngine t;
    // the Finnish dictionary tells a compound's last part, whose vowels decide its endings
    Use_Built_Data(t, "Ombrix_ES");
    int built = 0;
    std::vector<std::string> misses;
    auto check = [&](const std::string& english, const std::string& finnish, const std::string& what,
                     const std::string& form) {
        ++built;
        std::istringstream words(form);
        bool ok = !form.empty();
        for (std::string w; words >> w;)
            ok = ok && Accepted(w);
        if (!ok)
            misses.push_back(english + " " + grammar::To_Utf8(grammar::From_1252(finnish)) + " " + what +
                             ": " + grammar::To_Utf8(grammar::From_1252(form)));
    };
    const char* prepositions[] = {"in",   "as", "from", "on",   "to",     "for",
                                  "with", "at", "by",   "into", "without"};
    for (const auto& [english, finnish] : nouns) {
        for (int plural : {0, 1})
            for (const char* preposition : prepositions) {
                Put_Words(t.e, {preposition, finnish}, {preposition, english});
                t.e.ClassCodes = "90";
                t.e.WordClass = 1;
                t.e.PluralFlag = plural;
                int fired = 0;
                Apply_Preposition_Case(t.e, fired);
                if (t.e.TargetWords.get(3) == finnish && t.e.TargetWords.get(1) == preposition) continue;
                check(english, finnish, std::string(plural ? "plural " : "") + preposition,
                      t.e.TargetWords.get(3));
            }
        t.e.PluralFlag = 0;
        Put_Words(t.e, {finnish}, {english});
        Make_Partitive_Singular(t.e);
        check(english, finnish, "partitive", t.e.TargetWords.get(1));
        Put_Words(t.e, {finnish}, {english});
        t.e.ClassCodes.clear();
        Make_Genitive(t.e);
        check(english, finnish, "genitive", t.e.TargetWords.get(1));
        std::string filled = finnish;
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(t.e, nominal, filled);
        for (int slot : {1, 2, 3, 4, 7, 8, 9})
            check(english, finnish, "part " + std::to_string(slot),
                  finnish_forms::Table_Form(t.e, filled, slot));
    }
    ASSERT_GT(built, 0);
    std::string list;
    for (const std::string& m : misses)
        list += "\n  " + m;
    const double accepted = 1.0 - static_cast<double>(misses.size()) / built;
    EXPECT_GE(accepted, 0.9799) << misses.size() << " of " << built << " forms refused:" << list;
    std::printf("%zu of %d forms refused:%s\n", misses.size(), built, list.c_str());
}

} // namespace
} // namespace ombrix::testing
