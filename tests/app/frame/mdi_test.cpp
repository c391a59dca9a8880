#include <functional>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "app/app_test_support.h"
#include "app/calculator/mc.h"
#include "app/details/cd.h"
#include "app/frame/about.h"
#include "app/frame/ah.h"
#include "app/frame/mdi.h"
#include "app/jobs/jr.h"
#include "app/jobs/mts.h"
#include "app/lists/list_editors.h"
#include "app/platform/in_sight.h"
#include "app/platform/units.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

// A window's place in failure messages: left, top.
static void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << ", " << point.y(); }

namespace spanwright {
namespace {

using testing_support::BoxOutOfSight;
using testing_support::ChooseInWindowMenu;
using testing_support::ClickAt;
using testing_support::Described;
using testing_support::MainWindowFixture;
using testing_support::Settle;
using testing_support::TitleBarGrip;
using testing_support::TitleBarOutOfSight;

struct MenuEntry {
    int depth;
    QString name;
    QString caption;
};

// The menu tree as the program must show it: depth, item name, caption ("-" a separator).
const std::vector<MenuEntry> kMenuTree = {
    {0, "mnu_File", "File"},
    {1, "mnu_File_NewJob", "New Job Record..."},
    {1, "mnu_File_OpenJob", "Open Job Record..."},
    {1, "", "-"},
    {1, "mnu_File_Costs", "Veltora LVL Prices..."},
    {1, "", "-"},
    {1, "mnu_File_MaterialTypes", "Other Construction Materials..."},
    {1, "mnu_File_OtherMemberTypes", "Other Timber Member Types..."},
    {1, "", "-"},
    {1, "mnu_File_Exit", "Exit"},
    {0, "mnu_MC", "Member Calculator"},
    {1, "mnu_MC_R", "Rafters"},
    {2, "mnu_MC_R1", "Single or Continuous"},
    {2, "mnu_MC_R2", "Hip or Valley"},
    {1, "mnu_MC_RB", "Roof Beams"},
    {2, "mnu_MC_RB1", "Ridge and Intermediate Beams"},
    {2, "mnu_MC_RB2", "Underpurlins"},
    {2, "mnu_MC_RB3", "Strutting Beams"},
    {2, "mnu_MC_RB4", "Counter Strutting Beams"},
    {2, "mnu_MC_RB5", "Combined Hanging Strutting Beams"},
    {1, "mnu_MC_CB", "Ceiling Beams"},
    {2, "mnu_MC_CB1", "Ceiling Runners"},
    {2, "mnu_MC_CB2", "Counter Beams"},
    {2, "mnu_MC_CB3", "Ceiling Joists"},
    {1, "mnu_MC_VB", "Verandah Beams"},
    {1, "mnu_MC_L", "Lintels"},
    {2, "MNU_MC_L1", "Single or Upper Storey"},
    {2, "mnu_MC_L2", "Lower or Two Storey"},
    {1, "mnu_MC_FJ", "Floor Joists"},
    {1, "mnu_MC_B", "Bearers"},
    {2, "mnu_MC_B1", "Supporting Floor Joists Only"},
    {2, "mnu_MC_B2", "Single Storey Light or Heavy Roof"},
    {2, "mnu_MC_B3", "Double Storey Light or Heavy Roof"},
    {2, "mnu_MC_B4", "Pole Bearers - Supporting Floor Joists Only"},
    {2, "mnu_MC_B5", "Pole Bearers - Single Storey Light or Heavy Roof"},
    {0, "mnu_CD", "Construction Details"},
    {1, "mnu_CD_Summary", "Summary"},
    {1, "", "-"},
    {1, "mnu_CD_R", "Rafters"},
    {1, "mnu_CD_RB", "Roof Beams"},
    {2, "mnu_CD_RB1", "Ridge and Intermediate Beams"},
    {2, "mnu_CB_RB2", "Underpurlins"},
    {2, "mnu_CD_RB3", "Strutting Beams"},
    {2, "mnu_CD_RB4", "Counter Strutting Beams"},
    {2, "mnu_CD_RB5", "Combined Hanging Strutting Beams"},
    {1, "mnu_CD_CB", "Ceiling Beams"},
    {1, "mnu_CD_L", "Lintels"},
    {1, "mnu_CD_FJ", "Floor Joists"},
    {1, "mnu_CD_B", "Bearers (Excluding Pole Bearers)"},
    {1, "mnu_CD_PB", "Pole Bearers"},
    {0, "mnu_Window", "Window"},
    {1, "mnu_Window_TileHorizontally", "Tile Horizontally"},
    {1, "mnu_Window_TileVertically", "Tile Vertically"},
    {1, "mnu_Window_Cascade", "Cascade"},
    {1, "mnu_Window_ArrangeIcons", "Arrange Icons"},
    {0, "mnu_Help", "Help"},
    {1, "mnu_Help_Index", "Veltora LVL Design Information"},
    {1, "", "-"},
    {1, "mnu_Help_Appl", "Spanwright Help"},
    {1, "", "-"},
    {1, "Mnu_Help_Web", "Veltora Industries Limited Web Site"},
    {1, "", "-"},
    {1, "Mnu_Help_About", "About Spanwright"},
};

void CollectMenu(const QList<QAction*>& actions, int depth, std::vector<MenuEntry>& out)
{
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            out.push_back({depth, "", "-"});
            continue;
        }
        out.push_back({depth, action->objectName(), action->text()});
        if (action->menu()) CollectMenu(action->menu()->actions(), depth + 1, out);
    }
}

QAction* Item(MDI& mdi, const QString& name)
{
    for (QAction* action : mdi.findChildren<QAction*>(name))
        if (!action->menu()) return action;
    return nullptr;
}

TEST(MainWindow, MenuTreeHasEveryCaptionInOrderWithoutAccessKeys)
{
    MainWindowFixture f;
    std::vector<MenuEntry> shown;
    CollectMenu(f.mdi->menuBar()->actions(), 0, shown);
    ASSERT_EQ(shown.size(), kMenuTree.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].depth, kMenuTree[i].depth) << i;
        EXPECT_EQ(shown[i].name, kMenuTree[i].name) << i;
        EXPECT_EQ(shown[i].caption, kMenuTree[i].caption) << i;
    }
    for (QAction* action : f.mdi->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_EQ(f.mdi->windowTitle(), "Spanwright");
}

TEST(MainWindow, MemberCalculatorItemsOpenOneFreeStandingCalculatorPerType)
{
    const std::pair<const char*, int> items[] = {
        {"mnu_MC_R1", 1},  {"mnu_MC_R2", 2},  {"mnu_MC_RB1", 3}, {"mnu_MC_RB2", 4}, {"mnu_MC_RB3", 5},
        {"mnu_MC_RB4", 6}, {"mnu_MC_RB5", 7}, {"mnu_MC_CB1", 8}, {"mnu_MC_CB2", 9}, {"mnu_MC_CB3", 10},
        {"mnu_MC_VB", 11}, {"MNU_MC_L1", 12}, {"mnu_MC_L2", 13}, {"mnu_MC_FJ", 14}, {"mnu_MC_B1", 15},
        {"mnu_MC_B2", 16}, {"mnu_MC_B3", 17}, {"mnu_MC_B4", 18}, {"mnu_MC_B5", 19},
    };
    MainWindowFixture f;
    for (const auto& [name, type] : items) {
        QAction* item = Item(*f.mdi, name);
        ASSERT_TRUE(item) << name;
        item->trigger();
        const auto calculators = f.mdi->ChildWindows<MC>();
        ASSERT_FALSE(calculators.isEmpty());
        MC* newest = calculators.last();
        EXPECT_EQ(newest->MC_MemberType(), type) << name;
        EXPECT_TRUE(newest->JR_Frm_IsNothing());
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), newest->SubWindow()) << name;
    }
    EXPECT_EQ(f.mdi->ChildWindows<MC>().size(), 19);

    // Choosing a type again focuses its calculator, restoring it when minimised.
    MC* firstRafters = f.mdi->ChildWindows<MC>().first();
    firstRafters->SubWindow()->showMinimized();
    Item(*f.mdi, "mnu_MC_R1")->trigger();
    EXPECT_EQ(f.mdi->ChildWindows<MC>().size(), 19);
    EXPECT_FALSE(firstRafters->SubWindow()->isMinimized());
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), firstRafters->SubWindow());
}

