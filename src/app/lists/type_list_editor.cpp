/*
 * Runs one list editor window in two variants, chosen by the kind given to the constructor, which
 * builds and wires the controls and then loads the list. The buttons work through list_, which
 * checks, accepts and removes entries; after a change the grid is written again from it and the
 * list is stored. EditMode, set before the input boxes are shown, tells Ok whether a new entry or
 * the current row is meant. Grid rows count from 1, entries from 0, and a null Dimension marks the
 * variant without that column.
 */
#include "app/lists/type_list_editor.h"

#include <array>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/lists/price_typing.h"
#include "app/platform/messages.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

namespace {

// The two editors' windows side by side, in twips: [0] the construction materials, [1] the other
// timber member types. Only the other timber member types have a dimension.
template <class T> using Both = std::array<T, 2>;
constexpr Both<const char*> kName = {"MT", "OTMT"};
constexpr Both<const char*> kCaption = {"Other Construction Materials", "Other Timber Member Types"};
constexpr int kMargin = 120;
constexpr int kBoxHeight = 285;
constexpr int kInputTop = 4200;
constexpr Both<int> kBoxLeft = {1080, 1920};
constexpr Both<int> kDescriptionBox = {2520, 3960}; // width
constexpr Both<int> kDescriptionTyping = {30, 50};
// What the user may type of a dimension and of a price, in characters.
constexpr int kDimensionTyping = 8;
constexpr Both<int> kPriceTop = {4560, 4920};
constexpr Both<const char*> kPriceCaption = {"Price", "Price (per Lineal Metre)"};
constexpr Both<int> kPriceLabelWidth = {972, 1695};
constexpr Both<int> kPriceLabelHeight = {252, 255};
constexpr int kDimensionTop = 4560;
// The six buttons share one line, and Ok and Cancel may overlap the list's buttons: the materials'
// Ok starts at 1080, inside Modify's 960 to 1695. That works because a mode shows only one of the
// two sets.
constexpr Both<int> kCommandsTop = {4920, 5280};
constexpr Both<int> kCommandWidth = {735, 855};
// Add, Modify, Delete, Ok, Cancel and Close.
constexpr Both<std::array<int, 6>> kCommandLefts = {
    {{120, 960, 1800, 1080, 1920, 2880}, {120, 1080, 2040, 2160, 3120, 5040}}};
constexpr Both<const char*> kGridName = {"MaterialTypeGrid", "MemberTypeGrid"};
constexpr Both<int> kGridWidth = {3492, 5775};
constexpr Both<int> kGridHeight = {3972, 3950};
constexpr Both<int> kDescriptionColumn = {2300, 3830};
constexpr int kDimensionColumn = 850;
constexpr Both<int> kWindowWidth = {3816, 6165};
constexpr Both<int> kWindowHeight = {5835, 6180};
constexpr int kScrollBarRoom = 275;

} // namespace

