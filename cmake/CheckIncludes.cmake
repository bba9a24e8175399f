# Fails when a file below FOLDER includes a project header outside the ALLOWED folders (a list joined by "|").

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(faults "")
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    foreach(include IN LISTS includes)
        string(APPEND faults "\n  ${file}: ${include}")
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Include by full path, and only from this layer or one below it:${faults}")
endif()
file(WRITE ${STAMP} "")
