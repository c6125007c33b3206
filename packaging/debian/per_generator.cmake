# Read by cpack for each package it makes. Only the Debian package gets the files Debian's policy
# asks of a package; a TGZ or ZIP made from the same configuration keeps the install rules' files.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/policy_files.cmake)
endif()
