# The hold selection, driven by scripted keys and clicks; one test leaves the
# controls as hold_selection.png to look at.
if(TARGET dealwise_holds)
  dealwise_test(holds_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/holds_tests.cpp LIBS dealwise_holds)
  target_compile_definitions(holds_tests PRIVATE LOOK_DIR="${CMAKE_CURRENT_BINARY_DIR}")
endif()
