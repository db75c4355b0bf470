# The program as a desktop installs it: the binary, its help file, the
# launcher, the icon in every size, the SIG file type, the AppStream data
# and the manual page. Included from the top so that the icons made here
# can be compiled into the Qt platform.
include(GNUInstallDirs)

set(QUORDA_DESKTOP_ID org.quorda.Quorda)
set(QUORDA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUORDA_ICON_SVG ${CMAKE_SOURCE_DIR}/desktop/quorda.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The bitmap sizes are drawn from the one SVG at build time.
set(QUORDA_ICON_PNGS)
foreach(size ${QUORDA_ICON_SIZES})
  set(folder ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${folder}/quorda.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/quorda.png ${QUORDA_ICON_SVG}
    DEPENDS ${QUORDA_ICON_SVG} VERBATIM)
  list(APPEND QUORDA_ICON_PNGS ${folder}/quorda.png)
  install(FILES ${folder}/quorda.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The window and the About box show the icon from inside the program, as
# :/icons/hicolor/<size>x<size>/apps/quorda.png.
qt_add_resources(quorda_qt quorda_icons PREFIX /icons BASE ${CMAKE_BINARY_DIR}/icons FILES ${QUORDA_ICON_PNGS})

install(TARGETS quorda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/quorda.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/quorda)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${QUORDA_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${QUORDA_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUORDA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/quorda-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quorda.xml)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/quorda.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
