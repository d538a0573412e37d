# Layered include paths. Every library includes by folder ("board/brett.h"),
# but its include path holds only its own folder and, through the libraries it
# links PUBLIC, the folders below it: an include of a layer above or beside it
# finds no file and stops the build.
#
# kribbo_schicht(target folder) makes build/schichten/<folder>/<folder> a
# link to the source folder and puts build/schichten/<folder> on the target's
# public include path, so that root shows <folder>/ and nothing else.
function(kribbo_schicht ziel ordner)
  set(wurzel ${CMAKE_BINARY_DIR}/schichten/${ordner})
  file(MAKE_DIRECTORY ${wurzel})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${ordner} ${wurzel}/${ordner} SYMBOLIC)
  target_include_directories(${ziel} PUBLIC ${wurzel})
endfunction()
