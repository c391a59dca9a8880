// Grabs the member calculator window as PNG pictures, drawn offscreen, to see the window and compare it before and
// after a change. For each member type k it writes:
//   mc<k>_open.png      the window as it opens, its span box focused
//   mc<k>_frame<i>.png  the window with calculator frame i open (its width or area box focused)
//   mc<k>_results.png   after a typical search
//   mc<k>_table.png     with the span table shown
//   mc<k>_maximised.png the main window with the first type's calculator maximised
// and mts.png, the member type selection dialog with its "Other" section.
// Usage: calcgrab <program folder> <output folder> [member type ...]   (all 19 by default)
// A message box on the way (an input the search refuses, say) is answered at once and named on the
// error stream, and the tool ends with status 1.
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "app/calculator/mc.h"
#include "app/calculator/member_panel.h"
#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/jobs/mts.h"
#include "app/platform/messages.h"
#include "core/details/construction_details.h"
#include "core/spantables/lvl_costs.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/files.h"

namespace {

using namespace spanwright;

void Wait(int milliseconds)
{
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(milliseconds);
    while (wait.isActive()) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Names every message box shown since the last call and answers false when there was one. The tool
// answers message boxes through the program's seam, as Escape would, so that none waits offscreen for
// a click; a message means that the inputs or the window went wrong, and the tool then fails.
bool NoMessageSince(MessagesTestScope& messages, const QString& step)
{
    for (const ShownMessage& message : messages.Shown())
        std::fprintf(stderr, "FAILED %s: message \"%s\": %s\n", qPrintable(step), qPrintable(message.title),
                     qPrintable(QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    const bool none = messages.Shown().empty();
    messages.Clear();
    return none;
}

// Writes the picture and fails when it cannot, or when a message box was shown on the way to it.
bool Save(MessagesTestScope& messages, QWidget& widget, const QDir& out, const QString& name)
{
    const QString path = out.filePath(name);
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return NoMessageSince(messages, name) && ok;
}

// Typical inputs of each member type: a box's text, a group's option index, a check box's 0 or 1.
const std::vector<std::vector<std::pair<std::string, std::string>>>& TypicalInputs()
{
    static const std::vector<std::vector<std::pair<std::string, std::string>>> inputs = {
        {},
        {{"Span", "4.5"},
         {"R1_OverhangSpan", "0.45"},
         {"R1_RafterSpacing", "1"},
         {"R1_RoofWeight", "1"},
         {"R1_WindZone", "0"}},
        {{"Span", "4.2"}, {"R2_RoofWeight", "1"}, {"R2_WindZone", "1"}},
        {{"Span", "4.2"}, {"RB1_RLW_R1", "3"}, {"RB1_RLW_R2", "4.5"}, {"RB1_RoofWeight", "1"}, {"RB1_WindZone", "0"}},
        {{"Span", "3.6"}, {"RB2_RoofLoadWidth", "3"}, {"RB2_RoofWeight", "1"}, {"RB2_WindZone", "0"}},
        {{"Span", "3.6"},
         {"RB3_RAS_L1", "2.5"},
         {"RB3_RAS_L2", "3.5"},
         {"RB3_RAS_R1", "3"},
         {"RB3_RAS_R2", "4"},
         {"RB3_RoofWeight", "0"},
         {"RB3_WindZone", "0"}},
        {{"Span", "4.2"},
         {"RB4_RoofAreaSupported", "10.5"},
         {"RB4_CLW_H1", "2.5"},
         {"RB4_CLW_H2", "3"},
         {"RB4_RoofWeight", "1"},
         {"RB4_WindZone", "1"}},
        {{"Span", "4.2"},
         {"RB5_RoofAreaSupported", "8"},
         {"RB5_CeilingLoadWidth", "3.6"},
         {"RB5_RoofWeight", "0"},
         {"RB5_WindZone", "0"}},
        {{"Span", "4.8"}, {"CB1_CLW_H1", "3.6"}, {"CB1_CLW_H2", "4.2"}},
        {{"Span", "4.2"}, {"CB2_CeilingLoadWidth", "3"}},
        {{"Span", "4.8"}, {"CB3_CeilingJoistSpacing", "1"}},
        {{"Span", "3.6"}, {"VBM_RLW_R1", "3"}, {"VBM_RLW_R2", "0.6"}, {"VBM_RoofWeight", "1"}, {"VBM_WindZone", "0"}},
        {{"Span", "2.4"}, {"L1_RoofLoadWidth", "4.5"}, {"L1_RoofWeight", "0"}},
        {{"Span", "2.4"},
         {"L2_RoofLoadWidth", "3"},
         {"L2_FLW_R1", "3.6"},
         {"L2_FLW_R2", "1.2"},
         {"L2_RoofWeight", "1"}},
        {{"Span", "3.2"},
         {"FJ_OverhangSpan", "0.6"},
         {"FJ_JoistSpacing", "2"},
         {"FJ_FloorWeight", "1"},
         {"FJ_FloorLiveLoad", "0"}},
        {{"Span", "2.4"},
         {"B1_FLW_BearerType", "1"},
         {"B1_FLW_J1", "3.6"},
         {"B1_FLW_J2", "3.0"},
         {"B1_FloorWeight", "0"}},
        {{"Span", "2.4"}, {"B2_RoofLoadWidth", "4.5"}, {"B2_FloorLoadWidth", "1.8"}, {"B2_RoofWeight", "0"}},
        // The double-storey bearer opens with no span type chosen, so it is chosen here.
        {{"Span", "2.4"},
         {"B3_SpanType", "0"},
         {"B3_RoofLoadWidth", "4.5"},
         {"B3_FloorLoadWidth_L2", "2.4"},
         {"B3_FloorLoadWidth_L1", "1.8"},
         {"B3_RoofWeight", "1"}},
        {{"Span", "3"}, {"B4_FloorLoadWidth", "2.4"}, {"B4_FloorWeight", "1"}},
        {{"Span", "2.4"}, {"B5_RoofLoadWidth", "3"}, {"B5_FloorLoadWidth", "2.4"}, {"B5_RoofWeight", "1"}},
    };
    return inputs;
}

void Enter(MemberPanel& panel, const std::string& name, const std::string& value)
{
    if (QLineEdit* box = panel.TextBox(name))
        box->setText(QString::fromStdString(value));
    else if (QCheckBox* check = panel.CheckBox(name))
        check->setChecked(value == "1");
    else
        panel.SelectOption(name, std::stoi(value));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: calcgrab <program folder> <output folder> [member type ...]\n");
        return 2;
    }
    SetProgramFolder(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    SetUpLVLSections();
    LoadLVLCosts();
    DefineSpanTables();
    spanwright::SetUpConstructionDetails();
    std::vector<int> types;
    for (int i = 3; i < argc; ++i) types.push_back(std::atoi(argv[i]));
    if (types.empty())
        for (int k = 1; k <= kSpanTableCount; ++k) types.push_back(k);

    MessagesTestScope messages;
    MDI mdi;
    mdi.resize(760, 580);
    mdi.show();
    Wait(50);
    bool ok = true;
    for (int type : types) {
        mdi.ShowMemberCalculator(static_cast<int16_t>(type));
        MC* calculator = mdi.ChildWindows<MC>().last();
        calculator->SubWindow()->move(0, 0);
        Wait(30);
        MemberPanel& panel = *calculator->MemberParameters(type);
        panel.TextBox("Span")->setFocus();
        Wait(20);
        ok &= Save(messages, *calculator->SubWindow(), out, QStringLiteral("mc%1_open.png").arg(type));
        int frame = 0;
        for (const auto& control : panel.TypeDescription().controls) {
            if (control.opensCalculator.empty()) continue;
            panel.TextBox(control.name)->setFocus();
            Wait(20);
            ok &= Save(messages, *calculator->SubWindow(), out,
                       QStringLiteral("mc%1_frame%2.png").arg(type).arg(++frame));
        }
        for (const auto& [name, value] : TypicalInputs()[static_cast<std::size_t>(type)]) Enter(panel, name, value);
        panel.FindMembers()->setFocus();
        panel.FindMembers()->click();
        Wait(20);
        ok &= Save(messages, *calculator->SubWindow(), out, QStringLiteral("mc%1_results.png").arg(type));
        calculator->cmdShowTable->click();
        Wait(20);
        ok &= Save(messages, *calculator->SubWindow(), out, QStringLiteral("mc%1_table.png").arg(type));
        if (type == types.front()) {
            calculator->SubWindow()->showMaximized();
            Wait(30);
            ok &= Save(messages, mdi, out, QStringLiteral("mc%1_maximised.png").arg(type));
            calculator->SubWindow()->showNormal();
        }
        calculator->Discard();
        Wait(20);
        ok &= NoMessageSince(messages, QStringLiteral("closing calculator %1").arg(type));
    }
    // The member type selection dialog, with its "Other" section.
    MTS dialog(&mdi);
    dialog.setWindowTitle(QStringLiteral("Add Veltora LVL Member To Job - Select Member Type"));
    dialog.ShowOtherSection(true);
    dialog.show();
    Wait(30);
    ok &= Save(messages, dialog, out, QStringLiteral("mts.png"));
    return ok ? 0 : 1;
}
