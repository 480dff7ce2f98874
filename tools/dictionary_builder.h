// Turns source articles and the curated lexicon into a dictionary index file and a word file.
#pragma once

#include "dictd.h"
#include "lexicon.h"
#include "sense_ranking.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::tools {

/// What went in and what was left out, for the build log.
struct DictionaryCounts {
    int headwords = 0;          ///< index lines written
    int lexicon_headwords = 0;  ///< of them, headwords that have curated senses
    int senses = 0;             ///< entries over all index lines
    int word_lines = 0;         ///< distinct lines of the word file
    int buckets = 0;            ///< distinct bucket keys
    int headwords_not_1252 = 0; ///< articles whose headword has no Windows-1252 form
    int senses_not_1252 = 0;    ///< senses whose translation has no Windows-1252 form
    int affixes = 0;            ///< prefix and suffix articles (not words)
    int reserved = 0;           ///< headwords holding ";", ":", ",", "#", "*" or a control character
    int untranslated = 0;       ///< articles with no usable translation
    int descriptions = 0;       ///< senses left out as descriptions (a "+", a grammar term, a long phrase)
    int names_apart = 0;        ///< capitalised proper-noun articles kept out of a common headword
};

struct BuiltDictionary {
    std::string index; ///< the index file: "headword;POS:d,POS:d" lines, CR LF
    std::string words; ///< the word file: one translation a line, CR LF
    DictionaryCounts counts;
};

/// The key that groups index lines into buckets: the first three characters of "headword;",
/// trimmed, padded with a blank to three.
std::string BucketKey(std::string_view headword);

/// Writes the articles "a", "an" and "the" inside a multi-word English headword as "#", the form
/// the look-up builds from the source words (never the first or the last word).
std::string MarkArticles(std::string_view headword);

/// Writes the English words that the rules compare in lower case as the rules do (day and month
/// names, "I"); the final repairs give them their capitals. Other words are left as they are.
std::string RuleCase(std::string_view gloss);

/// Builds both files. Curated senses of a headword come first, then the dictionary's, ranked
/// within each class by `RankSenses` from the signals given (unless the lexicon marks the
/// headword "only"); equal senses are kept once. A capitalised English proper-noun article is left
/// out of a headword that has common senses (a lower-case article or a curated sense of another
/// class), unless it is a listed first name. English glosses of common words are written in
/// `RuleCase`. Index lines are sorted by bucket key, then headword, so each bucket's lines stand
/// together and a two-letter word group's key sorts before every other key that starts with the
/// same two letters. Fails (with a message) only on a lexicon line that cannot be written.
bool BuildDictionary(const std::vector<SourceEntry>& entries, const std::vector<LexiconSense>& lexicon,
                     bool english_headwords, BuiltDictionary& out, std::string& error,
                     const RankingSignals& signals = {});

/// One summary line of the counts, naming the file.
std::string DescribeCounts(const std::string& index_name, const DictionaryCounts& c);

} // namespace ombrix::tools
