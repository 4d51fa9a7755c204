# Tests of the board base, the Euchre board, card recognition and the mouse actions, on the
# simulated desktop with the practice table.
add_executable(board_tests
  ${CMAKE_CURRENT_LIST_DIR}/board_base_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_coordinates_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_card_recognition_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_mouse_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_construction_test.cpp
)
target_include_directories(board_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(board_tests PRIVATE euchre_board site_sim_table site_render GTest::gtest_main)
gtest_discover_tests(board_tests)
