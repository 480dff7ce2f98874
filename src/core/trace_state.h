// The engine's hold on a rule trace: empty unless a program or a test asked for one.
#pragma once

namespace ombrix {

struct RuleTrace;

struct TraceState {
    /// Where the trace of each word goes (core/rule_trace.h); null when nothing is traced, which
    /// is all that the rules test.
    RuleTrace* Trace = nullptr;
};

} // namespace ombrix
