// Word file reads by byte position.
#include "data/word_file.h"

#include "core/files.h"
#include "data/data_checks.h"

#include <sys/stat.h>

#include <cstdint>

namespace ombrix {

bool WordFile::Open(const std::string& path) {
    open_ = false;
    // One stat(2), through links, answers what the sizes and times of the filesystem library
    // would: a regular file, its size and its time of last change.
    struct stat status {};
    const bool found = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    // Every run opens the file again: the bytes are read only when the file is another one or
    // has changed since they were read.
    if (found && loaded_ && path == path_ && static_cast<std::uintmax_t>(status.st_size) == bytes_.size() &&
        status.st_mtim.tv_sec == time_seconds_ && status.st_mtim.tv_nsec == time_nanoseconds_) {
        open_ = true;
        return true;
    }
    loaded_ = false;
    if (!found || !bytes_.Read(path)) {
        bytes_.clear();
        return false;
    }
    // A file of other line ends, cut or empty would give the index's positions other words.
    if (!Word_File_Shape_Fault(bytes_.view()).empty()) {
        bytes_.clear();
        return false;
    }
    path_ = path;
    time_seconds_ = status.st_mtim.tv_sec;
    time_nanoseconds_ = status.st_mtim.tv_nsec;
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
