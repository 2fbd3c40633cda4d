# The Debian package (cpack -G DEB, or the target "package"): the two programs and the files
# shipped beside them in one folder, commands in /usr/bin, the desktop entry and the icon.
# Installed there, the programs keep what they write in each user's own data folder: the folder
# holds the INSTALAT mark, which the package alone puts there. Installing, upgrading and removing
# the package never touch a user's data.
install(TARGETS certaliv certaliv-pdf RUNTIME DESTINATION ${CERTALIV_DIR_INSTALARE})

set(dosar_pachet ${CMAKE_BINARY_DIR}/pachet)
file(MAKE_DIRECTORY ${dosar_pachet})
file(WRITE ${dosar_pachet}/INSTALAT
    "Certaliv instalat din pachet: datele fiecarui utilizator sunt in ~/.local/share/Certaliv.\n")
install(FILES ${dosar_pachet}/INSTALAT DESTINATION ${CERTALIV_DIR_INSTALARE})
foreach(program certaliv certaliv-pdf)
    # Relative, so the package unpacked under any root still finds its programs.
    file(CREATE_LINK ../${CERTALIV_DIR_INSTALARE}/${program} ${dosar_pachet}/${program} SYMBOLIC)
    install(FILES ${dosar_pachet}/${program} DESTINATION bin)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/certaliv.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/certaliv.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME certaliv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Certaliv")
set(CPACK_PACKAGE_CONTACT "Certaliv <certaliv@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Certificatele de absolvire a ciclului inferior al liceului")
set(CPACK_PACKAGE_DESCRIPTION "Evidenta absolventilor ciclului inferior al liceului si \
tiparirea certificatelor de absolvire pe formularele tipizate. Baza de date pe acest calculator \
sau, pentru tot biroul, pe un server Firebird.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link (Qt 6, the Firebird client, FreeXL, QuaZip) are found by
# dpkg-shlibdeps; what they load at run time is named here: the database driver and the embedded
# engine, the screen plugin, the fonts of the certificate.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-ibase, libfbclient2, firebird3.0-server-core, libfreexl1, qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
include(CPack)
