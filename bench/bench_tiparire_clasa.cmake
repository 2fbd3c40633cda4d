add_executable(bench_tiparire_clasa ${CMAKE_CURRENT_LIST_DIR}/bench_tiparire_clasa.cpp)
target_link_libraries(bench_tiparire_clasa PRIVATE app_cil test_date_certificat)
target_compile_definitions(bench_tiparire_clasa PRIVATE
    CERTALIV_DIR_PROGRAM="${CERTALIV_DIR_PROGRAM}")
add_dependencies(bench_tiparire_clasa certaliv-pdf)
