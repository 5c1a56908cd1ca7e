# The bet prompt that begins every round, with its command keys.
add_library(dealwise_bet_prompt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bet_prompt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bet_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bet_commands.cpp
)
target_include_directories(dealwise_bet_prompt PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_bet_prompt PUBLIC dealwise_table dealwise_help dealwise_editor
                                                 dealwise_mouse dealwise_toolkit dealwise_state
                                                 dealwise_platform)
