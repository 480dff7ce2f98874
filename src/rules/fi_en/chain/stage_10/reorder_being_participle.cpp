#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

void Reorder_Being_Participle(Engine&, int& fired) { fired = 0; }

} // namespace ombrix::stage_10
