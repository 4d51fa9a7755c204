# The table reader and the screen detector, members of the Euchre board, with their helpers.
if(TARGET euchre_board)
  target_sources(euchre_board PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/screen_detector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_detector_name_trump.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_detector_scans.cpp
    ${CMAKE_CURRENT_LIST_DIR}/table_reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/table_reader_history.cpp
  )
endif()
