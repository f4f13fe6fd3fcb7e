# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on (stack
# protector, FORTIFY, read-only relocations with immediate binding, PIE), for the optimised build
# that the release and the package are made from. The stack-clash and control-flow protections
# that newer dpkg-buildflags adds are added here when it leaves them out and the compiler has
# them. The optimisation and debug flags stay the build type's. Off for Debug and the sanitizer
# and fuzz builds, whose own instrumentation they would only get in the way of.
include(CheckCXXCompilerFlag)

set(orbisca_hardening_default OFF)
if(NOT ORBISCA_SANITIZE AND NOT ORBISCA_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(orbisca_hardening_default ON)
endif()
option(ORBISCA_HARDENING "Build with Debian's hardening flags" ${orbisca_hardening_default})

if(ORBISCA_HARDENING)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  function(orbisca_buildflags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              DEB_BUILD_OPTIONS= ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation and debug information are the build type's; the file prefix map is the
    # reproducible builds' business, not hardening's.
    list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=|^-fdebug-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  orbisca_buildflags(CPPFLAGS cppflags)
  orbisca_buildflags(CXXFLAGS cxxflags)
  orbisca_buildflags(LDFLAGS ldflags)
  foreach(flag -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST cxxflags)
      string(MAKE_C_IDENTIFIER "orbisca_has${flag}" has)
      check_cxx_compiler_flag(${flag} ${has})
      if(${has})
        list(APPEND cxxflags ${flag})
      endif()
    endif()
  endforeach()
  add_compile_options(${cppflags} ${cxxflags})
  add_link_options(${ldflags})
  message(STATUS "Hardening: ${cppflags} ${cxxflags} ${ldflags}")
endif()
