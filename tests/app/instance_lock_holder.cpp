// Tries the single-instance lock in the directory given, as a second copy of the program would.

#include "app/single_instance_lock.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    kasuberu::SingleInstanceLock lock(argv[1]);
    return lock.TryLock() ? 0 : 1;
}
