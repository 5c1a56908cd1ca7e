# The table, its status boxes and the payout, drawn headless and read back.
dealwise_test(table_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/table_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/payout_tests.cpp
  LIBS dealwise_table dealwise_payout dealwise_init)

# Draws the table in both looks with its boxes filled in, as PNG files to be
# looked at by eye (not a test).
add_executable(table_gallery ${CMAKE_CURRENT_LIST_DIR}/table_gallery.cpp)
target_link_libraries(table_gallery PRIVATE dealwise_table dealwise_payout dealwise_init)
target_include_directories(table_gallery PRIVATE ${PROJECT_SOURCE_DIR}/tests)
