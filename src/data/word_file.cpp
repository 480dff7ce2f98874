// Word file reads by byte position.
#include "data/word_file.h"

namespace ombrix {

bool WordFile::Open(const std::filesystem::path& path) {
    Close();
    in_.open(path, std::ios::binary);
    if (!in_) return false;
    in_.seekg(0, std::ios::end);
    size_ = static_cast<long long>(in_.tellg());
    if (size_ < 0) {
        Close();
        return false;
    }
    open_ = true;
    return true;
}

void WordFile::Close() {
    if (in_.is_open()) in_.close();
    in_.clear();
    open_ = false;
    size_ = 0;
}

bool WordFile::ReadLineAt(long long position, std::string& line) {
    line.clear();
    if (!open_ || position < 1 || position > size_) return false;
    in_.clear();
    in_.seekg(position - 1, std::ios::beg);
    if (!in_) return false;
    std::getline(in_, line);
    if (in_.bad()) {
        line.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

} // namespace ombrix
