# The portable core built as 32-bit x86 Linux code (clang -m32), so that the
# sanitizers and the fuzzers see it with a 32-bit size_t, as the shipped
# i686 program has it. The i386 libraries (C and C++ runtime, zlib,
# GoogleTest) come from Debian's multiarch packages (scripts/setup.sh).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
# find_package and find_library look in the i386 multiarch folders.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
