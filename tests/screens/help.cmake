# The help text and the help window, driven by scripted keys and clicks; one
# test leaves the open window as help_window.png to look at.
if(TARGET dealwise_help)
  dealwise_test(help_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_tests.cpp LIBS dealwise_help)
  target_compile_definitions(help_tests PRIVATE LOOK_DIR="${CMAKE_CURRENT_BINARY_DIR}")
endif()
