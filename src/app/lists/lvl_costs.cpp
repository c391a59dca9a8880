#include "app/lists/lvl_costs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/frame/program_pictures.h"
#include "app/lists/price_typing.h"
#include "app/platform/messages.h"
#include "app/platform/number_box.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "core/lists/list_editing.h"
#include "core/spantables/lvl_sections.h"

namespace spanwright {

namespace {

constexpr int kGridWidth = 3255;
constexpr int kPriceWidth = 1000;
// The grid shows a size, then its price.
constexpr int kPriceColumn = 1;
// Room for the grid's scroll bar right of the price column.
constexpr int kScrollRoom = 275;
// The toolbar's picture of the price list is the window's own icon.
constexpr int kPriceListPicture = 6;

} // namespace

LVLCosts::LVLCosts(QWidget* parent) : ListEditor(parent)
{
    setObjectName(QStringLiteral("LVLCosts"));
    setWindowTitle(QStringLiteral("LVL Lineal Metre Prices"));
    setWindowIcon(QIcon(ToolbarPicture(kPriceListPicture)));

    Descriptionlbl = MakeLabel(QStringLiteral("Descriptionlbl"), QString(), 120, 4440, 2535, 255);
    Cost = MakeTextBox(QStringLiteral("Cost"), kLVLPriceTyping, 2760, 4440, 600, 285);
    cmdModify = MakeButton(QStringLiteral("cmdModify"), QStringLiteral("Modify"), 120, 4800, 975, 375);
    cmdOk = MakeButton(QStringLiteral("cmdOk"), QStringLiteral("Ok"), 720, 4800, 975, 375);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 1800, 4800, 975, 375);
    cmdClose = MakeButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), 2400, 4800, 975, 375);
    LVLCostGrid = MakeGrid(QStringLiteral("LVLCostGrid"), 2, {kPriceColumn}, 120, 120, kGridWidth, 4215);

    setTabOrder(cmdModify, Cost);
    setTabOrder(Cost, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, LVLCostGrid);
    setTabOrder(LVLCostGrid, cmdClose);

    ModeControls controls;
    controls.grid = LVLCostGrid;
    controls.inputs = {Descriptionlbl, Cost};
    controls.firstBox = Cost;
    controls.ok = cmdOk;
    controls.cancel = cmdCancel;
    controls.close = cmdClose;
    controls.commands = {cmdModify, cmdClose};
    controls.gridTop = 120;
    controls.inputTop = 4440;
    controls.listBottom = 4440 + 285;
    SetModeControls(controls);

    connect(cmdModify, &QPushButton::clicked, this, &LVLCosts::cmdModify_Click);
    connect(cmdOk, &QPushButton::clicked, this, &LVLCosts::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &LVLCosts::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &LVLCosts::cmdClose_Click);
    connect(LVLCostGrid, &QTableWidget::cellDoubleClicked, this, &LVLCosts::LVLCostGrid_DblClick);

    Form_Load();
}

void LVLCosts::Form_Load()
{
    // 1. The standard row height, then row 1 hidden until the first size is written.
    BaseRowHeight = PixelsToTwips(LVLCostGrid->rowHeight(0));
    LVLCostGrid->setRowHeight(0, 0);
    // 2. Columns: the size and its price.
    SetColumn(0, QStringLiteral("DxB (mm)"), kGridWidth - kPriceWidth - kScrollRoom,
              Qt::AlignHCenter | Qt::AlignBottom);
    SetColumn(kPriceColumn, QStringLiteral("Price"), kPriceWidth, Qt::AlignRight | Qt::AlignBottom);
    // 3. One row per size, in list order.
    SetEntryRowCount(static_cast<int>(LVLPriceList.size()));
    for (std::size_t i = 1; i <= LVLPriceList.size(); ++i) {
        const int row = static_cast<int>(i);
        SetCell(row, 0, Q(LVLPriceSizeText(LVLPriceList[i])));
        SetCell(row, kPriceColumn, Q(LVLPriceShown(LVLPriceList[i].CostPerMetre)));
    }
    // 4. Row 1 current; 5. the price box widened, the size and list mode. Modify writes a price
    // with its cents, longer than the user may type: the price box shows the largest prices taken
    // whole.
    SelectRow(1);
    WidenPriceBoxAndSetDesignSize(3615, 5685, Cost, kLVLPriceTyping, {LargestPriceText()});
    HideInputControls();
}

bool LVLCosts::HasEntries() const { return !LVLPriceList.empty(); }

void LVLCosts::cmdModify_Click()
{
    // Row k shows size k of the price list.
    const int row = CurrentRow();
    if (row < 1 || static_cast<std::size_t>(row) > LVLPriceList.size()) return;
    const LVLPrice& size = LVLPriceList[static_cast<std::size_t>(row)];
    Descriptionlbl->setText(QStringLiteral("Price Per Lineal Metre for ") + Q(LVLPriceSizeText(size)));
    // The price as the list shows it, without "$" and thousands separators, so that every price can
    // be changed.
    const std::string price = EditablePriceText(LVLPriceShown(size.CostPerMetre));
    WriteShowingStart(Cost, Q(price));
    // Selected whole, whatever the price, so that a price typed replaces it: with the caret before
    // the old price, the first key typed would go in front of it and the box's limit would refuse the
    // rest without a word ("16.00" typed over 15.12 storing 115.12). Home, End and the arrows still
    // edit it in place.
    SelectShowingStart(Cost);
    ShowInputControls();
}

void LVLCosts::cmdOk_Click()
{
    const std::string typed = Cost->text().toStdString();
    if (const auto message = CheckLVLCost(typed)) {
        Messages::Error(this, Q(*message));
        FocusRefusedBox(Cost);
        return;
    }
    // Row k shows size k of the price list.
    const int row = CurrentRow();
    const auto position = static_cast<std::size_t>(row);
    const WriteResult written = ChangeLVLCost(position, typed);
    if (position >= 1 && position <= LVLPriceList.size())
        SetCell(row, kPriceColumn, Q(LVLPriceShown(LVLPriceList[position].CostPerMetre)));
    HideInputControls();
    if (!written) ShowNotSavedMessage(this, LVLCostsNotSavedMessage(written.error));
}

void LVLCosts::cmdCancel_Click() { HideInputControls(); }

void LVLCosts::cmdClose_Click() { Discard(); }

void LVLCosts::LVLCostGrid_DblClick()
{
    if (!InInputMode()) cmdModify_Click();
}

} // namespace spanwright
