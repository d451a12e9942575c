# A faulty play script must stop with exit status 2 and name its line and fault.
execute_process(
    COMMAND ${SCRIPT_TOOL} --app-folder ${WORK_DIR} ${SCRIPT}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "expected exit status 2, got ${status}: ${errors}")
endif()
string(FIND "${errors}" "${MESSAGE}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "expected the message '${MESSAGE}', got: ${errors}")
endif()
