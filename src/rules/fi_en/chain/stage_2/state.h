// State of the second Finnish-to-English rule stage that other procedures read.
#pragma once

namespace ombrix {

struct Stage2State {
    /// Target slot of the last number word the rule stages recorded; 0 when none.
    int NumberWordIndex = 0;
};

} // namespace ombrix
