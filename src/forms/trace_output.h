// Where the programs write the rule trace: standard error, one line per word.
#pragma once

#include "core/rule_trace.h"

#include <memory>

namespace ombrix {

/// The environment asks for the rule trace: OMBRIX_TRACE is set to anything but "" or "0".
bool TraceAskedByEnvironment();

/// A trace that writes each line to standard error when `asked` (the command line's --trace) or
/// the environment asks for one; null otherwise. The caller hands it to its engine.
std::unique_ptr<RuleTrace> TraceToStandardError(bool asked);

} // namespace ombrix
