#pragma once
// Colours as the program states them: 0x00BBGGRR for a plain colour (blue in the
// high byte, red in the low one), or 0x800000NN for system colour NN. The Qt
// front end is the only place that turns them into screen colours.

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

constexpr Colour Rgb(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr unsigned RedOf(Colour c) { return c & 0xFFu; }
constexpr unsigned GreenOf(Colour c) { return (c >> 8) & 0xFFu; }
constexpr unsigned BlueOf(Colour c) { return (c >> 16) & 0xFFu; }

namespace colours {
inline constexpr Colour ReadOnlyField = 0x80000000u;    // system colour 0: a closed box
inline constexpr Colour WindowBackground = 0x80000005u; // system colour 5: an open box
inline constexpr Colour ButtonFace = 0x8000000Fu;       // system colour 15
inline constexpr Colour WindowText = 0x80000008u;       // system colour 8
inline constexpr Colour Black = 0x000000u;
inline constexpr Colour LockedCell = 0xC0C0C0u;         // grey
inline constexpr Colour White = 0xFFFFFFu;
inline constexpr Colour LightRed = 0x8080FFu;           // invalid PAN, unmatched challan
inline constexpr Colour DeepSkyBlue = Rgb(0, 191, 255); // overbooked challan
}  // namespace colours

}  // namespace forms
