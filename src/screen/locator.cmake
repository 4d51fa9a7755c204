# The game-window finder and the table locator.
target_sources(euchre_screen PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/game_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_finder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_anchors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_search_areas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_zoom_reset.cpp
)
