# Naming and paying the hand: the money side of a round, shown on the table.
add_library(dealwise_payout STATIC ${CMAKE_CURRENT_LIST_DIR}/payout.cpp)
target_include_directories(dealwise_payout PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dealwise_payout PUBLIC dealwise_state dealwise_table dealwise_toolkit
                                             dealwise_platform)
