# The installed tree holds exactly the game's files, each in its FHS place.
cmake_minimum_required(VERSION 3.25)
set(expected
    usr/bin/velora
    usr/bin/velora-script
    usr/share/applications/velora.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man6/velora.6.gz
    usr/share/man/man6/velora-script.6.gz
    usr/share/doc/velora/copyright
    usr/share/doc/velora/changelog.gz)
# One icon for each size drawn in packaging/icons (NxN/velora.png).
file(GLOB icon_sizes RELATIVE ${SOURCE_DIR}/packaging/icons ${SOURCE_DIR}/packaging/icons/*)
list(TRANSFORM icon_sizes REPLACE "x.*" "")
foreach(size ${icon_sizes})
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/velora.png)
endforeach()
file(GLOB pictures RELATIVE ${SOURCE_DIR}/pic ${SOURCE_DIR}/pic/*)
foreach(picture ${pictures})
    list(APPEND expected usr/share/velora/pic/${picture})
endforeach()

file(GLOB_RECURSE installed RELATIVE ${ROOT} ${ROOT}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    message(FATAL_ERROR "missing: ${missing}\nunexpected: ${unexpected}")
endif()

foreach(program velora velora-script)
    execute_process(COMMAND test -x ${ROOT}/usr/bin/${program} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "usr/bin/${program} is not executable")
    endif()
endforeach()

# Every icon is a PNG of the size its folder names.
foreach(size ${icon_sizes})
    file(READ ${ROOT}/usr/share/icons/hicolor/${size}x${size}/apps/velora.png header
         LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width_value "0x${width}")
    math(EXPR height_value "0x${height}")
    if(NOT header MATCHES "^89504e47" OR NOT width_value EQUAL size OR NOT height_value EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is not a ${size} px PNG")
    endif()
endforeach()

# The menu entry starts the installed program and names the installed icon.
file(STRINGS ${ROOT}/usr/share/applications/velora.desktop entry)
if(NOT "Exec=velora" IN_LIST entry OR NOT "Icon=velora" IN_LIST entry)
    message(FATAL_ERROR "velora.desktop does not start velora with the velora icon")
endif()

# The metainfo's release is the project's version.
file(READ ${ROOT}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "the metainfo's release is not version ${VERSION}")
endif()
