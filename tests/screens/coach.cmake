# The coach: its advice against every draw dealt out, its pop-up by keys and
# clicks; one test leaves the pop-up as coach_window.png to look at.
dealwise_test(coach_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/coach_tests.cpp
  LIBS dealwise_coach dealwise_holds dealwise_odds_brute_force)
target_compile_definitions(coach_tests PRIVATE LOOK_DIR="${CMAKE_CURRENT_BINARY_DIR}")
