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

# Preloaded into the game to note each present of its window (see
# present_log.cpp). Built without the sanitizers: it must not pull their run
# time in ahead of the program's.
add_library(dealwise_present_log SHARED ${CMAKE_CURRENT_LIST_DIR}/present_log.cpp)
target_link_libraries(dealwise_present_log PRIVATE ${CMAKE_DL_LIBS})
target_compile_options(dealwise_present_log PRIVATE -fno-sanitize=all)
target_link_options(dealwise_present_log PRIVATE -fno-sanitize=all)
