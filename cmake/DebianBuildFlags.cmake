# The hardening a Debian package is built with (fortify, stack protector, relro, bindnow), taken
# from dpkg-buildflags as a Debian package build takes it, so that a package made from this
# build folder carries what Debian's own packages carry. The build type keeps choosing the
# optimization and debug information: dpkg's -O2 and -g are left out, and the fortified headers,
# which need optimization, are left out of Debug builds.
#
# Sanitized, fuzzing and cross (Windows) builds bring their own runtime and linker and take none
# of this.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_default OFF)
if(DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING AND NOT CODEPAGE_SANITIZE AND NOT CODEPAGE_FUZZ)
  set(debian_flags_default ON)
endif()
option(CODEPAGE_DEBIAN_BUILDFLAGS "Build with dpkg-buildflags' hardening flags"
       ${debian_flags_default})
if(NOT CODEPAGE_DEBIAN_BUILDFLAGS)
  return()
endif()

# dpkg-buildflags <VARIABLE> as a list, without the words the build type owns. Run from the
# source folder, so its -ffile-prefix-map turns our paths into "." in what is compiled.
function(debian_build_flags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CXXFLAGS cxx_flags)
debian_build_flags(CPPFLAGS cpp_flags)
debian_build_flags(LDFLAGS link_flags)
add_compile_options(${cxx_flags})
foreach(flag ${cpp_flags})
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${link_flags})
