# The pictures of the start-up splash (CIL.re) and of the about window (Comun.re).
foreach(resursa "CIL.re|splash|splash.svg" "Comun.re|About|despre.svg")
    string(REPLACE "|" ";" parti ${resursa})
    list(GET parti 0 fisier)
    list(GET parti 1 nume)
    list(GET parti 2 sursa)
    add_custom_command(
        OUTPUT ${CERTALIV_DIR_PROGRAM}/${fisier}
        COMMAND scrie_resurse ${CERTALIV_DIR_PROGRAM}/${fisier}
                ${nume}=${CMAKE_CURRENT_SOURCE_DIR}/${sursa}
        DEPENDS scrie_resurse ${CMAKE_CURRENT_SOURCE_DIR}/${sursa}
        COMMENT "Writing ${fisier}"
        VERBATIM)
    list(APPEND fisiere_livrate ${CERTALIV_DIR_PROGRAM}/${fisier})
endforeach()
