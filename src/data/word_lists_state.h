// The built-in word lists: blank-delimited strings that the rules search for " " & word & " ".
#pragma once

#include <string>

namespace ombrix {

/// Rewritten by `Init_Word_Lists` at start-up and at every run for the run's direction.
struct WordListState {
    std::string ModifierWords;
    std::string FinnishCaseEndings;
    std::string EnglishCasePrepositions; // aligned character by character with FinnishCaseEndings
    std::string TitleNouns;
    std::string PunctuationChars;
    std::string IndeclinableWords;
    std::string NumberWords;
    std::string MonthDayNames;
    std::string BeHaveForms;
    std::string PreNounWords;
};

} // namespace ombrix
