// A target-language word file, open for a whole run and read by byte position.
#pragma once

#include "core/files.h"

#include <filesystem>
#include <string>

namespace ombrix {

/// One entry per line; positions are 1-based byte offsets of a line's first byte. The whole file
/// is held in memory while open, so the thousands of reads of a run never touch the disk, and
/// kept after closing, so the next run's opening of an unchanged file reads nothing.
class WordFile {
  public:
    /// Opens the file, reading it unless the bytes held are of this same, unchanged file; false
    /// when it cannot be read, which leaves the file closed.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }
    long long Size() const { return static_cast<long long>(bytes_.size()); }
    /// Reads the line that starts at `position` (without its line break). A position outside the
    /// file, or one that is not the first byte of a line, gives false and an empty line, never a
    /// neighbouring line or the tail of one.
    bool ReadLineAt(long long position, std::string& line) const;

  private:
    FileBytes bytes_;
    bool open_ = false;
    bool loaded_ = false; // `bytes_` hold the file at `path_` as it was at its time of change
    std::string path_;
    long long time_seconds_ = 0;
    long long time_nanoseconds_ = 0;
};

} // namespace ombrix
