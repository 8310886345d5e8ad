# Collects the sources under the given folders, which are relative to the current one.
function(tarnwick_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lists the folders directly under the current one.
function(tarnwick_folders result)
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER folders EXCLUDE REGEX "\\.")
    set(${result} ${folders} PARENT_SCOPE)
endfunction()
