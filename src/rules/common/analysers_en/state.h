// State of the English word analysers that outlives one call: an index of the irregular verbs.
#pragma once

#include "core/engine.h"

#include <string>
#include <unordered_map>

namespace ombrix {

/// Where each past form and participle of the irregular verbs stands in `IrregularVerbs`, so a
/// word is found without searching the list. Built from the list as loaded; built again when the
/// list is not the one it was built from.
struct IrregularVerbIndex {
    std::string list;
    std::unordered_map<std::string, int> past;       // form -> position of "#" & form & ","
    std::unordered_map<std::string, int> participle; // form -> position of "," & form & "%"
};

struct EnglishAnalyserState {
    IrregularVerbIndex IrregularVerbForms;
};

/// The English analysers' state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline EnglishAnalyserState& EnglishAnalyser(Engine& e) { return *e.english_analyser_state; }
inline const EnglishAnalyserState& EnglishAnalyser(const Engine& e) { return *e.english_analyser_state; }

} // namespace ombrix
