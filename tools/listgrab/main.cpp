// Grabs the three list editors as PNG pictures, drawn offscreen, to see them and compare them before and after a
// change: lvlcosts_list.png and lvlcosts_input.png (Modify of a size), otmt_list.png, otmt_input.png, otmt_empty.png,
// mt_list.png, mt_input.png, and main_editors.png (all three in the main window). The scratch folder becomes the
// program folder: sample "otmt.txt" and "ocmt.txt" are written into it, and the pictures of the program folder given as
// the third argument are used when given. Usage: listgrab <scratch folder> <output folder> [<program folder with
// Images>]
#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>

#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/lists/list_editors.h"
#include "core/lists/construction_material_types.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"

namespace {

void Wait(int milliseconds)
{
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(milliseconds);
    while (wait.isActive()) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool Save(QWidget& widget, const QDir& out, const char* name)
{
    Wait(20);
    const QString path = out.filePath(QString::fromLatin1(name));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace spanwright;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: listgrab <scratch folder> <output folder> [<program folder>]\n");
        return 2;
    }
    const std::filesystem::path scratch(argv[1]);
    std::filesystem::create_directories(scratch);
    if (argc == 4) {
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(argv[3]) / "Images", scratch / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              ec);
    }
    SetProgramFolder(scratch);
    QApplication::setWindowIcon(ProgramIcon());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    SetUpLVLSections();
    DefineSpanTables();
    LVLPriceList[1].CostPerMetre = 12.5;
    LVLPriceList[2].CostPerMetre = 1234.5;
    LVLPriceList[3].CostPerMetre = -5;
    StoreOtherTimberMemberTypes({{"Batten", "", "2.2"},
                                 {"Skirting, oak", "", "4.5"},
                                 {"Stud Timber", "90x45", "7.85"},
                                 {"Top Plate Radiata Pine Machine Stress Graded MGP10", "140x45", "12345.5"}});
    StoreConstructionMaterialTypes({{"Bolt, M12 x 150mm", "3"}, {"Galvanised staples", "0"}, {"Nails", "12.5"}});
    LoadOtherTimberMemberTypes();

    bool ok = true;
    MDI mdi;
    mdi.resize(1100, 760);
    mdi.show();
    Wait(50);

    mdi.ShowLVLCosts();
    auto* prices = mdi.ChildWindows<LVLCosts>().first();
    ok &= Save(*prices, out, "lvlcosts_list.png");
    prices->LVLCostGrid->setCurrentCell(1, 0);
    prices->cmdModify_Click();
    ok &= Save(*prices, out, "lvlcosts_input.png");
    prices->cmdCancel_Click();

    mdi.ShowOtherTimberMemberTypes();
    auto* timber = mdi.ChildWindows<OTMT>().first();
    ok &= Save(*timber, out, "otmt_list.png");
    timber->MemberTypeGrid->setCurrentCell(2, 0);
    timber->cmdModify_Click();
    ok &= Save(*timber, out, "otmt_input.png");
    timber->cmdCancel_Click();

    mdi.ShowMaterialTypes();
    auto* materials = mdi.ChildWindows<MT>().first();
    ok &= Save(*materials, out, "mt_list.png");
    materials->cmdAdd_Click();
    materials->Description->setText(QStringLiteral("Joist hangers"));
    materials->Price->setText(QStringLiteral("1.95"));
    ok &= Save(*materials, out, "mt_input.png");
    materials->cmdCancel_Click();

    mdi.Cascade();
    Wait(50);
    ok &= Save(mdi, out, "main_editors.png");

    StoreOtherTimberMemberTypes({});
    timber->SubWindow()->close();
    Wait(20);
    mdi.ShowOtherTimberMemberTypes();
    ok &= Save(*mdi.ChildWindows<OTMT>().first(), out, "otmt_empty.png");
    for (ChildWindow* window : mdi.AllChildWindows()) window->AgreeToClose();
    mdi.Area()->closeAllSubWindows();
    return ok ? 0 : 1;
}
