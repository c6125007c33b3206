# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and std::mutex need). The programs run under Wine through the emulator setting.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KASUBERU_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KASUBERU_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KASUBERU_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KASUBERU_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KASUBERU_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime (libstdc++, libgcc, winpthread) linked in, so the programs need no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian keeps wine64 out of PATH unless the "wine" package is installed too.
find_program(KASUBERU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KASUBERU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KASUBERU_WINE})
endif()
