# `cmake --install` lays the game out as a Linux desktop expects it: the binary in bin/, the assets
# in share/zintra (found by the binary from its own place, see Application::AssetRoot), the desktop
# entry, the hicolor icons, the AppStream metainfo and a man page made from --help.
include(GNUInstallDirs)

set(ZINTRA_APP_ID com.zintra.shooter)
set(ZINTRA_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
# AppStream takes screenshots by address only; packaging/screenshots/ is published there.
set(ZINTRA_SCREENSHOT_URL "https://shooter.zintra.com/screenshots"
    CACHE STRING "Address where packaging/screenshots/ is published, for the AppStream metainfo")

install(TARGETS zintra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zintra COMPONENT game)
install(FILES ${ZINTRA_PACKAGING}/${ZINTRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(DIRECTORY ${ZINTRA_PACKAGING}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)

# A new version needs its entry in the metainfo's release list; the one configured here is dated.
file(READ ${ZINTRA_PACKAGING}/${ZINTRA_APP_ID}.metainfo.xml.in ZINTRA_METAINFO_TEMPLATE)
if(NOT ZINTRA_METAINFO_TEMPLATE MATCHES "<release version=\"@PROJECT_VERSION@\"")
  message(FATAL_ERROR "packaging/${ZINTRA_APP_ID}.metainfo.xml.in has no release for the project's version")
endif()
set(ZINTRA_METAINFO ${CMAKE_BINARY_DIR}/packaging/${ZINTRA_APP_ID}.metainfo.xml)
configure_file(${ZINTRA_PACKAGING}/${ZINTRA_APP_ID}.metainfo.xml.in ${ZINTRA_METAINFO} @ONLY)
install(FILES ${ZINTRA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# The man page is the binary's own --help and --version, with packaging/zintra.h2m's sections.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  set(ZINTRA_MANPAGE ${CMAKE_BINARY_DIR}/packaging/zintra.6.gz)
  add_custom_command(
    OUTPUT ${ZINTRA_MANPAGE}
    COMMAND ${HELP2MAN} --no-info --section=6 --name=a\ 3D\ action\ shooter
            --include=${ZINTRA_PACKAGING}/zintra.h2m --output=${CMAKE_BINARY_DIR}/packaging/zintra.6 $<TARGET_FILE:zintra>
    COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/zintra.6
    DEPENDS zintra ${ZINTRA_PACKAGING}/zintra.h2m
    COMMENT "Writing the man page from zintra --help"
    VERBATIM)
  add_custom_target(zintra_manpage ALL DEPENDS ${ZINTRA_MANPAGE})
  install(FILES ${ZINTRA_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
else()
  message(WARNING "help2man or gzip not found (scripts/setup installs them): no man page is installed")
endif()

if(ZINTRA_TESTS)
  # The validators the desktop and the software centres run on these files (scripts/setup installs
  # them; a missing one fails its test rather than skipping it).
  add_test(NAME Packaging.DesktopEntry COMMAND desktop-file-validate ${ZINTRA_PACKAGING}/${ZINTRA_APP_ID}.desktop)
  # --no-net: the screenshots' addresses are checked for form, not fetched.
  add_test(NAME Packaging.Metainfo COMMAND appstreamcli validate --no-net --pedantic --explain ${ZINTRA_METAINFO})
  # The screenshots it names are the ones tools/take_screenshots.sh wrote, at their sizes.
  add_test(NAME Packaging.Screenshots
           COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/packaging/check_screenshots.py ${ZINTRA_METAINFO}
                   ${ZINTRA_PACKAGING}/screenshots)
  set_tests_properties(Packaging.DesktopEntry Packaging.Metainfo Packaging.Screenshots PROPERTIES LABELS unit)
  # Installed into a DESTDIR, the binary runs from elsewhere without ZINTRA_ASSETS and finds its assets.
  add_test(NAME Packaging.InstallSmoke
           COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/install_smoke.sh ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND})
  set_tests_properties(Packaging.InstallSmoke PROPERTIES LABELS e2e)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