TEST(MainWindow, ACalculatorOfAJobNeverCountsAsTheFreeStandingOne)
{
    MainWindowFixture f;
    auto* job = new JR;
    f.mdi->AddChild(job);
    auto* tied = new MC;
    f.mdi->AddChild(tied);
    MemberRecordFields member;
    member.MemberType = 5;
    tied->PrepareFormForJobRecord(job, member, 0);
    tied->ShowChild();

    f.mdi->ShowMemberCalculator(5);
    ASSERT_EQ(f.mdi->ChildWindows<MC>().size(), 2);
    MC* freeStanding = f.mdi->ChildWindows<MC>().last();
    EXPECT_TRUE(freeStanding->JR_Frm_IsNothing());
    f.mdi->ShowMemberCalculator(5);
    EXPECT_EQ(f.mdi->ChildWindows<MC>().size(), 2);
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), freeStanding->SubWindow());
}

TEST(MainWindow, ConstructionDetailsItemsOpenANewMaximisedViewerOfTheirGroupEachTime)
{
    const std::pair<const char*, int> items[] = {
        {"mnu_CD_Summary", 0}, {"mnu_CD_R", 1},   {"mnu_CD_RB1", 2}, {"mnu_CB_RB2", 3},
        {"mnu_CD_RB3", 4},     {"mnu_CD_RB4", 5}, {"mnu_CD_RB5", 6}, {"mnu_CD_CB", 7},
        {"mnu_CD_L", 8},       {"mnu_CD_FJ", 9},  {"mnu_CD_B", 10},  {"mnu_CD_PB", 11},
    };
    MainWindowFixture f;
    int opened = 0;
    for (const auto& [name, group] : items) {
        Item(*f.mdi, name)->trigger();
        const auto viewers = f.mdi->ChildWindows<CD>();
        ASSERT_EQ(viewers.size(), ++opened) << name;
        EXPECT_EQ(viewers.last()->Group(), group) << name;
        EXPECT_TRUE(viewers.last()->MC_Frm_IsNothing());
        EXPECT_TRUE(viewers.last()->SubWindow()->isMaximized()) << name;
    }
    Item(*f.mdi, "mnu_CD_Summary")->trigger();
    EXPECT_EQ(f.mdi->ChildWindows<CD>().size(), ++opened);
}

TEST(MainWindow, ToolbarButtonsInOrderWithTipsPicturesAndSeparators)
{
    struct Button {
        QString key, tip;
        int image;
    };
    const Button expected[] = {
        {"NewJob", "New Job Record", 5},
        {"OpenJobRecord", "Open Job Record", 3},
        {"", "", 0},
        {"MemberCalculator", "Member Calculator", 1},
        {"", "", 0},
        {"ConstructionDetails", "Construction Details", 10},
        {"", "", 0},
        {"LVLCosts", "Veltora LVL Prices", 6},
        {"", "", 0},
        {"VeltoraHelp", "Veltora LVL Design Information", 9},
        {"", "", 0},
        {"VeltoraWeb", "Veltora Industries Limited Web Site", 7},
        {"", "", 0},
        {"AppAssistance", "Spanwright Help", 4},
    };
    MainWindowFixture f;
    const auto actions = f.mdi->MDIToolbar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Button& button = expected[i];
        if (button.key.isEmpty()) {
            EXPECT_TRUE(actions[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(actions[i]->objectName(), button.key);
        EXPECT_EQ(actions[i]->toolTip(), button.tip);
        EXPECT_EQ(actions[i]->data().toInt(), button.image);
        EXPECT_FALSE(actions[i]->icon().isNull()) << button.key.toStdString();
    }
    EXPECT_EQ(f.mdi->MDIToolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST(MainWindow, ToolbarDispatchByExactKey)
{
    MainWindowFixture f;
    f.mdi->MDIToolbar_ButtonClick("NewJob");
    ASSERT_EQ(f.mdi->ChildWindows<JR>().size(), 1);
    EXPECT_EQ(f.mdi->ChildWindows<JR>().first()->windowTitle(), "New Job Record");
    EXPECT_TRUE(f.mdi->ChildWindows<JR>().first()->isVisible());

    f.mdi->MDIToolbar_ButtonClick("OpenJobRecord");
    ASSERT_EQ(f.dialogs.Asked().size(), 1u);
    EXPECT_EQ(f.dialogs.Asked()[0].title, "Open Job Record");

    f.mdi->MDIToolbar_ButtonClick("ConstructionDetails");
    ASSERT_EQ(f.mdi->ChildWindows<CD>().size(), 1);
    EXPECT_EQ(f.mdi->ChildWindows<CD>().first()->Group(), 0);
    EXPECT_TRUE(f.mdi->ChildWindows<CD>().first()->SubWindow()->isMaximized());

    f.mdi->MDIToolbar_ButtonClick("LVLCosts");
    EXPECT_EQ(f.mdi->ChildWindows<LVLCosts>().size(), 1);

    f.mdi->MDIToolbar_ButtonClick("VeltoraWeb");
    EXPECT_EQ(f.shell.Opened(), QStringList{"http://www.veltora-lvl.example"});

    f.mdi->MDIToolbar_ButtonClick("VeltoraHelp");
    ASSERT_EQ(f.messages.Shown().size(), 1u); // no PDF viewer in the test scope
    EXPECT_TRUE(f.messages.Shown()[0].text.startsWith("The Adobe Reader is not installed."));

    f.mdi->MDIToolbar_ButtonClick("AppAssistance");
    EXPECT_EQ(f.mdi->ChildWindows<AH>().size(), 1);

    // Keys are compared exactly.
    const int windows = static_cast<int>(f.mdi->AllChildWindows().size());
    for (const char* key : {"newjob", "LVLCOSTS", "Unknown", ""}) f.mdi->MDIToolbar_ButtonClick(key);
    EXPECT_EQ(f.mdi->AllChildWindows().size(), windows);

    // Each toolbar action runs its key.
    f.mdi->findChild<QAction*>("NewJob")->trigger();
    EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 2);
}

TEST(MainWindow, MemberCalculatorButtonShowsTheSelectionWithoutTheOtherSection)
{
    MainWindowFixture f;
    int heights[2] = {0, 0};
    for (int round = 0; round < 2; ++round) {
        f.modals.PresetAnswer<MTS>([&, round](MTS& selection) {
            MTS* dialog = &selection;
            heights[round] = dialog->height();
            EXPECT_EQ(dialog->windowTitle(), "Member Calculator - Select Member Type");
            EXPECT_FALSE(dialog->OtherTitle->isVisible());
            EXPECT_FALSE(dialog->cmdMemberType[0]->isVisible());
            // Cancel stands where the section would begin; the dialog is shorter by the section.
            EXPECT_EQ(dialog->cmdCancel->y(), TwipsToPixels(5520));
            EXPECT_EQ(dialog->height(), TwipsToPixels(7335) - (TwipsToPixels(6840) - TwipsToPixels(5520)));
            EXPECT_EQ(dialog->parentWidget(), f.mdi.get());
            dialog->cmdCancel->click();
        });
        f.mdi->MDIToolbar_ButtonClick("MemberCalculator");
        EXPECT_TRUE(f.modals.Unused().empty());
        EXPECT_TRUE(f.mdi->ChildWindows<MC>().isEmpty());
    }
    EXPECT_EQ(heights[0], heights[1]);
    EXPECT_LT(heights[0], MTS().height());

    // The close box opens nothing either.
    f.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.close(); });
    f.mdi->MDIToolbar_ButtonClick("MemberCalculator");
    EXPECT_TRUE(f.modals.Unused().empty());
    EXPECT_TRUE(f.mdi->ChildWindows<MC>().isEmpty());

    // Ceiling Runners, twice: one calculator for member type 8.
    for (int round = 0; round < 2; ++round) {
        f.modals.PresetAnswer<MTS>([](MTS& dialog) {
            dialog.cmdMemberType[8]->click();
            EXPECT_EQ(dialog.Choice(), std::optional<int16_t>(8));
        });
        f.mdi->MDIToolbar_ButtonClick("MemberCalculator");
        EXPECT_TRUE(f.modals.Unused().empty());
        ASSERT_EQ(f.mdi->ChildWindows<MC>().size(), 1);
        EXPECT_EQ(f.mdi->ChildWindows<MC>().first()->MC_MemberType(), 8);
    }
}

TEST(MainWindow, ListEditorsAndHelpExistOnceAndAreRestoredAndFocused)
{
    MainWindowFixture f;
    struct Case {
        const char* item;
        std::function<QList<ChildWindow*>()> open;
    };
    auto kind = [&f](auto* tag) {
        return [&f] {
            QList<ChildWindow*> windows;
            for (auto* window : f.mdi->ChildWindows<std::remove_pointer_t<decltype(tag)>>()) windows << window;
            return windows;
        };
    };
    const Case cases[] = {
        {"mnu_File_Costs", kind(static_cast<LVLCosts*>(nullptr))},
        {"mnu_File_MaterialTypes", kind(static_cast<MT*>(nullptr))},
        {"mnu_File_OtherMemberTypes", kind(static_cast<OTMT*>(nullptr))},
        {"mnu_Help_Appl", kind(static_cast<AH*>(nullptr))},
    };
    for (const auto& c : cases) {
        Item(*f.mdi, c.item)->trigger();
        ASSERT_EQ(c.open().size(), 1) << c.item;
        ChildWindow* window = c.open().first();
        EXPECT_TRUE(window->isVisible());

        // Minimised: restored to normal and focused.
        window->SubWindow()->showMinimized();
        f.mdi->NewJobRecord();
        Item(*f.mdi, c.item)->trigger();
        EXPECT_EQ(c.open().size(), 1) << c.item;
        EXPECT_FALSE(window->SubWindow()->isMinimized()) << c.item;
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), window->SubWindow()) << c.item;

        // Maximised: stays maximised and is focused.
        window->SubWindow()->showMaximized();
        f.mdi->NewJobRecord();
        Item(*f.mdi, c.item)->trigger();
        EXPECT_TRUE(window->SubWindow()->isMaximized()) << c.item;
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), window->SubWindow()) << c.item;
        window->SubWindow()->showNormal();

        // Closed: shown afresh.
        window->SubWindow()->close();
        Settle(0);
        EXPECT_TRUE(c.open().isEmpty()) << c.item;
        Item(*f.mdi, c.item)->trigger();
        EXPECT_EQ(c.open().size(), 1) << c.item;
    }
}

