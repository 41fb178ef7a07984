# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Lumo the way a Linux desktop program lives on disk, and packs it
# as a .deb:
#   lib/lumo/            the program with Beeld, Geluid and Data beside it,
#                        and the progress library it loads (plugins/lumo-progress.so)
#   games/lumo           a launcher that starts the program in that folder
#   share/applications   the menu entry
#   share/metainfo       the software-centre description
#   share/icons/hicolor  the icon in every size
#   share/man            the manual page, in Dutch (nl/man6) and English (man6)
#   share/doc/lumo       the copyright file and the changelog
# The program folder is not writable for players once installed; the score
# table then lives in their own data folder (~/.local/share/lumo).

set(LUMO_APP_ID org.example.lumo)
set(LUMO_INSTALL_APPDIR lib/lumo)
set(LUMO_INSTALL_BINDIR games)
set(LUMO_ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/assets)
set(LUMO_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS lumo RUNTIME DESTINATION ${LUMO_INSTALL_APPDIR})
# "Mijn voortgang" with Qt Charts, loaded from the program's folder the
# first time it opens; not a library for others to link, so not executable.
# In a folder of its own: CPack would have the package run ldconfig (which
# lintian rejects) for a library straight under /usr/lib/lumo.
install(TARGETS lumo_progress_library LIBRARY DESTINATION ${LUMO_INSTALL_APPDIR}/plugins
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripping install (the package's) also drops the sections that only
# record the compiler's version, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file lumo plugins/lumo-progress.so)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LUMO_INSTALL_APPDIR}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(DIRECTORY ${LUMO_ASSETS}/Beeld ${LUMO_ASSETS}/Geluid
        DESTINATION ${LUMO_INSTALL_APPDIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                              GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The shipped score table seeds each player's own copy; it is never written
# in place by players.
file(GLOB LUMO_HELP_TRANSLATIONS ${LUMO_ASSETS}/Data/Help.*.txt)
install(FILES ${LUMO_ASSETS}/Data/Help.txt ${LUMO_HELP_TRANSLATIONS} ${LUMO_ASSETS}/Data/scores1.dat
        DESTINATION ${LUMO_INSTALL_APPDIR}/Data
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(PROGRAMS ${LUMO_PACKAGING}/lumo.sh
        DESTINATION ${LUMO_INSTALL_BINDIR} RENAME lumo)
install(FILES ${LUMO_PACKAGING}/${LUMO_APP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${LUMO_PACKAGING}/${LUMO_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(DIRECTORY ${LUMO_ASSETS}/icons/hicolor
        DESTINATION share/icons
        FILES_MATCHING PATTERN "lumo.png" PATTERN "lumo.svg")

# Manual pages and the changelog are shipped compressed at the highest level
# and without a time stamp, so the same sources give the same package.
find_program(LUMO_GZIP gzip REQUIRED)
set(LUMO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(LUMO_GZIPPED)
foreach(pair "man/nl/lumo.6|man/nl/lumo.6.gz" "man/en/lumo.6|man/en/lumo.6.gz"
             "changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${LUMO_PACKAGING_OUT}/${to}
    COMMAND sh -c "\"$1\" -9nc \"$2\" >\"$3\"" sh ${LUMO_GZIP}
            ${LUMO_PACKAGING}/${from} ${LUMO_PACKAGING_OUT}/${to}
    DEPENDS ${LUMO_PACKAGING}/${from}
    VERBATIM)
  list(APPEND LUMO_GZIPPED ${LUMO_PACKAGING_OUT}/${to})
endforeach()
file(MAKE_DIRECTORY ${LUMO_PACKAGING_OUT}/man/nl ${LUMO_PACKAGING_OUT}/man/en)
add_custom_target(lumo_package_docs ALL DEPENDS ${LUMO_GZIPPED})

install(FILES ${LUMO_PACKAGING_OUT}/man/nl/lumo.6.gz DESTINATION share/man/nl/man6)
install(FILES ${LUMO_PACKAGING_OUT}/man/en/lumo.6.gz DESTINATION share/man/man6)
install(FILES ${LUMO_PACKAGING}/copyright ${LUMO_PACKAGING_OUT}/changelog.Debian.gz
        DESTINATION share/doc/lumo)

# The .deb: `cpack -G DEB` in the build folder, or the `package` target.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package revision, as for packages made outside Debian's archive: "0"
# says Debian has no revision of this version (a Debian "-1" would sort
# above it), "daviro1" is the maker's first packing of it. The changelog's
# top entry names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 0daviro1)
set(CPACK_PACKAGE_VENDOR DAVIRO)
set(CPACK_PACKAGE_CONTACT "DAVIRO <info@daviro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "geheugenspel voor kinderen / memory game for children")
set(CPACK_PACKAGE_DESCRIPTION
"Lumo laat een paar figuren zien en verbergt ze weer. Onthoud ze en klik ze
in de juiste volgorde aan. Met muziek, uitleg en een top 10; alle teksten in
het Nederlands.
.
Lumo shows a few pictures and hides them again. Remember them and click them
in the right order. With music, help and a top 10; all texts are in Dutch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DAVIRO <info@daviro.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/lumo/")
# Linked libraries come from dpkg-shlibdeps, also those of the progress
# library (Qt Charts, Qt Print Support, libsodium for the adults' PIN);
# libqt6gui6 among them also brings Qt's ico, gif and jpeg image plugins
# and the xcb platform on Debian 12 (qt6-qpa-plugins holds only vnc and
# tuio). What the game loads
# without linking: the sound libraries (opened at the first sound, so the
# program starts sooner; the versions that have every function it uses),
# the SoundFont for its tunes, the fonts its screens name, Qt's Dutch
# button texts ("Ja", "Nee", "Annuleren"), eSpeak NG with its voice data
# for voorlezen (opened when the first text is read) and the SQLite driver
# the history is kept with (a plugin, loaded once the window is up).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0 (>= 2.6.0), libfluidsynth3, timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n, libespeak-ng1, espeak-ng-data, libqt6sql6-sqlite")
# Qt's PostgreSQL driver, loaded only when a school configures a class
# server ("In de klas" in README-install.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")

# A build folder belongs to the checkout it was configured from: its install
# scripts name that tree by absolute paths. Packing from a copy would take
# the first tree's program and write into that tree, so the packing stops
# there. The config file's own folder is only known when cpack reads it,
# hence the escaped variable.
set(CPACK_LUMO_BUILD_DIR ${CMAKE_BINARY_DIR})
set(CPACK_LUMO_CONFIG_DIR "\${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${LUMO_PACKAGING}/CPackProject.cmake)
include(CPack)
