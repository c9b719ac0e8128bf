# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

set(MELORUNE_SANITIZE "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(MELORUNE_SANITIZE)
    add_compile_options(-fsanitize=${MELORUNE_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${MELORUNE_SANITIZE})
    # RapidJSON's empty stack adds to a null pointer, which it never follows; only Clang objects.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=pointer-overflow>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    # The setting lets ccache keep what was compiled with the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Our own code links to this target; third-party sources do not.
add_library(melorune-warnings INTERFACE)
target_compile_options(melorune-warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
    # GCC 12 reports these falsely inside std::string and std::optional once it optimises.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow>
    # Clang reports this inside RapidJSON's iterators.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-ambiguous-reversed-operator>)

# Parsing the standard library is about half of a build, so the large targets do it once.
function(melorune_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <set> <span> <string> <string_view> <thread> <unordered_map> <variant> <vector> ${ARGN})
endfunction()

# Sets `result` to every C++ source below the given folders.
function(melorune_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
