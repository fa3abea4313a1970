# Runs lupdate, as update_translations does, on copies of the .ts files and
# fails when that would change any of them: a text was added, changed or
# removed in the sources without the translation files following.
#
# Variables: LUPDATE, INPUTS (the list file of include folders and sources),
# TS_DIR, TS_FILES, OPTIONS, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(ts IN LISTS TS_FILES)
    file(COPY "${TS_DIR}/${ts}" DESTINATION "${WORK}")
    list(APPEND copies "${WORK}/${ts}")
endforeach()
execute_process(COMMAND "${LUPDATE}" "@${INPUTS}" ${OPTIONS} -ts ${copies} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lupdate failed")
endif()
set(stale)
foreach(ts IN LISTS TS_FILES)
    file(READ "${TS_DIR}/${ts}" before)
    file(READ "${WORK}/${ts}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale ${ts})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Out of date with the sources: ${stale}\n"
        "Run `cmake --build <build folder> --target update_translations`, translate the new "
        "entries and commit the .ts files.")
endif()
