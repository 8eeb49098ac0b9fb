# codepage_program(NAME SOURCES file... TESTS file... [LIBS lib...]): the program NAME from
# NAME/main.cpp and its window (SOURCES, Form1 and whatever it alone needs), its tests (TESTS,
# under NAME/tests/), and its install rule. Form1.h is the window's public header, for main.cpp
# and the tests as "NAME/Form1.h".
function(codepage_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;TESTS;LIBS" ${ARGN})
  if(WIN32)
    # A GUI program of the Windows subsystem (no console window); its tests are the Windows
    # window tests (tests/windows).
    add_library(${name}_form STATIC ${ARG_SOURCES})
    codepage_public_headers(${name}_form Form1.h)
    target_link_libraries(${name}_form PUBLIC platform_forms ${ARG_LIBS})
    add_executable(${name} WIN32 main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_form platform_app)
    install(TARGETS ${name} RUNTIME DESTINATION .)
    return()
  endif()
  add_library(${name}_form STATIC ${ARG_SOURCES})
  codepage_public_headers(${name}_form Form1.h)
  target_link_libraries(${name}_form PUBLIC platform_forms ${ARG_LIBS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form platform_app)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # A stripped install (a package's) also drops the compilers' version notes, which the
  # program does not need and strip leaves in.
  if(CMAKE_OBJCOPY)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${name}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()

  # Compiled in: the window icon (with the form, so its tests see it too) and, in the program
  # alone, its desktop entry, which names the program for --help and for the desktop. The icon
  # goes in as the pixels of each size, rendered from its SVG at build time and stored
  # uncompressed: reading an SVG at start would load Qt's SVG module and icon plugin and parse
  # the drawing before the window could appear, and even PNGs cost a decode per size.
  set(svg ${PROJECT_SOURCE_DIR}/icons/${name}.svg)
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/window_icon)
  set(icon_pngs)
  foreach(size 16 24 32 48 64)
    set(png ${icon_dir}/${name}/${size}.argb)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${name}
      COMMAND render_icon ${svg} ${size} ${png}
      DEPENDS render_icon ${svg}
      COMMENT "Rendering ${name}.svg at ${size} pixels for the window"
      VERBATIM)
    list(APPEND icon_pngs ${png})
  endforeach()
  qt_add_resources(${name}_form ${name}_icon
                   PREFIX /codepage-demos/icons
                   OPTIONS --no-compress
                   BASE ${icon_dir}
                   FILES ${icon_pngs})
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
                         PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
