# What `cmake --install` puts under the prefix: the programs in bin/, the content in
# share/mudslide/ (where they look for it, relative to themselves), and the desktop's launcher,
# icons and metainfo.
include(GNUInstallDirs)
set(MUD_APP_ID org.mudslide.Mudslide)

install(TARGETS ${MUD_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mudslide
        PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MUD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${MUD_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${MUD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${MUD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the game's own pig, drawn by the game (./dev icons) and kept in the tree.
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MUD_APP_ID}.png)
endforeach()
