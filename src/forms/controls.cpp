// Control helpers.
#include "forms/controls.h"

#include <algorithm>

namespace ombrix {

std::string TextBox::SelText() const {
    const int start = std::clamp(SelStart, 0, static_cast<int>(Text.size()));
    const int length = std::clamp(SelLength, 0, static_cast<int>(Text.size()) - start);
    return Text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

} // namespace ombrix
