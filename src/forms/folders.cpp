// Data and user folder resolution.
#include "forms/folders.h"

#include <cstdlib>
#include <system_error>

namespace ombrix {

namespace {
bool is_folder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}
} // namespace

std::optional<std::filesystem::path> FindDataFolder(const std::optional<std::filesystem::path>& option,
                                                    const std::filesystem::path& executable) {
    if (option) {
        if (is_folder(*option)) return *option;
        return std::nullopt;
    }
    if (const char* env = std::getenv("OMBRIX_DATA"); env && *env) {
        if (is_folder(env)) return std::filesystem::path(env);
        return std::nullopt;
    }
    if (!executable.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::weakly_canonical(executable, ec);
        auto beside = exe.parent_path().parent_path() / "share" / "ombrix";
        if (is_folder(beside)) return beside;
    }
#ifdef OMBRIX_BUILD_DATA_DIR
    if (is_folder(OMBRIX_BUILD_DATA_DIR)) return std::filesystem::path(OMBRIX_BUILD_DATA_DIR);
#endif
    return std::nullopt;
}

std::filesystem::path UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ombrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ombrix";
    return std::filesystem::temp_directory_path() / "ombrix";
}

} // namespace ombrix
