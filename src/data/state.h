// Dictionary and language data: the loaded dictionaries and the grammar tables.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

/// The grammar tables of the resource file, loaded once per program run.
struct GrammarTables {
    StringSlots InflectionParadigms{0, 3000};
    StringSlots VerbParadigms{0, 2};
    std::string IrregularVerbs;
    std::string FinnishPostpositions;
    std::string ParadigmEndingsShort;
    std::string ParadigmEndingsLong;
    StringSlots NounEndingRules{0, 10};
    StringSlots VerbEndingRules{0, 10};
    std::string MaleFirstNames;
    std::string FemaleFirstNames;
    std::string EnglishMultiwordPrepositions;
    int TablesLoaded = 0;
};

/// The loaded dictionaries and the look-up's working state.
struct DataState : GrammarTables {};

} // namespace ombrix
