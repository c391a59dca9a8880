#pragma once
// The member type selection dialog `MTS`: 19 picture buttons, one per member type, under the group
// headings "Rafters" to "Bearers" in three columns, each with its label; below member type 19 the
// "Other" section (an other LVL member, button 0), hidden unless the caller shows it; Cancel.
//
// A modal dialog owned by the main window. Button k (1 to 19: a member type; 0: an other LVL member)
// closes it with k as its choice; Cancel, Escape and the close box close it without one. A caller
// may change the caption and show the "Other" section, or take the dialog in its compact form
// without it, before showing it; each use makes a new dialog, so nothing of that survives into the
// next. Positions are fixed (no layout manager), in twips as the dialog was designed.
#include <array>
#include <cstdint>
#include <optional>

#include <QDialog>

class QLabel;
class QPushButton;

namespace spanwright {

class MTS : public QDialog {
    Q_OBJECT
public:
    explicit MTS(QWidget* parent = nullptr);

    std::array<QPushButton*, 20> cmdMemberType{};
    // Labels of the buttons 1 to 19 (element 0 is OtherText).
    std::array<QLabel*, 20> lblMemberType{};
    QPushButton* cmdCancel;
    QLabel* OtherTitle;
    QLabel* OtherText;
    // The group headings "Rafters", "Roof Beams", "Ceiling Beams", "Verandah Beams", "Floor Joists",
    // "Lintels", "Bearers".
    std::array<QLabel*, 7> Headings{};

    // Shows or hides the other-LVL-member section (its heading, button 0 and its label).
    void ShowOtherSection(bool show);
    // The compact form of a caller that offers member types only: the section hidden, Cancel in its
    // place and the dialog shorter by the section's height.
    void RemoveOtherSection();

    // The choice the dialog closed with: a member type 1 to 19, or 0 for an other LVL member;
    // nothing when it was cancelled (or is still open).
    std::optional<int16_t> Choice() const { return choice_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Choose(std::optional<int16_t> choice);

    std::optional<int16_t> choice_;
};

} // namespace spanwright
