# Each library exposes only its own folder, so a source can include "store/…" only when its
# target links the store library: a lower layer cannot reach a higher one. The folder is made
# visible through a link in the build tree (<build>/layers/<name>/<folder> -> the source folder),
# because the sources include headers by their path from the repository root.
function(kasuberu_expose_folder target folder)
    string(REPLACE "/" "_" name ${folder})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
