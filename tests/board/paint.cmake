# Tests of the board's painting: the small cards, the table picture and its hints, the paint with
# its counters, the clicks on the picture, and the painting of a known table against its golden
# picture in data/ (EUCHRE_UPDATE_GOLDEN=1 in the environment writes it anew).
add_executable(paint_tests
  ${CMAKE_CURRENT_LIST_DIR}/paint_card_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_board_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_tracker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_golden_test.cpp
)
target_include_directories(paint_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_compile_definitions(paint_tests PRIVATE EUCHRE_PAINT_GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/data")
target_link_libraries(paint_tests PRIVATE euchre_board euchre_tools_common site_sim_table site_render GTest::gtest_main)
gtest_discover_tests(paint_tests)
