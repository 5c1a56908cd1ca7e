# dealwise_library(NAME [OPTIMISED] SOURCES file... [LIBS lib...] [PRIVATE_LIBS lib...])
# One of the game's small static libraries: its headers are reached as
# "folder/file.h" from src/, LIBS come with it to whatever links it and
# PRIVATE_LIBS stay inside. OPTIMISED builds it with -O2 in debug builds too,
# for the code that runs over every hand, so that the tests stay short under
# the sanitizers. The warnings are the tree's one list (top-level
# CMakeLists.txt), which every target of ours compiles with.
function(dealwise_library name)
  cmake_parse_arguments(L "OPTIMISED" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "dealwise_library(${name}): unknown arguments ${L_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  if(L_OPTIMISED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O2>)
  endif()
endfunction()
