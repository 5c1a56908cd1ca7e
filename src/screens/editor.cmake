# The payoff multiple editor, opened from the bet prompt.
add_library(dealwise_editor STATIC
  ${CMAKE_CURRENT_LIST_DIR}/payoff_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/payoff_editor_panel.cpp
)
target_include_directories(dealwise_editor PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_editor PUBLIC dealwise_table dealwise_mouse dealwise_toolkit
                                             dealwise_state dealwise_platform)
