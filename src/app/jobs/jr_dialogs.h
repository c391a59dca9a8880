#pragma once
// The four dialogs of the job record window, each a modal dialog owned by the main window and made
// anew for each use:
//   JR_QtyCost       order length, quantity and price of a calculator member
//   JR_OthLVLMembrs  an other LVL member: type text, priced LVL size, order length, quantity, price
//   JR_OthMembrs     an other timber member: type (from the other timber member types), dimension,
//                    order length, quantity, price
//   JR_Materials     a construction material: description (from "ocmt.txt"), quantity, price
// OK runs the job core's checks box by box; a refused box shows its message and takes the focus with
// its text selected. The values the checks accept go to the job (Commit, set by the job record
// window) while the dialog is still open: when the job refuses them (a record a job file could not
// hold), its message is shown and the dialog stays open with the entry as typed, its first box
// focused. The outcome is the dialog's Accepted: the values the job took, none after Cancel, Escape
// or the close box; the quantity and price dialog also empties its boxes on Cancel. The typing
// limits bind only what the user types.
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "app/platform/editable_list.h"
#include "app/platform/screen_fit.h"
#include "core/jobs/job_dialogs.h"
#include "core/lists/construction_material_types.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace spanwright {

// The base: fixed size in twips, Ok (default, Enter) and Cancel (Escape).
class JobDialog : public QDialog, public WrapsToWidth {
    Q_OBJECT
public:
    JobDialog(QWidget* parent, int clientWidth, int clientHeight);

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // What the job made of the values OK accepted (the row they are in).
    JobEdit Committed;

    // On a screen narrower than the dialog, a note that its place beside the boxes would cut goes
    // below the other controls with its title, at their left margin, wrapped in `width` less that
    // margin on either side; the dialog grows down for it. A note that shows whole stays.
    void LayOutInWidth(int width) override;

protected:
    // A label and a box on one row; the typing limit binds the user only (0: none). The box shows what
    // the program writes into it (WriteShowingStart) from its start.
    QLineEdit* Box(const QString& name, const QString& label, int top, int labelLeft, int labelWidth, int boxLeft,
                   int boxWidth, int typingLimit);
    // A box for a number, wide enough to show the longest number the user can type into it and the
    // longest texts the program writes into it (`written`).
    QLineEdit* NumberBox(const QString& name, const QString& label, int top, int labelLeft, int labelWidth, int boxLeft,
                         int boxWidth, int typingLimit, std::initializer_list<QString> written = {});
    // A choice-only list and its label on one row.
    QComboBox* ChoiceList(const QString& name, const QString& label, int top, int boxWidth);
    // The editable description list of the row at `top`: its items in alphabetical order, a typed
    // text kept as typed, at most kLongestDescription characters typed.
    EditableList* DescriptionList(const QString& name, const QString& label, int top, int boxWidth);
    // The order length, quantity and price rows the two other member dialogs share.
    void OtherMemberAmountBoxes(QLineEdit*& orderLength, QLineEdit*& quantity, QLineEdit*& price);
    void AddButtons(int top, int okLeft, int cancelLeft);
    // Makes a word-wrapped note as tall as its text, and the dialog tall enough to show it; the note
    // and its title are the dialog's note where the screen is narrower than the dialog.
    void FitNote(QLabel* title, QLabel* note);
    // Puts the checked texts back into the boxes and shows the refusal of a check, if any; else hands
    // the values to the job (`commit`) and closes, unless the job refuses them. True when closed.
    bool Accept(const DialogCheck& check, const std::vector<QWidget*>& boxes, const std::function<JobEdit()>& commit);
    virtual void cmdOk_Click() = 0;
    virtual void cmdCancel_Click();
    void reject() override;

private:
    // Names `control` and places it at its row of a list, its label before it.
    void PlaceListRow(QWidget* control, const QString& name, const QString& label, int top, int boxWidth);

    // The note and its title, with their places and the dialog's height as designed.
    QLabel* noteTitle_ = nullptr;
    QLabel* note_ = nullptr;
    QRect titlePlace_;
    QRect notePlace_;
    int designedHeight_ = 0;
};

class JR_QtyCost : public JobDialog {
    Q_OBJECT
public:
    explicit JR_QtyCost(QWidget* parent = nullptr);
    QLineEdit* OrderLength;
    QLineEdit* Qty;
    QLineEdit* Cost;
    QLabel* NoteTitle;
    QLabel* NoteDetail;
    // Hands the accepted values to the job.
    std::function<JobEdit(const QuantityAndPrice&)> Commit;
    // What the job took; nothing after Cancel.
    std::optional<QuantityAndPrice> Accepted;
    void cmdOk_Click() override;

protected:
    void cmdCancel_Click() override;
};

class JR_OthLVLMembrs : public JobDialog {
    Q_OBJECT
public:
    explicit JR_OthLVLMembrs(QWidget* parent = nullptr);
    EditableList* MemberType;
    QComboBox* Dimension; // choice only; item data: the position in the LVL price list
    QLineEdit* OrderLength;
    QLineEdit* Qty;
    QLineEdit* Cost;
    // Hands the accepted values to the job.
    std::function<JobEdit(const OtherMemberEntry&)> Commit;
    // What the job took; nothing after Cancel.
    std::optional<OtherMemberEntry> Accepted;
    void Dimension_Click();
    void cmdOk_Click() override;
};

class JR_OthMembrs : public JobDialog {
    Q_OBJECT
public:
    explicit JR_OthMembrs(QWidget* parent = nullptr);
    EditableList* MemberType;
    QLineEdit* Dimension;
    QLineEdit* OrderLength;
    QLineEdit* Qty;
    QLineEdit* Cost;
    QLabel* Notelbl;
    // Hands the accepted values to the job.
    std::function<JobEdit(const OtherMemberEntry&)> Commit;
    // What the job took; nothing after Cancel.
    std::optional<OtherMemberEntry> Accepted;
    void FindMemberTypeDetails();
    void cmdOk_Click() override;
};

class JR_Materials : public JobDialog {
    Q_OBJECT
public:
    explicit JR_Materials(QWidget* parent = nullptr);
    EditableList* Description;
    QLineEdit* Qty;
    QLineEdit* Cost;
    QLabel* Notelbl;
    std::vector<ConstructionMaterialType> Materials; // read from "ocmt.txt" when the dialog opens
    // Hands the accepted values to the job.
    std::function<JobEdit(const MaterialEntry&)> Commit;
    // What the job took; nothing after Cancel.
    std::optional<MaterialEntry> Accepted;
    void FindMaterialPrice();
    void cmdOk_Click() override;

protected:
    // Shown centred on the main window, then kept inside its client area.
    void showEvent(QShowEvent* event) override;
};

// Adds a text to a combo box's list in alphabetical order (capitals and small letters apart).
void AddSorted(QComboBox* combo, const QString& text);

} // namespace spanwright
