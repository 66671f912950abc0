/*
 * Keeps one process-wide display state, a configuration together with its system palette. Current
 * builds it from WIN.INI on first access, and every getter goes through Current, so the answers
 * agree with one another. A ConfigureDisplay call before that first access means the profile is
 * not read here at all.
 */
#include "platform/gdi/display.h"

#include <optional>

#include "platform/kernel/profile.h"

namespace {

constexpr int kPaletteColors = 256;

struct DisplayState {
  DisplayConfig config;
  SystemPalette palette;
};

std::optional<DisplayState>& State() {
  static std::optional<DisplayState> state;
  return state;
}

DisplayState& Current() {
  auto& state = State();
  if (!state) state.emplace(DisplayState{DisplayConfig::FromWinIni(), SystemPalette()});
  return *state;
}

int PositiveOr(int value, int fallback) { return value > 0 ? value : fallback; }

}  // namespace

DisplayConfig DisplayConfig::FromWinIni() {
  DisplayConfig config;
  // The default serves twice: for a missing key and for a value of zero or less, so Width=-5 still
  // gives 1024.
  config.width = PositiveOr(GetProfileInt("desktop", "Width", config.width), config.width);
  config.height = PositiveOr(GetProfileInt("desktop", "Height", config.height), config.height);
  config.scale = PositiveOr(GetProfileInt("desktop", "Scale", config.scale), config.scale);
  config.paletteDevice = GetProfileInt("desktop", "Colors", 0) == kPaletteColors;
  return config;
}

const DisplayConfig& CurrentDisplayConfig() { return Current().config; }

// The new state copies config before emplace destroys the old one, so a reference obtained from
// CurrentDisplayConfig may be passed in.
void ConfigureDisplay(const DisplayConfig& config) { State().emplace(DisplayState{config, SystemPalette()}); }

SystemPalette& DisplaySystemPalette() { return Current().palette; }

PixelFormat DisplayPixelFormat() {
  return CurrentDisplayConfig().paletteDevice ? PixelFormat::kIndex8 : PixelFormat::kRgb32;
}

DeviceCaps DisplayCaps() {
  const DisplayConfig& config = CurrentDisplayConfig();
  DeviceCaps caps;
  caps.technology = DT_RASDISPLAY;
  caps.horzRes = config.width;
  caps.vertRes = config.height;
  caps.bitsPixel = config.paletteDevice ? 8 : 24;
  caps.paletteDevice = config.paletteDevice;
  return caps;
}
