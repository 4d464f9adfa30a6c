include(GNUInstallDirs)

install(TARGETS dozudazod-uruzez)
install(FILES assets/pictures/app/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME dozudazod-uruzez.svg)
install(FILES packaging/dozudazod-uruzez.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The desktop entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE program)
    cmake_path(APPEND program \"${CMAKE_INSTALL_BINDIR}\" dozudazod-uruzez)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/dozudazod-uruzez.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/dozudazod-uruzez.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/dozudazod-uruzez.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The licences of what is embedded. Each pattern file also states its own terms at its top.
set(licences ${CMAKE_INSTALL_DATADIR}/doc/dozudazod-uruzez/licences)
foreach(package IN ITEMS comic-neue dejavu-core jura liberation2 material-design-icons-iconfont)
    install(FILES /usr/share/doc/fonts-${package}/copyright DESTINATION ${licences} RENAME fonts-${package}.copyright)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${licences})
install(DIRECTORY ${PATTERNS_DIR}/ DESTINATION ${licences}/hyphenation)

# A staged install leaves the desktop's caches to the package manager.
install(CODE "
    if(NOT DEFINED ENV{DESTDIR})
        cmake_path(APPEND CMAKE_INSTALL_PREFIX \"${CMAKE_INSTALL_DATADIR}\" OUTPUT_VARIABLE data)
        execute_process(COMMAND update-mime-database \"\${data}/mime\" ERROR_QUIET OUTPUT_QUIET)
        execute_process(COMMAND update-desktop-database \"\${data}/applications\" ERROR_QUIET)
    endif()")
