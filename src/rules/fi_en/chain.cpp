// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/fi_en/chain.h"

#include "core/engine.h"

namespace ombrix {

void Apply_FiEn_Rules_1(Engine&) {}

} // namespace ombrix
