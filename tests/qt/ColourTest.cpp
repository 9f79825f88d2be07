// Program colours to screen colours.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <ostream>

#include "forms/Colour.h"
#include "qt/QtColour.h"

namespace {

// One expected conversion: a program colour and the red, green and blue that ToQColor should give
// for it.
struct PlainCase {
  forms::Colour colour;
  int r, g, b;
};

// GoogleTest prints a failing parameter through this, so a failure shows the colour in hex and the
// expected triple, for example "0xff -> (255,0,0)".
void PrintTo(const PlainCase& c, std::ostream* os) {
  *os << std::hex << "0x" << c.colour << std::dec << " -> (" << c.r << "," << c.g << "," << c.b << ")";
}

class PlainColour : public ::testing::TestWithParam<PlainCase> {};

// The raw cases show the byte order: 0x0000FF gives (255,0,0) and 0xFF0000 gives (0,0,255), so red
// is the low byte and blue the highest of the three.
TEST_P(PlainColour, BlueIsTheHighByte) {
  const PlainCase c = GetParam();
  EXPECT_EQ(kepqt::ToQColor(c.colour), QColor(c.r, c.g, c.b));
}

INSTANTIATE_TEST_SUITE_P(Colours, PlainColour,
                         ::testing::Values(PlainCase{forms::colours::LightRed, 255, 128, 128},
                                           PlainCase{forms::colours::LockedCell, 192, 192, 192},
                                           PlainCase{forms::colours::DeepSkyBlue, 0, 191, 255},
                                           PlainCase{forms::colours::White, 255, 255, 255},
                                           PlainCase{0x000000u, 0, 0, 0},
                                           PlainCase{0x0000FFu, 255, 0, 0},
                                           PlainCase{0xFF0000u, 0, 0, 255}));

// ToQColor with a palette argument reads a system colour from that palette, so each role gets a
// distinct grey and the result names the role used.
TEST(SystemColour, TakesThePaletteRole) {
  // A palette whose roles are all different shows which role each system colour takes.
  QPalette p;
  p.setColor(QPalette::Window, QColor(1, 1, 1));
  p.setColor(QPalette::Base, QColor(2, 2, 2));
  p.setColor(QPalette::Button, QColor(3, 3, 3));
  p.setColor(QPalette::Text, QColor(4, 4, 4));
  EXPECT_EQ(kepqt::ToQColor(forms::colours::ReadOnlyField, p), QColor(1, 1, 1));
  EXPECT_EQ(kepqt::ToQColor(forms::colours::WindowBackground, p), QColor(2, 2, 2));
  EXPECT_EQ(kepqt::ToQColor(forms::colours::ButtonFace, p), QColor(3, 3, 3));
  EXPECT_EQ(kepqt::ToQColor(0x80000008u, p), QColor(4, 4, 4));
  // An unknown system colour still gives a colour of the window, never black.
  EXPECT_EQ(kepqt::ToQColor(0x800000FEu, p), QColor(1, 1, 1));
}

// Without a palette the application's own palette is used; only inequality is required, because
// the real palette's values differ by platform and style.
TEST(SystemColour, ClosedBoxDiffersFromOpenBoxOnTheRealPalette) {
  EXPECT_NE(kepqt::ToQColor(forms::colours::ReadOnlyField), kepqt::ToQColor(forms::colours::WindowBackground));
}

}  // namespace
