// Stand-in until stage 11 is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

namespace ombrix {

void Apply_FiEn_Rules_11(Engine& e) {
    if (stage_flow::Probed(e, 11)) return;
    // The chain's end records the code of a word that no rule completed: "95" for an auxiliary,
    // else its class in two digits, a name's "02" written "01".
    e.ClassCodes += e.WordClass == 95 ? std::string("95") : stage_flow::ClosingCode(e.WordClass);
}

} // namespace ombrix
