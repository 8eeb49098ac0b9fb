# The Windows build, cross-compiled with mingw-w64 and tested under Wine. The platform's parts
# choose their Windows sources themselves (if(WIN32) in their own lists).
if(NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "The Windows build is made on Linux with cmake/mingw-w64-x86_64.cmake")
endif()

# ICU's UTF-8 macros are header-only, so the build machine's headers serve; they are reached
# through a folder of their own so that nothing else of the build machine's include tree is.
find_path(CODEPAGE_HOST_ICU_DIR unicode/utf8.h PATHS /usr/include REQUIRED NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
set(ICU_INCLUDE_DIRS ${CMAKE_BINARY_DIR}/host-icu)
file(MAKE_DIRECTORY ${ICU_INCLUDE_DIRS})
file(CREATE_LINK ${CODEPAGE_HOST_ICU_DIR}/unicode ${ICU_INCLUDE_DIRS}/unicode SYMBOLIC)

include(cmake/CodepageHeaders.cmake)
include(cmake/CodepageProgram.cmake)

if(BUILD_TESTING)
  enable_testing()
  # Debian has no GoogleTest built for MinGW: it is built here from the source package, with
  # its own warning flags rather than ours.
  get_directory_property(our_options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${our_options}")
  include(GoogleTest)
  # Every test program runs in the build folder's Wine prefix, made on first use; the
  # discovery of the tests at build time too.
  set(CODEPAGE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run
                                    ${CODEPAGE_WINE_PREFIX})
endif()

add_subdirectory(platform/codepage)
add_subdirectory(platform/fonts)
add_subdirectory(platform/gdi)
add_subdirectory(platform/inspect)
add_subdirectory(platform/forms)
add_subdirectory(platform/app)
add_subdirectory(core)
foreach(program ${CODEPAGE_PROGRAMS})
  add_subdirectory(${program})
endforeach()
if(BUILD_TESTING)
  add_subdirectory(tests/windows)
endif()

# `cpack -G ZIP`: the five programs, README and LICENSE in one folder, stripped.
install(FILES README.md LICENSE DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME codepage-demos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(windows_zip_name codepage-demos-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_FILE_NAME ${windows_zip_name})
set(CPACK_STRIP_FILES TRUE)
include(CPack)
if(BUILD_TESTING)
  add_test(NAME windows_zip_holds_the_programs
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/zip_holds_the_programs.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${windows_zip_name}
                   ${CODEPAGE_PROGRAMS})
  set_tests_properties(windows_zip_holds_the_programs PROPERTIES TIMEOUT 300)
endif()
