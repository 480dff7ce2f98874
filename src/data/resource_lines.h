// Sequential line reading of the resource file, with the byte position of the next line.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

/// Reads a text held in memory line by line (CR LF, LF or CR end a line), as sequential line
/// input does; a final line break does not make an extra empty line.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    /// The next line without its break; false at the end of the text.
    bool Next(std::string& line) {
        line.clear();
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) end = text_.size();
        line.assign(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    /// 1-based byte position of the first byte of the next line.
    long long NextLinePosition() const { return static_cast<long long>(pos_) + 1; }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace ombrix
