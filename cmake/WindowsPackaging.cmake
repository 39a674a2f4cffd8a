# Installing the program on Windows: chyslovyr.exe with its version, beside
# it every DLL and Qt plugin it loads, Qt's Ukrainian translation and the
# icon of its Start menu entry; and its installer, made with NSIS (the target
# `installer`, scripts/windows-installer.sh).
set(windows_dir ${CMAKE_BINARY_DIR}/windows)

# The icon is drawn by the Linux build's emblem_export, which needs Qt SVG
# (not built for Windows); scripts/build.sh builds it before this build.
set(CHYSLOVYR_EMBLEM_EXPORT ${CMAKE_SOURCE_DIR}/build/default/src/app/emblem_export
    CACHE FILEPATH "The Linux build's emblem_export, which draws the Windows icon")
if(NOT EXISTS ${CHYSLOVYR_EMBLEM_EXPORT})
  message(FATAL_ERROR "The Windows icon is drawn by the Linux build's emblem_export, which is "
                      "not there: scripts/build.sh default emblem_export")
endif()
set(windows_icon ${windows_dir}/chyslovyr.ico)
add_custom_command(
  OUTPUT ${windows_icon}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${CHYSLOVYR_EMBLEM_EXPORT} --ico
          ${windows_icon} 16 24 32 48 64 128 256
  DEPENDS ${CHYSLOVYR_EMBLEM_EXPORT}
  COMMENT "Drawing the program's Windows icon")
add_custom_target(windows_icon ALL DEPENDS ${windows_icon})
configure_file(${CMAKE_SOURCE_DIR}/data/windows/chyslovyr.rc.in ${windows_dir}/chyslovyr.rc @ONLY)

# What the program loads, found where the build finds it: Qt's modules and
# plugins and GMP and MPFR in the Windows libraries' prefix, the C++ and
# threads runtimes beside MinGW-w64's compiler. The test windows.imports
# checks the list against what each of them imports.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW-w64's ${dll} is not where its compiler says: ${path}")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()
set(number_dlls ${CHYSLOVYR_WINDOWS_PREFIX}/bin/libgmp-10.dll
                ${CHYSLOVYR_WINDOWS_PREFIX}/bin/libmpfr-6.dll)

# chyslovyr.com, the command line, and chyslovyr.exe, the window.
install(TARGETS chyslovyr chyslovyr_window RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${number_dlls} ${runtime_dlls}
        DESTINATION .)
# The platform (the Windows desktop) and the style of Windows' own controls.
# No image format plugin: the program reads and writes only PNG, which
# Qt GUI does itself.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
# Qt's Ukrainian texts (file dialog, box menus), the same file on every
# system: Debian's qt6-translations-l10n.
find_file(CHYSLOVYR_QT_TRANSLATION qtbase_uk.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT CHYSLOVYR_QT_TRANSLATION)
  message(FATAL_ERROR "qtbase_uk.qm not found: install qt6-translations-l10n")
endif()
install(FILES ${CHYSLOVYR_QT_TRANSLATION} DESTINATION translations)
# Tells Qt where its plugins and translations lie, beside the executable.
install(FILES ${CMAKE_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)
# The icon of the Start menu entry, the installer and the uninstall list.
install(FILES ${windows_icon} DESTINATION .)

# The installer: build/windows/chyslovyr-<version>-setup.exe.
set(CHYSLOVYR_INSTALLER ${CMAKE_BINARY_DIR}/chyslovyr-${PROJECT_VERSION}-setup.exe)
add_custom_target(
  installer
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows-installer.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
          ${CHYSLOVYR_INSTALLER}
  DEPENDS chyslovyr windows_icon
  COMMENT "Making ${CHYSLOVYR_INSTALLER}"
  VERBATIM)
