# Release binaries are built with the hardening flags Debian builds its packages with: the
# compiler and linker flags dpkg-buildflags gives with every hardening feature on (fortified
# C library calls, stack protector, read-only relocations bound at start), less its -g and
# -O2, since the build type sets the optimisation. Where dpkg-buildflags is missing, the same
# flags as Debian 12 gives them. The sanitizer build, the debug builds and the WebAssembly
# build keep their own flags.
option(TULVENES_HARDENING "Build Release binaries with the distribution's hardening flags" ON)
if(NOT TULVENES_HARDENING OR TULVENES_SANITIZE OR EMSCRIPTEN OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()

find_program(TULVENES_DPKG_BUILDFLAGS dpkg-buildflags)
if(TULVENES_DPKG_BUILDFLAGS)
  # The caller's own options come after ours, so that they can turn a feature off again.
  set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}")
  set(ENV{DEB_CXXFLAGS_MAINT_STRIP} "-g -O2")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder, so that the file prefix map makes the paths relative to it.
    execute_process(COMMAND ${TULVENES_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed: ${rc}")
    endif()
    separate_arguments(TULVENES_HARDENING_${kind} UNIX_COMMAND "${flags}")
  endforeach()
else()
  set(TULVENES_HARDENING_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(TULVENES_HARDENING_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(TULVENES_HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
message(STATUS "Hardening: ${TULVENES_HARDENING_CPPFLAGS} ${TULVENES_HARDENING_CXXFLAGS} "
               "${TULVENES_HARDENING_LDFLAGS}")
add_compile_options(${TULVENES_HARDENING_CPPFLAGS} ${TULVENES_HARDENING_CXXFLAGS})
add_link_options(${TULVENES_HARDENING_LDFLAGS})
