# Packs this build into a .deb with cpack, checks its control fields and runs lintian
# on it: errors fail, warnings are shown.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no single .deb (${status}):\n${output}")
endif()

foreach(field Package Version Section Depends Maintainer)
    execute_process(COMMAND dpkg-deb --field ${debs} ${field}
        OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE)
    message("${field}: ${${field}}")
endforeach()
if(NOT Package STREQUAL "velora" OR NOT Version STREQUAL "${VERSION}" OR NOT Section STREQUAL "games")
    message(FATAL_ERROR "wrong package name, version or section")
endif()
# The libraries come from dpkg-shlibdeps; the window plugins and font are added by hand.
foreach(dependency libqt6widgets6 libc6 qt6-qpa-plugins fonts-ipafont-gothic)
    if(NOT Depends MATCHES "(^|, )${dependency}( |,|$)")
        message(FATAL_ERROR "the package does not depend on ${dependency}")
    endif()
endforeach()

if(NOT EXISTS "${LINTIAN}")
    message(FATAL_ERROR "lintian is missing: scripts/install-deps.sh installs it")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error --display-info ${debs}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("lintian:\n${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian reports errors (${status})")
endif()
