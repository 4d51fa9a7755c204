# Tests of the game-window finder and the table locator, on the simulated desktop.
add_executable(locator_tests
  ${CMAKE_CURRENT_LIST_DIR}/locator_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_finder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_search_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_table_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_orange_button_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_threads_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locator_zoom_test.cpp
)
target_include_directories(locator_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(locator_tests PRIVATE euchre_screen euchre_platform site_render GTest::gtest_main)
gtest_discover_tests(locator_tests)
