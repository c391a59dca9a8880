#pragma once
// Start-up: the splash window while the shared lists are built, then the main window.
#include <chrono>
#include <functional>
#include <memory>

#include <QWidget>

#include "core/util/clock.h"

class QLabel;

namespace spanwright {

class MDI;

// The splash window `Splash`: no caption, centred on the screen, its client area exactly the size
// of its picture `CDCover`.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);
    void Form_Load();
    // Centres the window in `area`, the part of the screen windows may take. A picture larger than
    // the area is drawn smaller, in its proportions, so that the whole of it shows (a screen of
    // 800 x 600 at 200 % holds less than the picture's own size).
    void FitTo(const QRect& area);
    QLabel* CDCover;
};

struct StartUpClock {
    // The whole-second clock the splash time is measured by.
    WholeSecondClock now = WholeSecondsNow;
    // How the wait passes a short while (the splash keeps painting meanwhile).
    std::function<void(std::chrono::milliseconds)> pause;
};

// The start-up procedure `Main`, in this order: the hourglass pointer and the splash window; the
// section catalogue, the price list and the price file; the span-table definitions; the
// construction-details catalogue; the other timber member type list; the wait until the clock reads
// 3 seconds more than when the splash appeared; the splash closes, the pointer is restored and the
// main window is shown maximised. Answers the main window.
std::unique_ptr<MDI> Main(const StartUpClock& clock = {});

} // namespace spanwright
