// Stand-in until the fourth segment of the inflection analysis is built: a word that the first
// three segments did not complete goes on to the fifth as they left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_4(Engine& e) {
    Analyse_Finnish_Inflection_5(e);
}

} // namespace ombrix
