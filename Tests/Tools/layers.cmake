# Shows that the build refuses an include from one look into another, with each look's real list of allowed layers.
# Usage: cmake -DLAYERS=<build>/layers -DCHECK=<source>/cmake/CheckIncludes.cmake -DWORK=<folder> -P layers.cmake

set(looks modern_ui:ModernUI paper_ui:PaperUI classic_ui:ClassicUI)
foreach(look IN LISTS looks)
    string(REPLACE ":" ";" look ${look})
    list(GET look 0 target)
    list(GET look 1 folder)
    file(READ ${LAYERS}/${target}.allowed allowed)
    foreach(other IN LISTS looks)
        string(REPLACE ":" ";" other ${other})
        list(GET other 1 otherFolder)
        set(source ${WORK}/${target}-${otherFolder})
        file(REMOVE_RECURSE ${source})
        file(WRITE ${source}/Page.cpp "#include \"${otherFolder}/Page.h\"\n#include \"SharedUI/RuledText.h\"\n")
        execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${source} -DALLOWED=${allowed} -DSTAMP=${source}/stamp
                                -P ${CHECK} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
        if(otherFolder STREQUAL folder AND failed)
            message(FATAL_ERROR "${target} may not include its own headers")
        elseif(NOT otherFolder STREQUAL folder AND NOT failed)
            message(FATAL_ERROR "${target} may include ${otherFolder}")
        endif()
    endforeach()
endforeach()
