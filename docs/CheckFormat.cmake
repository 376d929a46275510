# Fails unless every C and C++ file below ROOT is as CLANG_FORMAT would write it by `.clang-format`, naming those that
# are not. The build folders made inside the tree are left out.

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${CLANG_FORMAT})
    message(FATAL_ERROR "There is no ${CLANG_FORMAT}: scripts/install-packages.sh installs it")
endif()

file(GLOB tops RELATIVE ${ROOT} ${ROOT}/*)
list(FILTER tops EXCLUDE REGEX "^build")
set(files)
foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${ROOT}/${top})
        file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.c)
        list(APPEND files ${found})
    endif()
endforeach()
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${ROOT}
                RESULT_VARIABLE result
                ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" lines "${complaints}")
    set(strays)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" file "${line}")
        list(APPEND strays ${file})
    endforeach()
    list(REMOVE_DUPLICATES strays)
    list(LENGTH strays count)
    list(JOIN strays "\n  " strays)
    message(FATAL_ERROR "${count} files stray from .clang-format; run clang-format -i on them:\n  ${strays}")
endif()
list(LENGTH files count)
message(STATUS "${count} files follow .clang-format")
