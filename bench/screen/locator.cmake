# Speed of the game-window finder and the table locator. Run by hand; not a test.
add_executable(locator_bench
  ${CMAKE_CURRENT_LIST_DIR}/locator_bench.cpp
  ${EUCHRE_SOURCE_ROOT}/tests/screen/locator_pictures.cpp
)
target_include_directories(locator_bench PRIVATE ${EUCHRE_SOURCE_ROOT})
target_link_libraries(locator_bench PRIVATE euchre_screen euchre_platform benchmark::benchmark_main)
