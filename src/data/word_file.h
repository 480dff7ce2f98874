// A target-language word file, open for a whole run and read by byte position.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace ombrix {

/// One entry per line; positions are 1-based byte offsets of a line's first byte.
class WordFile {
public:
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return open_; }
    long long Size() const { return size_; }
    /// Reads the line that starts at `position` (without its line break). A position outside the
    /// file, or a failed seek or read, gives false and an empty line, never a neighbouring line.
    bool ReadLineAt(long long position, std::string& line);

private:
    std::ifstream in_;
    bool open_ = false;
    long long size_ = 0;
};

} // namespace ombrix
