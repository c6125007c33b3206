#include "cli/option_walk.h"

#include "cli/cli_texts.h"

namespace kasuberu {

bool WalkOptions(int argc, const char* const* argv, int first,
                 const std::function<OptionKind(std::string_view name)>& kind,
                 const std::function<bool(std::string_view name, std::string_view value)>& apply,
                 std::vector<std::string>& operands, UsageError& error)
{
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const OptionKind optionKind = kind(name);
        if (optionKind == OptionKind::Unknown ||
            (optionKind == OptionKind::Switch && equals != std::string_view::npos)) {
            error = {kUnknownOption, std::string(arg)};
            return false;
        }
        if (optionKind == OptionKind::WithValue && equals == std::string_view::npos &&
            i + 1 >= argc) {
            error = {kBadOptionValue, std::string(arg)};
            return false;
        }
        std::string_view value;
        if (optionKind == OptionKind::WithValue) {
            value = equals == std::string_view::npos ? std::string_view(argv[++i])
                                                     : arg.substr(equals + 1);
        }
        if (!apply(name, value)) {
            error = {kBadOptionValue, std::string(name) + " " + std::string(value)};
            return false;
        }
    }
    return true;
}

} // namespace kasuberu
