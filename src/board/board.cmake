# The board base, the Euchre board, card recognition and game coordinates, the mouse actions and
# the card pictures. reader.cmake, play.cmake and paint.cmake add the table reader and screen
# detector, decide-and-act with the worker, and the painting to this library.
add_library(euchre_board STATIC
  ${CMAKE_CURRENT_LIST_DIR}/board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_mouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_coordinates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/euchre_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_recognition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bidding.cpp
)
target_include_directories(euchre_board PUBLIC ${EUCHRE_SOURCE_ROOT}/src)
target_link_libraries(euchre_board PUBLIC euchre_screen euchre_cards euchre_resources euchre_platform)
