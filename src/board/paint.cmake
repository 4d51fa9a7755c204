# The board's painting: the paint into a back buffer, the table picture, the small cards and the
# user's clicks on the picture. Plain C++; the window layer supplies the text painter.
if(TARGET euchre_board)
  target_sources(euchre_board PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/board_canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_paint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/card_draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/euchre_board_draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tracker_click.cpp
  )
endif()
