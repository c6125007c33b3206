# What a Windows installation holds besides our own programs, and the two packages made of it
# (cpack in the build folder): kasuberu-<version>-win64-setup.exe, an NSIS setup program with
# Japanese pages, and kasuberu-<version>-win64.zip, the same files to unpack anywhere.
#
# Everything sits in one folder: the programs, the DLLs they load (Qt's and the MinGW runtime
# that Qt's DLLs link), Qt's plugins and Japanese translation, the help file, the shipped draws,
# the examples, README and LICENSE.

# Qt's libraries and the plugins the program loads: the platform, the native style, and Qt's
# own translation of its dialogs (Debian's qt6-translations-l10n, the same file as on Linux).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin
    LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin
    LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/styles)
set(KASUBERU_QT_JAPANESE "/usr/share/qt6/translations/qtbase_ja.qm" CACHE FILEPATH
    "Qt's Japanese translation of its dialogs (Debian: qt6-translations-l10n)")
if(NOT EXISTS ${KASUBERU_QT_JAPANESE})
    message(FATAL_ERROR "${KASUBERU_QT_JAPANESE} is missing: apt-get install qt6-translations-l10n")
endif()
install(FILES ${KASUBERU_QT_JAPANESE} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
# Qt finds its plugins and translations under the program's folder, not where it was built.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Our programs link the C++ runtime in; Qt's DLLs load it from beside them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_dll}" OR NOT EXISTS "${runtime_dll}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    install(FILES ${runtime_dll} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Our programs are stripped by install(TARGETS); the DLLs copied beside them (Qt's, the MinGW
# runtime's, whose libstdc++ alone carries some 20 MB of debug information) are stripped here,
# in the installed copies only: the build keeps its own for debugging.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# The example files alone, not the repository's settings for them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples
    PATTERN ".gitattributes" EXCLUDE)

set(CPACK_PACKAGE_NAME kasuberu)
set(CPACK_PACKAGE_VENDOR kasuberu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "カスベル: お年玉くじと組・番号のある宝くじの当たり確認")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "カスベル")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY kasuberu)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME kasuberu-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Our programs are built with debug information; the packages carry none.
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_DISPLAY_NAME "カスベル")
set(CPACK_NSIS_PACKAGE_NAME "カスベル ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/kasuberu.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/kasuberu.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME kasuberu.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Our own script for the setup program (packaging/windows/NSIS.template.in): Japanese pages, an
# optional desktop shortcut, and checks that the folder can be written and that カスベル is not
# running before anything is.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
# The setup program's own name; the ZIP keeps the package name.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/per_generator.cmake)
include(CPack)
