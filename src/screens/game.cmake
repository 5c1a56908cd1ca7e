# The game itself: the main sequence over every screen, and the program.
add_library(dealwise_main_sequence STATIC main_sequence.cpp cut_off_release.cpp run_report.cpp)
target_include_directories(dealwise_main_sequence PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_main_sequence PUBLIC
  dealwise_title dealwise_bet_prompt dealwise_holds dealwise_coach dealwise_table dealwise_payout
  dealwise_rules dealwise_cards dealwise_mouse dealwise_toolkit dealwise_state dealwise_platform)

add_executable(dealwise main.cpp)
target_link_libraries(dealwise PRIVATE dealwise_main_sequence)
set_target_properties(dealwise PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/game)
# The program reads its deck from the folder it runs in.
add_dependencies(dealwise card_deck)
