# codepage_program(NAME SOURCES file... TESTS file... [LIBS lib...]): the program NAME from
# NAME/main.cpp and its window (SOURCES, Form1 and whatever it alone needs), its tests (TESTS,
# under NAME/tests/), and its install rule. Form1.h is the window's public header, for main.cpp
# and the tests as "NAME/Form1.h".
function(codepage_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;TESTS;LIBS" ${ARGN})
  add_library(${name}_form STATIC ${ARG_SOURCES})
  codepage_public_headers(${name}_form Form1.h)
  target_link_libraries(${name}_form PUBLIC platform_forms ${ARG_LIBS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Compiled in: the window icon (with the form, so its tests see it too) and, in the program
  # alone, its desktop entry, which names the program for --help and for the desktop.
  qt_add_resources(${name}_form ${name}_icon
                   PREFIX /codepage-demos/icons
                   BASE ${PROJECT_SOURCE_DIR}/icons
                   FILES ${PROJECT_SOURCE_DIR}/icons/${name}.svg)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  qt_add_resources(${name} ${name}_entry
                   PREFIX /codepage-demos/application
                   BASE ${packaging}
                   FILES ${packaging}/${CODEPAGE_APP_ID_PREFIX}.${name}.desktop)

  if(BUILD_TESTING)
    add_executable(${name}_tests ${ARG_TESTS})
    target_link_libraries(${name}_tests PRIVATE ${name}_form test_support Qt6::Widgets Qt6::Test
                          GTest::gtest)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
