# Starting programs, a private X server and a look at its screen, for the
# tests and benchmarks that run the game in its real window. Both tests/sound
# and bench/ include this; Xlib comes with the SDL development package.
include_guard(GLOBAL)
pkg_check_modules(DEALWISE_X11 REQUIRED IMPORTED_TARGET GLOBAL x11)
add_library(dealwise_x_harness STATIC
  ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_watch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtual_display.cpp
)
target_include_directories(dealwise_x_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dealwise_x_harness PRIVATE PkgConfig::DEALWISE_X11)
