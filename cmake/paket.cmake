# The Debian package: `cpack -G DEB` in the build folder writes
# kribbo_VERSION_ARCH.deb. Everything lies under /usr; the libraries the
# package depends on are read from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kribbo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kribbo-Team")
set(CPACK_PACKAGE_CONTACT "${KRIBBO_BETREUER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle game in German or English, with a level editor")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A green figure walks a board of 20 by 12 tiles: it pushes boxes onto their
targets, rolls coloured balls into holes of their colour, opens trapdoors
with a button, jumps between teleporters, visits flags in pairs and makes
stars vanish. When nothing is left to clear, it walks home, and the next
level's secret code appears. 25 levels are included; a level editor draws
new ones. The texts are German; an English interface can be chosen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KRIBBO_WEBSEITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for by name come through fontconfig, not the
# linker; SDL2 is opened when the first sound plays (media/sdl_nachladen.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-2.0-0")
# Qt's own dialogs (the file dialog) in German: Qt's German catalogue.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Checked when cpack runs: the tools the DEB generator calls.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/paket_pruefen.cmake)
include(CPack)
