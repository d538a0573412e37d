# kribbo_symbol writes the desktop icons (game and editor, 16 to 256 pixels)
# into the build folder's icons/hicolor/, from the picture store.
add_executable(kribbo_symbol ${CMAKE_CURRENT_LIST_DIR}/symbol.cpp)
target_link_libraries(kribbo_symbol PRIVATE kribbo_media kribbo_warnungen)

set(KRIBBO_SYMBOL_ORDNER ${CMAKE_BINARY_DIR}/icons/hicolor)
set(KRIBBO_SYMBOL_DATEIEN)
foreach(g 16 32 48 64 128 256)
  list(APPEND KRIBBO_SYMBOL_DATEIEN
    ${KRIBBO_SYMBOL_ORDNER}/${g}x${g}/apps/kribbo.png
    ${KRIBBO_SYMBOL_ORDNER}/${g}x${g}/apps/kribbo-editor.png)
endforeach()
add_custom_command(
  OUTPUT ${KRIBBO_SYMBOL_DATEIEN}
  COMMAND kribbo_symbol ${KRIBBO_SYMBOL_ORDNER}
  DEPENDS kribbo_symbol
  COMMENT "Drawing the desktop icons into icons/hicolor/")
add_custom_target(kribbo_symbole ALL DEPENDS ${KRIBBO_SYMBOL_DATEIEN})
