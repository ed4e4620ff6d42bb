# Test, fuzz and benchmark helpers shared by every folder.
#
# Native: GoogleTest from the system, run under the sanitizers.
# Win32:  GoogleTest built from Debian's source with the cross compiler; ctest
#         runs the programs through the Wine emulator (scripts/wine-run.sh).
if(KESTRUNE_TESTS)
  if(KESTRUNE_WIN32)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()

# kestrune_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
function(kestrune_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock kestrune_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    KESTRUNE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KESTRUNE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(KESTRUNE_WIN32)
    set_target_properties(${name} PROPERTIES SUFFIX ".exe")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 300 LABELS "${T_LABELS}")
endfunction()

# kestrune_add_fuzzer(name SOURCES f.cpp LIBS lib): a libFuzzer target and a
# short bounded run over its seed corpus in fuzz/corpus/<name>.
set(KESTRUNE_FUZZ_SECONDS 8 CACHE STRING "Seconds each fuzz target runs in the test command")
function(kestrune_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS} kestrune_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  # The seed corpus stays read-only: new inputs go to a scratch folder.
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      sh -c "mkdir -p '${work}' && exec '$<TARGET_FILE:${name}>' -max_total_time=${KESTRUNE_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 '${work}' '${corpus}'")
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endfunction()

# kestrune_add_bench(name SOURCES b.cpp LIBS lib)
function(kestrune_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT KESTRUNE_WIN32)
    find_package(benchmark REQUIRED)
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} kestrune_options)
  if(NOT KESTRUNE_WIN32)
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
