// Stand-in until the Finnish-to-English rule helpers are built: the case and number of the
// target word are left as the look-up wrote them; only the yield to the event queue is made.
#include "core/engine.h"
#include "rules/fi_en/fien_helpers.h"

namespace ombrix {

void Fix_Target_Case_And_Number(Engine& e) {
    DoEvents(e);
}

} // namespace ombrix
