# The Debian package (scripts/package builds it): what `cmake --install` lays out, under /usr.
# Its library dependencies are read off the binary by dpkg-shlibdeps (dpkg-dev); the packages the
# game loads at run time without linking them are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zintra)
set(CPACK_PACKAGE_VENDOR "The Zintra developers")
set(ZINTRA_PACKAGE_MAINTAINER "The Zintra developers <maintainers@users.noreply.c-seed-003e3bab.example>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT "${ZINTRA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player 3D action shooter")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk with one stick and aim and fire with the other through five zones of twenty levels: wipe out
every enemy, defend a structure while it is built, or lead hostages to safety. Coins, a shop,
energy, a daily spin wheel and a rest-area hub sit around the fighting.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the game's own install rules; nothing a dependency might add.
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The UI's fonts are read from fonts-dejavu-core's files; libepoxy and SDL open the GL driver with
# dlopen, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
# Links open in the browser through xdg-open, which every desktop has; as a recommendation it would
# pull in a terminal and dozens of Perl modules on a bare system.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
include(CPack)
