// Stand-in until the participle phrases are built: nothing is rebuilt, the word goes on.
#include "core/engine.h"
#include "rules/fi_en/participles.h"

namespace ombrix {

void Restructure_Participle_Phrase(Engine&, int& Fired) {
    Fired = 0;
}

} // namespace ombrix
