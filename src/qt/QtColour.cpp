#include "qt/QtColour.h"

#include <QGuiApplication>

namespace kepqt {

namespace {

// The system colour numbers the program can name, and the palette role that
// plays the same part on this desktop.
QColor SystemColour(unsigned index, const QPalette& p) {
  switch (index) {
    case 0x00: return p.color(QPalette::Window);          // scroll bar: the grey of a closed box
    case 0x01: return p.color(QPalette::Dark);            // desktop
    case 0x02: return p.color(QPalette::Highlight);       // active caption
    case 0x03: return p.color(QPalette::Mid);             // inactive caption
    case 0x04: return p.color(QPalette::Window);          // menu bar
    case 0x05: return p.color(QPalette::Base);            // window background: an open box
    case 0x06: return p.color(QPalette::Shadow);          // window frame
    case 0x07: return p.color(QPalette::WindowText);      // menu text
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x09: return p.color(QPalette::HighlightedText); // caption text
    case 0x0C: return p.color(QPalette::Dark);            // application workspace
    case 0x0D: return p.color(QPalette::Highlight);       // highlight
    case 0x0E: return p.color(QPalette::HighlightedText); // highlighted text
    case 0x0F: return p.color(QPalette::Button);          // button face
    case 0x10: return p.color(QPalette::Dark);            // button shadow
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 0x12: return p.color(QPalette::ButtonText);      // button text
    case 0x14: return p.color(QPalette::Light);           // 3-D highlight
    case 0x15: return p.color(QPalette::Shadow);          // 3-D dark shadow
    case 0x16: return p.color(QPalette::Midlight);        // 3-D light
    case 0x17: return p.color(QPalette::ToolTipText);     // tool tip text
    case 0x18: return p.color(QPalette::ToolTipBase);     // tool tip background
    default: return p.color(QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(forms::Colour colour, const QPalette& palette) {
  if (forms::IsSystemColour(colour)) return SystemColour(colour & 0xFFu, palette);
  return QColor(static_cast<int>(forms::RedOf(colour)), static_cast<int>(forms::GreenOf(colour)),
                static_cast<int>(forms::BlueOf(colour)));
}

// A plain colour needs no palette: a grid asks for one per cell it paints.
QColor ToQColor(forms::Colour colour) {
  if (!forms::IsSystemColour(colour))
    return QColor(static_cast<int>(forms::RedOf(colour)), static_cast<int>(forms::GreenOf(colour)),
                  static_cast<int>(forms::BlueOf(colour)));
  return ToQColor(colour, QGuiApplication::palette());
}

}  // namespace kepqt
