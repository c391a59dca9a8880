#pragma once
// Sizes and colours as the program's layouts state them.
//   Twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
//   Colours: 24-bit numbers with red in the lowest byte, then green, then blue (65535 is yellow).
#include <cmath>
#include <cstdint>

#include <QColor>

namespace spanwright {

constexpr int kTwipsPerPixel = 15;

// Whole pixels of a size in twips (rounded to the nearest pixel).
inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QColor ColourFromNumber(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
inline std::uint32_t NumberFromColour(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace spanwright
