# codepage_program(NAME [LIBS ...]): the program NAME from NAME/main.cpp and the rest of its
# folder's sources (its Form1), its tests from NAME/tests/*.cpp, and its install rule.
function(codepage_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${name})
  file(GLOB form_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM form_sources ${dir}/main.cpp)
  add_library(${name}_form STATIC ${form_sources})
  target_link_libraries(${name}_form PUBLIC platform_forms ${ARG_LIBS})
  add_executable(${name} ${dir}/main.cpp)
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

  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(BUILD_TESTING AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name}_form test_support Qt6::Widgets Qt6::Test
                          GTest::gtest)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
