#pragma once
// The peak memory of a program run in a process of its own (Linux).
//
// The system's own figure for a finished child (ru_maxrss of wait4) cannot serve: the kernel
// counts the memory of the process image that exec replaced, which for a child started by a
// benchmark is the benchmark's, so a small program looks as large as the benchmark that started
// it. Here the child is traced just far enough to stop it as it exits, while its memory is still
// its own, and its high-water mark (VmHWM) is read then.

#include <string>
#include <vector>

namespace kasuberu {

struct ChildPeak
{
    int exitStatus = -1;     // the exit code, or -1 when the program did not run or end normally
    long peakKilobytes = -1; // resident memory at its highest, -1 when it could not be read
};

// Runs program with args (argv[1] on), its output thrown away, and waits for it to end.
ChildPeak RunForPeakMemory(const std::string& program, const std::vector<std::string>& args);

} // namespace kasuberu
