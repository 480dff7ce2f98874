// Stand-in until the second segment of the inflection analysis is built: a word that the first
// segment did not complete stays as that segment left it.
#include "rules/fi_en/finnish_inflection.h"

namespace ombrix {

void Analyse_Finnish_Inflection_2(Engine&) {}

} // namespace ombrix
