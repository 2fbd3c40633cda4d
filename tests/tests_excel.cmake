# The workbooks the import's tests read, written at build time by the fixture script with the
# Debian python3 and its python3-xlwt, python3-openpyxl and python3-odf.
find_program(CERTALIV_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT CERTALIV_PYTHON3)
    find_program(CERTALIV_PYTHON3 NAMES python3 REQUIRED)
endif()
set(dosar_foi ${CMAKE_CURRENT_BINARY_DIR}/foi)
set(script_foi ${CMAKE_CURRENT_SOURCE_DIR}/excel/scrie_foi.py)
add_custom_command(
    OUTPUT ${dosar_foi}/elevi.xlsx
    COMMAND ${CERTALIV_PYTHON3} ${script_foi} ${dosar_foi}
    DEPENDS ${script_foi}
    COMMENT "Writing the workbooks of the import tests"
    VERBATIM)
add_custom_target(foi_de_calcul DEPENDS ${dosar_foi}/elevi.xlsx)
# The fuzz targets seed their corpora with these workbooks too.
set_property(GLOBAL PROPERTY CERTALIV_DIR_FOI ${dosar_foi})

# excel_test(NAME SOURCES ... LIBS ...): a test of the import that reads those workbooks.
function(excel_test nume)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    certaliv_test(${nume} SOURCES ${T_SOURCES} LIBS excel ${T_LIBS})
    add_dependencies(${nume} foi_de_calcul)
    target_compile_definitions(${nume} PRIVATE CERTALIV_DIR_FOI="${dosar_foi}")
endfunction()

excel_test(test_cititoare_excel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_cititoare_excel.cpp)
excel_test(test_import_expert SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_import_expert.cpp
    LIBS test_program_temporar)
excel_test(test_import_excel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_import_excel.cpp
    LIBS app app_cil test_program_temporar test_date_certificat)
