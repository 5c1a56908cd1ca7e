# The bet prompt on the drawn table, with the help window and the editor it opens.
dealwise_test(bet_prompt_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bet_prompt_tests.cpp
  LIBS dealwise_bet_prompt dealwise_table dealwise_init)
