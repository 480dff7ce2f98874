// Stand-in until the second stage is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"

#include <string>

namespace ombrix {

void Apply_FiEn_Rules_2(Engine& e) {
    // The chain records the code of a word that no rule completed: its class in two digits.
    std::string code = std::to_string(e.WordClass);
    if (code.size() == 1) code = "0" + code;
    e.ClassCodes += code;
}

} // namespace ombrix
