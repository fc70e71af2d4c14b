# The Debian package, built by scripts/package with CPack: build/blackjack-orvik_<version>_amd64.deb.
# It holds the install's component "game" (pictures, menu entry, icons, AppStream file, manual
# page) and its own component "deb": the program in /usr/games, where Debian keeps games, and
# the copyright file and changelog. From games/ as from bin/ the data folder is
# ../share/blackjack-orvik, which is what tells the game it is installed.
set(ORVIK_PACKAGE blackjack-orvik)
set(ORVIK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ORVIK_PACKAGE})

file(RELATIVE_PATH ORVIK_DATA_FROM_GAMES ${CMAKE_INSTALL_PREFIX}/games ${CMAKE_INSTALL_PREFIX}/${ORVIK_INSTALL_DATA})
if(NOT ORVIK_DATA_FROM_GAMES STREQUAL ORVIK_DATA_FROM_BINDIR)
    message(FATAL_ERROR "The package's program in games/ would not find its data folder "
                        "(${ORVIK_DATA_FROM_GAMES}, the game looks in ${ORVIK_DATA_FROM_BINDIR}).")
endif()

# The changelog's latest entry and the AppStream file's latest release name the project's version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/packaging/changelog
             ${CMAKE_SOURCE_DIR}/assets/desktop/io.github.orvik.BlackjackOrvik.metainfo.xml)
file(STRINGS packaging/changelog ORVIK_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ORVIK_CHANGELOG_TOP MATCHES "^${ORVIK_PACKAGE} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog must begin with the entry of version ${PROJECT_VERSION}.")
endif()
file(READ assets/desktop/io.github.orvik.BlackjackOrvik.metainfo.xml ORVIK_METAINFO)
string(REGEX MATCH "<release version=\"[^\"]*\"" ORVIK_METAINFO_RELEASE "${ORVIK_METAINFO}")
if(NOT ORVIK_METAINFO_RELEASE STREQUAL "<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "The AppStream file's first release must be version ${PROJECT_VERSION}.")
endif()

set(ORVIK_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${ORVIK_CHANGELOG}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${ORVIK_CHANGELOG}
    COMMAND gzip -9nf ${ORVIK_CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(orvik_changelog ALL DEPENDS ${ORVIK_CHANGELOG}.gz)

install(TARGETS blackjack-orvik RUNTIME DESTINATION games COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES packaging/copyright ${ORVIK_CHANGELOG}.gz DESTINATION ${ORVIK_DOC_DIR}
        COMPONENT deb EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVIK_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game deb)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME ${ORVIK_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvik Developers <dev@orvik.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the game maps its fonts to (platform/fonts.h); the program does not link them, so
# shlibdeps cannot find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-crosextra-caladea, fonts-open-sans, fonts-inconsolata, fonts-liberation2, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player casino blackjack against the house, in Turkish")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Blackjack Orvik is a desktop blackjack game in Turkish. You sit at a table
against a named dealer who comments on every move: hit, stand, double, split,
surrender and insurance. Around the cards sit experience and six levels with
prestige, achievements, four modes (classic play, a run from 1000 to 5000, a
race to 10000 against two computer opponents and a tutorial), card themes,
table themes and accessories bought with career points, and five profiles kept
in one save file.")

include(CPack)
