# Our words in other languages: one .ts file per language in translations/, compiled by lrelease
# into the programs as resources (":/codepage-demos/translations/codepage-demos_ja.qm"), so that
# nothing is read from disk. The platform library that installs them carries them, so every
# program and every test binary has them.
#
# lupdate reads the sources of every target built from this project, tests included, so that
# a string marked anywhere is found: `cmake --build build --target update_translations` adds new
# strings to the .ts files as unfinished entries, and the test translations_complete fails
# until each has its translation. Line numbers are left out of the .ts files, so that moving
# code does not change them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(CODEPAGE_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(CODEPAGE_TS_FILES ${CODEPAGE_TS_DIR}/codepage-demos_ja.ts)
set(CODEPAGE_LUPDATE_OPTIONS -no-obsolete -locations none -silent)
# Where the test translations_complete reads the sources again (see tests/translations).
set(CODEPAGE_TRANSLATION_CHECK_DIR ${PROJECT_BINARY_DIR}/translations_check)

# The C++ sources (absolute paths) of every target defined in DIRECTORY and below it, other than
# the ones generated into the build folder.
function(codepage_sources_below directory out)
  set(sources)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(source ${target_sources})
      if(source MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
      if(path MATCHES "\\.(cpp|h)$" AND NOT path MATCHES "^${PROJECT_BINARY_DIR}/"
         AND EXISTS ${path})
        list(APPEND sources ${path})
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    codepage_sources_below(${subdirectory} below)
    list(APPEND sources ${below})
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# codepage_add_translations(TARGET): the compiled translations go into TARGET.
function(codepage_add_translations target)
  codepage_sources_below(${PROJECT_SOURCE_DIR} sources)
  qt_add_translations(${target}
                      TS_FILES ${CODEPAGE_TS_FILES}
                      SOURCES ${sources}
                      INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
                      RESOURCE_PREFIX /codepage-demos/translations
                      LUPDATE_OPTIONS ${CODEPAGE_LUPDATE_OPTIONS}
                      LRELEASE_OPTIONS -silent)
  if(NOT BUILD_TESTING)
    return()
  endif()
  # The same reading of the sources for the check, into a copy of the .ts files in the build
  # folder, so that the test never touches the sources.
  set(check_ts)
  foreach(ts ${CODEPAGE_TS_FILES})
    get_filename_component(name ${ts} NAME)
    list(APPEND check_ts ${CODEPAGE_TRANSLATION_CHECK_DIR}/${name})
  endforeach()
  list(JOIN sources "\", \"" json_sources)
  list(JOIN check_ts "\", \"" json_ts)
  file(CONFIGURE OUTPUT ${CODEPAGE_TRANSLATION_CHECK_DIR}/project.json
       CONTENT "{\n  \"projectFile\": \"${PROJECT_SOURCE_DIR}/CMakeLists.txt\",\n  \"includePaths\": [\"${PROJECT_SOURCE_DIR}\"],\n  \"sources\": [\"${json_sources}\"],\n  \"translations\": [\"${json_ts}\"]\n}\n")
endfunction()
