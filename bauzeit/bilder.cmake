# kribbo_bilderbogen OUT.png: a contact sheet of every picture of the store.
add_executable(kribbo_bilderbogen ${CMAKE_CURRENT_SOURCE_DIR}/bilderbogen.cpp)
target_link_libraries(kribbo_bilderbogen PRIVATE kribbo_media kribbo_warnungen)
