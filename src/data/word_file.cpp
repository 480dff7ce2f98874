// Word file reads by byte position.
#include "data/word_file.h"

#include "core/files.h"
#include "data/data_checks.h"

namespace ombrix {

bool WordFile::Open(const std::filesystem::path& path) {
    open_ = false;
    std::error_code size_error, time_error;
    const auto size = std::filesystem::file_size(path, size_error);
    const auto time = std::filesystem::last_write_time(path, time_error);
    // Every run opens the file again: the bytes are read only when the file is another one or
    // has changed since they were read.
    if (!size_error && !time_error && loaded_ && path == path_ && size == bytes_.size() && time == time_) {
        open_ = true;
        return true;
    }
    loaded_ = false;
    if (size_error || time_error || !bytes_.Read(path)) {
        bytes_.clear();
        return false;
    }
    // A file of other line ends, cut or empty would give the index's positions other words.
    if (!Word_File_Shape_Fault(bytes_.view()).empty()) {
        bytes_.clear();
        return false;
    }
    path_ = path;
    time_ = time;
    loaded_ = true;
    open_ = true;
    return true;
}

void WordFile::Close() {
    open_ = false;
}

bool WordFile::ReadLineAt(long long position, std::string& line) const {
    line.clear();
    const auto size = static_cast<long long>(bytes_.size());
    if (!open_ || position < 1 || position > size) return false;
    const auto start = static_cast<size_t>(position - 1);
    // An index position must name a line's first byte; anything else would read a word's tail.
    const std::string_view bytes = bytes_.view();
    if (start > 0 && bytes[start - 1] != '\n') return false;
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    // Appended to the emptied line: the caller's string keeps its storage from one read to the next.
    line.append(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

} // namespace ombrix
