// Statement faults: a failing statement is skipped, a failing condition runs what it guards.
#pragma once

#include <utility>

// The conditions of this model combine bools with `&` and `|` on purpose: every operand runs, so a
// failing read raises its fault whatever the other operands give. Clang's advice to write `&&`
// and `||` does not apply to the files that use them.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wbitwise-instead-of-logical"
#endif

namespace ombrix {

/// The fault flag of the running thread. An engine runs on one thread at a time, so a
/// thread-local flag serves every engine and keeps the text helpers free of an engine argument.
struct FaultState {
    bool raised = false;
    int guard_depth = 0; // > 0 inside a procedure that ends at its first failure
};

inline thread_local FaultState fault_state;

/// Thrown only inside `guarded`: it ends the guarded procedure at its first failure.
struct GuardedFault {};

/// The throw that ends a guarded procedure, kept out of line: every place that raises a fault
/// then costs a store and a test, and the long rule functions stay small enough to inline their
/// helpers.
[[noreturn, gnu::noinline, gnu::cold]] inline void throw_guarded_fault() {
    throw GuardedFault{};
}

/// Raises the fault flag; inside a guarded procedure the fault ends it instead.
inline void raise_fault() {
    fault_state.raised = true;
    if (fault_state.guard_depth > 0) [[unlikely]]
        throw_guarded_fault();
}

inline bool fault_raised() { return fault_state.raised; }
inline void clear_fault() { fault_state.raised = false; }

/// Evaluates a whole condition (use `&` and `|` so every operand runs) and answers true when it
/// holds or when a fault was raised while evaluating it.
template <class F> inline bool holds(F&& cond) {
    fault_state.raised = false;
    const bool value = static_cast<bool>(std::forward<F>(cond)());
    const bool faulted = fault_state.raised;
    fault_state.raised = false;
    return value || faulted;
}

/// Writes `target` only when computing the value raised no fault: the statement is skipped whole.
/// Answers whether the write was made.
template <class T, class F> inline bool assign(T& target, F&& compute) {
    fault_state.raised = false;
    auto value = std::forward<F>(compute)();
    const bool faulted = fault_state.raised;
    fault_state.raised = false;
    if (faulted) return false;
    target = std::move(value);
    return true;
}

/// Runs one statement that may fault; the fault is dropped, so the next statement runs.
template <class F> inline void attempt(F&& statement) {
    fault_state.raised = false;
    std::forward<F>(statement)();
    fault_state.raised = false;
}

/// Runs the body of a procedure whose first failure ends it. Answers false when a fault ended it.
template <class F> inline bool guarded(F&& body) {
    fault_state.raised = false;
    ++fault_state.guard_depth;
    bool completed = true;
    try {
        std::forward<F>(body)();
    } catch (const GuardedFault&) {
        completed = false;
    }
    --fault_state.guard_depth;
    fault_state.raised = false;
    return completed;
}

/// Calls an ordinary (skip-on-failure) procedure from inside a guarded one: the callee keeps its
/// own skipping; only what fails after it returns ends the guarded caller.
template <class F> inline decltype(auto) skipping(F&& call) {
    const int depth = fault_state.guard_depth;
    fault_state.guard_depth = 0;
    struct Restore {
        int depth;
        ~Restore() {
            fault_state.guard_depth = depth;
            fault_state.raised = false;
        }
    } restore{depth};
    return std::forward<F>(call)();
}

} // namespace ombrix
