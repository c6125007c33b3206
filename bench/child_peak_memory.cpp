#include "bench/child_peak_memory.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kasuberu {
namespace {

// VmHWM of a process whose memory still exists, in kilobytes; -1 when it cannot be read.
long HighWaterKilobytes(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* status = std::fopen(path.c_str(), "r");
    if (status == nullptr) {
        return -1;
    }
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kilobytes = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

// In the child: output to /dev/null, traced by the parent, then the program. Only calls that are
// safe between fork and exec.
[[noreturn]] void StartTraced(const char* program, char* const argv[])
{
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(program, argv, environ);
    _exit(127);
}

} // namespace

ChildPeak RunForPeakMemory(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ChildPeak peak;
    const pid_t pid = fork();
    if (pid < 0) {
        return peak;
    }
    if (pid == 0) {
        StartTraced(program.c_str(), argv.data());
    }
    // The first stop comes right after exec; from there on only the exit stops the child.
    bool first = true;
    int status = 0;
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        long signal = 0;
        if (first) {
            const long options = PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL;
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(options));
            first = false;
        } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peak.peakKilobytes = HighWaterKilobytes(pid);
        } else {
            signal = WSTOPSIG(status); // the child's own signals go on to it
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
    }
    peak.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return peak;
}

} // namespace kasuberu
