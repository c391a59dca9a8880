#include "app/lists/type_list_editor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/platform/messages.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

TypeListEditor::TypeListEditor(TypeListKind kind, QWidget* parent) : ListEditor(parent), list_(kind) {}

int TypeListEditor::PriceColumn() const { return Dimension != nullptr ? 2 : 1; }

void TypeListEditor::Connect(QTableWidget* grid, const std::vector<QWidget*>& inputs, int gridTop, int inputTop,
                             int listBottom)
{
    ModeControls controls;
    controls.grid = grid;
    controls.inputs = inputs;
    controls.firstBox = Description;
    controls.ok = cmdOk;
    controls.cancel = cmdCancel;
    controls.close = cmdClose;
    controls.commands = {cmdAdd, cmdModify, cmdDelete, cmdClose};
    controls.entryCommands = {cmdModify, cmdDelete};
    controls.gridTop = gridTop;
    controls.inputTop = inputTop;
    controls.listBottom = listBottom;
    SetModeControls(controls);

    connect(cmdAdd, &QPushButton::clicked, this, &TypeListEditor::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &TypeListEditor::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &TypeListEditor::cmdDelete_Click);
    connect(cmdOk, &QPushButton::clicked, this, &TypeListEditor::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &TypeListEditor::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &TypeListEditor::cmdClose_Click);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &TypeListEditor::GridDoubleClicked);
}

void TypeListEditor::Form_Load(const FormLayout& layout)
{
    BaseRowHeight = HeadingRowHeight();
    SetColumn(0, QStringLiteral("Description"), layout.descriptionWidth, Qt::AlignLeft | Qt::AlignBottom);
    if (Dimension != nullptr)
        SetColumn(1, QStringLiteral("Dimension"), layout.dimensionWidth, Qt::AlignLeft | Qt::AlignBottom);
    SetColumn(PriceColumn(), QStringLiteral("Price"), layout.priceWidth, Qt::AlignRight | Qt::AlignBottom);
    SetDesignSize(layout.windowWidth, layout.windowHeight);
    // Row 1 stays hidden while the list has no entry (WriteGrid).
    list_.Load();
    WriteGrid();
    SelectRow(1);
    HideInputControls();
}

void TypeListEditor::WriteGrid()
{
    const auto& entries = list_.Entries();
    SetEntryRowCount(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCell(row, 0, Q(entries[i].Description));
        if (Dimension != nullptr) SetCell(row, 1, Q(entries[i].Dimension));
        SetCell(row, PriceColumn(), Q(TypeList::ShownPrice(entries[i].Price)));
    }
}

void TypeListEditor::cmdAdd_Click()
{
    EditMode = Edit::Add;
    for (QLineEdit* box : {Description, Dimension, Price})
        if (box != nullptr) box->clear();
    ShowInputControls();
}

void TypeListEditor::cmdModify_Click()
{
    const int row = CurrentRow();
    if (!HasEntries() || row < 1) return;
    EditMode = Edit::Modify;
    const TypeListEntry& entry = list_.Entries()[static_cast<std::size_t>(row - 1)];
    Description->setText(Q(entry.Description));
    if (Dimension != nullptr) Dimension->setText(Q(entry.Dimension));
    Price->setText(Q(entry.Price));
    ShowInputControls();
}

void TypeListEditor::GridDoubleClicked()
{
    if (!InInputMode() && HasEntries()) cmdModify_Click();
}

void TypeListEditor::cmdOk_Click()
{
    const TypeListEntry typed{Description->text().toStdString(),
                              Dimension != nullptr ? Dimension->text().toStdString() : std::string(),
                              Price->text().toStdString()};
    const std::size_t modifiedRow = EditMode == Edit::Modify ? static_cast<std::size_t>(CurrentRow()) : 0;
    if (const auto error = list_.Check(typed, modifiedRow)) {
        Messages::Error(this, Q(error->Message));
        QLineEdit* box = error->Field == TypeListField::Description ? Description
                         : error->Field == TypeListField::Dimension ? Dimension
                                                                    : Price;
        if (box != nullptr) box->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::size_t row = list_.Accept(typed, modifiedRow);
    WriteGrid();
    SelectRow(static_cast<int>(row));
    const WriteResult written = list_.Store();
    if (EditMode == Edit::Add) {
        for (QLineEdit* box : {Description, Dimension, Price})
            if (box != nullptr) box->clear();
        Description->setFocus(Qt::OtherFocusReason);
    } else {
        HideInputControls();
    }
    if (!written) ShowNotSavedMessage(this, list_.NotSavedMessage(written.error));
}

void TypeListEditor::cmdDelete_Click()
{
    const int row = CurrentRow();
    if (!HasEntries() || row < 1) return;
    const TypeListQuestion question =
        list_.DeleteQuestion(list_.Entries()[static_cast<std::size_t>(row - 1)].Description);
    if (Messages::Question(this, Q(question.Title), Q(question.Text)) != MessageAnswer::Yes) return;
    const std::size_t current = list_.Remove(static_cast<std::size_t>(row));
    WriteGrid();
    const WriteResult written = list_.Store();
    SelectRow(current == 0 ? 1 : static_cast<int>(current));
    HideInputControls();
    if (!written) ShowNotSavedMessage(this, list_.NotSavedMessage(written.error));
}

void TypeListEditor::cmdCancel_Click() { HideInputControls(); }

void TypeListEditor::cmdClose_Click() { Discard(); }

} // namespace spanwright
