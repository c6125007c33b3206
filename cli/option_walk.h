#pragma once
// The words after a command: operands, and options written "--name value" or "--name=value"
// (a switch takes no value); "--" ends the options. Shared by every command's parser.

#include "cli/check_arguments.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

enum class OptionKind
{
    Unknown,
    Switch,    // no value: apply gets an empty one
    WithValue, // "=value" or the next word
};

// Walks argv[first..]. Each option goes to apply once kind knows it; false, with error set, at
// an unknown option, a missing value or a value apply refuses.
bool WalkOptions(int argc, const char* const* argv, int first,
                 const std::function<OptionKind(std::string_view name)>& kind,
                 const std::function<bool(std::string_view name, std::string_view value)>& apply,
                 std::vector<std::string>& operands, UsageError& error);

} // namespace kasuberu
