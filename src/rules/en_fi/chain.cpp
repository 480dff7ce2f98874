// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/en_fi/chain.h"

#include "core/engine.h"

namespace ombrix {

void Apply_EnFi_Rules_1(Engine&) {}

} // namespace ombrix
