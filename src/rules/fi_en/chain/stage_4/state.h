// State of stage 4 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage4State {
    /// The target slot of a time or manner adverb written right after its verb ("travel
    /// tomorrow"): it goes after the verb's object or place when one word closes the clause
    /// there (`Place_Adverb_After_Object`); 0 for none. Within one sentence.
    int MovableAdverbSlot = 0;
};

} // namespace ombrix
