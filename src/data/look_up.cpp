// Stand-in until this subsystem is built: the least its callers rely on.
#include "data/look_up.h"

#include "core/engine.h"

namespace ombrix {

void Look_Up_Word(Engine& e, int&, std::string& Ending) {
    if (Ending == "0") Ending.clear();
    e.WordFound = 0;
}

} // namespace ombrix
