# `cpack -G DEB` in a build folder: codepage-demos_<version>_amd64.deb. The libraries it needs
# are computed from the programs (dpkg-shlibdeps); what no linker sees is named here: the
# packages of the stand-in faces. The window icons are compiled in as PNGs, so no image plugin
# is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME codepage-demos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "codepage-demos developers")
set(CPACK_PACKAGE_CONTACT "codepage-demos developers <codepagedemos@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "demos of code page 1252 and the symbol fonts on a Japanese system")
# CPack puts the summary first itself.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Five small desktop programs (plaingrid, symbolgrid, charsetgrid, bytelab and\n"
       "samplepage) that show how the codes 0x20-0xFF of the Western code page 1252\n"
       "and of the symbol fonts (Wingdings, Webdings, Symbol) come out on screen, and\n"
       "how to show them correctly on a system whose code page is Japanese (932).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://codepagedemos.github.io/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-dejavu-core, fonts-ipafont-gothic, fonts-arphic-uming, fonts-symbola, fonts-noto-core, fonts-urw-base35")
# The programs run on X11 through the toolkit's own plugin; on a Wayland session they also
# run natively with qt6-wayland. Their own words are Japanese under a Japanese locale, and with
# qt6-translations-l10n so are the toolkit's (the text boxes' menus, the command-line parser's
# lines).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Two cpack runs give the same bytes: fixed times (see PackageSourceDate.cmake.in); CPack
# already writes the files in a fixed order, owned by root.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageSourceDate.cmake.in
               ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake)
include(CPack)
