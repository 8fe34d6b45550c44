# Helpers shared by the subsystem folders.
#
# vc_add_library(<target> <folder>): one static library from every .cpp below <folder>
# (every tests/, app/ and ui/ subfolder at any depth excluded); headers are included as
# "<folder>/<sub>/<file>.h". The ui/ subfolders (widgets) at any depth make the library
# <target>_ui, made by vc_add_ui_library.
function(vc_add_library target folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/(.*/)?(tests|app|ui)/")
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/data.h)
endfunction()

# vc_add_tests(<folder> [SERIAL] LIBS <libs...> [LABELS <labels...>]): every tests/tst_*.cpp of <folder> is one Qt Test
# executable and one CTest test. Files in tests/support/ are compiled into each of them.
function(vc_add_tests folder)
  if(NOT VC_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS;LABELS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/tests/tst_*.cpp)
  foreach(_t IN LISTS _tests)
    get_filename_component(_name ${_t} NAME_WE)
    string(REPLACE "/" "_" _prefix ${folder})
    set(_exe ${_prefix}_${_name})
    add_executable(${_exe} ${_t})
    target_link_libraries(${_exe} PRIVATE ${ARG_LIBS} vc_testsupport Qt6::Test)
    target_precompile_headers(${_exe} REUSE_FROM vc_test_pch)
    add_test(NAME ${_exe} COMMAND ${_exe})
    set_tests_properties(${_exe} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VC_SOURCE_DIR=${CMAKE_SOURCE_DIR};VC_BINARY_DIR=${CMAKE_BINARY_DIR}"
      TIMEOUT 600)
    if(ARG_LABELS)
      set_tests_properties(${_exe} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_SERIAL)
      # Timing-bound tests (a hung office is detected by a call bound) run alone.
      set_tests_properties(${_exe} PROPERTIES RUN_SERIAL TRUE)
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
  add_library(${target}_ui STATIC ${_srcs})
  target_include_directories(${target}_ui PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target}_ui PUBLIC ${target} Qt6::Widgets Qt6::PrintSupport)
  target_compile_options(${target}_ui PRIVATE -Wall -Wextra)
  target_precompile_headers(${target}_ui PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/ui.h)
endfunction()
