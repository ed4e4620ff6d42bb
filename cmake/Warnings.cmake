# One set of compile options for every target of the project.
add_library(kestrune_options INTERFACE)
# Compiler options apply to C and C++ only: the resource compiler takes none of them.
set(kestrune_cc "$<COMPILE_LANGUAGE:C,CXX>")
target_compile_options(kestrune_options INTERFACE "$<${kestrune_cc}:-Wall;-Wextra>")

if(KESTRUNE_WIN32)
  # SSE2 floating point so that colour maths gives the native build's pixels.
  target_compile_options(kestrune_options INTERFACE "$<${kestrune_cc}:-msse2;-mfpmath=sse>")
  # The 8-bit ("A") platform calls are the default names; wide calls are spelt out.
  target_compile_definitions(kestrune_options INTERFACE
    _WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
  target_link_options(kestrune_options INTERFACE -static -static-libgcc -static-libstdc++)
elseif(KESTRUNE_SANITIZE)
  target_compile_options(kestrune_options INTERFACE
    "$<${kestrune_cc}:-fsanitize=address,undefined;-fno-omit-frame-pointer;-fno-sanitize-recover=undefined>")
  target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()

# Coverage instrumentation for libFuzzer in every native object, so that the
# fuzz targets see inside the libraries they call.
if(NOT KESTRUNE_WIN32 AND KESTRUNE_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(kestrune_options INTERFACE $<${kestrune_cc}:-fsanitize=fuzzer-no-link>)
endif()
