# add_layer(<target> <folder> [ALWAYS_OPTIMISED] [LINKED_WHOLE] [LINKS <library>...])
#
# Builds every source below <folder> into one library that stands on the layers added before it.
#   ALWAYS_OPTIMISED  for search code, which is too slow to be of use without the optimiser
#   LINKED_WHOLE      for the top layer, which defines the factories that lower layers only declare
function(add_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "ALWAYS_OPTIMISED;LINKED_WHOLE" "" "LINKS")
    get_property(below GLOBAL PROPERTY TILVARO_TOP_LAYER)
    string(REGEX REPLACE "^Classes/" "" prefix ${folder})
    set_property(GLOBAL PROPERTY TILVARO_TOP_LAYER ${target})
    set_property(GLOBAL APPEND PROPERTY TILVARO_LAYER_PREFIXES ${prefix})
    get_property(allowed GLOBAL PROPERTY TILVARO_LAYER_PREFIXES)
    list(JOIN allowed "|" allowed)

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
    target_link_libraries(${target} PUBLIC ${below} PRIVATE ${layer_LINKS})

    if(layer_ALWAYS_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O2)
    else()
        use_precompiled_header(${target})
    endif()
endfunction()
