#pragma once
// The maker's small logo and the green and gold bands that a child window shows while it is
// maximised, as the main window's background shows them: the logo in the bottom right corner, the
// green band up the right edge above it and the gold band along the bottom left of it.
class QLabel;
class QWidget;

namespace spanwright {

struct WindowDecorations {
    QLabel* VeltoraPicture = nullptr;
    QWidget* GreenBand = nullptr;
    QWidget* GoldBand = nullptr;
};

// Makes the three, hidden, as children of the window.
WindowDecorations MakeWindowDecorations(QWidget* window);

// Lays them out for the window's size and shows them (behind its other controls) when it is
// maximised, else hides them. Answers the height the window's controls may use: the top of the gold
// band while maximised, else the window's height.
int ArrangeWindowDecorations(const WindowDecorations& decorations, QWidget* window, bool maximised);

} // namespace spanwright
