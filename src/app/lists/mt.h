#pragma once
// The construction material editor `MT` ("Other Construction Materials"): the materials of
// "ocmt.txt" with description and price. The program keeps no copy of the list: the file is read
// each time this editor, or the job record window's materials dialog, opens.
#include "app/lists/type_list_editor.h"

namespace spanwright {

class MT : public TypeListEditor {
    Q_OBJECT
public:
    explicit MT(QWidget* parent = nullptr);

    // Columns: "Description" and "Price" (as shown; Modify takes the price as typed from the list).
    QTableWidget* MaterialTypeGrid;
};

} // namespace spanwright
