// Stand-in until the English number translation is built: it renders nothing, so its callers
// go on with their next rules.
#include "rules/common/analysers_en.h"

namespace ombrix {

void Translate_English_Numbers_And_Times(Engine&) {}

} // namespace ombrix
