#pragma once
// Colours as 32-bit values $00BBGGRR (red in the low byte). Values with the
// top bit set name a colour of the desktop theme (clWindow, clWindowText) and
// are resolved when drawn.
#include <QRgb>

#include <cstdint>

namespace tarvex {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// Theme colours: the background of text windows and the text on it.
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;

// The plain RGB colour of a value; theme colours come from the application palette
// (white and black before an application exists).
TColor ColorToRGB(TColor color);

// Conversions between TColor and Qt's 0xAARRGGBB (always opaque).
QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);

}  // namespace tarvex
