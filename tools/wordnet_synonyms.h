// Synonym and antonym lines for the dictionary window, taken from WordNet's database files.
#pragma once

#include <string>
#include <vector>

namespace ombrix::tools {

/// One line per English lemma that has synonyms or antonyms, sorted by lemma, in Windows-1252:
///     lemma (n) syn, syn; (v) syn; antonyms: ant, ant
/// `wordnet_dir` holds index.noun, data.noun, ... (index.* give each lemma's senses in order of
/// frequency; data.* the words and antonym pointers of each synset). At most `per_class` synonyms
/// are listed for each word class.
bool BuildSynonymLines(const std::string& wordnet_dir, std::vector<std::string>& lines, std::string& error,
                       int per_class = 12);

} // namespace ombrix::tools
