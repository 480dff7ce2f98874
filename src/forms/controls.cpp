// Control helpers: selection handling of the text box.
#include "forms/controls.h"

#include <algorithm>

namespace ombrix {

std::string TextBox::SelText() const {
    // The fields can be set directly, so they are cut to the text at each use: with 5 characters,
    // a start of 3 and a length of 9 select the last 2.
    const int start = std::clamp(SelStart, 0, static_cast<int>(Text.size()));
    const int length = std::clamp(SelLength, 0, static_cast<int>(Text.size()) - start);
    return Text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

void TextBox::ReplaceSelection(const std::string& text) {
    const int start = std::clamp(SelStart, 0, static_cast<int>(Text.size()));
    const int length = std::clamp(SelLength, 0, static_cast<int>(Text.size()) - start);
    Text.replace(static_cast<size_t>(start), static_cast<size_t>(length), text);
    SelStart = start + static_cast<int>(text.size());
    SelLength = 0;
    ++UndoSteps;
}

void TextBox::Select(int start, int length) {
    if (start < 0 || length < 0) {
        raise_fault();
        return;
    }
    SelStart = std::min(start, static_cast<int>(Text.size()));
    // The length is cut against the start already limited above: in a text of 5, Select(4, 3)
    // selects 1 character and Select(9, 2) leaves an empty selection at 5.
    SelLength = std::min(length, static_cast<int>(Text.size()) - SelStart);
}

} // namespace ombrix
