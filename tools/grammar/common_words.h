// The dictionary's common Finnish words: how often each word stands as a translation in the
// English-Finnish dictionary, and the most often met verbs and nominals of the Finnish headwords.
#pragma once

#include "grammar_sections.h"

#include <map>
#include <string>
#include <vector>

namespace ombrix::grammar {

inline constexpr const char* kEnglishFinnishIndex = "/usr/share/dictd/freedict-eng-fin.index";
inline constexpr const char* kEnglishFinnishDict = "/usr/share/dictd/freedict-eng-fin.dict.dz";
/// How many of the most frequent verbs and nominals get forms of their own in the tables.
inline constexpr size_t kTableWords = 2000;

/// How many times each lower-case word of Finnish letters occurs in the translation lines of a
/// dictd English-Finnish dictionary (its .index and its .dict.dz or plain .dict): the line after
/// an article's headword line, or each numbered sense line; the English definitions are left out.
/// On failure the map is empty and `error` names the file.
std::map<Word, int> Count_Dictionary_Words(const std::string& index_path, const std::string& dict_path,
                                           std::string& error);

/// The `n` headwords that libvoikko reads as `kind` (for verbs: also a nominal that is a verb too) and `counts` meets most often (each at least
/// once), most frequent first, ties in alphabetical order.
std::vector<Word> Most_Frequent(Analyser& a, const std::vector<Word>& headwords, const std::map<Word, int>& counts,
                                WordKind kind, size_t n);

} // namespace ombrix::grammar
