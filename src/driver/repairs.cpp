// Stand-in until this subsystem is built: the least its callers rely on.
#include "driver/repairs.h"

#include "core/engine.h"
#include "core/text.h"

namespace ombrix {

void Polish_Translated_Sentence(Engine& e) { e.TranslatedSentence = Trim(e.TranslatedSentence); }

} // namespace ombrix
