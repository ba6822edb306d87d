set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields out on purpose. GCC 12's -Wrestrict, -Wmaybe-uninitialized,
# -Warray-bounds and -Wstringop-overflow misfire inside std::string and std::optional once optimised.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-array-bounds;-Wno-stringop-overflow>")

if(VERUVU_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments everything for libFuzzer's coverage and checks it as the sanitizer build does;
# the fuzz targets link libFuzzer itself (tools/CMakeLists.txt).
if(VERUVU_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(Ccache ccache)
if(Ccache)
    # These settings let several checkouts, and precompiled headers, share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${Ccache})
endif()

find_program(Mold mold)
if(Mold)
    add_link_options(-fuse-ld=mold)
endif()

# veruvu_sources(<variable> <folder>...): every source file below the folders.
function(veruvu_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# veruvu_precompile(<target> [<header>...]): the standard headers that nearly every file needs, and more.
function(veruvu_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <filesystem> <functional> <map>
        <memory> <optional> <set> <string> <unordered_map> <variant> <vector> <fmt/core.h> ${ARGN})
endfunction()

# veruvu_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...] [PRECOMPILE <header>...])
function(veruvu_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE")
    veruvu_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A folder that holds only headers so far.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    veruvu_precompile(${name} ${ARG_PRECOMPILE})
endfunction()
