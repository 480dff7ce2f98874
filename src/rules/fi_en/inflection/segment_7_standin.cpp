// Stand-in until the seventh segment of the inflection analysis is built: a word that the first
// six segments did not complete stays as they left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_7(Engine&) {}

} // namespace ombrix
