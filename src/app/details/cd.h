#pragma once
// The construction-details viewer `CD`: a contents list of a group's details (or of every group,
// the summary) at the left; at the right the selected detail's group title, title, drawing and note,
// with Print, which prints the shown detail on one page. A viewer opened by a calculator remembers
// it: the calculator finds it again, closes it when it closes itself, and gets the focus back when
// the viewer closes.
#include <cstdint>
#include <optional>

#include <QPointer>
#include <QString>

#include "app/details/details_owner.h"
#include "app/frame/decorations.h"
#include "core/details/construction_details.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace spanwright {

class CD : public ChildWindow {
    Q_OBJECT
public:
    explicit CD(QWidget* parent = nullptr);

    bool MC_Frm_IsNothing() const { return !hasCalculator_; }
    // The identity (MC_Frm_TMST, a counter, not a time stamp) of the calculator that opened the
    // viewer; read only when it has one.
    std::int64_t MC_Frm_TMST() const { return calculatorIdentity_; }
    // The group the viewer shows (0 the summary).
    int16_t Group() const { return group_; }

    // Runs once the viewer is in the main window's area, before it is filled: the viewer is kept
    // inside the area's client rectangle, now and each time it comes back from minimised or
    // maximised to its normal state.
    void Form_Load();
    // Fills the viewer once, right after it is made, for a group (0 the summary, 1 to 11) and the
    // calculator that opened it (none from the main window).
    void SetUpTree(int16_t ConstructionDetails_Idx, DetailsOwner* FromMCFrm);
    // Shows the detail of the contents list's current row; a group title row changes nothing.
    void ShowConstructionDetail();
    // Shows the drawing Images/cd/<ImageKey>.gif and lays the note out below the drawing area. A
    // drawing that cannot be loaded leaves the area empty (never another detail's drawing) and
    // Print available.
    void ShowImage(const QString& ImageKey);
    // Prints the shown detail, as the catalogue holds it, with the drawing the area shows (an empty
    // frame when it shows none).
    void cmdPrint_Click();
    void cmdClose_Click();

    // The drawing area's tag: the key of the drawing it shows, empty when it shows none.
    const QString& PictureTag() const { return pictureTag_; }

    QTableWidget* TOC;
    QLabel* CD_Label[2];
    QLabel* CD_Picture;
    QPlainTextEdit* CD_Text;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
    // The maker's logo and the bands, shown while the window is maximised.
    WindowDecorations Decorations;

protected:
    void Unload() override;

private:
    void Form_Resize() override;
    void TOC_SelChange();

    int16_t group_ = 0;
    bool hasCalculator_ = false;
    std::int64_t calculatorIdentity_ = 0;
    QPointer<DetailsOwner> calculator_;
    std::optional<ConstructionDetailRef> shown_; // the detail the right side shows; none before the first
    QString pictureTag_;
    QString picturePath_; // the file the drawing area shows; empty when none
};

} // namespace spanwright
