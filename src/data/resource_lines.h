// Sequential line reading of the resource file, with the byte position of the next line.
#pragma once

#include <algorithm>
#include <cstring>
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
        const size_t end = LineEnd(pos_);
        line.assign(text_.substr(pos_, end - pos_));
        Step(end);
        return true;
    }
    /// Passes over lines up to and including the next one that begins with `marker`; false when
    /// the text ends first. The lines passed over are not copied.
    bool SkipThrough(std::string_view marker) {
        if (pos_ >= text_.size()) return false;
        // The next place the marker stands at the start of a line: here, or after a CR or LF.
        size_t at = text_.find(marker, pos_);
        while (at != std::string_view::npos && at != pos_ && text_[at - 1] != '\r' && text_[at - 1] != '\n')
            at = text_.find(marker, at + 1);
        if (at == std::string_view::npos) {
            pos_ = text_.size();
            return false;
        }
        Step(LineEnd(at));
        return true;
    }
    /// 1-based byte position of the first byte of the next line.
    long long NextLinePosition() const { return static_cast<long long>(pos_) + 1; }

  private:
    // The first CR or LF from `from`, or the end of the text. The next CR and the next LF are
    // each found by one fast scan and kept until the reading passes them, so the text is scanned
    // once for each in all.
    size_t LineEnd(size_t from) const { return std::min(NextOf(from, '\r', cr_at_), NextOf(from, '\n', lf_at_)); }
    size_t NextOf(size_t from, char c, long long& at) const {
        if (at < static_cast<long long>(from)) {
            const void* p = std::memchr(text_.data() + from, c, text_.size() - from);
            at = p ? static_cast<const char*>(p) - text_.data() : static_cast<long long>(text_.size());
        }
        return static_cast<size_t>(at);
    }
    // Moves past the line break at `end`.
    void Step(size_t end) {
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    std::string_view text_;
    size_t pos_ = 0;
    mutable long long cr_at_ = -1;
    mutable long long lf_at_ = -1;
};

} // namespace ombrix
