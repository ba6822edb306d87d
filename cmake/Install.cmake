# cmake --install: <prefix>/bin/veruvu finds its files in <prefix>/share/veruvu (see src/app/BuildInfo.cpp).
include(GNUInstallDirs)

set(veruvu_built_res ${PROJECT_BINARY_DIR}/res)
set(veruvu_data ${CMAKE_INSTALL_DATADIR}/veruvu)

install(TARGETS veruvu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# What the builders made from the catalogues, then the sources over it: a file in res/ wins, as it does in a
# build folder. The catalogues, the builders' notes of what is up to date and the desktop's icon are not
# read at run time.
install(DIRECTORY ${veruvu_built_res}/ DESTINATION ${veruvu_data}
    REGEX "^${veruvu_built_res}/(desktop|\\.recipes)$" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/ DESTINATION ${veruvu_data}
    REGEX "^${PROJECT_SOURCE_DIR}/res/(art|sounds)$" EXCLUDE)

# The desktop entry names the installed program by its full path, so that it starts from a menu whose PATH
# lacks the prefix (such as ~/.local/bin); the prefix is the one given to cmake --install.
install(CODE "
    set(VERUVU_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veruvu\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/veruvu.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/dist/veruvu.desktop.in\" \"\${entry}\" @ONLY)
")
install(FILES ${veruvu_built_res}/desktop/veruvu.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
