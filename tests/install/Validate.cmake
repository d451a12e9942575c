# Runs one checker (TOOL with ARGS) on an installed file (ROOT/FILE) and shows what it
# says; a complaint fails the test.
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
