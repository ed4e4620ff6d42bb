// The launcher program links to the platform's core libraries only: every
// library it imports is loaded at each start, before its window can show.
// The shell, the common controls and the imaging libraries are bound when
// first needed.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "LauncherTesting.h"

namespace kestrune {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The names in the program's import directory, read from the image mapped
// without its imports resolved.
std::set<std::string> ImportedLibraries(const std::string& fileName) {
  HMODULE image = ::LoadLibraryExA(fileName.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  if (!image) return {};
  const auto* base = reinterpret_cast<const std::uint8_t*>(image);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::set<std::string> names;
  for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       directory.VirtualAddress != 0 && entry->Name != 0; ++entry) {
    names.insert(Lower(reinterpret_cast<const char*>(base + entry->Name)));
  }
  ::FreeLibrary(image);
  return names;
}

TEST(LauncherImportsTest, ProgramImportsOnlyTheCoreLibraries) {
  const std::set<std::string> expected{"gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll"};
  EXPECT_EQ(ImportedLibraries(testing::WindowsPath(KESTRUNE_LAUNCHER_EXE)), expected);
}

}  // namespace
}  // namespace kestrune
