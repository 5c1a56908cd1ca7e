# Whole games: the real program run headless, checked through the files it leaves.
dealwise_test(game_tests
  SOURCES game_title_tests.cpp game_round_tests.cpp game_coach_tests.cpp
  LIBS dealwise_evaluator dealwise_odds dealwise_graph PNG::PNG)
target_compile_definitions(game_tests PRIVATE
  DEALWISE_PROGRAM="$<TARGET_FILE:dealwise>"
  DEALWISE_DECK="$<TARGET_FILE_DIR:dealwise>/cardimg.dat")
add_dependencies(game_tests dealwise card_deck)
