# kasuberu_platform_sources(target name...) adds name_win.cpp on Windows and name_posix.cpp
# elsewhere: each platform's code lives in files of its own, not behind #ifdef in shared ones.
function(kasuberu_platform_sources target)
    if(WIN32)
        list(TRANSFORM ARGN APPEND _win.cpp OUTPUT_VARIABLE sources)
    else()
        list(TRANSFORM ARGN APPEND _posix.cpp OUTPUT_VARIABLE sources)
    endif()
    target_sources(${target} PRIVATE ${sources})
endfunction()
