# Installs the build into a fresh temporary root, as a package would lay it out:
# DESTDIR=ROOT cmake --install BUILD_DIR --prefix /usr
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ROOT})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()
