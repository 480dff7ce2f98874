// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/en_fi/chain.h"

#include "core/engine.h"

namespace ombrix {

// The driver appends the word's class code after the chain when the chain leaves it alone.
void Apply_EnFi_Rules_1(Engine&) {}

} // namespace ombrix
