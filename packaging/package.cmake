# `cmake --build build --target package` (CPack) writes orbisca_VERSION_ARCH.deb into the build
# folder from the install rules of packaging/: its library dependencies worked out by
# dpkg-shlibdeps, and tzdata (the zones' history) and Qt's platform plugins named beside them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbisca)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orbisca developers")
set(CPACK_PACKAGE_CONTACT "The Orbisca developers <orbisca@orbisca.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata, qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, swe-basic-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# gzip rather than xz: the atlas makes up nearly all of the package, and xz would take many
# times as long to gain a few megabytes.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "natal chart calculator that explains the chart in words
Orbisca computes a birth chart from a birth date, a local clock time and a
place: the Sun, the Moon and the eight planets from Mercury to Pluto in the
zodiac, the twelve Placidus houses and the aspects between the bodies. It
reads the chart in plain English: the rising sign, each body in its sign and
house, and every aspect.
.
It runs full screen on Linux phones (from 360 pixels wide) and in a window on
the desktop, with an offline atlas of about 200,000 places and their
historical time zones. The command-line tool orbisca-chart prints the same
chart as a table or as JSON.")
include(CPack)
