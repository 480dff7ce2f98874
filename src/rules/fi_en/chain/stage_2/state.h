// State of the second Finnish-to-English rule stage that other procedures read.
#pragma once


namespace ombrix {

struct Stage2State {
    /// Target slot of the last number word the rule stages recorded; 0 when none. Cleared at run
    /// and sentence start, so a number word of one sentence never makes a noun of the next plural.
    int NumberWordIndex = 0;
};

} // namespace ombrix
