# The project's warnings, set on each of its own targets rather than for whole directories, so
# that code built here from elsewhere (GoogleTest's sources in the Windows build) keeps its own
# flags. Every target made under the source tree gets them, whoever adds it, once the top-level
# list has been read: a new target cannot be forgotten.
set(CODEPAGE_WARNINGS -Wall -Wextra -Wpedantic)
if(CODEPAGE_WERROR)
  list(APPEND CODEPAGE_WARNINGS -Werror)
endif()

function(codepage_targets_under directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    codepage_targets_under(${child} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(codepage_warn_project_targets)
  codepage_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source_dir}" NORMALIZE ours)
    if(ours)
      target_compile_options(${target} PRIVATE ${CODEPAGE_WARNINGS})
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL codepage_warn_project_targets)
