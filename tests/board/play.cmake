# Tests of decide and act, the move list and the automatic-play worker (play_tests), and the
# worker's complete games against the practice table on the simulated desktop (play_e2e_tests,
# label e2e). EUCHRE_E2E_GAMES sets how many games that test plays: 50 unless set, 1 in the
# sanitizer builds, which slow every cycle down many times.
add_executable(play_tests
  ${CMAKE_CURRENT_LIST_DIR}/play_move_decision_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_decide_and_act_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_worker_test.cpp
)
target_include_directories(play_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(play_tests PRIVATE euchre_board site_sim_table site_render GTest::gtest_main)
gtest_discover_tests(play_tests)

add_executable(play_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/e2e_games_test.cpp)
target_include_directories(play_e2e_tests PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(play_e2e_tests PRIVATE euchre_board site_sim_table site_render Qt6::Core GTest::gtest_main)
if(EUCHRE_SANITIZE)
  gtest_discover_tests(play_e2e_tests PROPERTIES LABELS e2e ENVIRONMENT "EUCHRE_E2E_GAMES=1")
else()
  gtest_discover_tests(play_e2e_tests PROPERTIES LABELS e2e)
endif()