TEST(MainWindow, ClosingTheTimberTypeEditorReadsItsListAgain)
{
    testing_support::TempFolder folder;
    testing_support::ProgramFolderScope scope(folder.path());
    MainWindowFixture f;
    f.mdi->ShowOtherTimberMemberTypes();
    folder.Write("otmt.txt", std::string(DataFileSignature) + "\r\n00011Stud Timber,0000590x45,7.85\r\n");
    f.mdi->ChildWindows<OTMT>().first()->SubWindow()->close();
    EXPECT_EQ(OtherTimberMemberTypes[1].Description, "Stud Timber");
    folder.Write("otmt.txt", "");
    LoadOtherTimberMemberTypes();
}

// A job window with unsaved changes goes with its frame however it is closed: by its frame (the
// title bar's close button, the main window's exit) or by itself. It asks once, and a window that
// refuses keeps its frame.
TEST(MainWindow, AWindowAndItsFrameCloseTogetherAskingOnce)
{
    MainWindowFixture f;
    struct Way {
        const char* what;
        std::function<void(JR&)> close;
    };
    const Way ways[] = {{"by its frame", [](JR& job) { job.SubWindow()->close(); }},
                        {"by itself", [](JR& job) { job.close(); }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        f.mdi->NewJobRecord();
        JR& job = *f.mdi->ChildWindows<JR>().last();
        QTest::keyClicks(job.JobTitle, QStringLiteral("Garage"));
        const QMdiSubWindow* frame = job.SubWindow();
        f.messages.Clear();
        f.messages.PresetAnswer(MessageAnswer::Cancel);
        way.close(job);
        Settle(0);
        EXPECT_EQ(f.messages.Shown().size(), 1u);
        ASSERT_TRUE(f.mdi->Area()->subWindowList().contains(frame)) << "refused, yet its frame closed";
        EXPECT_TRUE(frame->isVisible());

        f.messages.Clear();
        f.messages.PresetAnswer(MessageAnswer::No);
        way.close(job);
        Settle(0);
        EXPECT_EQ(f.messages.Shown().size(), 1u) << "asked again as the frame closed";
        EXPECT_FALSE(f.mdi->Area()->subWindowList().contains(frame)) << "the frame stayed";
        EXPECT_TRUE(f.mdi->ChildWindows<JR>().isEmpty());
    }
}

std::string JobFile(const std::string& title)
{
    const std::string title5 = std::string(5 - std::to_string(title.size()).size(), '0') + std::to_string(title.size());
    const std::string record = "01" + title5 + title + ",00000,00000,00000,00000,00000,";
    const std::string length =
        std::string(5 - std::to_string(record.size()).size(), '0') + std::to_string(record.size());
    return std::string(DataFileSignature) + length + record;
}

TEST(MainWindow, OpenJobRecordReadsAFileOnceAndFocusesTheWindowHoldingIt)
{
    testing_support::TempFolder folder;
    folder.Write("Garage Roof.sjr", JobFile("Garage Roof"));
    folder.Write("Empty Title.sjr", JobFile(""));
    folder.Write("Broken.sjr", "not a job file");
    std::filesystem::create_directories(folder / "sub");
    MainWindowFixture f;
    const QString garage = QString::fromStdString((folder / "Garage Roof.sjr").string());

    f.dialogs.PresetFileName(garage);
    f.mdi->OpenJobRecord();
    const auto& asked = f.dialogs.Asked().back();
    EXPECT_EQ(asked.title, "Open Job Record");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(asked.filter, "Spanwright Job Record|*.sjr");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_FALSE(asked.save);
    ASSERT_EQ(f.mdi->ChildWindows<JR>().size(), 1);
    JR* job = f.mdi->ChildWindows<JR>().first();
    EXPECT_EQ(job->windowTitle(), "Modify Job Record Garage Roof.sjr");
    EXPECT_EQ(job->JobTitle->text(), "Garage Roof");
    EXPECT_TRUE(job->isVisible());

    // The same file again, also by another spelling of its path: focused, not read again.
    f.mdi->NewJobRecord();
    job->JobTitle->setText("Changed in the window");
    for (const QString& path : {garage, QString::fromStdString((folder / "sub" / ".." / "Garage Roof.sjr").string())}) {
        f.dialogs.PresetFileName(path);
        f.mdi->OpenJobRecord();
        EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 2);
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), job->SubWindow());
        EXPECT_EQ(job->JobTitle->text(), "Changed in the window");
    }

    // Opened again while its window is shown otherwise (`show`) and another window is active.
    const auto openAgainShown = [&](void (QWidget::*show)()) {
        (job->SubWindow()->*show)();
        f.mdi->ChildWindows<JR>().last()->ActivateAndFocus();
        Settle(0);
        f.dialogs.PresetFileName(garage);
        f.mdi->OpenJobRecord();
        Settle(0);
    };
    // Its window minimised: restored, the active window, its control focused as the user left it.
    job->ClientName->setFocus();
    openAgainShown(&QWidget::showMinimized);
    EXPECT_FALSE(job->SubWindow()->isMinimized());
    EXPECT_TRUE(job->isVisible());
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), job->SubWindow());
    EXPECT_EQ(QApplication::focusWidget(), job->ClientName);
    EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 2);
    // Maximised, it stays so; also when it is opened again while it is the active window, which
    // the window area would otherwise not maximise again.
    openAgainShown(&QWidget::showMaximized);
    EXPECT_TRUE(job->SubWindow()->isMaximized());
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), job->SubWindow());
    const QSize maximised = job->SubWindow()->size();
    f.dialogs.PresetFileName(garage);
    f.mdi->OpenJobRecord();
    Settle(0);
    EXPECT_TRUE(job->SubWindow()->isMaximized());
    EXPECT_EQ(job->SubWindow()->size(), maximised);
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), job->SubWindow());
    EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 2);
    job->SubWindow()->showNormal();

    // Cancelled: nothing happens.
    f.dialogs.PresetCancel();
    f.mdi->OpenJobRecord();
    EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 2);
    EXPECT_TRUE(f.messages.Shown().empty());

    // A file read without failure is shown even with an empty job title; a failed read is reported
    // and leaves no window behind.
    f.dialogs.PresetFileName(QString::fromStdString((folder / "Empty Title.sjr").string()));
    f.mdi->OpenJobRecord();
    EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 3);
    for (const char* name : {"Broken.sjr", "Missing.sjr"}) {
        f.dialogs.PresetFileName(QString::fromStdString((folder / name).string()));
        f.mdi->OpenJobRecord();
        Settle(0);
        EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 3) << name;
    }
    ASSERT_EQ(f.messages.Shown().size(), 2u);
    EXPECT_EQ(f.messages.Shown()[0].title, "File Open Error");
    EXPECT_EQ(f.messages.Shown()[1].title, "File Open Error");
}

