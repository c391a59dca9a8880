#pragma once
// The construction-details viewer `CD` and ShowConstructionDetails. STAND-IN: the construction
// details' own work replaces this class (keeping its name and the members below) and fills it with
// the contents list, drawings and notes.
#include <cstdint>

#include <QString>

#include "app/frame/child_window.h"

class QLabel;

namespace spanwright {

class MC;

class CD : public ChildWindow {
    Q_OBJECT
public:
    explicit CD(QWidget* parent = nullptr);

    // Prepares the viewer for a group (0 the summary of all groups, 1 to 11), opened by a calculator
    // or, with none, by the main window.
    void SetUpTree(int16_t group, MC* calculator);
    int16_t Group() const { return group_; }
    bool MC_Frm_IsNothing() const { return !hasCalculator_; }
    std::int64_t MC_Frm_TMST() const { return calculatorIdentity_; }

private:
    int16_t group_ = 0;
    bool hasCalculator_ = false;
    std::int64_t calculatorIdentity_ = 0;
    QLabel* text_;
};

// Shows the construction details of a group. A calculator's own viewer of that group is restored
// and focused; otherwise a new viewer opens in the given window state. The main window calls it
// with maximised and no calculator, so each of its commands opens a new viewer.
void ShowConstructionDetails(int16_t group, Qt::WindowState state, MC* calculator);

} // namespace spanwright
