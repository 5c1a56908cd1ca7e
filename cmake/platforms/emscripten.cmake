# The game as a web page (tools/build-web): the same folders and libraries as
# the desktop build, with the browser's backend and without what a page has
# no use for. This file only switches the build's options.

# The page is the game's window (src/platform/web/).
set(DEALWISE_BACKEND web)
# A page writes no PNG files and has no print spooler: printouts are offered
# as downloads.
set(DEALWISE_PNG_FILES OFF)
set(DEALWISE_PRINT_SPOOLER OFF)
# A page has no files: the deck a desktop build drew (DEALWISE_DECK) is
# linked into the game, and what it prints and leaves at its end goes to the
# page (src/platform/web/), so that the module carries no file system.
set(DEALWISE_FILE_SYSTEM OFF)
# The deck maker, the odds analyzer's program, the tests and the benchmarks run
# on the desktop.
set(DEALWISE_DESKTOP_PROGRAMS OFF)
set(DEALWISE_TESTS OFF)
set(DEALWISE_GAME_DIR ${CMAKE_BINARY_DIR}/site)
# How the game waits for the player in the browser. jspi: the browser
# suspends the game at each wait (JavaScript Promise Integration), which needs
# the WebAssembly's own exceptions, since nothing written in JavaScript may be
# on the stack of a wait. asyncify: the build rewrites the game so that it can
# unwind itself at a wait; for browsers without JSPI, with exceptions through
# JavaScript, which that rewriting supports. The page offers both and picks by
# what the browser has.
set(DEALWISE_WEB_WAIT jspi CACHE STRING "How the page's game waits: jspi or asyncify")
set_property(CACHE DEALWISE_WEB_WAIT PROPERTY STRINGS jspi asyncify)
# emscripten leaves C++ exceptions out unless asked; the game reports its
# failures with them.
if(DEALWISE_WEB_WAIT STREQUAL "jspi")
  # Every browser with JSPI has the bulk memory instructions too, which fill
  # and copy memory in one step where a loop would run.
  add_compile_options(-fwasm-exceptions -mbulk-memory)
  add_link_options(-fwasm-exceptions -mbulk-memory)
elseif(DEALWISE_WEB_WAIT STREQUAL "asyncify")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "DEALWISE_WEB_WAIT must be jspi or asyncify, not ${DEALWISE_WEB_WAIT}")
endif()
