#include "app/lists/mt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace spanwright {

namespace {
constexpr int kGridWidth = 3492;
constexpr int kDescriptionWidth = 2300;
constexpr int kScrollRoom = 275;
} // namespace

MT::MT(QWidget* parent) : TypeListEditor(TypeListKind::ConstructionMaterials, parent)
{
    setObjectName(QStringLiteral("MT"));
    setWindowTitle(QStringLiteral("Other Construction Materials"));

    Descriptionlbl = MakeLabel(QStringLiteral("Descriptionlbl"), QStringLiteral("Description"), 120, 4200, 972, 252);
    Description = MakeTextBox(QStringLiteral("Description"), 30, 1080, 4200, 2520, 285);
    Pricelbl = MakeLabel(QStringLiteral("Pricelbl"), QStringLiteral("Price"), 120, 4560, 972, 252);
    Price = MakeTextBox(QStringLiteral("Price"), 8, 1080, 4560, 720, 285);
    cmdAdd = MakeButton(QStringLiteral("cmdAdd"), QStringLiteral("Add"), 120, 4920, 735, 375);
    cmdModify = MakeButton(QStringLiteral("cmdModify"), QStringLiteral("Modify"), 960, 4920, 735, 375);
    cmdDelete = MakeButton(QStringLiteral("cmdDelete"), QStringLiteral("Delete"), 1800, 4920, 735, 375);
    cmdOk = MakeButton(QStringLiteral("cmdOk"), QStringLiteral("Ok"), 1080, 4920, 735, 375);
    cmdCancel = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 1920, 4920, 735, 375);
    cmdClose = MakeButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), 2880, 4920, 735, 375);
    MaterialTypeGrid = MakeGrid(QStringLiteral("MaterialTypeGrid"), 2, 120, 120, kGridWidth, 3972);

    QWidget* order[] = {MaterialTypeGrid, cmdAdd, cmdModify, cmdDelete, Description, Price, cmdOk, cmdCancel, cmdClose};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    Connect(MaterialTypeGrid, {Descriptionlbl, Description, Pricelbl, Price}, 120, 4200, 4560 + 285);

    Form_Load({.descriptionWidth = kDescriptionWidth,
               .priceWidth = kGridWidth - kDescriptionWidth - kScrollRoom,
               .windowWidth = 3816,
               .windowHeight = 5835});
}

} // namespace spanwright
