// A fresh engine per test, with a headless runtime and a temporary data and user folder.
#pragma once

#include "core/engine.h"
#include "forms/runtime.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace ombrix::testing {

/// A folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("ombrix-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes `bytes` (Windows-1252 text) into a file of this folder and gives its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        auto p = path_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

private:
    std::filesystem::path path_;
};

/// Everything a test needs to run engine code headless. The window model is held apart, as the
/// engine's own held-apart states are (core/engine.h): a test that reads its boxes and lists
/// includes ui/forms.h, and only such tests are rebuilt when the window model changes.
struct TestEngine {
    TempFolder data;
    TempFolder user;
    HeadlessRuntime rt{data.path(), user.path()};
    HeldApart<Forms> forms_holder = New_Held_Apart<Forms>();
    Forms& forms = *forms_holder;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

} // namespace ombrix::testing
