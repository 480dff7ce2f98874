// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/en_fi/source_pass.h"

#include "core/engine.h"
#include "core/text.h"

namespace ombrix {

void Apply_English_Source_Rules(Engine& e) {
    e.LookupKey = LCase(e.SourceWords.get(e.SourceIndex));
}

} // namespace ombrix