// Job record windows with and without unsaved changes, for the exit flow.
struct ExitFixture : MainWindowFixture {
    ExitFixture()
    {
        mdi->NewJobRecord();
        mdi->NewJobRecord();
        mdi->NewJobRecord();
        mdi->ShowMemberCalculator(1);
        mdi->ShowLVLCosts();
        jobs = mdi->ChildWindows<JR>();
        // Typed details: jobs 0 and 2 have unsaved changes.
        jobs[0]->JobTitle->setText("House");
        jobs[2]->ClientName->setText("Client");
    }
    QList<JR*> jobs;
};

TEST(MainWindow, ExitAsksEveryChangedJobAndACancelKeepsEveryWindowOpen)
{
    for (const char* how : {"menu", "close box"}) {
        for (int cancelAt : {0, 1}) {
            ExitFixture f;
            // The first changed job answers No, or Cancel straight away; the second Cancel.
            if (cancelAt == 1) f.messages.PresetAnswer(MessageAnswer::No);
            f.messages.PresetAnswer(MessageAnswer::Cancel);
            const int windows = static_cast<int>(f.mdi->AllChildWindows().size());
            if (std::string(how) == "menu")
                Item(*f.mdi, "mnu_File_Exit")->trigger();
            else
                f.mdi->close();
            Settle(0);
            EXPECT_TRUE(f.mdi->isVisible()) << how;
            EXPECT_EQ(f.mdi->AllChildWindows().size(), windows) << how;
            ASSERT_EQ(f.messages.Shown().size(), static_cast<std::size_t>(cancelAt + 1));
            const auto& first = f.messages.Shown()[0];
            EXPECT_EQ(first.title, "Save Job Record?");
            EXPECT_EQ(first.text, "Do you want to save the changes for Job Record House?");
            EXPECT_EQ(first.icon, MessageIcon::Question);
            EXPECT_EQ(first.buttons, MessageButtons::YesNoCancel);
            if (cancelAt == 1) {
                EXPECT_EQ(f.messages.Shown()[1].text, "Do you want to save the changes for Job Record Untitled?");
            }
        }
    }
}

TEST(MainWindow, ExitClosesEverythingWhenEveryJobAgrees)
{
    ExitFixture f;
    f.messages.PresetAnswer(MessageAnswer::No);
    f.messages.PresetAnswer(MessageAnswer::No);
    auto* hidden = new JR; // a window never shown is discarded too
    f.mdi->AddChild(hidden);
    Item(*f.mdi, "mnu_File_Exit")->trigger();
    Settle(0);
    EXPECT_FALSE(f.mdi->isVisible());
    EXPECT_TRUE(f.mdi->AllChildWindows().isEmpty());
    EXPECT_EQ(f.messages.Shown().size(), 2u);
}

TEST(MainWindow, ExitWithYesSavesAndGoesOnOnlyWhenTheSaveCompletes)
{
    {
        ExitFixture f;
        f.messages.PresetAnswer(MessageAnswer::Yes);
        f.dialogs.PresetCancel(); // the new job has no file name yet: the save is cancelled
        f.mdi->close();
        Settle(0);
        EXPECT_TRUE(f.mdi->isVisible());
        EXPECT_EQ(f.mdi->ChildWindows<JR>().size(), 3);
        EXPECT_EQ(f.messages.Shown().size(), 1u);
        EXPECT_TRUE(f.dialogs.Asked().at(0).save);
    }
    {
        testing_support::TempFolder folder;
        ExitFixture f;
        f.messages.PresetAnswer(MessageAnswer::Yes);
        f.dialogs.PresetFileName(QString::fromStdString((folder / "House.sjr").string()));
        f.messages.PresetAnswer(MessageAnswer::No);
        f.mdi->close();
        Settle(0);
        EXPECT_FALSE(f.mdi->isVisible());
        EXPECT_TRUE(f.mdi->AllChildWindows().isEmpty());
        EXPECT_TRUE(std::filesystem::exists(folder / "House.sjr"));
    }
}

TEST(MainWindow, WindowMenuListsTheOpenWindowsBelowItsCommands)
{
    MainWindowFixture f;
    f.mdi->NewJobRecord();
    f.mdi->ShowLVLCosts();
    auto* hidden = new JR;
    f.mdi->AddChild(hidden);
    QMenu* menu = f.mdi->WindowMenu();
    emit menu->aboutToShow();
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 7); // four commands, a separator, two shown windows
    EXPECT_EQ(actions[3]->objectName(), "mnu_Window_ArrangeIcons");
    EXPECT_TRUE(actions[4]->isSeparator());
    EXPECT_EQ(actions[5]->text(), "&1 New Job Record");
    EXPECT_EQ(actions[6]->text(), "&2 LVL Lineal Metre Prices");
    EXPECT_TRUE(actions[6]->isChecked());

    f.mdi->ChildWindows<JR>().first()->SubWindow()->showMinimized();
    emit menu->aboutToShow();
    menu->actions()[5]->trigger();
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), f.mdi->ChildWindows<JR>().first()->SubWindow());
    EXPECT_FALSE(f.mdi->ChildWindows<JR>().first()->SubWindow()->isMinimized());
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 7); // rebuilt, not appended
}

// Activation follows the user's history, but the Window menu keeps listing the windows in the
// order they were created.
TEST(MainWindow, WindowMenuKeepsTheCreationOrderWhateverWasActivated)
{
    MainWindowFixture f;
    f.mdi->NewJobRecord();
    f.mdi->ShowLVLCosts();
    f.mdi->ShowMaterialTypes();
    f.mdi->ShowOtherTimberMemberTypes();
    const auto listed = [&] {
        QMenu* menu = f.mdi->WindowMenu();
        emit menu->aboutToShow();
        QStringList texts;
        for (qsizetype i = 5; i < menu->actions().size(); ++i)
            texts << menu->actions()[i]->text() + (menu->actions()[i]->isChecked() ? "*" : "");
        return texts.join(" | ").toStdString();
    };
    f.mdi->ChildWindows<JR>().first()->RestoreAndFocus();
    f.mdi->ShowLVLCosts();
    EXPECT_EQ(listed(), "&1 New Job Record | &2 LVL Lineal Metre Prices* | &3 Other Construction Materials | "
                        "&4 Other Timber Member Types");

    // Closing the active window activates the one active before it; the menu keeps its order.
    f.mdi->ChildWindows<LVLCosts>().first()->SubWindow()->close();
    Settle(0);
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), f.mdi->ChildWindows<JR>().first()->SubWindow());
    EXPECT_EQ(listed(), "&1 New Job Record* | &2 Other Construction Materials | &3 Other Timber Member Types");
}

