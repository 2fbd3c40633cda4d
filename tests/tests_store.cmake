# The data store against the real embedded Firebird, a temporary program folder per test.
certaliv_test(test_store
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/AjutorStore.h ${CMAKE_CURRENT_SOURCE_DIR}/AjutorStore.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_store_pornire.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_store_valori.cpp
    LIBS store)

# The start-up test makes the data module, which needs the certificate's plug-ins registered.
target_link_libraries(test_pornire PRIVATE app_cil)

find_package(Qt6 REQUIRED COMPONENTS Network)
# The database on a Firebird server: each test starts its own server process on a free port.
certaliv_test(test_server
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/ServerFirebird.h ${CMAKE_CURRENT_SOURCE_DIR}/ServerFirebird.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_server.cpp
    LIBS app app_cil test_program_temporar test_date_certificat test_masura_pdf Qt6::Network)
add_dependencies(test_server certaliv-pdf)
