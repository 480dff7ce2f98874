// Stand-in until the word-sense choice is built: the least its callers rely on.
#include "rules/common/analysers_en.h"

#include "core/engine.h"

namespace ombrix {

void Choose_English_Word_Sense(Engine& e) {
    e.WordFound = 0;
}

} // namespace ombrix
