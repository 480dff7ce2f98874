// The command-line options of the programs.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ombrix {

/// Options as "--name value" or "--name=value" and flags as "--name"; "--" ends the options, so
/// that every word after it is an operand even when it begins with "--".
struct Arguments {
    /// The options that take a value, by name ("--from"); the last one given counts.
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    /// The words that are not options, in order.
    std::vector<std::string> operands;
    /// What is wrong with the arguments; empty when nothing is.
    std::string error;
    bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

/// Reads the arguments (without the program's name). A word that begins with "--" and is not one
/// of the options, or an option without its value, is an error; so is a value given to a flag.
/// Other words, a lone "-" or "-5" among them, are operands.
Arguments ParseArguments(const std::vector<std::string>& args, const std::set<std::string>& value_options,
                         const std::set<std::string>& flag_options);

} // namespace ombrix
