# The coach (letter C): exact advice at the hold selection, from the odds
# analyzer's own tables, and the report at the end of a coached game.
add_library(dealwise_coach STATIC
  ${CMAKE_CURRENT_LIST_DIR}/coach_advice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coach_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coach_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coach_report.cpp
)
target_include_directories(dealwise_coach PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_coach PUBLIC dealwise_odds dealwise_evaluator dealwise_mouse
                                            dealwise_toolkit dealwise_state dealwise_platform)
