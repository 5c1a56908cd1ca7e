# The payoff multiple editor over a drawn table, driven by scripted keys and
# clicks; one test leaves the open editor as payoff_editor.png to look at.
if(TARGET dealwise_editor)
  dealwise_test(editor_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_tests.cpp
                LIBS dealwise_editor dealwise_init)
  target_compile_definitions(editor_tests PRIVATE LOOK_DIR="${CMAKE_CURRENT_BINARY_DIR}")
endif()
