// The headless runtime.
#include "forms/runtime.h"

namespace ombrix {

MsgResult HeadlessRuntime::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::string& title) {
    // Recorded before an answer is picked, so scripted and default answers alike leave an entry.
    shown.push_back({text, buttons, icon, title});
    if (!answers.empty()) {
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // No default declines or cancels: OKCancel falls to OK, so a Cancel or No must be scripted.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    default:
        return MsgResult::OK;
    }
}

} // namespace ombrix
