#pragma once
// What the two type editors (OTMT, MT) share: the entries of their list held by the core's
// TypeList and shown in the grid (description first, then the price as shown; Modify takes the
// price as typed from the list), and the flow of Add, Modify, Ok and Delete.
//
// Ok of an Add stays in input mode with empty boxes, ready for the next entry; Ok of a Modify goes
// back to list mode. Every accepted Ok and every Delete rewrites the list's file whole; a file that
// cannot be written is reported and the change stays in the window.
#include "app/lists/list_editor.h"
#include "core/lists/type_list.h"

namespace spanwright {

class TypeListEditor : public ListEditor {
    Q_OBJECT
public:
    // What Ok does with the boxes: add a new entry, or change the current row's.
    enum class Edit { None, Add, Modify };
    Edit EditMode = Edit::None;

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdOk_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    QLabel* Descriptionlbl = nullptr;
    QLineEdit* Description = nullptr;
    QLabel* Dimensionlbl = nullptr; // other timber member types only
    QLineEdit* Dimension = nullptr; // other timber member types only
    QLabel* Pricelbl = nullptr;
    QLineEdit* Price = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // The editor of the list `kind`, its window and controls laid out as designed, its list read.
    TypeListEditor(TypeListKind kind, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    // "(DxB)" after the dimension box; none without one.
    QLabel* DimensionHint = nullptr;

    void GridDoubleClicked();
    bool HasEntries() const override { return !list_.Empty(); }

private:
    // Wires the buttons and the grid: `inputs` are the input labels and boxes that input mode shows;
    // the grid's room is given as for ModeControls.
    void Connect(const std::vector<QWidget*>& inputs, int gridTop, int inputTop, int listBottom);
    // The load: the standard row height is the heading row's; the columns "Description", "Dimension"
    // (where the editor has a dimension box) and "Price" of these widths; the price box widened and
    // the designed size; then the list read from its file into the grid, row 1 current, list mode.
    void Form_Load(int descriptionWidth, int dimensionWidth, int priceWidth, int windowWidth, int windowHeight);
    // The grid from the list: one row per entry, row 1 hidden when there is none.
    void WriteGrid();
    int PriceColumn() const;

    TypeList list_;
    QTableWidget* grid_ = nullptr;
};

} // namespace spanwright
