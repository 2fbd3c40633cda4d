certaliv_test(test_controale
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_stiluri.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_editare.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_numere.cpp
    LIBS controls)
certaliv_test(test_resurse_externe
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/test_resurse_externe.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_splash.cpp
    LIBS controls)

certaliv_test(test_grile
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_grila.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_grila_virtuala.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/test_qeb_editor_grila.cpp
    LIBS controls)
