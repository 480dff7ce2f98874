// Word file reads by byte position.
#include "data/word_file.h"

#include "core/files.h"

namespace ombrix {

bool WordFile::Open(const std::filesystem::path& path) {
    Close();
    if (!ReadWholeFile(path, bytes_)) {
        bytes_.clear();
        return false;
    }
    open_ = true;
    return true;
}

void WordFile::Close() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    open_ = false;
}

bool WordFile::ReadLineAt(long long position, std::string& line) const {
    line.clear();
    const auto size = static_cast<long long>(bytes_.size());
    if (!open_ || position < 1 || position > size) return false;
    const auto start = static_cast<size_t>(position - 1);
    // An index position must name a line's first byte; anything else would read a word's tail.
    if (start > 0 && bytes_[start - 1] != '\n') return false;
    size_t end = bytes_.find('\n', start);
    if (end == std::string::npos) end = bytes_.size();
    line.assign(bytes_, start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

} // namespace ombrix
