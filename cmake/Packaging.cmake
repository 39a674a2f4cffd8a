# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program as a Linux desktop program, and its .deb package.
# One reverse-DNS id names the desktop entry, the AppStream file and the icons.
set(CHYSLOVYR_APP_ID "ua.chyslovyr.Chyslovyr")

include(GNUInstallDirs)

install(TARGETS chyslovyr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program, which `chyslovyr` starts for the window: not a command
# of its own.
install(TARGETS chyslovyr_window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/chyslovyr)
install(FILES ${CMAKE_SOURCE_DIR}/data/${CHYSLOVYR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${CHYSLOVYR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page of the command line, with the project's version in its
# footer, its UTF-8 turned into groff's escapes (preconv -r: without .lf
# lines naming the build folder), so that groff reads it without -k in any
# locale, and compressed as Debian keeps manual pages (gzip -n: no name or
# time stamp, so every build gives the same file).
find_program(CHYSLOVYR_PRECONV preconv REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/data/chyslovyr.1.in ${CMAKE_BINARY_DIR}/man/chyslovyr.1.utf8 @ONLY)
set(man_page ${CMAKE_BINARY_DIR}/man/chyslovyr.1.gz)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/man/chyslovyr.1 ${man_page}
  COMMAND sh -c "'${CHYSLOVYR_PRECONV}' -r -e UTF-8 '${CMAKE_BINARY_DIR}/man/chyslovyr.1.utf8' > '${CMAKE_BINARY_DIR}/man/chyslovyr.1'"
  COMMAND sh -c "gzip -9nc '${CMAKE_BINARY_DIR}/man/chyslovyr.1' > '${man_page}'"
  DEPENDS ${CMAKE_BINARY_DIR}/man/chyslovyr.1.utf8
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The hicolor icons are drawn at build time by the same code that draws the
# window's icon.
set(icon_sizes ${CHYSLOVYR_ICON_SIZES})
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_outputs ${icon_dir}/scalable/${CHYSLOVYR_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_outputs ${icon_dir}/${size}/${CHYSLOVYR_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:emblem_export> ${icon_dir} ${CHYSLOVYR_APP_ID} ${icon_sizes}
  DEPENDS emblem_export
  COMMENT "Drawing the program's icons")
add_custom_target(icons ALL DEPENDS ${icon_outputs})
foreach(size IN LISTS icon_sizes)
  install(FILES ${icon_dir}/${size}/${CHYSLOVYR_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_dir}/scalable/${CHYSLOVYR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The licence beside the program, in the machine-readable form Debian reads.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/chyslovyr)

# A quick .deb of this build, which the package test checks (cpack -G DEB in
# the build folder). The package to install is the Debian source package's,
# debian/ (scripts/deb.sh); this one takes its maintainer, its description
# and the dependencies no link shows from debian/control, so that the two
# say the same.
file(READ ${CMAKE_SOURCE_DIR}/debian/control debian_control)
string(REGEX MATCH "\nMaintainer: ([^\n]+)" _ "${debian_control}")
set(CPACK_PACKAGE_CONTACT "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nDescription: ([^\n]+)((\n [^\n]*)+)" _ "${debian_control}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
set(long_description "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n " "\n" long_description "${long_description}")
string(REPLACE "\n.\n" "\n\n" long_description "${long_description}")
string(STRIP "${long_description}" long_description)
# CPack writes the summary first itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${long_description}")
# The binary package's Depends, but the ones dpkg-shlibdeps fills in.
string(REGEX MATCH "\nPackage: [^\n]+.*\nDepends:((\n [^\n]*)+)" _ "${debian_control}")
string(REPLACE "\n" "" depends "${CMAKE_MATCH_1}")
string(REPLACE "," ";" depends "${depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
foreach(dependency IN LISTS depends)
  string(STRIP "${dependency}" dependency)
  if(dependency AND NOT dependency MATCHES "^\\$")
    list(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS "${dependency}")
  endif()
endforeach()
list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/control)

set(CPACK_GENERATOR DEB)
# The description has quotes, which CPack is to write as they are.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME chyslovyr)
set(CPACK_PACKAGE_VENDOR "Chyslovyr developers")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
