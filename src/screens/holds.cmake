# The hold selection: the controls under the cards and the wait for the holds.
add_library(dealwise_holds STATIC
  ${CMAKE_CURRENT_LIST_DIR}/hold_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hold_controls.cpp
)
target_include_directories(dealwise_holds PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_holds PUBLIC dealwise_coach dealwise_mouse dealwise_toolkit dealwise_state
                                            dealwise_platform)
