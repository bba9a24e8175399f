# add_layer(<target> <folder> [ALWAYS_OPTIMISED] [LINKED_WHOLE] [USES <layer>...] [LINKS <library>...])
#
# Builds every source below <folder> into one library that stands on the layers it uses, and on theirs in turn.
#   USES              the layers below this one that it may include and link; the layer added just before, if none
#   ALWAYS_OPTIMISED  for search code, which is too slow to be of use without the optimiser
#   LINKED_WHOLE      for the top layer, which defines the factories that lower layers only declare
#
# Layers that use the same layers but not each other are siblings: the build refuses an include from one into another.
function(add_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "ALWAYS_OPTIMISED;LINKED_WHOLE" "" "USES;LINKS")
    if(NOT layer_USES)
        get_property(layer_USES GLOBAL PROPERTY TILVARO_LAST_LAYER)
    endif()
    string(REGEX REPLACE "^Classes/" "" prefix ${folder})
    set(allowed ${prefix})
    foreach(used IN LISTS layer_USES)
        get_property(used_prefixes GLOBAL PROPERTY TILVARO_LAYER_PREFIXES_${used})
        if(NOT used_prefixes)
            message(FATAL_ERROR "Layer ${target} uses ${used}, which is not a layer added before it")
        endif()
        list(APPEND allowed ${used_prefixes})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY TILVARO_LAYER_PREFIXES_${target} ${allowed})
    set_property(GLOBAL PROPERTY TILVARO_LAST_LAYER ${target})
    list(JOIN allowed "|" allowed)
    file(WRITE ${PROJECT_BINARY_DIR}/layers/${target}.allowed ${allowed})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(checked ${PROJECT_BINARY_DIR}/layers/${target}.checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/${folder} -DALLOWED=${allowed} -DSTAMP=${checked}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    if(layer_LINKED_WHOLE)
        add_library(${target} OBJECT)
    else()
        add_library(${target} STATIC)
    endif()
    target_sources(${target} PRIVATE ${sources} ${checked} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_LINKS})

    if(layer_ALWAYS_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O2)
    else()
        use_precompiled_header(${target})
    endif()
endfunction()
