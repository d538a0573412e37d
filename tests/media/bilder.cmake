# tests of the drawn pictures and the picture store
kribbo_test(bilder_tests LIBS kribbo_media SOURCES bilder_test.cpp)
kribbo_test(farbzeichen_tests LIBS kribbo_media SOURCES farbzeichen_test.cpp)
