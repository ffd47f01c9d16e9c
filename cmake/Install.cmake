# What `cmake --install` lays out under its prefix. The game finds its assets from where its program is
# (share/popcomb beside bin/), so the result runs from any prefix. Links in the build's asset folder are copied as
# the files they point to.
install(TARGETS popcomb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSET_OUTPUT}/ DESTINATION ${INSTALLED_ASSETS}
  PATTERN levels EXCLUDE PATTERN text EXCLUDE PATTERN fonts EXCLUDE)
install(DIRECTORY ${ASSET_SOURCE}/levels ${ASSET_SOURCE}/text DESTINATION ${INSTALLED_ASSETS})
foreach(font black.otf extra_bold.otf fallback.ttc)
  file(REAL_PATH ${ASSET_OUTPUT}/fonts/${font} source)
  install(FILES ${source} DESTINATION ${INSTALLED_ASSETS}/fonts RENAME ${font})
endforeach()

install(FILES ${ASSET_SOURCE}/desktop/popcomb.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSET_OUTPUT}/art/start/app_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
  RENAME popcomb.png)
