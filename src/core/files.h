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
/// Appends bytes to a file (creating it and its folder) in one write, all or nothing: a write
/// that fails part-way is cut back to the file's old size. Savers and `ReadWholeFileDeletingShort`
/// take the file's lock, so two saves never mix and a save never lands in a file being deleted.
/// Never truncates what was there. False on any failure.
bool AppendToFile(const std::filesystem::path& path, const std::string& bytes);
/// `AppendToFile` of a line that must start a line of its own: a line break goes first when the
/// file is empty or its last line has none, decided under the same lock.
bool AppendLineToFile(const std::filesystem::path& path, const std::string& line);
/// Reads a whole file as `ReadWholeFile` does and, when it holds `max_size` bytes or fewer,
/// deletes that same file before anyone can save into it (under the savers' lock). False when it
/// cannot be read; a file that cannot be read is never deleted.
bool ReadWholeFileDeletingShort(const std::filesystem::path& path, std::string& out, std::uintmax_t max_size);

} // namespace ombrix
