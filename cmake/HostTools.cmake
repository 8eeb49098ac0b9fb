# Programs that the build runs on the build machine, such as the table generators. In a native
# build each is an ordinary target. A cross build cannot run what it makes, so there the build
# machine's own compiler builds them (host libraries such as ICU come from the build machine).
#
# codepage_host_tool(NAME SOURCE [LIBS flag...]) sets NAME_COMMAND (what to run) and
# NAME_DEPENDS (what a custom command that runs it depends on) in the caller's scope.
function(codepage_host_tool name source)
  cmake_parse_arguments(PARSE_ARGV 2 tool "" "" "LIBS")
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${source})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(${name}_COMMAND ${name} PARENT_SCOPE)
    set(${name}_DEPENDS ${name} PARENT_SCOPE)
    return()
  endif()
  find_program(CODEPAGE_HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/host/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
    COMMAND ${CODEPAGE_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Werror
            ${CMAKE_CURRENT_SOURCE_DIR}/${source} -o ${output} ${tool_LIBS}
    DEPENDS ${source}
    COMMENT "Building ${name} for the build machine"
    VERBATIM)
  set(${name}_COMMAND ${output} PARENT_SCOPE)
  set(${name}_DEPENDS ${output} PARENT_SCOPE)
endfunction()
