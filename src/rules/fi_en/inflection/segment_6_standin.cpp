// Stand-in until the sixth segment of the inflection analysis is built: a word that the first
// five segments did not complete stays as they left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_6(Engine&) {}

} // namespace ombrix
