#pragma once
// The other timber member type editor `OTMT` ("Other Timber Member Types"): the types of
// "otmt.txt" with description, dimension (DxB) and price per lineal metre. When it closes, the
// program's list of other timber member types is read again from the file, so the job record
// window's other timber member dialog offers the types as they were saved.
#include "app/lists/type_list_editor.h"

namespace spanwright {

class OTMT : public TypeListEditor {
    Q_OBJECT
public:
    explicit OTMT(QWidget* parent = nullptr);

    // Columns: "Description", "Dimension" and "Price" (as shown; Modify takes the price as typed from
    // the list).
    QTableWidget* MemberTypeGrid;
    QLabel* lbl; // "(DxB)" after the dimension box

protected:
    void Unload() override;
};

} // namespace spanwright
