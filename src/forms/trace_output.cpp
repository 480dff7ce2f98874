// The programs' rule trace on standard error.
#include "forms/trace_output.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ombrix {

bool TraceAskedByEnvironment() {
    const char* value = std::getenv("OMBRIX_TRACE");
    return value && *value && std::string(value) != "0";
}

std::unique_ptr<RuleTrace> TraceToStandardError(bool asked) {
    if (!asked && !TraceAskedByEnvironment()) return nullptr;
    return std::make_unique<RuleTrace>([](std::string_view line) {
        // The line and its end in one write, so that lines of the trace stay whole.
        std::string out(line);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
    });
}

} // namespace ombrix
