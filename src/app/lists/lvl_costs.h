#pragma once
// The LVL price editor `LVLCosts` ("LVL Lineal Metre Prices"): one row per size of the price list,
// in list order, with its price per lineal metre. Modify (or a double-click) puts the row's price
// into the box; Ok puts the typed price into the price list at once, shows it in the row and
// rewrites "LVLCosts.txt". There is no Add or Delete: the sizes come from the section catalogue.
#include "app/lists/list_editor.h"

namespace spanwright {

class LVLCosts : public ListEditor {
    Q_OBJECT
public:
    explicit LVLCosts(QWidget* parent = nullptr);

    void cmdModify_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void LVLCostGrid_DblClick();

    // Columns: "DxB (mm)" and "Price". Row k shows size k of the price list; the commands read the
    // list itself.
    QTableWidget* LVLCostGrid;
    QLabel* Descriptionlbl;
    QLineEdit* Cost;
    QPushButton* cmdModify;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

protected:
    bool HasEntries() const override;

private:
    void Form_Load();
};

} // namespace spanwright
