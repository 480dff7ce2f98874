// What the engine asks of the platform: message boxes, the event-queue yield, clipboard, printer.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ombrix {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { OK, Cancel, Yes, No };

/// The platform services of the program. All texts are Windows-1252.
class Runtime {
  public:
    virtual ~Runtime() = default;
    virtual MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) = 0;
    /// Lets pending events of the window run (they may re-enter the engine).
    virtual void DoEvents() = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Prints a text; false when there is no printer or printing failed (not when the user
    /// cancelled the print).
    virtual bool PrintText(const std::string& text) = 0;
    virtual int ScreenWidthTwips() const = 0;
    virtual int ScreenHeightTwips() const = 0;
    /// Where the dictionaries, word files and resource file are read from.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Where the user's word-pair files are read and written.
    virtual std::filesystem::path UserFolder() const = 0;
    /// The two folders read where the runtime keeps them, for the files that every run asks for;
    /// a runtime that keeps no path gives its answer held here until the next call.
    virtual const std::filesystem::path& DataFolderInPlace() const {
        data_folder_held_ = DataFolder();
        return data_folder_held_;
    }
    virtual const std::filesystem::path& UserFolderInPlace() const {
        user_folder_held_ = UserFolder();
        return user_folder_held_;
    }
    /// Ends the program (the window closes; the command line stops).
    virtual void EndProgram() = 0;

  private:
    mutable std::filesystem::path data_folder_held_;
    mutable std::filesystem::path user_folder_held_;
};

/// A runtime without a display: message boxes are answered from a script and everything shown,
/// printed and copied is recorded, so window behaviour can be tested and the command line run.
class HeadlessRuntime : public Runtime {
  public:
    struct Shown {
        std::string text;
        MsgButtons buttons;
        MsgIcon icon;
        std::string title;
    };

    HeadlessRuntime(std::filesystem::path data_folder = {}, std::filesystem::path user_folder = {})
        : data_folder_(std::move(data_folder)), user_folder_(std::move(user_folder)) {}

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
    void DoEvents() override {
        ++yields;
        if (on_yield) on_yield();
    }
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override {
        clipboard = text;
        copied.push_back(text);
    }
    bool PrintText(const std::string& text) override {
        if (!has_printer) return false;
        printed.push_back(text);
        return true;
    }
    int ScreenWidthTwips() const override { return screen_width_twips; }
    int ScreenHeightTwips() const override { return screen_height_twips; }
    std::filesystem::path DataFolder() const override { return data_folder_; }
    std::filesystem::path UserFolder() const override { return user_folder_; }
    const std::filesystem::path& DataFolderInPlace() const override { return data_folder_; }
    const std::filesystem::path& UserFolderInPlace() const override { return user_folder_; }
    void EndProgram() override { ended = true; }

    void set_data_folder(std::filesystem::path p) { data_folder_ = std::move(p); }
    void set_user_folder(std::filesystem::path p) { user_folder_ = std::move(p); }

    /// Answers for the next message boxes, in order; when empty, Yes/OK is answered.
    std::deque<MsgResult> answers;
    std::vector<Shown> shown;
    std::vector<std::string> printed;
    /// Every text put on the clipboard, in order.
    std::vector<std::string> copied;
    std::string clipboard;
    bool has_printer = true;
    bool ended = false;
    int yields = 0;
    int screen_width_twips = 19200;
    int screen_height_twips = 10800;
    /// Runs at every yield: lets a test deliver an event in the middle of a run.
    std::function<void()> on_yield;

  private:
    std::filesystem::path data_folder_;
    std::filesystem::path user_folder_;
};

} // namespace ombrix
