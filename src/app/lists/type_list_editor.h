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
    explicit TypeListEditor(TypeListKind kind, QWidget* parent = nullptr);

    // Wires the buttons and the grid once the window has made its controls. `inputs` are the input
    // labels and boxes that input mode shows; the grid's room is given as for ModeControls.
    void Connect(QTableWidget* grid, const std::vector<QWidget*>& inputs, int gridTop, int inputTop, int listBottom);
    // The widths of the grid's columns in twips, and the window's outer size in twips as designed.
    struct FormLayout {
        int descriptionWidth = 0;
        int dimensionWidth = 0; // other timber member types only
        int priceWidth = 0;
        int windowWidth = 0;
        int windowHeight = 0;
    };
    // The load both editors share, once Connect has run: the standard row height is the heading
    // row's; the columns "Description", "Dimension" (where the editor has a dimension box) and
    // "Price"; the designed size; then the list read from its file into the grid, row 1 current, list
    // mode.
    void Form_Load(const FormLayout& layout);
    void GridDoubleClicked();
    bool HasEntries() const override { return !list_.Empty(); }

private:
    // The grid from the list: one row per entry, row 1 hidden when there is none.
    void WriteGrid();
    int PriceColumn() const;

    TypeList list_;
};

} // namespace spanwright
