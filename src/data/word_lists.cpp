// The built-in word lists: which literal each list takes for each source language.
#include "data/word_lists.h"

#include "core/engine.h"
#include "core/text.h"
#include "data/grammar_tables.h"
#include "data/word_list_literals.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace lit = word_list_literals;

void Init_Word_Lists(Engine& e) {
    if (e.TablesLoaded == 0) Load_Grammar_Tables(e);
    // The English-source values of the lists that a Finnish source sets for itself below, which
    // every other source keeps.
    if (!SourceIs(e, Language::Finnish)) {
        e.ModifierWords = lit::kEnModifierWords;
        e.FinnishCaseEndings = lit::kEnFinnishCaseEndings;
        e.EnglishCasePrepositions = lit::kEnEnglishCasePrepositions;
        e.PunctuationChars = lit::kEnPunctuationChars;
    }
    e.TitleNouns = lit::kTitleNouns;
    if (SourceIs(e, Language::English)) Init_English_Source_Lists(e);
    if (SourceIs(e, Language::Finnish)) Init_Finnish_Source_Lists(e);
    e.IndeclinableWords = lit::kIndeclinableWords;
}

void Init_English_Source_Lists(Engine& e) {
    e.NumberWords = lit::kEnNumberWords;
    e.PreNounWords = lit::kEnPreNounWords;
    e.MonthDayNames = lit::kEnMonthDayNames;
    e.BeHaveForms = lit::kBeHaveForms;
}

void Init_Finnish_Source_Lists(Engine& e) {
    // PreNounWords is left as the last English-source call set it.
    e.NumberWords = lit::kFiNumberWords;
    e.MonthDayNames = lit::kFiMonthDayNames;
    e.FinnishCaseEndings = lit::kFiFinnishCaseEndings;
    e.EnglishCasePrepositions = lit::kFiEnglishCasePrepositions;
    e.BeHaveForms = lit::kBeHaveForms;
    e.ModifierWords = lit::kFiModifierWords;
    e.PunctuationChars = lit::kFiPunctuationChars;
}

} // namespace ombrix
