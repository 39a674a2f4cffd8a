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
# footer, compressed as Debian keeps manual pages (gzip -n: no name or time
# stamp, so every build gives the same file).
configure_file(${CMAKE_SOURCE_DIR}/data/chyslovyr.1.in ${CMAKE_BINARY_DIR}/man/chyslovyr.1 @ONLY)
set(man_page ${CMAKE_BINARY_DIR}/man/chyslovyr.1.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND sh -c "gzip -9nc '${CMAKE_BINARY_DIR}/man/chyslovyr.1' > '${man_page}'"
  DEPENDS ${CMAKE_BINARY_DIR}/man/chyslovyr.1
  COMMENT "Compressing the manual page"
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chyslovyr)
set(CPACK_PACKAGE_VENDOR "Chyslovyr developers")
set(CPACK_PACKAGE_CONTACT "Chyslovyr developers <chyslovyr@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "School mathematics study aid with a Ukrainian interface")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links come from dpkg-shlibdeps; by hand only
# what no link shows: Qt's platform plugins, the font the window draws in and
# Qt's Ukrainian translation (its dialogs and menus).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4), fonts-liberation2, qt6-translations-l10n")
include(CPack)
