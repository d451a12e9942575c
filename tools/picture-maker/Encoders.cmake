# The GIF and ICO encoders as a static library, picture_encoders, for the picture maker
# and for the round-trip test in the game's tests (tests/pictures).
set(PICTURE_ENCODER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColourQuantiser.cpp ${CMAKE_CURRENT_LIST_DIR}/ColourQuantiser.h
    ${CMAKE_CURRENT_LIST_DIR}/GifEncoder.cpp ${CMAKE_CURRENT_LIST_DIR}/GifEncoder.h
    ${CMAKE_CURRENT_LIST_DIR}/IcoEncoder.cpp ${CMAKE_CURRENT_LIST_DIR}/IcoEncoder.h)
add_library(picture_encoders STATIC ${PICTURE_ENCODER_SOURCES})
target_include_directories(picture_encoders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(picture_encoders PRIVATE -Wall -Wextra)
target_link_libraries(picture_encoders PUBLIC Qt6::Gui)
