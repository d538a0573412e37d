# Sound files: kribbo_wavsynth synthesises every WAV the game plays, and
# kribbo_wav writes them into the build folder's wav/, beside the game.
add_executable(kribbo_wavsynth ${CMAKE_CURRENT_LIST_DIR}/wavsynth.cpp)
target_link_libraries(kribbo_wavsynth PRIVATE kribbo_warnungen)

set(KRIBBO_WAV_NAMEN
  Linie.wav falsch.wav richtig.wav Beamer.wav Knopf.wav Fleck.wav Kugel.wav
  Apfel2.wav Spur.wav Stern.wav
  Kribbo1.wav Kribbo2.wav Kribbo3.wav Kribbo4.wav Kribbo5.wav
  Kribbo6.wav Kribbo7.wav Kribbo8.wav Kribbo9.wav Kribbo10.wav)
list(TRANSFORM KRIBBO_WAV_NAMEN PREPEND ${CMAKE_BINARY_DIR}/wav/ OUTPUT_VARIABLE KRIBBO_WAV_DATEIEN)
add_custom_command(
  OUTPUT ${KRIBBO_WAV_DATEIEN}
  COMMAND kribbo_wavsynth ${CMAKE_BINARY_DIR}/wav
  DEPENDS kribbo_wavsynth
  COMMENT "Synthesising the sound files into wav/")
add_custom_target(kribbo_wav ALL DEPENDS ${KRIBBO_WAV_DATEIEN})
