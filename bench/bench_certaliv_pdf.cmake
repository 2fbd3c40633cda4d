# The floor: the same pages drawn with no database.
add_executable(bench_podea_pdf ${CMAKE_CURRENT_LIST_DIR}/bench_podea_pdf.cpp)
target_link_libraries(bench_podea_pdf PRIVATE layout print test_date_certificat)

add_executable(bench_certaliv_pdf ${CMAKE_CURRENT_LIST_DIR}/bench_certaliv_pdf.cpp)
target_link_libraries(bench_certaliv_pdf PRIVATE app_cil test_date_certificat test_masura_pdf)
target_compile_definitions(bench_certaliv_pdf PRIVATE CERTALIV_DIR_PROGRAM="${CERTALIV_DIR_PROGRAM}")
add_dependencies(bench_certaliv_pdf certaliv-pdf bench_podea_pdf)
