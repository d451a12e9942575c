# Plays one script with velora-script in a fresh program folder and checks its
# transcript: every line of NAME.expect must appear in it in order, and when there
# is a golden copy NAME.transcript.xz the whole transcript must match it.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${SCRIPT_TOOL} --app-folder ${WORK_DIR} ${SCRIPT}
    OUTPUT_FILE ${WORK_DIR}/transcript.txt ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed (${status}): ${errors}\ntranscript: ${WORK_DIR}/transcript.txt")
endif()

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
execute_process(
    COMMAND ${CHECK_TOOL} ${WORK_DIR}/transcript.txt ${dir}/${name}.expect
    ERROR_VARIABLE mismatch RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${mismatch}transcript: ${WORK_DIR}/transcript.txt")
endif()

# Any change of behaviour shows here: when there is a NAME.transcript.xz, the whole
# transcript must match it, and the first differing line is printed. The commit that
# changes behaviour on purpose refreshes it with scripts/refresh-golden.sh.
if(EXISTS ${dir}/${name}.transcript.xz)
    if(NOT XZ_TOOL)
        message(FATAL_ERROR "xz is needed to read ${name}.transcript.xz (apt-get install xz-utils)")
    endif()
    execute_process(
        COMMAND ${XZ_TOOL} --decompress --stdout ${dir}/${name}.transcript.xz
        OUTPUT_FILE ${WORK_DIR}/golden.txt ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot unpack ${name}.transcript.xz: ${errors}")
    endif()
    # The program folder is wherever the build is: the comparison reads it as <app-folder>.
    execute_process(
        COMMAND ${COMPARE_TOOL} ${WORK_DIR}/transcript.txt ${WORK_DIR}/golden.txt ${WORK_DIR}
        ERROR_VARIABLE mismatch RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${mismatch}transcript: ${WORK_DIR}/transcript.txt\n"
                            "golden copy: ${WORK_DIR}/golden.txt")
    endif()
endif()
