# Decide and act with the move list, and the automatic-play worker: members of the board.
if(TARGET euchre_board)
  target_sources(euchre_board PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/decide_and_act.cpp
    ${CMAKE_CURRENT_LIST_DIR}/move_decision.cpp
    ${CMAKE_CURRENT_LIST_DIR}/move_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worker.cpp
  )
  target_link_libraries(euchre_board PUBLIC Threads::Threads)
endif()
