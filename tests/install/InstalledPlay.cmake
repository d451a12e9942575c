# The installed velora-script, started from the installed tree with no folder given,
# plays with the installed pictures and saves into the player's data folder
# (XDG_DATA_HOME), never beside the program; a restarted game loads that save.
cmake_minimum_required(VERSION 3.25)
set(work ${ROOT}-play)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/home ${work}/data)
set(env ${CMAKE_COMMAND} -E env HOME=${work}/home XDG_DATA_HOME=${work}/data)

foreach(program velora velora-script)
    execute_process(COMMAND ${env} ${ROOT}/usr/bin/${program} --version
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT version STREQUAL "${program} ${VERSION}")
        message(FATAL_ERROR "${program} --version says \"${version}\" (${status})")
    endif()
endforeach()

execute_process(COMMAND ${env} ${ROOT}/usr/bin/velora-script ${SCRIPT}
    OUTPUT_FILE ${work}/transcript.txt ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed (${status}): ${errors}\ntranscript: ${work}/transcript.txt")
endif()
file(STRINGS ${work}/transcript.txt transcript)

# Before and after the restart, the game reads its pictures from share/velora.
set(installed "appFolder = ${ROOT}/usr/share/velora")
list(FILTER transcript INCLUDE REGEX "^appFolder = ")
if(NOT transcript STREQUAL "${installed};${installed};${installed}")
    message(FATAL_ERROR "the game looked for its pictures in: ${transcript}")
endif()
foreach(picture splash.jpg f20.ico hisyo.gif)
    if(NOT EXISTS ${ROOT}/usr/share/velora/pic/${picture})
        message(FATAL_ERROR "the installed pictures lack ${picture}")
    endif()
endforeach()

file(GLOB_RECURSE saves ${ROOT}/*data.if1 ${work}/home/*data.if1 ${work}/data/*data.if1)
if(NOT saves STREQUAL "${work}/data/Velora/Velora Grand Prix/data.if1")
    message(FATAL_ERROR "the save should be only in the data folder; found: ${saves}")
endif()

# The restarted game began afresh, then loaded the save with the team bought before.
file(STRINGS ${work}/transcript.txt teams REGEX "^playerTeam = ")
if(NOT teams STREQUAL "playerTeam = 2;playerTeam = 10;playerTeam = 2")
    message(FATAL_ERROR "the save did not load back: ${teams}")
endif()
