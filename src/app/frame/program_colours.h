#pragma once
// The program's own colours.
#include <QRgb>

namespace spanwright {

// The decoration bands of the main window's background and of a maximised child window.
inline constexpr QRgb kGreenBand = qRgb(82, 165, 41);
inline constexpr QRgb kGoldBand = qRgb(255, 165, 0);

// The colours the desktop the program was designed on gives by default, behind a text whose colour
// the program fixes (the calculator's grids): such a text stands on a background fixed with it, and
// reads on a dark desktop as on a light one.
inline constexpr QRgb kDesignedButtonFace = qRgb(240, 240, 240);
inline constexpr QRgb kDesignedWindow = qRgb(255, 255, 255);

// The plain picture of the member type chooser's buttons: a green of its own, not the bands'.
inline constexpr QRgb kMemberTypeButtonGreen = qRgb(82, 166, 41);

} // namespace spanwright
