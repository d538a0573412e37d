# Sound files: kribbo_wavsynth synthesises every WAV the game plays (the rows
# of game/klaenge.h), and kribbo_wav writes them into the build folder's wav/,
# beside the game. The names live in that table only, so the build follows
# a stamp file.
add_executable(kribbo_wavsynth ${CMAKE_CURRENT_LIST_DIR}/wavsynth.cpp)
# It reads the sound table (a header of the engine's layer) but none of the
# engine's code: linked to the engine it would synthesise anew on every change
# of the rules.
target_include_directories(kribbo_wavsynth PRIVATE $<TARGET_PROPERTY:kribbo_engine,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(kribbo_wavsynth PRIVATE kribbo_warnungen)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/wav.stempel
  COMMAND kribbo_wavsynth ${CMAKE_BINARY_DIR}/wav
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/wav.stempel
  DEPENDS kribbo_wavsynth
  COMMENT "Synthesising the sound files into wav/")
add_custom_target(kribbo_wav ALL DEPENDS ${CMAKE_BINARY_DIR}/wav.stempel)
