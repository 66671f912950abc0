// The bytes the scanner receives for the values of the scan settings. A value outside its table
// (only from an edited file) gets the code of the table's first value.
#pragma once

#include <cstdint>

// Colour: gray 0; colour 1 page by page (sequence 0) or 2 line by line; red 0x10, green 0x20,
// blue 0x30.
std::uint8_t ColourCode(int colour, int sequence);
// Halftoning: off 1, type A 0, type B 0x10, type C 0x20.
std::uint8_t HalftoningCode(int halftoning);
// Gamma: monitor A 1, monitor B 2, printer A 0, printer B 0x10, printer C 0x20.
std::uint8_t GammaCode(int gammaCorrection);
// Colour correction: monitor 0x80, dot-matrix 0x10, thermal 0x20, ink-jet 0x40.
std::uint8_t ColourCorrectionCode(int colourCorrection);
// Brightness -3 to 3 as its 8-bit two's complement.
std::int8_t BrightnessCode(int brightness);
