# CPack: a Debian package of the installed tree (cpack -G DEB in the build folder). The packages
# of the linked libraries come from dpkg-shlibdeps; declared besides them is only what it cannot
# see: the font the layout is measured in and the Wayland platform plugin, which Qt loads at run
# time (the xcb platform plugin and the SVG image plugin are in libqt6gui6 and libqt6svg6, which
# the program links).
if(NOT TARGET varnotel)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnotel)
set(CPACK_PACKAGE_VENDOR VELDAN)
set(VARNOTEL_MAINTAINER "VELDAN <varnotel@users.noreply.github.com>" CACHE STRING
  "The Debian package's maintainer, a name and an e-mail address")
set(CPACK_PACKAGE_CONTACT "${VARNOTEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A column of up to twenty currency rows beside a calculator keypad:
an amount typed in any row is converted into Euro, shown with 2 decimals,
and into every other row from the exact Euro amount, rounded once, halves
upward, as Council Regulation (EC) No 1103/97 rules for the euro's legacy
currencies.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/varnotel/varnotel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-wayland")
# ca-certificates: the certificate authorities the HTTPS update of the rates checks the ECB's
# server against.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-dejavu-core, hicolor-icon-theme, qt6-translations-l10n, ca-certificates")

include(CPack)
