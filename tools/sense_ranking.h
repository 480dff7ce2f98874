// Orders the senses of one headword so that the everyday ones come first, from signals that the
// dictionaries and libvoikko give: domain labels, round trips through the reverse dictionary,
// how many definitions a translation covers, and whether a Finnish translation is one word.
// resources/lexicon/README describes the order for the lexicon's readers.
#pragma once

#include "dictd.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ombrix::grammar {
class Analyser;
}

namespace ombrix::tools {

/// What the ranking knows besides the articles of the headword itself.
struct RankingSignals {
    /// The reverse dictionary's articles: Finnish-English ones for English headwords and the
    /// other way round. Null: no round trips.
    const std::vector<SourceEntry>* reverse = nullptr;
    /// Whether the target language knows a translation (UTF-8) as one word. Empty: no such test.
    std::function<bool(const std::string&)> known_word;
    /// The translations are Finnish, so English grammar terms in them mark descriptions.
    bool finnish_translations = false;
};

/// The translations that each reverse headword gives in its first senses, for round trips.
class RoundTrips {
  public:
    /// How many of a reverse headword's senses of one class count: nearly every article has no
    /// more.
    static constexpr int kFirstSenses = 5;

    explicit RoundTrips(const std::vector<SourceEntry>& reverse);
    /// Whether `translation`'s own entry gives `headword` back among its first senses of the
    /// headword's class (`class_digit`). Both are compared in lower case, an English "to "
    /// before a verb left out.
    bool GivesBack(std::string_view translation, std::string_view headword, char class_digit) const;

  private:
    struct Given {
        std::string text; // folded
        char class_digit;
    };
    std::unordered_map<std::string, std::vector<Given>> given_;
};

/// True when a sense is a domain or register sense: every one of its definitions opens with a
/// label ("nautical: ...", "(obsolete in English) ...", "(merenkulku) ..."), or the translation
/// itself carries one in brackets ("(colloquial) go").
bool IsLabelled(const std::vector<std::string>& definitions, const Translation& t);

/// True when a translation describes a construction instead of being a word: it holds a "+",
/// "of olla" or "3rd person", a bracket with words on both sides ("käydä (jollekulle)
/// kalliiksi"), or, in Finnish translations, an English grammar term.
bool IsDescription(const Translation& t, bool finnish_translation);

/// True when libvoikko knows a Finnish text (UTF-8) as one word: it holds no blank and has an
/// analysis.
bool KnownFinnishWord(grammar::Analyser& voikko, const std::string& text);

/// True when a headword (UTF-8) is one of the built-in first names, written as the lists write
/// them ("Anna", "Matti").
bool IsFirstName(std::string_view headword);

/// Number of blank-separated words.
int WordCount(std::string_view text);

/// One translation that the dictionary offers for a headword and class, with its ranking signals.
struct RankedSense {
    char class_digit = '9';
    std::string text;        ///< UTF-8
    bool first = false;      ///< put before every other sense of its class (a name as itself)
    bool labelled = false;   ///< a domain or register sense
    bool round_trip = false; ///< the translation's own entry gives the headword back
    int coverage = 0;        ///< definitions of this headword and class that the same translation gives
    bool one_word = true;    ///< a single word, and known as one where `RankSenses` asked
    int order = 0;           ///< place in the source
};

/// The senses of one headword in source order, one per dictionary sense, each given by its first
/// translation that is no description, or by a later one that round-trips where the first does
/// not; a listed first name's proper-noun article opens with the name itself (a person's name is
/// not translated). `left_out` counts the senses that had only descriptions.
std::vector<RankedSense> CollectSenses(std::string_view headword,
                                       const std::vector<const SourceEntry*>& articles,
                                       const RankingSignals& signals, const RoundTrips* round_trips,
                                       int& left_out);

/// Reorders the senses of each class among the places that class holds (so the sequence of
/// classes stays as the source has it): first senses, then unlabelled before labelled, round
/// trips before the rest, more covered definitions first, then translations that
/// `known_word` (when given) knows as one word, source order last. Senses of more than three
/// words are left out of a class that has a one-word sense; gives how many.
int RankSenses(std::vector<RankedSense>& senses,
               const std::function<bool(const std::string&)>& known_word = {});

} // namespace ombrix::tools
