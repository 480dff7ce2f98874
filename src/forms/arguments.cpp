// Reading the command-line options.
#include "forms/arguments.h"

namespace ombrix {

// An error returns at once with what was read before it still in the result, so `error` has to be
// looked at before the rest is used.
Arguments ParseArguments(const std::vector<std::string>& args, const std::set<std::string>& value_options,
                         const std::set<std::string>& flag_options) {
    Arguments out;
    bool options_ended = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (options_ended) {
            out.operands.push_back(a);
            continue;
        }
        if (a == "--") {
            options_ended = true;
            continue;
        }
        const size_t equals = a.find('=');
        // The first "=" splits the word: "--from=a=b" gives the name "--from" and the value "a=b".
        // Without one, `equals` is npos and the name is the whole word.
        const std::string name = a.substr(0, equals);
        if (value_options.count(name)) {
            if (equals != std::string::npos) {
                out.values[name] = a.substr(equals + 1);
            } else if (k + 1 < args.size()) {
                // The next word is the value whatever it looks like, even "--"; moving `k` keeps
                // the loop from reading it again.
                out.values[name] = args[++k];
            } else {
                out.error = "missing value after " + name;
                return out;
            }
        } else if (flag_options.count(name)) {
            if (equals != std::string::npos) {
                out.error = name + " takes no value";
                return out;
            }
            out.flags.insert(name);
        } else if (a.rfind("--", 0) == 0) {
            out.error = "unknown option " + name;
            return out;
        } else {
            out.operands.push_back(a);
        }
    }
    return out;
}

} // namespace ombrix
