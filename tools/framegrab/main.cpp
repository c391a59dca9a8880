// Grabs the frame's windows as PNG pictures, drawn offscreen, to see them and compare them before and after a change:
// splash.png, main.png (the main window as it opens), main_help.png (with a job record window and
// the help window), about.png, main_small.png (the help window in a small main window),
// main_cascade.png (calculators and the others cascaded), cd_group.png and cd_summary.png (the
// construction-details viewer of the floor joists, and the summary maximised).
// Usage: framegrab <program folder> <output folder>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTimer>

#include "app/details/cd.h"
#include "app/frame/about.h"
#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/frame/startup.h"
#include "core/details/construction_details.h"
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
    const QString path = out.filePath(QString::fromLatin1(name));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: framegrab <program folder> <output folder>\n");
        return 2;
    }
    spanwright::SetProgramFolder(argv[1]);
    QApplication::setWindowIcon(spanwright::ProgramIcon());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    spanwright::SetUpLVLSections();
    spanwright::DefineSpanTables();
    spanwright::SetUpConstructionDetails();
    spanwright::LoadOtherTimberMemberTypes();

    bool ok = true;
    {
        spanwright::Splash splash;
        splash.show();
        Wait(50);
        ok &= Save(splash, out, "splash.png");
    }

    spanwright::MDI mdi;
    mdi.resize(1280, 800);
    mdi.show();
    Wait(100);
    ok &= Save(mdi, out, "main.png");

    mdi.NewJobRecord();
    mdi.ShowMemberCalculator(3);
    mdi.SpanwrightHelp();
    Wait(100);
    ok &= Save(mdi, out, "main_help.png");

    spanwright::About about(&mdi);
    about.show();
    Wait(50);
    ok &= Save(about, out, "about.png");
    about.close();

    mdi.resize(640, 420);
    Wait(100);
    ok &= Save(mdi, out, "main_small.png");

    // Three calculators cascaded over the others.
    mdi.resize(1280, 800);
    mdi.ShowMemberCalculator(1);
    mdi.ShowMemberCalculator(17);
    mdi.Cascade();
    Wait(100);
    ok &= Save(mdi, out, "main_cascade.png");

    // A construction-details viewer of one group, then the summary maximised.
    spanwright::ShowConstructionDetails(9, Qt::WindowNoState, nullptr);
    Wait(100);
    ok &= Save(*mdi.ChildWindows<spanwright::CD>().last(), out, "cd_group.png");
    spanwright::ShowConstructionDetails(0, Qt::WindowMaximized, nullptr);
    Wait(100);
    ok &= Save(mdi, out, "cd_summary.png");
    // With SPANWRIGHT_PRINT_TO_PDF set, the summary's first detail is printed into that file.
    if (!qgetenv("SPANWRIGHT_PRINT_TO_PDF").isEmpty()) mdi.ChildWindows<spanwright::CD>().last()->cmdPrint_Click();
    return ok ? 0 : 1;
}
