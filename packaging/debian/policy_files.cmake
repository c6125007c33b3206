# Run by cpack on the Debian package's staged files, before it packs them: what Debian's policy
# asks beyond the install rules. The manual pages gzip-compressed; /usr/share/doc/<package> with
# the copyright file (machine-readable, from LICENSE) and changelog.gz (the changelog of a native
# package, from NEWS.md); and the lintian overrides, each with its reason.
include(${CMAKE_CURRENT_LIST_DIR}/changelog_from_news.cmake)

set(root ${CPACK_TEMPORARY_DIRECTORY})
set(doc ${root}/usr/share/doc/${CPACK_PACKAGE_NAME})

# Compressed as policy says (gzip -9n: no name or time stamp, so the bytes depend on the page only).
function(gzip_in_place)
    execute_process(COMMAND gzip -9nf ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${ARGN}: ${status}")
    endif()
endfunction()

file(GLOB manual_pages ${root}/usr/share/man/man*/*.[1-9])
if(NOT manual_pages)
    message(FATAL_ERROR "no manual page under ${root}/usr/share/man")
endif()
gzip_in_place(${manual_pages})

# LICENSE is the MIT license as the Open Source Initiative words it, which Debian calls Expat.
# Another license needs its own Debian name here, so any other text stops the package.
file(READ ${CPACK_RESOURCE_FILE_LICENSE} license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "${CPACK_RESOURCE_FILE_LICENSE} is not the MIT license with one copyright line")
endif()
set(holders ${CMAKE_MATCH_1})
# A DEP-5 field's text: each line indented by a space, an empty line written as " .".
string(REPLACE "\n\n" "\n.\n" license_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(WRITE ${doc}/copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: ${holders}
License: Expat
 ${license_text}
")

changelog_from_news(${CPACK_KASUBERU_NEWS} ${CPACK_PACKAGE_NAME} "${CPACK_DEBIAN_PACKAGE_MAINTAINER}"
    ${doc}/changelog)
gzip_in_place(${doc}/changelog)

configure_file(${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    ${root}/usr/share/lintian/overrides/${CPACK_PACKAGE_NAME} COPYONLY)
