// The grammar tables as the program holds them after loading the sections, and the ways the
// program reads them: paradigm composition, verb principal parts and the base-form rule search.
// Measurement and tests use this to judge the data without the translator.
#pragma once

#include "grammar_sections.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ombrix::grammar {

/// Tables in Windows-1252, with the loader's built-in additions.
struct Tables {
    std::vector<std::string> paradigms = std::vector<std::string>(kLastParadigmSlot + 1);
    std::string short_endings, long_endings, verb_paradigms;
    std::array<std::string, 11> noun_rules, verb_rules;
};

Tables Load_Tables(const Sections& sections);

/// Tails and cut of one word; a form is the word less `cut` letters, then the tail.
struct Composed {
    int cut = 0;
    std::array<std::string, 11> slot; // 1 to 9 used
    bool matched = false;             // an ending of the lists was found
};

/// The nominal path up to its default forms, without the program's word-specific override rules.
Composed Compose_Nominal(const Tables& t, const std::string& word);
/// The verb list search and copy, without the program's correction rules for single verbs.
Composed Compose_Verb(const Tables& t, const std::string& verb);
/// Left(word, Len(word) - cut) & tail; empty when the cut is longer than the word.
std::string Form(const std::string& word, const Composed& c, int slot);

/// Dictionary words (1252) with a class digit: 1 nominal, 3 verb, 9 other.
using Dictionary = std::map<std::string, int>;

/// The base form that the ending rules of `stem_class` find for `key` (cut 0, no ending), "" when
/// none. Candidates must be dictionary words of a fitting class that share the key's first three
/// letters (the only dictionary bucket in memory at that point).
std::string Find_Noun_Base(const Tables& t, const Dictionary& d, int stem_class, const std::string& key);
std::string Find_Verb_Base(const Tables& t, const Dictionary& d, int stem_class, const std::string& key);

/// The inflected form of an entry that a rule class reads: nominal classes 1 to 10 (the nine
/// principal parts and the essive), verb classes 1 to 6. Empty when not derived.
Word Class_Form(const Entry& e, int stem_class);

} // namespace ombrix::grammar
