#include "cli/search_prizes.h"

#include "cli/draws_command.h"

namespace kasuberu {

ClassPrizes SearchPrizes(const CheckArguments& arguments)
{
    const std::optional<DrawEntry> draw = ListedDrawOf(WinningFileOperand(arguments.operands[1]));
    return draw ? PrizesOfLoadedClasses(*draw) : ClassPrizes();
}

} // namespace kasuberu
