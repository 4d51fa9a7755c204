# Tests of the table reader and the screen detector, on the simulated desktop with the practice
# table's screens.
add_executable(reader_tests
  ${CMAKE_CURRENT_LIST_DIR}/detector_areas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detector_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detector_name_trump_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detector_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_failures_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_history_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_practice_deals_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_tracker_test.cpp
  # The site's stand-in for the user at the south seat.
  ${EUCHRE_SOURCE_ROOT}/tests/site/engine/south_policy.cpp
)
target_include_directories(reader_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(reader_tests PRIVATE euchre_board site_sim_table site_render site_engine GTest::gtest_main)
# The two hundred practice-table deals take about a minute under the sanitizers: label "long".
gtest_discover_tests(reader_tests TEST_FILTER "-PracticeDealsLongTest.*")
gtest_discover_tests(reader_tests TEST_FILTER "PracticeDealsLongTest.*" PROPERTIES LABELS long TIMEOUT 600)
