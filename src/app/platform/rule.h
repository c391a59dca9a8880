#pragma once
// A rule: a line across a window that sets one part of it apart from another (the line over a job's
// total, the line over a calculator's results). A line one logical pixel high, as a frame's line is
// drawn, falls between device pixels on a screen scaled by a fraction (125 %) and shows one device
// pixel high, two, or not at all, as its window moves; a rule draws its lines on whole device pixels,
// each as wide as a grid line (platform/device_pixels.h), wherever its window stands.
#include <QWidget>

namespace spanwright {

class Rule : public QWidget {
public:
    enum class Look {
        Plain,  // one line in the window's text colour
        Sunken, // a shadow line over a light one, as a sunken frame's line
    };

    Rule(Look look, QWidget* parent);

    // Lays the rule `width` pixels long from `left`, its first line on the row of pixels `top`. Its
    // control is as high as its lines: on a screen scaled from 100 to 200 % the device pixels a
    // control of that height is given hold its lines whole, each as wide as a grid line, wherever it
    // stands. The mouse passes through the rule.
    void Lay(int left, int top, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Lines() const { return look_ == Look::Plain ? 1 : 2; }

    Look look_;
};

} // namespace spanwright
