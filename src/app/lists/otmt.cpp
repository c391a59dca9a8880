#include "app/lists/otmt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/lists/other_timber_member_types.h"

namespace spanwright {

namespace {
constexpr int kGridWidth = 5775;
constexpr int kDescriptionWidth = 3830;
constexpr int kDimensionWidth = 850;
constexpr int kScrollRoom = 275;
} // namespace

OTMT::OTMT(QWidget* parent) : TypeListEditor(TypeListKind::OtherTimberMemberTypes, parent)
{
    setObjectName(QStringLiteral("OTMT"));
    setWindowTitle(QStringLiteral("Other Timber Member Types"));

    Descriptionlbl = MakeLabel(QStringLiteral("Descriptionlbl"), QStringLiteral("Description"), 120, 4200, 972, 252);
    Description = MakeTextBox(QStringLiteral("Description"), 50, 1920, 4200, 3960, 285);
    Dimensionlbl = MakeLabel(QStringLiteral("Dimensionlbl"), QStringLiteral("Dimension"), 120, 4560, 855, 255);
    Dimension = MakeTextBox(QStringLiteral("Dimension"), 8, 1920, 4560, 800, 285);
    lbl = MakeLabel(QStringLiteral("lbl"), QStringLiteral("(DxB)"), 2880, 4560, 615, 255);
    Pricelbl = MakeLabel(QStringLiteral("Pricelbl"), QStringLiteral("Price (per Lineal Metre)"), 120, 4920, 1695, 255);
    Price = MakeTextBox(QStringLiteral("Price"), 8, 1920, 4920, 720, 285);
    cmdAdd = MakeButton(QStringLiteral("cmdAdd"), QStringLiteral("Add"), 120, 5280, 855, 375);
    cmdModify = MakeButton(QStringLiteral("cmdModify"), QStringLiteral("Modify"), 1080, 5280, 855, 375);
    cmdDelete = MakeButton(QStringLiteral("cmdDelete"), QStringLiteral("Delete"), 2040, 5280, 855, 375);
    cmdOk = MakeButton(QStringLiteral("cmdOk"), QStringLiteral("Ok"), 2160, 5280, 855, 375);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 3120, 5280, 855, 375);
    cmdClose = MakeButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), 5040, 5280, 855, 375);
    // Made last, so that in list mode it lies over the "(DxB)" hint.
    MemberTypeGrid = MakeGrid(QStringLiteral("MemberTypeGrid"), 3, 120, 120, kGridWidth, 3950);

    QWidget* order[] = {MemberTypeGrid, cmdAdd,    cmdModify, cmdDelete, cmdClose,
                        Description,    Dimension, Price,     cmdOk,     cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    Connect(MemberTypeGrid, {Descriptionlbl, Description, Dimensionlbl, Dimension, Pricelbl, Price}, 120, 4200,
            4920 + 285);

    Form_Load({.descriptionWidth = kDescriptionWidth,
               .dimensionWidth = kDimensionWidth,
               .priceWidth = kGridWidth - kDescriptionWidth - kDimensionWidth - kScrollRoom,
               .windowWidth = 6165,
               .windowHeight = 6180});
}

void OTMT::Unload()
{
    hide();
    LoadOtherTimberMemberTypes();
}

} // namespace spanwright
