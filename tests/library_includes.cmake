cmake_minimum_required(VERSION 3.25)
# Fails when a library's sources include a header of another library that the
# README's layout table does not name in its "uses" column, or that the
# library's CMakeLists.txt does not link: each library includes only what it
# links, and the table says what that is.
#
# Variables: SOURCE_DIR (the project's top folder).
file(STRINGS "${SOURCE_DIR}/README.md" rows REGEX "^\\| `[a-z]+/`")

# The library folders in table order, and the folders each one uses; "the
# rest above" stands for every library folder in an earlier row.
set(libraries)
foreach(row IN LISTS rows)
    string(REGEX MATCH "^\\| `([a-z]+)/`" ignored "${row}")
    set(folder "${CMAKE_MATCH_1}")
    # The tests and benchmarks use every library; scripts/ builds nothing.
    if(folder STREQUAL "tests" OR NOT EXISTS "${SOURCE_DIR}/${folder}/CMakeLists.txt")
        continue()
    endif()
    string(REGEX REPLACE "^.*\\|([^|]*)\\|[ ]*$" "\\1" uses_text "${row}")
    string(REGEX MATCHALL "`[a-z]+`" named "${uses_text}")
    string(REPLACE "`" "" named "${named}")
    if(uses_text MATCHES "the rest above")
        list(APPEND named ${libraries})
    endif()
    set(uses_${folder} ${named})
    list(APPEND libraries ${folder})
endforeach()
if(NOT libraries)
    message(FATAL_ERROR "No library rows found in the README's layout table")
endif()

# Which library folder each header belongs to.
foreach(folder IN LISTS libraries)
    file(GLOB headers RELATIVE "${SOURCE_DIR}/${folder}" "${SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
        set(owner_${header} ${folder})
    endforeach()
endforeach()

set(faults)
foreach(folder IN LISTS libraries)
    file(READ "${SOURCE_DIR}/${folder}/CMakeLists.txt" cmake_text)
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" link_calls "${cmake_text}")
    string(JOIN " " links ${link_calls})
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            set(owner "${owner_${header}}")
            if(NOT owner OR owner STREQUAL folder)
                continue()
            endif()
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
            if(NOT owner IN_LIST uses_${folder})
                list(APPEND faults "${shown}: ${header} is in ${owner}/, which the README does not list as used by ${folder}/")
            endif()
            if(NOT links MATCHES "[ (]${owner}[ )]")
                list(APPEND faults "${shown}: ${header} is in ${owner}/, which ${folder}/CMakeLists.txt does not link")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
