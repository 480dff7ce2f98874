// Whole-file reads and the few file operations the program makes, reported as values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ombrix {

/// Reads a whole file as bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);
/// The file's size in bytes, or nothing when it does not exist or cannot be asked.
std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path);
/// Deletes a file; false when it did not exist or could not be deleted.
bool DeleteFileAt(const std::filesystem::path& path);
/// Appends bytes to a file (creating it and its folder); never truncates. False on any failure.
bool AppendToFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace ombrix