TEST(MainWindow, ArrangeCommandsTileAndLineUpTheWindows)
{
    MainWindowFixture f;
    f.mdi->NewJobRecord();
    f.mdi->NewJobRecord();
    const QSize client = f.mdi->Area()->viewport()->size();
    const auto frames = f.mdi->Area()->subWindowList(QMdiArea::CreationOrder);

    Item(*f.mdi, "mnu_Window_TileHorizontally")->trigger();
    EXPECT_EQ(frames[0]->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    EXPECT_EQ(frames[1]->geometry(), QRect(0, client.height() / 2, client.width(), client.height() / 2));

    Item(*f.mdi, "mnu_Window_TileVertically")->trigger();
    EXPECT_EQ(frames[0]->geometry(), QRect(0, 0, client.width() / 2, client.height()));
    EXPECT_EQ(frames[1]->geometry(), QRect(client.width() / 2, 0, client.width() / 2, client.height()));

    Item(*f.mdi, "mnu_Window_Cascade")->trigger();
    EXPECT_LT(frames[0]->y(), frames[1]->y());

    frames[0]->showMinimized();
    frames[1]->showMinimized();
    Item(*f.mdi, "mnu_Window_ArrangeIcons")->trigger();
    EXPECT_EQ(frames[0]->geometry().bottom(), client.height() - 1);
    EXPECT_EQ(frames[0]->x(), 0);
    EXPECT_EQ(frames[1]->x(), frames[0]->width());
}

// Where the area has the room, every calculator Cascade arranges takes the size it opened at, also
// after Tile made it narrow or it was maximised.
TEST(MainWindow, CascadedCalculatorsTakeTheSizeTheyOpenedAtEachATitleBarFurtherOn)
{
    MainWindowFixture f;
    f.mdi->resize(1200, 900);
    for (int16_t type : {1, 6, 17}) f.mdi->ShowMemberCalculator(type);
    const auto frames = f.mdi->Area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(frames.size(), 3);
    QList<QSize> sizes;
    for (QMdiSubWindow* frame : frames) sizes << frame->size();
    Item(*f.mdi, "mnu_Window_Cascade")->trigger();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i]->size(), sizes[i]);
        EXPECT_GT(frames[i]->width(), 300);
        EXPECT_GT(frames[i]->height(), 300);
        if (i > 0) {
            EXPECT_GT(frames[i]->x(), frames[i - 1]->x());
            EXPECT_GT(frames[i]->y(), frames[i - 1]->y());
            EXPECT_EQ(frames[i]->y() - frames[i - 1]->y(), frames[i]->x() - frames[i - 1]->x());
        }
    }
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), frames.last());
    // A maximised window comes back to its own size too, and so do windows Tile made narrow.
    for (const char* before : {"mnu_Window_TileVertically", "mnu_Window_TileHorizontally"}) {
        SCOPED_TRACE(before);
        Item(*f.mdi, before)->trigger();
        ASSERT_NE(frames[1]->size(), sizes[1]);
        frames[0]->showMaximized();
        Item(*f.mdi, "mnu_Window_Cascade")->trigger();
        EXPECT_FALSE(frames[0]->isMaximized());
        for (qsizetype i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i]->size(), sizes[i]) << i;
    }
}

TEST(MainWindow, TheBackgroundIsLaidOutAfterEachResizeAndStaysBehind)
{
    MainWindowFixture f;
    MDIBackground* area = f.mdi->Area();
    EXPECT_TRUE(area->BackgroundVisible());
    f.mdi->resize(900, 700);
    // The posted events bring the resize to the area and run no timer, however long they take: the
    // check below does not depend on whether 10 ms have passed.
    QApplication::sendPostedEvents();
    EXPECT_FALSE(area->BackgroundVisible()); // hidden until the timer ticks
    EXPECT_TRUE(area->MDIResizeTimer().isActive());
    EXPECT_EQ(area->MDIResizeTimer().interval(), 10);
    Settle();
    EXPECT_TRUE(area->BackgroundVisible());
    const QSize client = area->viewport()->size();
    const auto& layout = area->Layout();
    EXPECT_EQ(layout.Background, (FrameBox{0, 0, double(client.width()), double(client.height())}));
    EXPECT_DOUBLE_EQ(layout.Logo.Left + layout.Logo.Width, client.width());
    EXPECT_DOUBLE_EQ(layout.Logo.Top + layout.Logo.Height, client.height());
    EXPECT_DOUBLE_EQ(layout.Cover.Left, (client.width() - 404) / 2.0);
    EXPECT_DOUBLE_EQ(layout.GreenBand.Width, 31);
    EXPECT_DOUBLE_EQ(layout.GoldBand.Height, 21);

    // Drawn in the viewport, under every child window.
    const QImage shot = area->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(client.width() - 5, 5), QColor(82, 165, 41));
    EXPECT_EQ(shot.pixelColor(5, client.height() - 5), QColor(255, 165, 0));
}

TEST(MainWindow, KeepFormInsideMDIMovesANewWindowIntoTheClientArea)
{
    MainWindowFixture f;
    auto* editor = new LVLCosts;
    QMdiSubWindow* frame = f.mdi->AddChild(editor);
    const QSize client = f.mdi->Area()->viewport()->size();
    frame->setGeometry(client.width() - 50, client.height() - 50, 300, 200);
    KeepFormInsideMDI(editor);
    EXPECT_EQ(frame->geometry(), QRect(0, client.height() - 200, 300, 200));
}

// ---------------------------------------------------------------------------------------------
// The main window made smaller than the place of its child windows

// The size the user restores the main window to: its area is smaller than the places of the
// windows put there at the fixture's size.
constexpr QSize kSmallMainWindow(640, 480);

// A window's frame along one extent of the area, in the coordinates of the visible area.
struct Along {
    int nearEdge; // left or top
    int farEdge;  // right or bottom, one past the last pixel
    int visible;  // the visible area's width or height
    bool Fits() const { return farEdge - nearEdge <= visible; }
};

Along FrameAlong(const QMdiSubWindow* frame, Qt::Orientation orientation)
{
    const QRect at = frame->geometry();
    const QSize visible = frame->mdiArea()->viewport()->size();
    if (orientation == Qt::Horizontal) return {at.left(), at.left() + at.width(), visible.width()};
    return {at.top(), at.top() + at.height(), visible.height()};
}

QScrollBar* Bar(MDI& mdi, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? mdi.Area()->horizontalScrollBar() : mdi.Area()->verticalScrollBar();
}

std::string Named(Qt::Orientation orientation) { return orientation == Qt::Horizontal ? "across" : "down"; }

bool LiesWhollyOutside(const QMdiSubWindow* frame)
{
    return !frame->geometry().intersects(frame->mdiArea()->viewport()->rect());
}

template <class Kind> QMdiSubWindow* FrameOf(MDI& mdi) { return mdi.ChildWindows<Kind>().first()->SubWindow(); }

// Drags a scroll bar's handle with the mouse to the end of its groove (toEnd) or to its start.
void DragScrollBar(QScrollBar* bar, bool toEnd)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    const QPoint groove = bar->orientation() == Qt::Horizontal ? QPoint(bar->width(), 0) : QPoint(0, bar->height());
    const QPoint end = toEnd ? handle + groove : handle - groove;
    QTest::mouseMove(bar, handle);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, end);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    Settle(0);
}

