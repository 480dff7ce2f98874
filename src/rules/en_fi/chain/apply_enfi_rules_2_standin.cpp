// Stand-in until the chain's second segment is built: the least its caller relies on.
#include "core/engine.h"
#include "rules/en_fi/chain.h"

namespace ombrix {

// A word that reaches the second segment keeps what the first left; the driver records its code.
void Apply_EnFi_Rules_2(Engine&) {}

} // namespace ombrix
