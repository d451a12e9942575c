# Runs one checker (COMMAND, a list) on an installed file; its output is shown when it
# complains.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${TOOL}")
    message(FATAL_ERROR "${TOOL_NAME} is missing: scripts/install-deps.sh installs it")
endif()
execute_process(COMMAND ${TOOL} ${ARGS} ${ROOT}/${FILE}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL_NAME} rejects ${FILE} (${status})")
endif()
