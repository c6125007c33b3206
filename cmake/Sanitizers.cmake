# KASUBERU_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# the test script runs the core tests again in such a build. KASUBERU_FUZZ=ON adds libFuzzer's
# coverage feedback to the same: a fuzz target then follows and checks its input inside every
# library of ours it links, not only in its own source.
set(KASUBERU_INSTRUMENTATION "")
if(KASUBERU_SANITIZE OR KASUBERU_FUZZ)
    list(APPEND KASUBERU_INSTRUMENTATION
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KASUBERU_FUZZ)
    list(APPEND KASUBERU_INSTRUMENTATION -fsanitize=fuzzer-no-link)
endif()

# Fails the configure step when a target of ours in directory or below is compiled without the
# instrumentation: a library added before this file, or one that sets its own options instead of
# adding to them, would otherwise run unchecked and hide its faults from the fuzzer.
function(kasuberu_check_instrumentation directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|(STATIC|SHARED|MODULE|OBJECT)_LIBRARY)$")
            continue() # nothing compiled
        endif()
        get_target_property(options ${target} COMPILE_OPTIONS)
        foreach(flag IN LISTS KASUBERU_INSTRUMENTATION)
            if(NOT flag IN_LIST options)
                message(FATAL_ERROR "${target} (${directory}) is compiled without ${flag}; "
                    "every target of ours takes the instrumentation of cmake/Sanitizers.cmake")
            endif()
        endforeach()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kasuberu_check_instrumentation(${subdirectory})
    endforeach()
endfunction()

if(KASUBERU_INSTRUMENTATION)
    add_compile_options(${KASUBERU_INSTRUMENTATION})
    # Once every target is defined: at the end of the top-level CMakeLists.txt.
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR}
        CALL kasuberu_check_instrumentation ${CMAKE_SOURCE_DIR})
endif()
