# Helpers shared by the subsystem folders.
#
# Every subsystem library is a shared library: a test program then links in a moment instead of
# copying the libraries it uses into itself. All libraries of one kind share one precompiled header
# (made once by vc_pch_data, vc_pch_ui and vc_test_pch); the test programs, which only drive the
# libraries, are compiled without optimisation or debug information.
#
# vc_add_library(<target> <folder>): one shared library from every .cpp below <folder>
# (every tests/, app/ and ui/ subfolder at any depth excluded); headers are included as
# "<folder>/<sub>/<file>.h". The ui/ subfolders (widgets) at any depth make the library
# <target>_ui, made by vc_add_ui_library.
function(vc_add_library target folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/(.*/)?(tests|app|ui)/")
  add_library(${target} SHARED ${_srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  vc_use_pch(${target} vc_pch_data)
  vc_unity(${target})
  vc_lean_mocs(${target})
  vc_check_headers(${target})
endfunction()

# vc_add_tests(<folder> [SERIAL] LIBS <libs...> [LABELS <labels...>]): every tests/tst_*.cpp of
# <folder> is one CTest test, named <folder>_tst_<name> as before. The files of one folder make one
# executable, <folder>_tests, compiled several files to a unit: each file registers its test class
# (core/tests/support/TestMain.h) and CTest passes the file's name as the first argument. A file
# whose names clash with a neighbour's is listed in cmake/unity_skip.txt and compiled on its own.
function(vc_add_tests folder)
  if(NOT VC_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS;LABELS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/tests/tst_*.cpp)
  string(REPLACE "/" "_" _prefix ${folder})
  set(_exe ${_prefix}_tests)
  add_executable(${_exe} ${_tests} ${CMAKE_SOURCE_DIR}/cmake/test_main.cpp)
  target_link_libraries(${_exe} PRIVATE ${ARG_LIBS} vc_testsupport Qt6::Test)
  vc_test_code(${_exe})
  set_target_properties(${_exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  set_source_files_properties(${VC_UNITY_SKIP} TARGET_DIRECTORY ${_exe}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # The main only calls the test registry: no precompiled header, no unit with the tests.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/test_main.cpp TARGET_DIRECTORY ${_exe}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON
               COMPILE_DEFINITIONS VC_TEST_PREFIX="${_prefix}_")
  # The generated moc unit is empty (each test file includes its own moc output): it would only
  # read the precompiled header.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${_exe}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${_exe} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  foreach(_t IN LISTS _tests)
    get_filename_component(_name ${_t} NAME_WE)
    set(_test ${_prefix}_${_name})
    add_test(NAME ${_test} COMMAND ${_exe} ${_name})
    set_tests_properties(${_test} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VC_SOURCE_DIR=${CMAKE_SOURCE_DIR};VC_BINARY_DIR=${CMAKE_BINARY_DIR}"
      TIMEOUT 600)
    if(ARG_LABELS)
      set_tests_properties(${_test} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_SERIAL)
      # Timing-bound tests (a hung office is detected by a call bound) run alone.
      set_tests_properties(${_test} PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()

# vc_add_ui_library(<target> <folder>): the widgets of every ui/ subfolder below <folder> (at any
# depth, outside tests/) as the library <target>_ui, which links <target> and Qt Widgets. Data
# parts never include widget headers.
function(vc_add_ui_library target folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER _srcs INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/(.*/)?ui/")
  list(FILTER _srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/(.*/)?(tests|app)/")
  add_library(${target}_ui SHARED ${_srcs})
  target_include_directories(${target}_ui PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target}_ui PUBLIC ${target} Qt6::Widgets Qt6::PrintSupport)
  target_compile_options(${target}_ui PRIVATE -Wall -Wextra)
  vc_use_pch(${target}_ui vc_pch_ui)
  vc_unity(${target}_ui)
  vc_lean_mocs(${target}_ui)
  vc_check_headers(${target}_ui)
endfunction()

# vc_make_pch(<target> <header> <libs...>): the target that makes a shared precompiled header. It
# links the Qt modules whose definitions every user of the header compiles with.
function(vc_make_pch target header)
  add_library(${target} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp)
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_precompile_headers(${target} PRIVATE ${header})
endfunction()

# vc_use_pch(<target> <pch target>): the target compiles with the shared precompiled header. No
# export definition, so that every library compiles with the same definitions as the header.
function(vc_use_pch target pch)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# vc_test_code(<target>): a test program or test helper library: no optimisation, no debug
# information, the test programs' shared precompiled header.
function(vc_test_code target)
  target_compile_options(${target} PRIVATE ${VC_TEST_FLAGS})
  vc_use_pch(${target} vc_test_pch)
endfunction()

# vc_lean_mocs(<target>): each source includes the moc output of its own header ("moc_<name>.cpp"),
# so the moc code is compiled in the source's unit; the generated collector unit holds at most a
# header without a source of its own and is compiled without the precompiled header.
function(vc_lean_mocs target)
  get_target_property(_bin ${target} BINARY_DIR)
  set_source_files_properties(${_bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# vc_unity(<target>): the library's sources compiled a dozen at a time as one unit (each unit reads
# the precompiled header and the project's own headers once).
# Files listed in cmake/unity_skip.txt (read once; a change to it configures the build again) are
# compiled on their own.
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/cmake/unity_skip.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity_skip.txt VC_UNITY_SKIP REGEX "^[^#]")
list(TRANSFORM VC_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)
function(vc_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  set_source_files_properties(${VC_UNITY_SKIP} TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# vc_check_headers(<target>): every header among the library's sources is compiled alone, in a unit
# of its own that includes only that header, with the library's include folders, definitions and
# options, but without the precompiled header and without unity (either would hand the header
# what it forgot to include). The units make the object library <target>_headers, outside the
# default build; the target vc_header_check builds them all and the test scripts_headers runs it.
# Each unit is an object file, so a second run compiles only the headers that changed (and the
# compiler cache serves them).
if(VC_BUILD_TESTS)
  add_custom_target(vc_header_check)
endif()
function(vc_check_headers target)
  if(NOT VC_BUILD_TESTS)
    return()
  endif()
  get_target_property(_srcs ${target} SOURCES)
  set(_units)
  foreach(_src IN LISTS _srcs)
    if(_src MATCHES "\\.h$")
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_src})
      set(_unit ${CMAKE_BINARY_DIR}/header_check/${_rel}.cpp)
      file(CONFIGURE OUTPUT ${_unit} CONTENT "#include \"${_rel}\"\n")
      list(APPEND _units ${_unit})
    endif()
  endforeach()
  if(NOT _units)
    return()
  endif()
  add_library(${target}_headers OBJECT EXCLUDE_FROM_ALL ${_units})
  set_target_properties(${target}_headers PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  # The library's public usage (Qt and the libraries it links), then its private folders,
  # definitions and options.
  target_link_libraries(${target}_headers PRIVATE ${target})
  target_include_directories(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS> ${VC_TEST_FLAGS})
  add_dependencies(vc_header_check ${target}_headers)
endfunction()
