# One INTERFACE target carries the project's warnings and Qt's no-implicit-cast rules, so every
# library and executable links it instead of repeating flags.
add_library(kasuberu_warnings INTERFACE)
target_compile_options(kasuberu_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
target_compile_definitions(kasuberu_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
if(KASUBERU_WERROR)
    target_compile_options(kasuberu_warnings INTERFACE -Werror)
endif()
