# Plays one script with velora-script in a fresh program folder and checks that the
# transcript holds every line of the script's .expect file, in order (each expected
# line must be contained in a transcript line).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${SCRIPT_TOOL} --folder ${WORK_DIR} ${SCRIPT}
    OUTPUT_VARIABLE transcript ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE ${WORK_DIR}/transcript.txt "${transcript}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed (${status}): ${errors}\ntranscript: ${WORK_DIR}/transcript.txt")
endif()

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(STRINGS ${dir}/${name}.expect expected ENCODING UTF-8)
string(REPLACE "\n" ";" lines "${transcript}")
set(position 0)
list(LENGTH lines count)
foreach(want IN LISTS expected)
    set(found FALSE)
    while(position LESS count)
        list(GET lines ${position} line)
        math(EXPR position "${position} + 1")
        string(FIND "${line}" "${want}" at)
        if(NOT at EQUAL -1)
            set(found TRUE)
            break()
        endif()
    endwhile()
    if(NOT found)
        message(FATAL_ERROR "expected line not found in order: ${want}\ntranscript: ${WORK_DIR}/transcript.txt")
    endif()
endforeach()

# A script with a NAME.sha256 file must also reproduce its whole transcript exactly:
# any change of behaviour shows here, and the commit that makes it updates the digest.
if(EXISTS ${dir}/${name}.sha256)
    file(STRINGS ${dir}/${name}.sha256 digest LIMIT_COUNT 1)
    file(SHA256 ${WORK_DIR}/transcript.txt actual)
    if(NOT actual STREQUAL digest)
        message(FATAL_ERROR "the transcript changed: its digest is ${actual}, ${name}.sha256 holds ${digest}\ntranscript: ${WORK_DIR}/transcript.txt")
    endif()
endif()
