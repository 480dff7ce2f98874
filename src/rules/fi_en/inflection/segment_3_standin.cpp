// Stand-in until the third segment of the inflection analysis is built: a word that the first
// two segments did not complete stays as they left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_3(Engine&) {}

} // namespace ombrix
