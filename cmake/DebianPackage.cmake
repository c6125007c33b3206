# The Debian package, kasuberu_<version>_<architecture>.deb (cpack -G DEB in the build folder),
# made from the same install rules as `cmake --install`, under /usr. Its Depends line is computed
# from the programs by dpkg-shlibdeps; what the program uses when present but runs without (Qt's
# Japanese dialogs, the IPA font the windows ask for) is recommended. What Debian's policy asks
# beyond the install rules (compressed manual pages, copyright, changelog) cpack adds to this
# package alone (packaging/debian).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kasuberu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Our programs are built with debug information; the package carries none.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is loaded by its SONAME when a workbook is written (export/xlsxwriter_loader.cpp),
# so dpkg-shlibdeps cannot see it in the programs: its dependency is taken from the shlibs file of
# the package that holds it, as dpkg-shlibdeps would.
if(KASUBERU_XLSXWRITER_SONAME)
    string(REGEX MATCH "^(.+)\\.so\\.(.+)$" soname_parts ${KASUBERU_XLSXWRITER_SONAME})
    set(shlibs_key "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ")
    file(GLOB shlibs_files /var/lib/dpkg/info/*.shlibs)
    foreach(shlibs ${shlibs_files})
        file(STRINGS ${shlibs} xlsxwriter_shlibs REGEX "^${shlibs_key}")
        if(xlsxwriter_shlibs)
            # The line is "<name> <version> <dependency>"; REGEX REPLACE would apply a "^" again
            # after each match, so the dependency is matched out instead.
            string(REGEX MATCH "^[^ ]+ [^ ]+ (.+)$" xlsxwriter_shlibs "${xlsxwriter_shlibs}")
            set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
            break()
        endif()
    endforeach()
    if(NOT CPACK_DEBIAN_PACKAGE_DEPENDS)
        message(FATAL_ERROR "No Debian package names ${KASUBERU_XLSXWRITER_SONAME} in its shlibs file")
    endif()
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(KASUBERU_DEB_MAINTAINER "カスベル contributors <noreply@kasuberu.invalid>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KASUBERU_DEB_MAINTAINER})
# The first line is the short description apt shows in its lists; the rest is the long one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "お年玉くじや宝くじの当たりを調べるプログラム（画面と kasuberu-check）
カスベルは、手持ちのくじのどれが当たったかを教えてくれるデスクトップ・プログラムです。
お年玉付郵便はがきの番号はもちろん、「組」と「番号」のある宝くじなら何でも調べられます。
過去のお年玉くじと年末ジャンボ宝くじの当たり番号を同梱しています。
コマンドラインで同じ規則の確認をする kasuberu-check も入っています。")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_KASUBERU_NEWS ${PROJECT_SOURCE_DIR}/NEWS.md)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/per_generator.cmake)
include(CPack)
