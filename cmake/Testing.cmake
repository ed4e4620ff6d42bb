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

# kestrune_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2] [SERIAL])
#
# Tests run in parallel (ctest -j2), and all Win32 GUI tests share one virtual
# display. A test program whose windows must not be covered by another's (it
# reads pixels back from the screen, needs the foreground window, or sends
# real input with SendInput) takes the label "display": its tests then hold
# the RESOURCE_LOCK "display" and never run beside another such test.
# SERIAL runs its tests alone (RUN_SERIAL), for anything touching more than
# the display.
function(kestrune_add_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock kestrune_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    KESTRUNE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KESTRUNE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(KESTRUNE_WIN32)
    set_target_properties(${name} PROPERTIES SUFFIX ".exe")
  endif()
  # Discovery hands PROPERTIES on as one flat list, which splits a list value
  # such as several labels; so labels and locks are set by a second file that
  # ctest reads right after the discovered tests.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    TEST_LIST ${name}_TESTS
    PROPERTIES TIMEOUT 300)
  set(properties "LABELS [==[${T_LABELS}]==]")
  # The label "clipboard" (tests that seed and read the one clipboard) also
  # takes the lock of that name.
  set(locks)
  foreach(lock display clipboard)
    if(lock IN_LIST T_LABELS)
      list(APPEND locks ${lock})
    endif()
  endforeach()
  if(locks)
    string(APPEND properties " RESOURCE_LOCK [==[${locks}]==]")
  endif()
  if(T_SERIAL)
    string(APPEND properties " RUN_SERIAL TRUE")
  endif()
  set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties_file}
    "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ${properties})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
endfunction()

# kestrune_add_fuzzer(name SOURCES f.cpp LIBS lib MAX_LEN bytes MALLOC_LIMIT_MB mb RSS_LIMIT_MB mb)
#
# A libFuzzer target and a bounded run over its seed corpus in
# fuzz/corpus/<name> (KESTRUNE_FUZZ_SECONDS, for the test command). The limits
# are what its reader may use: inputs up to MAX_LEN bytes, tried at full
# length from the start (-len_control=0) so that size-dependent paths are
# reached in a short run; no single allocation of MALLOC_LIMIT_MB or more and
# no more than RSS_LIMIT_MB in all; and no input taking KESTRUNE_FUZZ_TIMEOUT
# seconds, so that a quadratic path is a finding (at 256 KiB one takes
# minutes; a linear reader with a full-length input takes up to 3 s of CPU
# under the sanitizers, and the limit is wall time on a shared machine, so it
# leaves room for that). The same options go to
# <build>/fuzz/<name>.options for scripts/fuzz.sh.
set(KESTRUNE_FUZZ_SECONDS 8 CACHE STRING "Seconds each fuzz target runs in the test command")
set(KESTRUNE_FUZZ_TIMEOUT 12 CACHE STRING "Seconds one fuzz input may take before it is a finding")
function(kestrune_add_fuzzer name)
  cmake_parse_arguments(F "" "MAX_LEN;MALLOC_LIMIT_MB;RSS_LIMIT_MB" "SOURCES;LIBS" ${ARGN})
  foreach(required MAX_LEN MALLOC_LIMIT_MB RSS_LIMIT_MB)
    if(NOT F_${required})
      message(FATAL_ERROR "kestrune_add_fuzzer(${name}): ${required} is missing")
    endif()
  endforeach()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS} kestrune_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(options -max_len=${F_MAX_LEN} -len_control=0 -malloc_limit_mb=${F_MALLOC_LIMIT_MB}
    -rss_limit_mb=${F_RSS_LIMIT_MB} -timeout=${KESTRUNE_FUZZ_TIMEOUT})
  list(JOIN options " " options_line)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.options "${options_line}\n")
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  set(findings ${CMAKE_CURRENT_BINARY_DIR}/findings)
  # The seed corpus stays read-only: new inputs go to a scratch folder, and a
  # finding to findings/ as scripts/fuzz.sh keeps them.
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      sh -c "mkdir -p '${work}' '${findings}' && exec '$<TARGET_FILE:${name}>' ${options_line} -max_total_time=${KESTRUNE_FUZZ_SECONDS} -print_final_stats=0 -artifact_prefix='${findings}/${name}-' '${work}' '${corpus}'")
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endfunction()

# kestrune_add_bench(name SOURCES b.cpp LIBS lib)
# Win32: Debian has Google Benchmark for the host only; scripts/bench.sh
# builds it for mingw-w64 (scripts/win32-benchmark.sh) and passes its prefix
# as KESTRUNE_WIN32_BENCHMARK_DIR. Without it the Win32 benchmarks are left out.
set(KESTRUNE_WIN32_BENCHMARK_DIR "" CACHE PATH "Google Benchmark built for mingw-w64 (Win32 benchmarks)")
function(kestrune_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(KESTRUNE_WIN32)
    find_package(benchmark CONFIG QUIET PATHS ${KESTRUNE_WIN32_BENCHMARK_DIR}
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT benchmark_FOUND)
      message(STATUS "${name}: left out, no Google Benchmark for Win32 (see scripts/bench.sh)")
      return()
    endif()
  else()
    find_package(benchmark REQUIRED)
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} kestrune_options benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(KESTRUNE_WIN32)
    set_target_properties(${name} PROPERTIES SUFFIX ".exe")
  endif()
endfunction()
