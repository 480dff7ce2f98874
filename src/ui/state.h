// State owned by the windows.
#pragma once

namespace ombrix {

struct UiState {};

} // namespace ombrix
