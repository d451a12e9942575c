# Run by cpack on the .deb's staged files: Debian keeps a game's programs in
# /usr/games, so they move there from bin/. They still find their pictures at
# ../share/velora, as in any other prefix.
set(prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB programs ${prefix}/${CPACK_VELORA_BINDIR}/*)
file(MAKE_DIRECTORY ${prefix}/games)
foreach(program ${programs})
    get_filename_component(name ${program} NAME)
    file(RENAME ${program} ${prefix}/games/${name})
endforeach()
file(REMOVE_RECURSE ${prefix}/${CPACK_VELORA_BINDIR})
