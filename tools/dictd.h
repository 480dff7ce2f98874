// Reading FreeDict dictionaries in the dictd format (.index and dictzip-compressed .dict.dz).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::tools {

/// One dictionary article as the source dictionary gives it, in UTF-8.
struct SourceEntry {
    std::string headword;            ///< as written in the article's first line
    std::string pos;                 ///< the part-of-speech tag between < > ("n", "v", ...), or ""
    std::vector<std::string> senses; ///< per sense, its translation text ("house, home"), in order
    /// Per sense, the definition lines that follow its translation ("nautical: windward side of a
    /// ship"), without the sub-numbering lines; a sense that the source merged from several
    /// definitions has several.
    std::vector<std::vector<std::string>> definitions;
};

/// Value of a dictd index number written in its base-64 digits; -1 for a bad digit.
long long DecodeDictdNumber(std::string_view digits);

/// Parses one article: the first line holds the headword, its pronunciations and the part of
/// speech; then either one translation line followed by definition lines, or senses numbered
/// "1. ", "2. " ... each opening with its translation line. Definition lines are never senses.
SourceEntry ParseDictdArticle(std::string_view article);

/// Reads every article of a dictionary in index order, skipping the "00database" header
/// articles. On failure returns false with a message naming the file.
bool ReadDictd(const std::string& index_path, const std::string& dict_path, std::vector<SourceEntry>& out,
               std::string& error);

/// One translation of a sense: as the source writes it, and with its bracketed qualifiers and
/// wiki markup removed.
struct Translation {
    std::string written;
    std::string text;
};

/// The translations of a sense text, in order: split at commas and semicolons outside brackets;
/// parts whose text is empty are dropped.
std::vector<Translation> Translations(std::string_view sense);

/// The text of the first of `Translations`; "" when there is none.
std::string FirstTranslation(std::string_view sense);

} // namespace ombrix::tools
