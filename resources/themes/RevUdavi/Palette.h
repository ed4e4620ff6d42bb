/*
 * Opaque colour constants for the theme's painting. Each is made by Rgb with its default alpha of
 * 255, so all of them can be used in constant expressions.
 */
#pragma once
// RevUdavi's palette: slate frames, a lagoon accent, cool light faces.
#include "resources/themes/RevUdavi/Painter.h"

namespace kestrune::revudavi::palette {

// Being inline, each constant has a single definition however many files include this header. Rgb
// puts the alpha in the top byte and keeps only the low 24 bits of the argument.
inline constexpr TteColor CaptionTop = Rgb(0x2C4462);
inline constexpr TteColor CaptionBottom = Rgb(0x1F3249);
inline constexpr TteColor CaptionEdge = Rgb(0x142232);
inline constexpr TteColor CaptionShine = Rgb(0x4A6686);
inline constexpr TteColor InactiveTop = Rgb(0x9AA7B6);
inline constexpr TteColor InactiveBottom = Rgb(0x8A98A8);
inline constexpr TteColor InactiveEdge = Rgb(0x6E7B8A);
inline constexpr TteColor InactiveShine = Rgb(0xB4BFCB);
inline constexpr TteColor Accent = Rgb(0x2BB3A9);
inline constexpr TteColor AccentDeep = Rgb(0x1D7F80);
inline constexpr TteColor AccentPale = Rgb(0xE3F5F3);
inline constexpr TteColor Danger = Rgb(0xD9493D);
inline constexpr TteColor DangerDeep = Rgb(0xA8342B);
inline constexpr TteColor Face = Rgb(0xEEF1F4);
inline constexpr TteColor FaceTop = Rgb(0xFAFBFC);
inline constexpr TteColor FaceBottom = Rgb(0xE6EBF0);
inline constexpr TteColor Border = Rgb(0x98A6B5);
inline constexpr TteColor BorderLight = Rgb(0xC9D1D9);
inline constexpr TteColor Ink = Rgb(0x1E2733);
inline constexpr TteColor InkMuted = Rgb(0x5C6B7A);
inline constexpr TteColor InkDisabled = Rgb(0xA3ADB8);
inline constexpr TteColor White = Rgb(0xFFFFFF);
inline constexpr TteColor Track = Rgb(0xE1E6EB);

}  // namespace kestrune::revudavi::palette
