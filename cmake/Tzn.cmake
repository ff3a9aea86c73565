# Helpers shared by every folder's CMakeLists.txt.

# Libraries stand on three levels: the base (helpers that every library may
# use, in base/, and the compiled resources), the subsystems, and the shell
# (the main window, in app/). A library links only libraries of its own
# level or below, a core library (no widgets) links no widget library, and
# no library reaches itself through its links. tzn_check_layers(), run once
# every folder is added, refuses the configuration otherwise, so a link
# upwards or a cycle never creeps in.
set(TZN_LEVELS base subsystem shell)

# tzn_declare_library(<target> <level> <widgets>)
# Enters a library that is not made by tzn_library into the level check.
function(tzn_declare_library name level widgets)
  list(FIND TZN_LEVELS ${level} rank)
  if(rank LESS 0)
    message(FATAL_ERROR "${name}: unknown level '${level}' (one of: ${TZN_LEVELS})")
  endif()
  set_target_properties(${name} PROPERTIES TZN_LEVEL ${rank} TZN_WIDGETS ${widgets})
  set_property(GLOBAL APPEND PROPERTY TZN_LIBRARIES ${name})
endfunction()

# tzn_library(<target> [WIDGETS] [LEVEL base|shell] SOURCES <files…> [LIBS <targets…>])
# A static library rooted at the project folder, so that headers are included
# as "fs/localbackend.h". Core libraries get no widget headers at all: an
# accidental widget include in them fails the build. The level is
# "subsystem" unless given.
function(tzn_library name)
  cmake_parse_arguments(A "WIDGETS" "LEVEL" "SOURCES;LIBS" ${ARGN})
  if(NOT A_LEVEL)
    set(A_LEVEL subsystem)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  if(A_WIDGETS)
    tzn_declare_library(${name} ${A_LEVEL} ON)
  else()
    tzn_declare_library(${name} ${A_LEVEL} OFF)
  endif()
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

# tzn_check_layers()
# Walks the direct links of every declared library: fails on a link to a
# higher level, on a core library linking a widget library, on a project
# library that was never declared, and on a cycle (CMake itself accepts
# cycles of static libraries and repeats them on the link line).
function(tzn_check_layers)
  get_property(libs GLOBAL PROPERTY TZN_LIBRARIES)
  set(problems)
  foreach(lib ${libs})
    get_target_property(rank ${lib} TZN_LEVEL)
    get_target_property(widgets ${lib} TZN_WIDGETS)
    list(GET TZN_LEVELS ${rank} level)
    get_target_property(links ${lib} LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    set(edges_${lib})
    foreach(dep ${links})
      if(dep MATCHES "^::@" OR NOT TARGET ${dep} OR dep STREQUAL lib)
        continue()
      endif()
      get_target_property(drank ${dep} TZN_LEVEL)
      if(NOT drank AND NOT drank STREQUAL "0")
        if(dep MATCHES "^tzn_")
          list(APPEND problems "${lib} links ${dep}, which is not declared (tzn_library or tzn_declare_library)")
        endif()
        continue()
      endif()
      list(GET TZN_LEVELS ${drank} dlevel)
      get_target_property(dwidgets ${dep} TZN_WIDGETS)
      if(drank GREATER rank)
        list(APPEND problems "${lib} (${level}) links ${dep} (${dlevel}), a higher level")
      endif()
      if(NOT widgets AND dwidgets)
        list(APPEND problems "${lib} (no widgets) links the widget library ${dep}")
      endif()
      list(APPEND edges_${lib} ${dep})
    endforeach()
  endforeach()

  # Peels off libraries whose links all lie in the peeled set; whatever is
  # left lies on a cycle or links one. Then follows links inside the rest
  # from one library until a library repeats: that is a cycle.
  set(left ${libs})
  set(progress TRUE)
  while(progress)
    set(progress FALSE)
    set(next)
    foreach(lib ${left})
      set(blocked FALSE)
      foreach(dep ${edges_${lib}})
        list(FIND left ${dep} at)
        if(at GREATER_EQUAL 0)
          set(blocked TRUE)
          break()
        endif()
      endforeach()
      if(blocked)
        list(APPEND next ${lib})
      else()
        set(progress TRUE)
      endif()
    endforeach()
    set(left ${next})
  endwhile()
  if(left)
    list(GET left 0 lib)
    set(path)
    list(FIND path ${lib} at)
    while(at LESS 0)
      list(APPEND path ${lib})
      foreach(dep ${edges_${lib}})
        list(FIND left ${dep} inside)
        if(inside GREATER_EQUAL 0)
          set(lib ${dep})
          break()
        endif()
      endforeach()
      list(FIND path ${lib} at)
    endwhile()
    list(SUBLIST path ${at} -1 cycle)
    list(APPEND cycle ${lib})
    list(JOIN cycle " -> " text)
    list(APPEND problems "a cycle of links: ${text}")
  endif()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The libraries' links break the levels:\n  ${text}")
  endif()
endfunction()

# tzn_skip_pch_for_moc(<target>)
# The tests include their moc output in their own source, which leaves the
# target's collected moc source empty; loading the precompiled header for it
# alone costs about 12 s of CPU per test executable.
function(tzn_skip_pch_for_moc target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
    tzn_skip_pch_for_moc(${exe})
    add_test(NAME ${sub}-${short} COMMAND ${exe})
    set_tests_properties(${sub}-${short} PROPERTIES
      TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;TZN_BUILD_DIR=${PROJECT_BINARY_DIR}")
  endforeach()
endfunction()

# tzn_fuzz_target(<name> SOURCE <file> LIBS <targets…> MAX_LEN <bytes>)
# A libFuzzer target over the project's own libraries, in the calling
# tests/<subsystem>/fuzz folder beside its seeds/ and findings/.
# - With TZN_FUZZ (clang, see tests/<subsystem>/fuzz/README.md): the
#   executable <name> at the top of the build folder, with libFuzzer's main.
# - Otherwise: the same source against the replay main of tests/common, as
#   the test "<subsystem>-fuzzreplay", which feeds it every seed and saved
#   finding and holds the seeds to MAX_LEN, the -max_len it is fuzzed with.
#   So a target that no longer builds, or an old finding that breaks it
#   again, fails the ordinary build and test run.
function(tzn_fuzz_target name)
  cmake_parse_arguments(A "" "SOURCE;MAX_LEN" "LIBS" ${ARGN})
  if(TZN_FUZZ)
    add_executable(${name} ${A_SOURCE})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    return()
  endif()
  get_filename_component(sub ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  get_filename_component(sub ${sub} NAME)
  set(exe tst_${sub}_fuzzreplay)
  add_executable(${exe} ${A_SOURCE})
  target_link_libraries(${exe} PRIVATE tzn_fuzzreplay ${A_LIBS} tzn_testqt)
  target_precompile_headers(${exe} REUSE_FROM tzn_testpch)
  tzn_skip_pch_for_moc(${exe})
  add_test(NAME ${sub}-fuzzreplay COMMAND ${exe} --max-len ${A_MAX_LEN} ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${sub}-fuzzreplay PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
