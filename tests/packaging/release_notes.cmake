# The version and its release date, set once in the top CMakeLists.txt, are what NEWS.md heads
# its newest entry with and what the configured metainfo states.
#   cmake -DVERSION=2.21 -DDATE=2026-12-16 -DNEWS=NEWS.md -DMETAINFO=….metainfo.xml -P release_notes.cmake
file(STRINGS ${NEWS} headings ENCODING UTF-8 REGEX "^## ")
list(LENGTH headings count)
if(count EQUAL 0)
    message(FATAL_ERROR "${NEWS} has no version heading")
endif()
list(GET headings 0 newest)
set(expected "## ${VERSION}（${DATE}）")
if(NOT newest STREQUAL expected)
    message(FATAL_ERROR "${NEWS}: the newest heading is \"${newest}\", not \"${expected}\"")
endif()
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\" date=\"[^\"]*\"" release "${metainfo}")
set(expected "<release version=\"${VERSION}\" date=\"${DATE}\"")
if(NOT release STREQUAL expected)
    message(FATAL_ERROR "${METAINFO}: ${release}, not ${expected}")
endif()
