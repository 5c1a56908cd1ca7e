# The title screen, which also looks for the mouse.
add_library(dealwise_title STATIC title_screen.cpp)
target_include_directories(dealwise_title PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_title PUBLIC dealwise_help dealwise_cards dealwise_mouse
                                            dealwise_toolkit dealwise_state dealwise_platform)
