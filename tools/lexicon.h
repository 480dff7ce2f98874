// Our own curated word list, merged in front of the dictionary's articles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::tools {

/// One curated sense. Source format, one sense a line (UTF-8):
///     headword | class | translation
/// where class is a class digit or one of n, pn, v, adj, adv, other. A line
///     headword | only
/// makes the curated senses the headword's whole entry (the dictionary's are dropped).
/// Blank lines and lines starting with "//" are comments.
struct LexiconSense {
    std::string headword;
    char class_digit = '9';
    std::string translation;
    bool only = false; ///< a marker line: no translation, drop the dictionary's senses
};

/// Parses a lexicon text; on a malformed line returns false with "name:line: reason".
bool ParseLexicon(std::string_view text, const std::string& name, std::vector<LexiconSense>& out,
                  std::string& error);

/// Class digit of a part-of-speech tag: noun 1, proper noun 2, verb 3, adjective 5, adverb 8,
/// everything else 9.
char ClassOfPos(std::string_view pos);

} // namespace ombrix::tools
