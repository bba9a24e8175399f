# Language level, warnings, sanitizers, and what makes a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

set(TILVARO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(TILVARO_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-deprecated-declarations) # Debian 12's own standard library sets it off.
endif()
if(TILVARO_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(TILVARO_SANITIZE)
    add_compile_options(-O1 -fsanitize=${TILVARO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TILVARO_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # These settings let ccache work with a precompiled header and share results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# add_precompiled_header(<name> [UNOPTIMISED] [<header>...]): the standard library and these headers, compiled once.
#   UNOPTIMISED  for code that only calls into the game, where optimising would take longer than it saves
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 header "UNOPTIMISED" "" "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <deque> <filesystem> <functional> <list> <map> <memory> <mutex>
        <numeric> <optional> <random> <ranges> <set> <span> <sstream> <stop_token> <string> <string_view>
        <unordered_map> <utility> <variant> <vector> ${header_UNPARSED_ARGUMENTS})
    if(header_UNOPTIMISED)
        target_compile_options(${name} PRIVATE -O0)
    endif()
endfunction()

# use_precompiled_header(<target> [<name>]): the target also takes the options that the header was compiled with.
function(use_precompiled_header target)
    set(name standard_headers)
    if(ARGN)
        set(name ${ARGN})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${name})
    get_target_property(options ${name} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

add_precompiled_header(standard_headers)
