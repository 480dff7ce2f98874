// The platform services on Qt: message boxes, the event-queue yield, clipboard, printer, screen.
#pragma once

#include "forms/runtime.h"

#include <chrono>
#include <functional>

namespace ombrix {

class QtRuntime : public Runtime {
  public:
    QtRuntime(std::filesystem::path data_folder, std::filesystem::path user_folder)
        : data_folder_(std::move(data_folder)), user_folder_(std::move(user_folder)) {}

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
    void DoEvents() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool PrintText(const std::string& text) override;
    int ScreenWidthTwips() const override;
    int ScreenHeightTwips() const override;
    std::filesystem::path DataFolder() const override { return data_folder_; }
    std::filesystem::path UserFolder() const override { return user_folder_; }
    void EndProgram() override;

    /// Runs before every yield that lets events run and before every message box, so the
    /// windows show the model's state.
    std::function<void()> before_events;
    /// The least work between two yields that let events run: the engine yields at every word
    /// and more, and a yield that runs the event queue each time would cost more than the work.
    std::chrono::milliseconds yield_interval{20};
    /// Answers message boxes instead of showing them (tests); unset, a real box is shown.
    std::function<MsgResult(const std::string& text, MsgButtons buttons)> answer;
    /// Ends the program; unset, the process exits at once.
    std::function<void()> on_end;

  private:
    std::chrono::steady_clock::time_point last_events_{};
    std::filesystem::path data_folder_;
    std::filesystem::path user_folder_;
};

} // namespace ombrix
