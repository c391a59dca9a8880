#pragma once
// The member type selection dialog `MTS`. STAND-IN: the calculator window's work replaces this
// class with the real dialog (picture buttons), keeping its name and the members below.
//
// A modal dialog owned by the main window. Button cmdMemberType k (1 to 19: a member type; 0: an
// other LVL member, in the "Other" section that stays hidden unless the caller shows it) stores k in
// the main window's SelectedScenarioIdx; cmdCancel and the close box store -1. Positions are fixed
// (no layout), so that a caller can move cmdCancel and shorten the dialog.
#include <array>

#include <QDialog>

class QLabel;
class QPushButton;

namespace spanwright {

class MTS : public QDialog {
    Q_OBJECT
public:
    explicit MTS(QWidget* parent = nullptr);

    std::array<QPushButton*, 20> cmdMemberType{};
    QPushButton* cmdCancel;
    QLabel* OtherTitle;
    QLabel* OtherText;

    // Shows or hides the other-LVL-member section.
    void ShowOtherSection(bool show);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Choose(int16_t choice);
};

}  // namespace spanwright
