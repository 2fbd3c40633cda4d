# The Excel import of 999 rows into an empty database and over the same students (QuaZip, found
# by excel/, writes its sheet).
add_executable(bench_import_excel ${CMAKE_CURRENT_LIST_DIR}/bench_import_excel.cpp)
target_link_libraries(bench_import_excel PRIVATE excel app_cil QuaZip::QuaZip)
target_compile_definitions(bench_import_excel PRIVATE
    CERTALIV_DIR_PROGRAM="${CERTALIV_DIR_PROGRAM}")
add_dependencies(bench_import_excel date_program)