// The scroll bars reach every part of a window: along each extent it lies in sight, or a scroll bar
// is shown that, dragged to its start, shows the window's near edge and, dragged to its end, its far
// edge, and so everything between them on the way.
void ExpectTheBarsReachTheWholeWindow(MDI& mdi, const QMdiSubWindow* frame, const std::string& what)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SCOPED_TRACE(what + ", " + Named(orientation));
        const Along before = FrameAlong(frame, orientation);
        if (before.nearEdge >= 0 && before.farEdge <= before.visible) continue;
        QScrollBar* bar = Bar(mdi, orientation);
        ASSERT_TRUE(bar->isVisible()) << "the window lies from " << before.nearEdge << " to " << before.farEdge
                                      << " of a visible extent of " << before.visible << ", and no scroll bar";
        DragScrollBar(bar, false);
        EXPECT_GE(FrameAlong(frame, orientation).nearEdge, 0);
        DragScrollBar(bar, true);
        const Along atEnd = FrameAlong(frame, orientation);
        EXPECT_LE(atEnd.farEdge, atEnd.visible);
        EXPECT_LT(atEnd.nearEdge, atEnd.visible);
        DragScrollBar(bar, false);
    }
}

TEST(MainWindowMadeSmaller, ScrollBarsReachHelpLeftOutsideTheArea)
{
    MainWindowFixture f;
    Item(*f.mdi, "mnu_Help_Appl")->trigger();
    QMdiSubWindow* help = FrameOf<AH>(*f.mdi);
    f.mdi->resize(kSmallMainWindow);
    Settle();
    ExpectTheBarsReachTheWholeWindow(*f.mdi, help, "Help");
}

// A window the user brings forward while it lies wholly outside the visible area comes into sight
// by the least scroll: from the lower right, where it lay, its right and bottom edges meet the
// area's; along an extent in which it is larger than the area, its title bar and the control that
// takes the typing show, the control's far edge, or of a control longer than the area the window's
// near edge, at the area's edge.
TEST(MainWindowMadeSmaller, AWindowBroughtForwardWhollyOutsideIsScrolledIntoSight)
{
    testing_support::TempFolder folder;
    folder.Write("Garage Roof.sjr", JobFile("Garage Roof"));
    const QString garage = QString::fromStdString((folder / "Garage Roof.sjr").string());
    using Step = std::function<void(MainWindowFixture&)>;
    const auto item = [](const char* name) -> Step {
        return [name](MainWindowFixture& f) { Item(*f.mdi, name)->trigger(); };
    };
    const Step openGarage = [&garage](MainWindowFixture& f) {
        f.dialogs.PresetFileName(garage);
        f.mdi->OpenJobRecord();
    };
    struct Case {
        const char* what;
        Step show;  // shows the window the first time
        Step again; // brings it forward
        std::function<QMdiSubWindow*(MDI&)> frame;
    };
    const Case cases[] = {
        {"Help", item("mnu_Help_Appl"), item("mnu_Help_Appl"), FrameOf<AH>},
        {"the LVL prices", item("mnu_File_Costs"), item("mnu_File_Costs"), FrameOf<LVLCosts>},
        {"the materials", item("mnu_File_MaterialTypes"), item("mnu_File_MaterialTypes"), FrameOf<MT>},
        {"the timber types", item("mnu_File_OtherMemberTypes"), item("mnu_File_OtherMemberTypes"), FrameOf<OTMT>},
        {"a calculator", item("mnu_MC_R1"), item("mnu_MC_R1"), FrameOf<MC>},
        {"the job window holding its file", openGarage, openGarage, FrameOf<JR>},
        {"the Window menu", item("mnu_File_Costs"),
         [](MainWindowFixture& f) { ChooseInWindowMenu(*f.mdi, "LVL Lineal Metre Prices"); }, FrameOf<LVLCosts>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f;
        c.show(f);
        QMdiSubWindow* frame = c.frame(*f.mdi);
        frame->move(820, 500); // in the lower right of the large area
        f.mdi->NewJobRecord(); // another window comes forward
        f.mdi->resize(kSmallMainWindow);
        Settle();
        ASSERT_TRUE(LiesWhollyOutside(frame)) << frame->x() << "," << frame->y();

        c.again(f);
        Settle(0);
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), frame);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus != nullptr && frame->isAncestorOf(focus)) << Described(focus).toStdString();
        EXPECT_EQ(TitleBarOutOfSight(frame), "");
        EXPECT_EQ(BoxOutOfSight(focus), "");
        const QRect control(focus->mapTo(f.mdi->Area()->viewport(), QPoint(0, 0)), focus->size());
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const Along at = FrameAlong(frame, orientation);
            const int controlFarEdge = orientation == Qt::Horizontal ? control.right() + 1 : control.bottom() + 1;
            if (at.Fits())
                EXPECT_EQ(at.farEdge, at.visible) << Named(orientation);
            else
                EXPECT_TRUE(controlFarEdge == at.visible || at.nearEdge == 0)
                    << Named(orientation) << ": the window lies from " << at.nearEdge << ", its "
                    << Described(focus).toStdString() << " ends at " << controlFarEdge << " of " << at.visible;
        }
    }
}