TypeListEditor::TypeListEditor(TypeListKind kind, QWidget* parent) : ListEditor(parent), list_(kind)
{
    // Index into every Both table above.
    const std::size_t e = kind == TypeListKind::ConstructionMaterials ? 0 : 1;
    const bool dimension = kind == TypeListKind::OtherTimberMemberTypes;
    setObjectName(QString::fromLatin1(kName[e]));
    setWindowTitle(QString::fromLatin1(kCaption[e]));

    Descriptionlbl =
        MakeLabel(QStringLiteral("Descriptionlbl"), QStringLiteral("Description"), kMargin, kInputTop, 972, 252);
    Description = MakeTextBox(QStringLiteral("Description"), kDescriptionTyping[e], kBoxLeft[e], kInputTop,
                              kDescriptionBox[e], kBoxHeight);
    // Must come before the grid is made: PriceColumn() and the handlers test Dimension for null to
    // tell the variants apart.
    if (dimension) {
        Dimensionlbl =
            MakeLabel(QStringLiteral("Dimensionlbl"), QStringLiteral("Dimension"), kMargin, kDimensionTop, 855, 255);
        Dimension =
            MakeTextBox(QStringLiteral("Dimension"), kDimensionTyping, kBoxLeft[e], kDimensionTop, 800, kBoxHeight);
        DimensionHint = MakeLabel(QStringLiteral("lbl"), QStringLiteral("(DxB)"), 2880, kDimensionTop, 615, 255);
    }
    Pricelbl = MakeLabel(QStringLiteral("Pricelbl"), QString::fromLatin1(kPriceCaption[e]), kMargin, kPriceTop[e],
                         kPriceLabelWidth[e], kPriceLabelHeight[e]);
    Price = MakeTextBox(QStringLiteral("Price"), kTypePriceTyping, kBoxLeft[e], kPriceTop[e], 720, kBoxHeight);
    // Addresses of the members, so that the loop can fill them. The order must match the captions
    // and kCommandLefts, since one index serves all three.
    QPushButton** commands[] = {&cmdAdd, &cmdModify, &cmdDelete, &cmdOk, &cmdCancel, &cmdClose};
    const char* const captions[] = {"Add", "Modify", "Delete", "Ok", "Cancel", "Close"};
    for (std::size_t i = 0; i < std::size(commands); ++i)
        *commands[i] =
            MakeButton(QStringLiteral("cmd") + QString::fromLatin1(captions[i]), QString::fromLatin1(captions[i]),
                       kCommandLefts[e][i], kCommandsTop[e], kCommandWidth[e], 375);
    // Made last, so that in list mode it lies over the "(DxB)" hint.
    grid_ = MakeGrid(QString::fromLatin1(kGridName[e]), dimension ? 3 : 2, {PriceColumn()}, kMargin, kMargin,
                     kGridWidth[e], kGridHeight[e]);

    // Tab walks the list and its commands, then the boxes, Ok and Cancel; the other timber member
    // types' Close comes with the list's commands, the materials' last.
    std::vector<QWidget*> order = {grid_, cmdAdd, cmdModify, cmdDelete};
    if (dimension) order.push_back(cmdClose);
    for (QWidget* box : {Description, Dimension, Price})
        if (box != nullptr) order.push_back(box);
    order.insert(order.end(), {cmdOk, cmdCancel});
    if (!dimension) order.push_back(cmdClose);
    // Each call links one neighbouring pair, so the pairs have to be set from front to back to
    // form a single chain.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    std::vector<QWidget*> inputs = {Descriptionlbl, Description};
    if (dimension) inputs.insert(inputs.end(), {Dimensionlbl, Dimension});
    inputs.insert(inputs.end(), {Pricelbl, Price});
    // In list mode the grid may reach down to the bottom of the price box: 4560 + 285 = 4845 twips
    // for the materials and 5205 for the other timber member types, 75 above the buttons in both.
    Connect(inputs, kMargin, kInputTop, kPriceTop[e] + kBoxHeight);

    // The price column gets what the others and the scroll bar leave: 3492 - 2300 - 0 - 275 = 917
    // twips for the materials, 5775 - 3830 - 850 - 275 = 820 for the other timber member types.
    const int dimensionColumn = dimension ? kDimensionColumn : 0;
    Form_Load(kDescriptionColumn[e], dimensionColumn,
              kGridWidth[e] - kDescriptionColumn[e] - dimensionColumn - kScrollBarRoom, kWindowWidth[e],
              kWindowHeight[e]);
}

int TypeListEditor::PriceColumn() const { return Dimension != nullptr ? 2 : 1; }

// Passes the controls to the base class, which switches them by mode, and ties the signals to the
// handlers. The pointers are read as they stand, so every control must have been made before.
void TypeListEditor::Connect(const std::vector<QWidget*>& inputs, int gridTop, int inputTop, int listBottom)
{
    ModeControls controls;
    controls.grid = grid_;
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
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TypeListEditor::GridDoubleClicked);
}

// The order matters: columns and window size first, then the rows, then the current row. List mode
// comes last because fitting the grid needs the rows and keeps the current one in sight.
void TypeListEditor::Form_Load(int descriptionWidth, int dimensionWidth, int priceWidth, int windowWidth,
                               int windowHeight)
{
    // Taken from the heading row, which does not depend on the list having entries.
    BaseRowHeight = HeadingRowHeight();
    SetColumn(0, QStringLiteral("Description"), descriptionWidth, Qt::AlignLeft | Qt::AlignBottom);
    if (Dimension != nullptr)
        SetColumn(1, QStringLiteral("Dimension"), dimensionWidth, Qt::AlignLeft | Qt::AlignBottom);
    SetColumn(PriceColumn(), QStringLiteral("Price"), priceWidth, Qt::AlignRight | Qt::AlignBottom);
    // Modify writes the price as it was typed, or as a list file holds it (LargestPriceText).
    WidenPriceBoxAndSetDesignSize(windowWidth, windowHeight, Price, kTypePriceTyping, {LargestPriceText()});
    // Row 1 stays hidden while the list has no entry (WriteGrid).
    list_.Load();
    WriteGrid();
    // Row 1 exists even for an empty list, so this needs no check here; the commands that read an
    // entry ask HasEntries() themselves.
    SelectRow(1);
    HideInputControls();
}

