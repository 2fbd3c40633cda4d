add_executable(bench_grila ${CMAKE_CURRENT_LIST_DIR}/bench_grila.cpp)
target_link_libraries(bench_grila PRIVATE controls)
