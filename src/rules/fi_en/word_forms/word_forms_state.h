// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>
#include <unordered_map>

namespace ombrix {

/// The word forms keep their position guards in the shared state; what is here is read by them
/// but owned by subsystems that have not declared it yet.
/// Where each base form of the irregular verbs stands in `IrregularVerbs` (the position of the
/// "*" of "*base#"), so a verb's past form is found without searching the list. Built from the
/// list as loaded; built again when the list is not the one it was built from.
struct IrregularBaseIndex {
    bool built = false;
    std::string list;
    std::unordered_map<std::string, int> bases; // base -> position of "*" & base & "#"
};

struct WordFormState {
    /// Class number the look-up gave the current word (2 proper noun, 3 verb, 4, 5 adjective ...);
    /// written by the look-up of the dictionary and language data.
    /// Words after the first word of a phrase held aside while the first word takes its ending;
    /// shared with the Finnish word-form generation, whose users set it before each use.
    std::string SplitTail;
    IrregularBaseIndex IrregularBases;
};

} // namespace ombrix
