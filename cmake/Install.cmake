# What `cmake --install` puts in a prefix. The game finds its assets relative to itself, so the prefix may move.

install(TARGETS melorune melorune-library)
# The built assets share their folder with CMake's own files for it, which stay behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/melorune
    PATTERN CMakeFiles EXCLUDE PATTERN *.cmake EXCLUDE)
install(FILES src/host/melorune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icon/melorune.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
