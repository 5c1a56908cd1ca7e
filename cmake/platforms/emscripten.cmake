# The game as a web page (tools/build-web): the same folders and libraries as
# the desktop build, with the browser's backend and without what a page has
# no use for. This file only switches the build's options.

# The page is the game's window (src/platform/web/).
set(DEALWISE_BACKEND web)
# A page writes no PNG files and has no print spooler: printouts are offered
# as downloads.
set(DEALWISE_PNG_FILES OFF)
set(DEALWISE_PRINT_SPOOLER OFF)
# The deck maker, the odds analyzer's program, the tests and the benchmarks run
# on the desktop; the page embeds the deck a desktop build drew (DEALWISE_DECK).
set(DEALWISE_DESKTOP_PROGRAMS OFF)
set(DEALWISE_TESTS OFF)
set(DEALWISE_GAME_DIR ${CMAKE_BINARY_DIR}/site)
# emscripten leaves C++ exceptions out unless asked; the game reports its
# failures with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