// A window of which a part shows comes whole into sight when a command or the Window menu brings it
// forward, by the least scroll, every window moving with the scroll and none apart from it; clicked
// with the mouse, on its title bar or into its text, it is where the user sees it, and nothing moves.
TEST(MainWindowMadeSmaller, AWindowPartlyInSightComesIntoSightUnlessTheMouseClicksIt)
{
    struct Case {
        const char* what;
        std::function<void(MDI&, AH& help)> bringForward;
        bool moves;
    };
    const Case cases[] = {
        {"the Help command", [](MDI& mdi, AH&) { Item(mdi, "mnu_Help_Appl")->trigger(); }, true},
        {"the Window menu", [](MDI& mdi, AH&) { ChooseInWindowMenu(mdi, "Spanwright Help"); }, true},
        {"a click on its title bar",
         [](MDI&, AH& help) { ClickAt(help.SubWindow(), QPoint(45, TitleBarGrip(help.SubWindow()).y())); }, false},
        {"a click into its text", [](MDI&, AH& help) { ClickAt(help.RTB->viewport(), QPoint(10, 10)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f;
        Item(*f.mdi, "mnu_Help_Appl")->trigger();
        AH& help = *f.mdi->ChildWindows<AH>().first();
        QMdiSubWindow* helpFrame = help.SubWindow();
        f.mdi->NewJobRecord();
        QMdiSubWindow* job = FrameOf<JR>(*f.mdi);
        f.mdi->resize(960, 480); // Help's left edge still shows at the right
        Settle();
        ASSERT_FALSE(LiesWhollyOutside(helpFrame));
        ASSERT_GT(FrameAlong(helpFrame, Qt::Horizontal).farEdge, FrameAlong(helpFrame, Qt::Horizontal).visible);
        const QPoint helpAt = helpFrame->pos();
        const QPoint jobAt = job->pos();

        c.bringForward(*f.mdi, help);
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), helpFrame);
        EXPECT_TRUE(help.isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(job->pos() - jobAt, helpFrame->pos() - helpAt) << "a window moved apart from the scroll";
        if (c.moves) {
            EXPECT_EQ(FrameAlong(helpFrame, Qt::Horizontal).farEdge, FrameAlong(helpFrame, Qt::Horizontal).visible);
            EXPECT_EQ(TitleBarOutOfSight(helpFrame), "");
        } else {
            EXPECT_EQ(helpFrame->pos(), helpAt);
            EXPECT_EQ(Bar(*f.mdi, Qt::Horizontal)->value(), 0);
            EXPECT_EQ(Bar(*f.mdi, Qt::Vertical)->value(), 0);
        }
    }
}

// The area gives up its active window while the main window is not the active one, and takes it up
// again when the user comes back from another program: the same window, which the user had scrolled
// away from, is not brought back into sight, and nothing moves.
TEST(MainWindowMadeSmaller, ComingBackFromAnotherProgramMovesNothing)
{
    MainWindowFixture f;
    f.mdi->ShowLVLCosts();
    QMdiSubWindow* editor = FrameOf<LVLCosts>(*f.mdi);
    editor->move(1500, 1200);
    Item(*f.mdi, "mnu_MC_R1")->trigger();
    QMdiSubWindow* calculator = FrameOf<MC>(*f.mdi);
    f.mdi->resize(kSmallMainWindow);
    Settle();
    ASSERT_EQ(f.mdi->Area()->activeSubWindow(), calculator);
    // Over to the editor, the calculator out of sight.
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
    ASSERT_TRUE(LiesWhollyOutside(calculator));
    const QPoint calculatorAt = calculator->pos();

    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QEvent leave(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &leave);
    Settle(0);
    f.mdi->activateWindow();
    QEvent comeBack(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &comeBack);
    Settle(0);
    ASSERT_EQ(QApplication::activeWindow(), f.mdi.get());
    EXPECT_EQ(f.mdi->Area()->activeSubWindow(), calculator);
    EXPECT_EQ(calculator->pos(), calculatorAt);
}

// The background is painted for the visible area, whatever the windows' scroll: it is what the
// screen shows, not what the scroll carried along.
TEST(MainWindowMadeSmaller, TheBackgroundStaysWithTheVisibleAreaAsTheWindowsScroll)
{
    MainWindowFixture f;
    f.mdi->resize(kSmallMainWindow);
    f.mdi->ShowLVLCosts();
    QMdiSubWindow* editor = FrameOf<LVLCosts>(*f.mdi);
    editor->move(1500, 1200); // far outside the area
    Settle();
    ASSERT_TRUE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
    ASSERT_TRUE(Bar(*f.mdi, Qt::Vertical)->isVisible());
    QWidget* viewport = f.mdi->Area()->viewport();
    const auto shown = [&] {
        const QPoint corner = viewport->mapTo(f.mdi.get(), QPoint(0, 0));
        return f.mdi->screen()
            ->grabWindow(f.mdi->winId(), corner.x(), corner.y(), viewport->width(), viewport->height())
            .toImage();
    };
    // The green band (31 pixels, the logo's width) up the right edge and the gold band (21 pixels, the
    // logo's height) along the bottom edge of the visible area, beside the scroll bars.
    const QColor green(82, 165, 41);
    const QColor gold(255, 165, 0);
    const auto expectTheBandsAlongTheEdges = [&](const QImage& image, const char* when) {
        SCOPED_TRACE(when);
        const int w = viewport->width();
        const int h = viewport->height();
        ASSERT_EQ(image.size(), QSize(w, h));
        EXPECT_EQ(image.pixelColor(w - 1, 0), green);
        EXPECT_EQ(image.pixelColor(w - 31, 5), green);
        EXPECT_NE(image.pixelColor(w - 32, 5), green);
        EXPECT_EQ(image.pixelColor(0, h - 1), gold);
        EXPECT_EQ(image.pixelColor(5, h - 21), gold);
        EXPECT_NE(image.pixelColor(5, h - 22), gold);
    };
    const QImage before = shown();
    expectTheBandsAlongTheEdges(before, "before the scroll");

    // A few steps down and to the right, as the bars' arrows go; the editor is still outside.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        for (int step = 0; step < 3; ++step)
            Bar(*f.mdi, orientation)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Settle();
    ASSERT_GT(Bar(*f.mdi, Qt::Horizontal)->value(), 0);
    ASSERT_GT(Bar(*f.mdi, Qt::Vertical)->value(), 0);
    ASSERT_TRUE(LiesWhollyOutside(editor));
    EXPECT_TRUE(shown() == before) << "the scroll carried the background along";

    // At the end of both bars the editor stands in the lower right corner, over the background.
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
    Settle();
    EXPECT_EQ(editor->geometry().bottomRight(), viewport->rect().bottomRight());
    expectTheBandsAlongTheEdges(shown(), "at the end of the bars");
}

TEST(MainWindowMadeSmaller, AMaximisedWindowShowsNoScrollBarsAndMinimisedOnesStayInSight)
{
    MainWindowFixture f;
    Item(*f.mdi, "mnu_Help_Appl")->trigger();
    f.mdi->NewJobRecord();
    QMdiSubWindow* help = FrameOf<AH>(*f.mdi);
    QMdiSubWindow* job = FrameOf<JR>(*f.mdi);
    QWidget* viewport = f.mdi->Area()->viewport();
    f.mdi->resize(kSmallMainWindow);
    Settle();
    ASSERT_TRUE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true); // the user has gone over to Help

    job->showMaximized();
    Settle();
    EXPECT_FALSE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(Bar(*f.mdi, Qt::Vertical)->isVisible());
    EXPECT_EQ(job->geometry(), viewport->rect());
    EXPECT_EQ(viewport->size(), f.mdi->Area()->size());

    job->showNormal();
    Settle();
    ExpectTheBarsReachTheWholeWindow(*f.mdi, help, "Help, the job window restored");

    // Minimised while the area is scrolled, and still after it scrolls back.
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    job->showMinimized();
    Settle();
    EXPECT_TRUE(viewport->rect().contains(job->geometry())) << "scrolled";
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), false);
    EXPECT_TRUE(viewport->rect().contains(job->geometry())) << "scrolled back";
    Item(*f.mdi, "mnu_Window_ArrangeIcons")->trigger();
    EXPECT_EQ(job->geometry().bottomLeft(), QPoint(0, viewport->height() - 1));
}

