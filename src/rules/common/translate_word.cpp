// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/translate_word.h"

#include "core/engine.h"
#include "data/look_up.h"

namespace ombrix {

void Translate_Word(Engine& e) {
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;
    if (e.WordFound > 0) return;
    int cut = 0;
    std::string ending = "0";
    Look_Up_Word(e, cut, ending);
}

} // namespace ombrix
