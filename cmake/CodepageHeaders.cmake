# The boundary between the parts, in the include paths. Programs and core see only the public
# include tree in the build, which holds one forwarding header for each public header (at the
# same path as in the source tree, so "platform/gdi/gdi.h" reads as it always did). A part's
# internal headers, in its internal/ folder, are reached only through the source tree, which
# only the platform's own libraries and the tests have on their include path.
set(CODEPAGE_PUBLIC_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)

# codepage_public_headers(TARGET HEADER...): HEADERs (relative to the current source folder) are
# TARGET's public headers, reachable by everything that links TARGET.
function(codepage_public_headers target)
  foreach(header ${ARGN})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    file(CONFIGURE OUTPUT ${CODEPAGE_PUBLIC_INCLUDE_DIR}/${relative}
         CONTENT "#include \"${source}\"\n")
  endforeach()
  target_include_directories(${target} PUBLIC ${CODEPAGE_PUBLIC_INCLUDE_DIR})
endfunction()

# The platform's internal headers ("platform/gdi/internal/objects.h"), for the platform's
# libraries and for tests; never for programs or core.
add_library(codepage_internal_headers INTERFACE)
target_include_directories(codepage_internal_headers INTERFACE ${PROJECT_SOURCE_DIR})
