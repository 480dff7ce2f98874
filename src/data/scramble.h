// The reversible running-counter transform of the resource file's tables part.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

/// A counter that advances with every character, wraps within a fixed range and runs on from
/// one line to the next. The same sequence of calls scrambles and unscrambles.
class TableScrambler {
public:
    /// Scrambles one line (without its line break); bytes stay bytes and never become a line break.
    std::string Scramble(std::string_view line);
    /// Reverses `Scramble` for the line at the same point of the sequence.
    std::string Unscramble(std::string_view line);
    void Reset() { counter_ = kStart; }

private:
    static constexpr int kStart = 7;
    static constexpr int kRange = 23;
    int counter_ = kStart;
    int next();
};

} // namespace ombrix
