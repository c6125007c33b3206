# One INTERFACE target carries the project's warnings and Qt's no-implicit-cast rules, so every
# library and executable links it instead of repeating flags.
add_library(kasuberu_warnings INTERFACE)
if(MSVC)
    # /utf-8: the sources' Japanese literals are UTF-8 whatever the machine's code page.
    target_compile_options(kasuberu_warnings INTERFACE /W4 /permissive- /utf-8 /Zc:__cplusplus)
    target_compile_definitions(kasuberu_warnings INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
    if(KASUBERU_WERROR)
        target_compile_options(kasuberu_warnings INTERFACE /WX)
    endif()
else()
    # GCC, Clang, AppleClang and MinGW-w64's GCC.
    target_compile_options(kasuberu_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
    if(WIN32)
        target_compile_definitions(kasuberu_warnings INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
    endif()
    if(KASUBERU_WERROR)
        target_compile_options(kasuberu_warnings INTERFACE -Werror)
    endif()
endif()
target_compile_definitions(kasuberu_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
