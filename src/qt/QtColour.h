#pragma once
// The program's colours (0x00BBGGRR, or 0x800000NN for system colour NN) as
// screen colours. This is the only place that converts them.

#include <QColor>
#include <QPalette>

#include "forms/Colour.h"

namespace kepqt {

// A plain colour as it is; a system colour from the palette's nearest role.
QColor ToQColor(forms::Colour colour, const QPalette& palette);
// The same, from the application's palette.
QColor ToQColor(forms::Colour colour);

}  // namespace kepqt
