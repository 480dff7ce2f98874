// State of the translation driver that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>
#include <vector>

namespace ombrix {

/// Per-word values that the word loop resets for every word and that the look-up, the tokenizer
/// and the analysers set or test; and the driver's own once-per-program marks.
struct DriverState {
    /// True while a compound's parts are being analysed again.
    bool CompoundReanalysis = false;
    /// 1 once the compound analysis has begun for the current word.
    int CompoundAnalysisStarted = 0;
    /// 1 once the run start has added its three words to `FinnishPostpositions`: the list is
    /// extended once per program run, not once per translation.
    int PostpositionsExtended = 0;
    /// The closing marks the tokenizer split off the words of the run, the latest last: the
    /// working text reads as these, the latest first, and then `TextParts`(1) (working_text.h).
    std::string SplitOffMarks;
    /// By sentence index: true where the splitter cut a sentence too long for the token arrays,
    /// so that it goes on in the next element of the split.
    std::vector<bool> CutSentences;
};

} // namespace ombrix
