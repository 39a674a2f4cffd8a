# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program on Windows: chyslovyr.com, the console program, and
# chyslovyr.exe, the window program, each with its icon, version and
# application manifest, beside them every DLL and Qt plugin they load and
# Qt's Ukrainian translation; and what it is shipped in, made from those files
# (the target `installer`, scripts/windows-installer.sh).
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
# The pictures of the installer's pages: the emblem on the first and last
# page and in the header of the others.
set(installer_artwork ${windows_dir}/installer-side.bmp ${windows_dir}/installer-header.bmp)
add_custom_command(
  OUTPUT ${installer_artwork}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${CHYSLOVYR_EMBLEM_EXPORT} --bmp
          ${windows_dir}/installer-side.bmp 164 314 128
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${CHYSLOVYR_EMBLEM_EXPORT} --bmp
          ${windows_dir}/installer-header.bmp 150 57 48
  DEPENDS ${CHYSLOVYR_EMBLEM_EXPORT}
  COMMENT "Drawing the pictures of the installer's pages")
add_custom_target(windows_icon ALL DEPENDS ${windows_icon} ${installer_artwork})
configure_file(${CMAKE_SOURCE_DIR}/data/windows/chyslovyr.manifest.in
               ${windows_dir}/chyslovyr.manifest @ONLY)
# Each executable's resources, the same but for its file name and what it
# is: the console program's and the window program's.
foreach(target chyslovyr chyslovyr_window)
  get_target_property(program_file ${target} OUTPUT_NAME)
  if(NOT program_file)
    set(program_file ${target})
  endif()
  get_target_property(suffix ${target} SUFFIX)
  if(NOT suffix)
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
  endif()
  string(APPEND program_file ${suffix})
  if(target STREQUAL chyslovyr)
    set(program_description "Числовир: командний рядок")
  else()
    set(program_description "Числовир")
  endif()
  set(resources ${windows_dir}/${program_file}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/data/windows/chyslovyr.rc.in ${resources} @ONLY)
  target_sources(${target} PRIVATE ${resources})
  # The resources hold the icon and the manifest: compiled after them, again
  # when they change.
  add_dependencies(${target} windows_icon)
  set_source_files_properties(${resources} TARGET_DIRECTORY ${target} PROPERTIES
                              OBJECT_DEPENDS "${windows_icon};${windows_dir}/chyslovyr.manifest")
endforeach()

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
# The platform (the Windows desktop) and the style of Windows' own controls,
# each in its folder beside the executable, as windeployqt lays them out: no
# folder of the installation is without files, which Windows Installer
# removes only where it put files.
# No image format plugin: the program reads and writes only PNG, which
# Qt GUI does itself.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Qt's Ukrainian texts (file dialog, box menus), the same file on every
# system: Debian's qt6-translations-l10n.
find_file(CHYSLOVYR_QT_TRANSLATION qtbase_uk.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT CHYSLOVYR_QT_TRANSLATION)
  message(FATAL_ERROR "qtbase_uk.qm not found: install qt6-translations-l10n")
endif()
install(FILES ${CHYSLOVYR_QT_TRANSLATION} DESTINATION translations)
# The font the printed sheets embed (core/sheet), which the program finds
# beside itself, with its licence.
if(NOT EXISTS ${CHYSLOVYR_SHEET_FONT})
  message(FATAL_ERROR "${CHYSLOVYR_SHEET_FONT} not found: install fonts-dejavu-core")
endif()
install(FILES ${CHYSLOVYR_SHEET_FONT} DESTINATION .)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION . RENAME DejaVuSans-copyright.txt)
# Tells Qt where its plugins and translations lie, beside the executable.
install(FILES ${CMAKE_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)

# What it ships in (scripts/windows-installer.sh): the installer
# build/windows/chyslovyr-<version>-setup.exe, the Windows Installer package
# chyslovyr-<version>.msi and the portable chyslovyr-<version>-portable.zip.
set(CHYSLOVYR_INSTALLER ${CMAKE_BINARY_DIR}/chyslovyr-${PROJECT_VERSION}-setup.exe)
set(CHYSLOVYR_MSI ${CMAKE_BINARY_DIR}/chyslovyr-${PROJECT_VERSION}.msi)
set(CHYSLOVYR_PORTABLE ${CMAKE_BINARY_DIR}/chyslovyr-${PROJECT_VERSION}-portable.zip)
add_custom_target(
  installer
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows-installer.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
  BYPRODUCTS ${CHYSLOVYR_INSTALLER} ${CHYSLOVYR_MSI} ${CHYSLOVYR_PORTABLE}
  DEPENDS chyslovyr windows_icon
  COMMENT "Making the installer, the MSI and the portable zip"
  VERBATIM)
