// The closing of a word that no rule of the last stage completed.
#include "rules/fi_en/chain/stage_11/stage_11.h"

namespace ombrix::stage_11 {

// For now the word keeps its slot as it is and gets its code from `WordClass`.
Flow Close_Word(Engine& e, Locals& v) {
    return EndWithCode(v, stage_flow::ClosingCode(e.WordClass));
}

} // namespace ombrix::stage_11