// Arranged, the windows lie in the visible area from its top-left corner, however far the user
// had scrolled, and tiled they need no scroll bar.
TEST(MainWindowMadeSmaller, ArrangingAScrolledAreaArrangesTheWindowsInSight)
{
    struct Case {
        const char* item;
        std::function<void(QMdiSubWindow* first, QMdiSubWindow* second, QSize visible)> expect;
    };
    const Case cases[] = {
        {"mnu_Window_TileHorizontally",
         [](QMdiSubWindow* first, QMdiSubWindow* second, QSize visible) {
             const int half = visible.height() / 2;
             EXPECT_EQ(first->geometry(), QRect(0, 0, visible.width(), half));
             EXPECT_EQ(second->geometry(), QRect(0, half, visible.width(), half));
         }},
        {"mnu_Window_TileVertically",
         [](QMdiSubWindow* first, QMdiSubWindow* second, QSize visible) {
             const int half = visible.width() / 2;
             EXPECT_EQ(first->geometry(), QRect(0, 0, half, visible.height()));
             EXPECT_EQ(second->geometry(), QRect(half, 0, half, visible.height()));
         }},
        {"mnu_Window_Cascade",
         [](QMdiSubWindow* first, QMdiSubWindow* second, QSize) {
             EXPECT_EQ(first->pos(), QPoint(0, 0));
             EXPECT_GT(second->x(), 0);
             EXPECT_EQ(second->pos(), QPoint(second->x(), second->x()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        MainWindowFixture f;
        Item(*f.mdi, "mnu_Help_Appl")->trigger();
        f.mdi->ShowLVLCosts();
        QMdiSubWindow* help = FrameOf<AH>(*f.mdi);
        QMdiSubWindow* editor = FrameOf<LVLCosts>(*f.mdi);
        f.mdi->resize(kSmallMainWindow);
        Settle();
        DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
        DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
        ASSERT_GT(Bar(*f.mdi, Qt::Horizontal)->value(), 0);

        Item(*f.mdi, c.item)->trigger();
        Settle();
        c.expect(help, editor, f.mdi->Area()->viewport()->size());
        const bool tiled = std::string(c.item) != "mnu_Window_Cascade";
        if (tiled) {
            EXPECT_FALSE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
            EXPECT_FALSE(Bar(*f.mdi, Qt::Vertical)->isVisible());
        }
    }
}

// Cascade leaves the active window active, in front of the others, so that the keys act where they
// did; where the active window is minimised, it makes the last it arranges active. Either way it
// scrolls none of the windows it has arranged from the top-left corner, also when the window in front
// was designed taller than the room from its place, which it then fills, its view scrolling the rest.
TEST(MainWindowMadeSmaller, CascadeScrollsNoneOfTheWindowsItArranges)
{
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "the active window minimised" : "the active window shown");
        MainWindowFixture f;
        f.mdi->ShowOtherTimberMemberTypes();
        Item(*f.mdi, "mnu_Help_Appl")->trigger();
        f.mdi->ShowLVLCosts();
        f.mdi->ShowMaterialTypes();
        f.mdi->resize(kSmallMainWindow);
        Settle();
        // The timber types come forward: active, though made first.
        f.mdi->ShowOtherTimberMemberTypes();
        QMdiSubWindow* types = FrameOf<OTMT>(*f.mdi);
        QMdiSubWindow* help = FrameOf<AH>(*f.mdi);
        QMdiSubWindow* materials = FrameOf<MT>(*f.mdi);
        ASSERT_EQ(f.mdi->Area()->activeSubWindow(), types);
        if (minimised) {
            types->showMinimized();
            Settle();
            ASSERT_EQ(f.mdi->Area()->activeSubWindow(), types);
        }

        Item(*f.mdi, "mnu_Window_Cascade")->trigger();
        Settle(0);
        QMdiSubWindow* front = minimised ? materials : types;
        EXPECT_EQ(f.mdi->Area()->activeSubWindow(), front);
        EXPECT_EQ(f.mdi->Area()->subWindowList(QMdiArea::StackingOrder).last(), front);
        EXPECT_EQ(help->pos(), QPoint(0, 0));
        EXPECT_GT(front->x(), help->x());
        EXPECT_EQ(front->pos(), QPoint(front->x(), front->x()));
        EXPECT_EQ(FrameAlong(front, Qt::Vertical).farEdge, FrameAlong(front, Qt::Vertical).visible);
        ASSERT_GT(WindowOfFrame(front)->height(), LayoutViewOf(front)->viewport()->height())
            << "the window in front shows its whole layout: nothing to try";
    }
}

// Scrolled until every window is in sight, the area's scroll bars would lead only to empty space: a
// window the user then drags goes where the mouse takes it, nothing else moves, and the bars go.
TEST(MainWindowMadeSmaller, AWindowDraggedWithEveryWindowInSightMovesAlone)
{
    MainWindowFixture f;
    f.mdi->resize(kSmallMainWindow);
    f.mdi->ShowLVLCosts();
    f.mdi->ShowMaterialTypes();
    QMdiSubWindow* editor = FrameOf<LVLCosts>(*f.mdi);
    QMdiSubWindow* materials = FrameOf<MT>(*f.mdi);
    editor->move(1500, 1200);
    // Beside the editor, their bottom edges in line.
    materials->move(1500 - materials->width(), 1200 + editor->height() - materials->height());
    Settle();
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
    ASSERT_TRUE(f.mdi->Area()->viewport()->rect().contains(f.mdi->Area()->viewport()->childrenRect()))
        << materials->width() << "x" << materials->height();
    const QPoint editorAt = editor->pos();
    const QPoint materialsAt = materials->pos();

    const QPoint title(editor->width() / 2,
                       editor->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, editor) / 2);
    const QPoint drag(-100, -20);
    QTest::mouseMove(editor, title + QPoint(1, 0));
    QTest::mouseMove(editor, title);
    QTest::mousePress(editor, Qt::LeftButton, {}, title);
    QTest::mouseMove(editor, title + drag);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, title + drag);
    Settle();
    EXPECT_EQ(editor->pos(), editorAt + drag);
    EXPECT_EQ(materials->pos(), materialsAt);
    EXPECT_FALSE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(Bar(*f.mdi, Qt::Vertical)->isVisible());
}

// Scrolled over to a window, the user enlarges the main window until every window is in sight: the
// windows stay where the user sees them, and the bars, which would lead only to empty space, go.
TEST(MainWindowMadeSmaller, EnlargedWhileScrolledTheWindowsStayWhereTheUserSeesThem)
{
    MainWindowFixture f;
    f.mdi->ShowLVLCosts();
    QMdiSubWindow* editor = FrameOf<LVLCosts>(*f.mdi);
    editor->move(900, 500);
    f.mdi->resize(kSmallMainWindow);
    Settle();
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
    ASSERT_GT(Bar(*f.mdi, Qt::Horizontal)->value(), 0);
    ASSERT_GT(Bar(*f.mdi, Qt::Vertical)->value(), 0);
    const QPoint seen = editor->pos();

    f.mdi->resize(1200, 800);
    Settle();
    EXPECT_EQ(editor->pos(), seen);
    EXPECT_FALSE(Bar(*f.mdi, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(Bar(*f.mdi, Qt::Vertical)->isVisible());
}

// The places given to windows opened while the area is scrolled are in the part the user sees:
// Help against its right edge and as high as it, a job window larger than it from its top-left
// corner.
TEST(MainWindowMadeSmaller, WindowsOpenedInAScrolledAreaArePlacedInTheVisiblePart)
{
    MainWindowFixture f;
    f.mdi->resize(kSmallMainWindow);
    f.mdi->ShowLVLCosts();
    FrameOf<LVLCosts>(*f.mdi)->move(1500, 1200);
    Settle();
    DragScrollBar(Bar(*f.mdi, Qt::Horizontal), true);
    DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
    ASSERT_GT(Bar(*f.mdi, Qt::Horizontal)->value(), 0);
    ASSERT_GT(Bar(*f.mdi, Qt::Vertical)->value(), 0);
    const QSize visible = f.mdi->Area()->viewport()->size();

    Item(*f.mdi, "mnu_Help_Appl")->trigger();
    const QRect help = FrameOf<AH>(*f.mdi)->geometry();
    EXPECT_EQ(help.right(), visible.width() - 1);
    EXPECT_EQ(help.top(), 0);
    EXPECT_EQ(help.height(), visible.height());

    // Wider and higher than the visible area: at its top-left corner, passing its bottom and right.
    Item(*f.mdi, "mnu_File_NewJob")->trigger();
    const QRect job = FrameOf<JR>(*f.mdi)->geometry();
    ASSERT_GT(job.width(), visible.width());
    ASSERT_GT(job.height(), visible.height());
    EXPECT_EQ(job.topLeft(), QPoint(0, 0));
}

// A window opened in a small main window whose area the user has scrolled down comes up with its
// title bar and the box that takes what the user types in the part of the area the user sees,
// however much larger than that part the window is.
TEST(MainWindowMadeSmaller, AWindowOpenedInASmallScrolledAreaShowsItsTitleAndFocusedBox)
{
    struct Case {
        const char* item;
        std::function<QMdiSubWindow*(MDI&)> frame;
    };
    const Case cases[] = {
        {"mnu_MC_R1", FrameOf<MC>},
        {"mnu_File_NewJob", FrameOf<JR>},
        {"mnu_File_OtherMemberTypes", FrameOf<OTMT>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        MainWindowFixture f;
        f.mdi->ShowLVLCosts();
        FrameOf<LVLCosts>(*f.mdi)->move(300, 1200); // far down: the area scrolls
        // Restored small on a laptop's screen.
        f.mdi->resize(800, 450);
        Settle();
        DragScrollBar(Bar(*f.mdi, Qt::Vertical), true);
        ASSERT_GT(Bar(*f.mdi, Qt::Vertical)->value(), 0);

        Item(*f.mdi, c.item)->trigger();
        Settle(0);
        QMdiSubWindow* frame = c.frame(*f.mdi);
        EXPECT_EQ(TitleBarOutOfSight(frame), "");
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(frame->isAncestorOf(focus)) << focus->objectName().toStdString();
        QWidget* viewport = f.mdi->Area()->viewport();
        const QRect box(focus->mapTo(viewport, QPoint(0, 0)), focus->size());
        EXPECT_TRUE(viewport->rect().contains(box))
            << focus->objectName().toStdString() << " lies at " << box.x() << ", " << box.y() << " (" << box.width()
            << " x " << box.height() << ")";
    }
}

} // namespace
} // namespace spanwright
