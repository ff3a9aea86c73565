# Helpers shared by every folder's CMakeLists.txt.

# tzn_library(<target> [WIDGETS] SOURCES <files…> [LIBS <targets…>])
# A static library rooted at the project folder, so that headers are included
# as "fs/localbackend.h". Core libraries get no widget headers at all: an
# accidental widget include in them fails the build.
function(tzn_library name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_LIBS})
  if(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Gui Qt6::Widgets)
    set(pch ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)
  else()
    set(pch ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
  endif()
  # A precompiled header costs about as much as four ordinary sources; it
  # pays only in libraries with more sources than that.
  list(FILTER A_SOURCES INCLUDE REGEX "\\.cpp$")
  list(LENGTH A_SOURCES count)
  if(count GREATER 4)
    target_precompile_headers(${name} PRIVATE ${pch})
  endif()
endfunction()

# tzn_tests(<subsystem> LIBS <targets…>)
# Every tst_<name>.cpp in the calling folder becomes the executable
# tst_<subsystem>_<name>, registered with CTest as "<subsystem>-<name>".
# Tests run headless and isolate HOME and the XDG folders themselves
# (tests/common/testenv.h).
function(tzn_tests sub)
  cmake_parse_arguments(A "" "TIMEOUT" "LIBS;EXTRA" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(NOT tests)
    return()
  endif()
  # Every test executable links the same Qt modules, so that one precompiled
  # header (tzn_testpch, in tests/common) serves every test folder.
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    string(REGEX REPLACE "^tst_" "" short ${base})
    set(exe tst_${sub}_${short})
    add_executable(${exe} ${src} ${A_EXTRA})
    target_link_libraries(${exe} PRIVATE tzn_testcommon ${A_LIBS} tzn_testqt)
    target_precompile_headers(${exe} REUSE_FROM tzn_testpch)
    add_test(NAME ${sub}-${short} COMMAND ${exe})
    set_tests_properties(${sub}-${short} PROPERTIES
      TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;TZN_BUILD_DIR=${PROJECT_BINARY_DIR}")
  endforeach()
endfunction()
