# The table and its status boxes: balance, result, the count-up and the
# erasing of the last round.
add_library(dealwise_table STATIC
  ${CMAKE_CURRENT_LIST_DIR}/table_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payoff_column.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balance_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_up.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clear_round_areas.cpp
)
target_include_directories(dealwise_table PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_table PUBLIC dealwise_toolkit dealwise_state dealwise_platform)
