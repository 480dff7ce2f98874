// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The second conjunct is left to its own word.
void Translate_And_Or_Phrase(Engine&) {}

} // namespace ombrix
