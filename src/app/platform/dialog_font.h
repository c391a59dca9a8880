#pragma once
// The font of the windows laid out in twips (the member calculator and the member type selection).
//
// Their twips were measured with Windows' dialog font, 8.25-point MS Sans Serif: 11 pixels high at
// 96 dots per inch, its letters A to Z and a to z 6 pixels wide on average (Windows' dialog base
// unit). Linux desktops default to wider faces (DejaVu Sans runs about 13 % wider), and a caption
// that filled its box on Windows is then cut off. DialogFont asks for a face of that kind (Liberation
// Sans, which has Arial's widths) at the same pixel height, and narrows whatever face it gets to the
// same average letter width: Qt takes a condensed style of the face where there is one and narrows
// the glyphs where there is none. So the twips fit with any face the machine has.
#include <QFont>

namespace spanwright {

// The dialog font `pixels` high (11 for 8.25 points, 16 for 12 points), on the attributes of `base`.
QFont DialogFont(const QFont& base, int pixels, bool bold = false, bool underline = false);

} // namespace spanwright
