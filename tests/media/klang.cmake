# Sound player and the synthesised sound files.
kribbo_test(klang_tests LIBS kribbo_media kribbo_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/klang_test.cpp)
target_compile_definitions(klang_tests PRIVATE KRIBBO_WAVSYNTH="$<TARGET_FILE:kribbo_wavsynth>")
add_dependencies(klang_tests kribbo_wavsynth)
