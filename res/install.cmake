# What `cmake --install build` puts under its prefix (default /usr/local;
# DESTDIR is honoured), where the desktop finds it:
#   bin/parvolune
#   share/parvolune/            the game's data folder (src/platform/files.h:
#                               GetDataFolder): the help page, the flower
#                               plant's picture
#   share/applications/         the desktop entry
#   share/metainfo/             the AppStream description
#   share/icons/hicolor/<N>x<N>/apps/   the icon, painted at build time by
#                               pv_gen_app_icon: the fish of the game's windows
# The application's id names the last three.
set(PV_APP_ID io.parvolune.Parvolune)
set(PV_ICON_SIZES 16 22 24 32 48 64 128 256)

pv_res_tool(pv_gen_app_icon res/tools/gen_app_icon.cpp src/ui/app_icon.cpp)
target_link_libraries(pv_gen_app_icon PRIVATE Qt6::Gui)
set(PV_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(pv_icons "")
foreach(size ${PV_ICON_SIZES})
  list(APPEND pv_icons ${PV_ICON_DIR}/${size}x${size}/apps/${PV_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${pv_icons}
  COMMAND pv_gen_app_icon ${PV_ICON_DIR} ${PV_APP_ID} ${PV_ICON_SIZES}
  DEPENDS pv_gen_app_icon
  COMMENT "Painting the icon"
  VERBATIM)
add_custom_target(pv_app_icon ALL DEPENDS ${pv_icons})

# The release the description names is the project's version.
set(PV_METAINFO ${CMAKE_BINARY_DIR}/desktop/${PV_APP_ID}.metainfo.xml)
configure_file(res/desktop/${PV_APP_ID}.metainfo.xml ${PV_METAINFO} @ONLY)

install(TARGETS parvolune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/help/index.html DESTINATION ${PV_INSTALL_DATA_DIR}/help)
install(FILES ${CMAKE_BINARY_DIR}/KikuM0.mp_0.bmp DESTINATION ${PV_INSTALL_DATA_DIR})
install(FILES res/desktop/${PV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PV_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PV_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Its removal: `cmake -P build/uninstall.cmake` (as root for /usr/local).
configure_file(res/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
