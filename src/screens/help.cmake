# The help viewer with the help text, opened from the title screen and the bet
# prompt.
add_library(dealwise_help STATIC
  ${CMAKE_CURRENT_LIST_DIR}/help_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_viewer.cpp
)
target_include_directories(dealwise_help PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_help PUBLIC dealwise_mouse dealwise_toolkit dealwise_state
                                           dealwise_platform)
