# What `cmake --install` puts under the prefix: the game and its companion in bin/, the data
# folder the game looks for next to its binary (share/kotari32/: media/, help/, as in the source
# tree), and what a
# desktop needs to list the game (desktop entry, icons, AppStream metainfo).
include(GNUInstallDirs)

set(KOTARI_APP_ID org.kotari32.kotari32)
set(KOTARI_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/kotari32)

foreach(program kotari32 kotari32-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Tile pictures in media/tiles/, default sounds as media/*.wav.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/media/ DESTINATION ${KOTARI_DATA_DESTINATION}/media
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/help/ DESTINATION ${KOTARI_DATA_DESTINATION}/help)

install(FILES ${CMAKE_SOURCE_DIR}/dist/${KOTARI_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${KOTARI_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kotari32-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KOTARI_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kotari32.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KOTARI_APP_ID}.svg)

if(BUILD_TESTING AND TARGET kotari32 AND TARGET kotari32-cli)
  add_test(NAME install COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/install_test.sh ${CMAKE_BINARY_DIR}
                                ${CMAKE_SOURCE_DIR})
  # The game keeps one instance per user: tests that start the real program take turns.
  set_tests_properties(install PROPERTIES TIMEOUT 60 RESOURCE_LOCK game_process)
endif()
