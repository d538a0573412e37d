# Sound player and the synthesised sound files.
kribbo_test(klang_tests LIBS kribbo_media kribbo_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/klang_test.cpp)
# The test reads WAV files with SDL itself.
target_link_libraries(klang_tests PRIVATE SDL2::SDL2)
target_compile_definitions(klang_tests PRIVATE KRIBBO_WAVSYNTH="$<TARGET_FILE:kribbo_wavsynth>")
add_dependencies(klang_tests kribbo_wavsynth)
