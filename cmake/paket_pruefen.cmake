# Read by cpack: a missing packaging tool is an error that names its package.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(werkzeug dpkg-shlibdeps dpkg-deb)
    find_program(KRIBBO_WERKZEUG_${werkzeug} ${werkzeug})
    if(NOT KRIBBO_WERKZEUG_${werkzeug})
      message(FATAL_ERROR "${werkzeug} not found: install the Debian package dpkg-dev to build the package.")
    endif()
  endforeach()
endif()
