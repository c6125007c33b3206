# KASUBERU_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# the test script runs the core tests again in such a build.
if(KASUBERU_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
