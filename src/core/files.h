// Whole-file reads and the few file operations the program makes, reported as values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// The largest file the program reads: a data or word-pair file beyond it is refused before any
/// of it is read.
inline constexpr std::uintmax_t kLargestFileRead = std::uintmax_t{1} << 30;

/// Reads a whole file as bytes; false when it cannot be opened or read. Only a regular file of at
/// most `kLargestFileRead` bytes is opened (so a named pipe never blocks the read); anything else
/// cannot be read. Every read of this file does the same.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);
/// A whole file's bytes in memory of their own, for a file that is read once and dropped: read
/// straight into storage that is not filled first, a large file into pages the system gives all
/// at once (one request, not one fault per page), a file of megabytes into large pages where
/// the system has them. What a string would cost twice (its zero-fill and the pages touched one
/// by one) is paid once.
class FileBytes {
  public:
    FileBytes() = default;
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() { clear(); }
    /// Reads the whole file (as ReadWholeFile does: the size it has when opened); false when it
    /// cannot be opened or read, which leaves nothing held. The pages of a large file read before
    /// take it when they hold enough, so one object that reads file after file asks for pages
    /// only for a file larger than all before it.
    bool Read(const std::filesystem::path& path);
    std::string_view view() const { return {data_, size_}; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();

  private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t mapped_ = 0; // the length of the pages held, 0 for storage from the heap
};

/// The file's size in bytes, or nothing when it does not exist or cannot be asked.
std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path);
/// Appends bytes to a file (creating it and its folder) in one write, all or nothing: a write
/// that fails part-way is cut back to the file's old size. Savers and `ReadWholeFileDeletingShort`
/// take the file's lock, so two saves never mix and a save never lands in a file being deleted.
/// Never truncates what was there. False on any failure.
bool AppendToFile(const std::filesystem::path& path, const std::string& bytes);
/// `AppendToFile` of a line that must start a line of its own: a line break goes first when the
/// file is empty or its last line has none, decided under the same lock.
bool AppendLineToFile(const std::filesystem::path& path, const std::string& line);
/// A line for the end of a file, in `AppendLinesToFiles`.
struct LineForFile {
    std::filesystem::path path;
    std::string line;
};
/// Appends each line to its file as `AppendLineToFile` does, all or none: every file is locked
/// first, then every line written; when one cannot be, the files already written go back to what
/// they were (a file this call made is removed). An empty line only gives a file that is empty
/// or new its first line break. The index of the file that failed, -1 when all were written.
int AppendLinesToFiles(const std::vector<LineForFile>& lines);
/// Reads a whole file as `ReadWholeFile` does and, when it holds `max_size` bytes or fewer,
/// deletes that same file before anyone can save into it (under the savers' lock). False when it
/// cannot be read; a file that cannot be read is never deleted.
bool ReadWholeFileDeletingShort(const std::filesystem::path& path, std::string& out, std::uintmax_t max_size);

} // namespace ombrix
