/*
 * Loads a bitmap resource from a module file that is opened only as data, and passes the
 * resource's bytes to ReadBitmapResource, which decides whether they are accepted.
 */
#include "bitmap/win/BitmapResource.h"

#include <windows.h>

#include <span>

#include "bitmap/BitmapResourceFormat.h"
#include "framework/win/Handles.h"

namespace kestrune {

bool LoadFromResource(TteBitmap& Bitmap, const std::string& FileName, const std::string& ResName) {
  TModuleHandle module(::LoadLibraryExA(FileName.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) return false;
  HRSRC found = ::FindResourceA(module.get(), ResName.c_str(), MAKEINTRESOURCEA(2) /* bitmap */);
  if (!found) return false;
  HGLOBAL loaded = ::LoadResource(module.get(), found);
  const auto* bytes = static_cast<const std::uint8_t*>(loaded ? ::LockResource(loaded) : nullptr);
  if (!bytes) return false;
  // The bytes live inside the loaded module, so ReadBitmapResource has to finish with them before
  // module is released on return.
  return ReadBitmapResource(std::span(bytes, ::SizeofResource(module.get(), found)), Bitmap);
}

}  // namespace kestrune
