# Plays one script with velora-script in a fresh program folder and checks its
# transcript: every line of NAME.expect must appear in it in order, and when there
# is a NAME.sha256 the whole transcript must match that digest.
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

# Any change of behaviour shows here; the commit that makes it updates the digest.
if(EXISTS ${dir}/${name}.sha256)
    # The program folder is wherever the build is: it must not change the digest.
    file(READ ${WORK_DIR}/transcript.txt text)
    string(REPLACE "${WORK_DIR}" "<app-folder>" text "${text}")
    string(SHA256 actual "${text}")
    file(STRINGS ${dir}/${name}.sha256 digest LIMIT_COUNT 1)
    if(NOT actual STREQUAL digest)
        message(FATAL_ERROR "the transcript changed: its digest is ${actual}, ${name}.sha256 holds ${digest}\ntranscript: ${WORK_DIR}/transcript.txt")
    endif()
endif()
