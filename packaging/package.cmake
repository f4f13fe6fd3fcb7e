# `cmake --build build --target package` (CPack) writes two packages into the build folder from
# the install rules of packaging/: orbisca_VERSION_ARCH.deb, the programs, their library
# dependencies worked out by dpkg-shlibdeps, and tzdata (the zones' history) and Qt's platform
# plugins named beside them; and orbisca-data_VERSION_all.deb, the atlas, the same for every
# architecture, which the programs' package depends on at its own version.
#
# Built twice from one commit they are the same byte for byte: every date in them is the
# commit's (SOURCE_DATE_EPOCH, unless the environment gives one), set as cpack runs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbisca)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orbisca developers")
set(CPACK_PACKAGE_CONTACT "The Orbisca developers <orbisca@orbisca.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app data)
set(CPACK_DEBIAN_APP_PACKAGE_NAME orbisca)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME orbisca-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_APP_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_dates.cmake)
set(CPACK_ORBISCA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata, qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS
    "${CPACK_DEBIAN_PACKAGE_DEPENDS}, orbisca-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, swe-basic-data")
set(CPACK_DEBIAN_DATA_PACKAGE_RECOMMENDS "")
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
set(CPACK_DEBIAN_APP_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DATA_DESCRIPTION
  "offline atlas of places and time zones for the Orbisca chart calculator
The atlas Orbisca searches birthplaces in without a network: about 200,000
places of 500 people or more from GeoNames, with their regions, countries,
coordinates and time zones, as one SQLite database with its indexes.")
include(CPack)
