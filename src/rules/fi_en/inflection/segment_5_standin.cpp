// Stand-in until the fifth segment of the inflection analysis is built: a word that the first
// four segments did not complete stays as they left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_5(Engine&) {}

} // namespace ombrix
