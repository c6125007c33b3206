#include "cli/program_exec.h"

#include <unistd.h>

#include <cstdio>

namespace kasuberu {

int RunProgramInPlace(const std::filesystem::path& program, const std::vector<std::string>& args)
{
    const std::string path = program.string();
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // Nothing of ours may be left in the buffers that the new program image would drop.
    std::fflush(nullptr);
    execv(path.c_str(), argv.data());
    return -1;
}

} // namespace kasuberu