// Rewrites every row from the list instead of patching one, so rows stay in step with entries
// after an insertion or removal. For an empty list the loop does nothing and row 1 is merely
// hidden with its old texts. Callers select a row afterwards.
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
    // The row alone is not enough: in an empty list the hidden row 1 can be current, and reading
    // entry 0 would run past the end.
    if (!HasEntries() || row < 1) return;
    EditMode = Edit::Modify;
    // Row 3 shows entry 2.
    const TypeListEntry& entry = list_.Entries()[static_cast<std::size_t>(row - 1)];
    WriteShowingStart(Description, Q(entry.Description));
    if (Dimension != nullptr) WriteShowingStart(Dimension, Q(entry.Dimension));
    WriteShowingStart(Price, Q(entry.Price));
    ShowInputControls();
}

void TypeListEditor::GridDoubleClicked()
{
    // Without the mode check a double-click could refill the boxes over what the user has typed
    // and turn an Add into a Modify.
    if (!InInputMode() && HasEntries()) cmdModify_Click();
}

// Checks the typed entry, takes it into the list, shows it and only then stores the file. A failed
// write is reported last, and nothing here takes the change back, so list and grid keep the entry.
void TypeListEditor::cmdOk_Click()
{
    const TypeListEntry typed{Description->text().toStdString(),
                              Dimension != nullptr ? Dimension->text().toStdString() : std::string(),
                              Price->text().toStdString()};
    // 0 stands for a new entry, which is free because rows start at 1. For Modify the current row
    // is still the one that filled the boxes, as the grid is disabled in input mode.
    const std::size_t modifiedRow = EditMode == Edit::Modify ? static_cast<std::size_t>(CurrentRow()) : 0;
    // A refused entry changes nothing: the boxes keep their texts, input mode stays on and the
    // focus goes to the box at fault.
    if (const auto error = list_.Check(typed, modifiedRow)) {
        Messages::Error(this, Q(error->Message));
        QLineEdit* box = error->Field == TypeListField::Description ? Description
                         : error->Field == TypeListField::Dimension ? Dimension
                                                                    : Price;
        if (box != nullptr) FocusRefusedBox(box);
        return;
    }
    // The selection follows the row handed back here, since modifiedRow is 0 for an added entry.
    const std::size_t row = list_.Accept(typed, modifiedRow);
    WriteGrid();
    SelectRow(static_cast<int>(row));
    const WriteResult written = list_.Store();
    // Add stays in input mode with empty boxes, ready for the next entry, until Cancel ends it;
    // Modify is finished after one entry.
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
    // Guards the entry read below, as in cmdModify_Click.
    if (!HasEntries() || row < 1) return;
    const TypeListQuestion question =
        list_.DeleteQuestion(list_.Entries()[static_cast<std::size_t>(row - 1)].Description);
    if (Messages::Question(this, Q(question.Title), Q(question.Text)) != MessageAnswer::Yes) return;
    const std::size_t current = list_.Remove(static_cast<std::size_t>(row));
    WriteGrid();
    const WriteResult written = list_.Store();
    // SelectRow(0) would select nothing, so a 0 from Remove becomes row 1, which exists even when
    // the list is empty.
    SelectRow(current == 0 ? 1 : static_cast<int>(current));
    // Delete is pressed in list mode already; entering it again fits the grid to the remaining
    // rows and disables Modify and Delete once the last entry is gone.
    HideInputControls();
    if (!written) ShowNotSavedMessage(this, list_.NotSavedMessage(written.error));
}

// Drops only the text in the boxes: entries already accepted with Ok during the same Add stay in
// the list.
void TypeListEditor::cmdCancel_Click() { HideInputControls(); }

void TypeListEditor::cmdClose_Click() { Discard(); }

} // namespace spanwright
