# The title screen in this process, over the real deck.
dealwise_test(title_tests SOURCES title_tests.cpp LIBS dealwise_title dealwise_init)
target_compile_definitions(title_tests PRIVATE DEALWISE_GAME_DIR="${CMAKE_BINARY_DIR}/game")
add_dependencies(title_tests card_deck)
