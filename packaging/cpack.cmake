# CPack: a Debian package of the installed tree (cpack -G DEB in the build folder). The packages
# of the linked libraries come from dpkg-shlibdeps; declared besides them are the Qt libraries
# whose plugins the program loads (xcb platform in libqt6gui6, SVG image format in libqt6svg6,
# CUPS printing in libqt6printsupport6) and the font the layout is measured in.
if(NOT TARGET varnotel)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnotel)
set(CPACK_PACKAGE_VENDOR VELDAN)
set(CPACK_PACKAGE_CONTACT VELDAN)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A column of up to twenty currency rows beside a calculator keypad: \
an amount typed in any row is converted into Euro, rounded to 2 decimals, and from there into every \
other row.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/varnotel/varnotel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, hicolor-icon-theme, qt6-translations-l10n")

include(CPack)
