# Installation as desktop games have it: the programs, the card deck, a desktop
# entry, the software centre's description, the icons and the man pages. The
# install folders are set at the top (GNUInstallDirs, DEALWISE_INSTALL_DECKDIR).

install(TARGETS dealwise dealwise-odds RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/dealwise-odds.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The game finds the deck from its own folder, wherever the prefix is moved.
install(FILES ${CMAKE_BINARY_DIR}/game/cardimg.dat DESTINATION ${DEALWISE_INSTALL_DECKDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/dealwise.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.example.dealwise.metainfo.xml)

get_property(dealwise_icon_sizes GLOBAL PROPERTY DEALWISE_ICON_SIZES)
foreach(size ${dealwise_icon_sizes})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/dealwise.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The entry names the installed paths, so it is written when installing, for
# the prefix given then (cmake --install --prefix), not the configured one.
install(CODE "
  set(DEALWISE_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
  set(DEALWISE_APPDIR [==[${CMAKE_INSTALL_DATADIR}/applications]==])
  set(DEALWISE_DESKTOP_TEMPLATE [==[${CMAKE_CURRENT_LIST_DIR}/dealwise.desktop.in]==])
  set(DEALWISE_DESKTOP_STAGE [==[${CMAKE_BINARY_DIR}/desktop-entry]==])
  include([==[${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake]==])
")

install(FILES ${PROJECT_SOURCE_DIR}/docs/dealwise.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
