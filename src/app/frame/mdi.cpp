#include "app/frame/mdi.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>

#include "app/calculator/mc.h"
#include "app/details/cd.h"
#include "app/frame/about.h"
#include "app/frame/ah.h"
#include "app/frame/program_colours.h"
#include "app/frame/program_pictures.h"
#include "app/jobs/jr.h"
#include "app/jobs/mts.h"
#include "app/lists/list_editors.h"
#include "app/platform/file_dialog.h"
#include "app/platform/in_sight.h"
#include "app/platform/messages.h"
#include "app/platform/modal_dialogs.h"
#include "app/platform/shell.h"
#include "core/calculator/member_type_keys.h"
#include "core/jobs/job_file.h"
#include "core/util/files.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

MDI* g_mainWindow = nullptr;

QRect ToRect(const FrameBox& box)
{
    return QRect(static_cast<int>(std::floor(box.Left)), static_cast<int>(std::floor(box.Top)),
                 static_cast<int>(box.Width), static_cast<int>(box.Height));
}

const QString kNoReaderMessage =
    QStringLiteral(
        "The Adobe Reader is not installed. Therefore, The Veltora LVL Design Information cannot be viewed.") +
    QStringLiteral("\r\n\r\n") +
    QStringLiteral("To install the Adobe Reader, place the Spanwright CD in the computers CD drive, ") +
    QStringLiteral("run the setup.exe program on the CD (if the installation program does not automatically start), ") +
    QStringLiteral(
        "Select the Repair option, and press the Next button.  When the Repair installation is completed, ") +
    QStringLiteral("press the Yes button when message \"Do you want to install Adobe Reader?\" is displayed.") +
    QStringLiteral("\r\n\r\n") +
    QStringLiteral("For additional information on installing the Adobe Reader, please review the \"Veltora LVL Design "
                   "Information\" ") +
    QStringLiteral("section of the Spanwright Help.");

} // namespace

MDI* MainWindow() { return g_mainWindow; }

// ---------------------------------------------------------------------------------------------
// Background

MDIBackground::MDIBackground(QWidget* parent)
    : QMdiArea(parent), cover_(CoverPicture()), logo_(SmallLogoPicture()),
      layout_(MakeBackgroundLayout(logo_.isNull() ? 31 : logo_.width(), logo_.isNull() ? 21 : logo_.height(),
                                   cover_.isNull() ? 404 : cover_.width(), cover_.isNull() ? 356 : cover_.height()))
{
    setObjectName(QStringLiteral("MDIBackground"));
    setBackground(QColor(128, 128, 128));
    // A closed window hands activation back to the one that was active before it, as the user left
    // them: activating another, a job window say, would close that window's calculators.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A child window outside the visible area is reached by scrolling, as in a desktop's own
    // multiple-document windows; a maximised child fills the area and needs none.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    timer_.setObjectName(QStringLiteral("MDIResizeTimer"));
    timer_.setInterval(10);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &MDIBackground::MDIResizeTimer_Timer);
    // It scrolls by its scroll bars and the wheel, and otherwise only to bring into sight a window
    // made active or what the keys act on (in_sight.h).
    KeepInSight(this);
}

void MDIBackground::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // Hidden from each resize until the next tick, which lays it out for the size of that moment.
    visible_ = false;
    timer_.start();
    viewport()->update();
}

void MDIBackground::MDIResizeTimer_Timer()
{
    timer_.stop();
    LayOutBackground(layout_, viewport()->width(), viewport()->height());
    visible_ = true;
    viewport()->update();
}

void MDIBackground::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (!visible_) return;
    QPainter painter(viewport());
    painter.fillRect(ToRect(layout_.Background), Qt::white);
    if (!cover_.isNull()) painter.drawPixmap(ToRect(layout_.Cover).topLeft(), cover_);
    painter.fillRect(ToRect(layout_.GreenBand), QColor(kGreenBand));
    painter.fillRect(ToRect(layout_.GoldBand), QColor(kGoldBand));
    if (!logo_.isNull()) painter.drawPixmap(ToRect(layout_.Logo).topLeft(), logo_);
}

void MDIBackground::scrollContentsBy(int dx, int dy)
{
    if (windowsStay_) return;
    scrolling_ = true;
    QMdiArea::scrollContentsBy(dx, dy);
    scrolling_ = false;
    // The scroll carried the painted background along with the windows; it belongs to the visible
    // area and is painted there afresh.
    viewport()->update();
}

// A scrolled area keeps the place where it started within reach of its scroll bars, also when no
// window lies there. Once every window of such an area is in sight, the bars lead only to empty
// space, and the area, working them out for a size without bars while it goes on showing them,
// would push the windows under a bar by the bar's width. So along an extent in which every window
// is in sight the scroll is forgotten where the windows stand: nothing moves, and the bar goes. Not
// while the area scrolls: no bar vanishes under the user's mouse.
void MDIBackground::ForgetScrollWithEveryWindowInSight()
{
    if (scrolling_) return;
    const QRect windows = viewport()->childrenRect();
    const QRect visible = viewport()->rect();
    windowsStay_ = true;
    if (horizontalScrollBar()->value() != 0 && windows.left() >= visible.left() && windows.right() <= visible.right())
        horizontalScrollBar()->setValue(0);
    if (verticalScrollBar()->value() != 0 && windows.top() >= visible.top() && windows.bottom() <= visible.bottom())
        verticalScrollBar()->setValue(0);
    windowsStay_ = false;
}

bool MDIBackground::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's area watches the keys of the whole program, as a filter of the application, for Ctrl+Tab
    // and Ctrl+Shift+Tab, which pick the next or the previous window, and for the Ctrl whose release
    // activates the window picked: from every widget whose parents lead to the area, a box or a
    // dialog too that a child window shows, whose parent that window is. Only the keys of the main
    // window's own widgets are the area's: a window of its own (a box, a dialog, a menu) keeps its
    // keys, and nothing changes behind it. The filter is the area's own, so this holds whatever order
    // the filters of the application run in.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr || widget->window() != window()) return false;
    }
    // Before the area works out its scroll bars anew for a window moved, resized, shown or hidden.
    if (qobject_cast<QMdiSubWindow*>(watched) != nullptr) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            ForgetScrollWithEveryWindowInSight();
            break;
        default:
            break;
        }
    }
    return QMdiArea::eventFilter(watched, event);
}

bool MDIBackground::viewportEvent(QEvent* event)
{
    // Before it works them out for a visible area resized or a window closed.
    if (event->type() == QEvent::Resize || event->type() == QEvent::ChildRemoved) ForgetScrollWithEveryWindowInSight();
    return QMdiArea::viewportEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Main window

MDI::MDI(QWidget* parent) : QMainWindow(parent), area_(new MDIBackground(this))
{
    g_mainWindow = this;
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(QStringLiteral("Spanwright"));
    setWindowIcon(ProgramIcon());
    setCentralWidget(area_);
    BuildMenus();
    BuildToolbar();
}

MDI::~MDI()
{
    if (g_mainWindow == this) g_mainWindow = nullptr;
}

namespace {

struct MenuItem {
    int depth;                       // 0 a menu of the bar, 1 an item of it, 2 an item of a submenu
    std::string name;                // empty for a separator
    std::string caption;             // "-" for a separator
    void (MDI::*effect)() = nullptr; // none for a menu heading and for a calculator's item
    int memberType = 0;              // a member type's item: it opens that type's calculator
};

// The item of the Member Calculator menu that opens the calculator of a member type.
MenuItem CalculatorItem(int depth, int memberType)
{
    const MemberTypeKey& key = KeyOfMemberType(memberType);
    return {depth, std::string(key.MenuItem), std::string(key.MenuCaption), nullptr, memberType};
}

std::vector<MenuItem> MenuTable()
{
    return {
        {0, "mnu_File", "File"},
        {1, "mnu_File_NewJob", "New Job Record...", &MDI::mnu_File_NewJob_Click},
        {1, "mnu_File_OpenJob", "Open Job Record...", &MDI::mnu_File_OpenJob_Click},
        {1, "", "-"},
        {1, "mnu_File_Costs", "Veltora LVL Prices...", &MDI::mnu_File_Costs_Click},
        {1, "", "-"},
        {1, "mnu_File_MaterialTypes", "Other Construction Materials...", &MDI::mnu_File_MaterialTypes_Click},
        {1, "mnu_File_OtherMemberTypes", "Other Timber Member Types...", &MDI::mnu_File_OtherMemberTypes_Click},
        {1, "", "-"},
        {1, "mnu_File_Exit", "Exit", &MDI::mnu_File_Exit_Click},
        {0, "mnu_MC", "Member Calculator"},
        {1, "mnu_MC_R", "Rafters"},
        CalculatorItem(2, 1),
        CalculatorItem(2, 2),
        {1, "mnu_MC_RB", "Roof Beams"},
        CalculatorItem(2, 3),
        CalculatorItem(2, 4),
        CalculatorItem(2, 5),
        CalculatorItem(2, 6),
        CalculatorItem(2, 7),
        {1, "mnu_MC_CB", "Ceiling Beams"},
        CalculatorItem(2, 8),
        CalculatorItem(2, 9),
        CalculatorItem(2, 10),
        CalculatorItem(1, 11),
        {1, "mnu_MC_L", "Lintels"},
        CalculatorItem(2, 12),
        CalculatorItem(2, 13),
        CalculatorItem(1, 14),
        {1, "mnu_MC_B", "Bearers"},
        CalculatorItem(2, 15),
        CalculatorItem(2, 16),
        CalculatorItem(2, 17),
        CalculatorItem(2, 18),
        CalculatorItem(2, 19),
        {0, "mnu_CD", "Construction Details"},
        {1, "mnu_CD_Summary", "Summary", &MDI::mnu_CD_Summary_Click},
        {1, "", "-"},
        {1, "mnu_CD_R", "Rafters", &MDI::mnu_CD_R_Click},
        {1, "mnu_CD_RB", "Roof Beams"},
        {2, "mnu_CD_RB1", "Ridge and Intermediate Beams", &MDI::mnu_CD_RB1_Click},
        // Named mnu_CB_RB2, unlike its neighbours.
        {2, "mnu_CB_RB2", "Underpurlins", &MDI::mnu_CD_RB2_Click},
        {2, "mnu_CD_RB3", "Strutting Beams", &MDI::mnu_CD_RB3_Click},
        {2, "mnu_CD_RB4", "Counter Strutting Beams", &MDI::mnu_CD_RB4_Click},
        {2, "mnu_CD_RB5", "Combined Hanging Strutting Beams", &MDI::mnu_CD_RB5_Click},
        {1, "mnu_CD_CB", "Ceiling Beams", &MDI::mnu_CD_CB_Click},
        {1, "mnu_CD_L", "Lintels", &MDI::mnu_CD_L_Click},
        {1, "mnu_CD_FJ", "Floor Joists", &MDI::mnu_CD_FJ_Click},
        {1, "mnu_CD_B", "Bearers (Excluding Pole Bearers)", &MDI::mnu_CD_B_Click},
        {1, "mnu_CD_PB", "Pole Bearers", &MDI::mnu_CD_PB_Click},
        {0, "mnu_Window", "Window"},
        {1, "mnu_Window_TileHorizontally", "Tile Horizontally", &MDI::mnu_Window_TileHorizontally_Click},
        {1, "mnu_Window_TileVertically", "Tile Vertically", &MDI::mnu_Window_TileVertically_Click},
        {1, "mnu_Window_Cascade", "Cascade", &MDI::mnu_Window_Cascade_Click},
        {1, "mnu_Window_ArrangeIcons", "Arrange Icons", &MDI::mnu_Window_ArrangeIcons_Click},
        {0, "mnu_Help", "Help"},
        {1, "mnu_Help_Index", "Veltora LVL Design Information", &MDI::mnu_Help_Index_Click},
        {1, "", "-"},
        {1, "mnu_Help_Appl", "Spanwright Help", &MDI::mnu_Help_Appl_Click},
        {1, "", "-"},
        // The web site's and the About box's items are named with a capital M.
        {1, "Mnu_Help_Web", "Veltora Industries Limited Web Site", &MDI::mnu_Help_Web_Click},
        {1, "", "-"},
        {1, "Mnu_Help_About", "About Spanwright", &MDI::mnu_Help_About_Click},
    };
}

} // namespace

// The menu items' handlers, one for each item that does something; a calculator's item opens it
// through the member type keys.
void MDI::mnu_File_NewJob_Click() { NewJobRecord(); }
void MDI::mnu_File_OpenJob_Click() { OpenJobRecord(); }
void MDI::mnu_File_Costs_Click() { ShowLVLCosts(); }
void MDI::mnu_File_MaterialTypes_Click() { ShowMaterialTypes(); }
void MDI::mnu_File_OtherMemberTypes_Click() { ShowOtherTimberMemberTypes(); }
void MDI::mnu_File_Exit_Click() { close(); }
void MDI::mnu_CD_Summary_Click() { ShowConstructionDetails(kDetailsSummary, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_R_Click() { ShowConstructionDetails(kRafterDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_RB1_Click() { ShowConstructionDetails(kRidgeBeamDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_RB2_Click() { ShowConstructionDetails(kUnderpurlinDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_RB3_Click() { ShowConstructionDetails(kStruttingBeamDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_RB4_Click() { ShowConstructionDetails(kCounterStruttingBeamDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_RB5_Click() { ShowConstructionDetails(kHangingStruttingBeamDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_CB_Click() { ShowConstructionDetails(kCeilingBeamDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_L_Click() { ShowConstructionDetails(kLintelDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_FJ_Click() { ShowConstructionDetails(kFloorJoistDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_B_Click() { ShowConstructionDetails(kBearerDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_CD_PB_Click() { ShowConstructionDetails(kPoleBearerDetails, Qt::WindowMaximized, nullptr); }
void MDI::mnu_Window_TileHorizontally_Click() { TileHorizontally(); }
void MDI::mnu_Window_TileVertically_Click() { TileVertically(); }
void MDI::mnu_Window_Cascade_Click() { Cascade(); }
void MDI::mnu_Window_ArrangeIcons_Click() { ArrangeIcons(); }
void MDI::mnu_Help_Index_Click() { VeltoraHelp(); }
void MDI::mnu_Help_Appl_Click() { SpanwrightHelp(); }
void MDI::mnu_Help_Web_Click() { VeltoraWebSite(); }
void MDI::mnu_Help_About_Click() { ShowAbout(); }

void MDI::BuildMenus()
{
    const auto table = MenuTable();
    QMenu* menus[3] = {nullptr, nullptr, nullptr}; // the menu that holds items of each depth
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MenuItem& item = table[i];
        const QString name = QString::fromStdString(item.name);
        const QString caption = QString::fromStdString(item.caption);
        // Captions carry no access keys: a "&" would otherwise underline the next letter.
        QString shown = caption;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (item.depth == 0) {
            menus[1] = menuBar()->addMenu(shown);
            menus[1]->setObjectName(name);
            menus[1]->menuAction()->setObjectName(name);
            if (name == QLatin1String("mnu_Window")) {
                windowMenu_ = menus[1];
                // A window's item shows a shortened caption whole as its tip.
                windowMenu_->setToolTipsVisible(true);
            }
            continue;
        }
        QMenu* holder = menus[item.depth];
        if (caption == QLatin1String("-")) {
            holder->addSeparator();
            continue;
        }
        const bool isSubmenu =
            !item.effect && item.memberType == 0 && i + 1 < table.size() && table[i + 1].depth > item.depth;
        if (isSubmenu) {
            menus[2] = holder->addMenu(shown);
            menus[2]->setObjectName(name);
            menus[2]->menuAction()->setObjectName(name);
            continue;
        }
        QAction* action = holder->addAction(shown);
        action->setObjectName(name);
        if (item.memberType != 0) {
            const auto memberType = static_cast<int16_t>(item.memberType);
            connect(action, &QAction::triggered, this, [this, memberType] { ShowMemberCalculator(memberType); });
        } else {
            connect(action, &QAction::triggered, this, item.effect);
        }
    }
    connect(windowMenu_, &QMenu::aboutToShow, this, &MDI::FillWindowMenu);
}

void MDI::FillWindowMenu()
{
    // Below its four commands the Window menu lists the open child windows; choosing one activates it.
    // A caption wider than two thirds of the screen (a job's long file name) is shortened in its
    // middle, so that the menu keeps within the screen and shows the start and the end of every
    // caption; the item shows the whole caption as its tip, broken over lines where the tip would be
    // wider than the screen.
    const int widest = screen()->availableGeometry().width() * 2 / 3;
    const auto actions = windowMenu_->actions();
    for (qsizetype i = 4; i < actions.size(); ++i) {
        windowMenu_->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    const auto windows = area_->subWindowList(QMdiArea::CreationOrder);
    bool first = true;
    int number = 0;
    for (QMdiSubWindow* frame : windows) {
        if (frame->isHidden()) continue;
        if (first) windowMenu_->addSeparator();
        first = false;
        ++number;
        const QString caption = frame->windowTitle();
        QString title = windowMenu_->fontMetrics().elidedText(caption, Qt::ElideMiddle, widest);
        const bool shortened = title != caption;
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(title));
        // As plain text, whatever the caption holds.
        if (shortened)
            action->setToolTip(Qt::convertFromPlainText(
                QString::fromStdString(WithBreaksInLongRuns(caption.toStdString())), Qt::WhiteSpaceNormal));
        action->setCheckable(true);
        action->setChecked(frame == area_->activeSubWindow());
        connect(action, &QAction::triggered, this, [frame] {
            if (ChildWindow* window = WindowOfFrame(frame)) window->RestoreAndFocus();
        });
    }
}

void MDI::BuildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("MDIToolbar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    struct Button {
        const char* key;
        const char* tip;
        int image;
    };
    const Button buttons[] = {
        {"NewJob", "New Job Record", 5}, {"OpenJobRecord", "Open Job Record", 3},
        {nullptr, nullptr, 0},           {"MemberCalculator", "Member Calculator", 1},
        {nullptr, nullptr, 0},           {"ConstructionDetails", "Construction Details", 10},
        {nullptr, nullptr, 0},           {"LVLCosts", "Veltora LVL Prices", 6},
        {nullptr, nullptr, 0},           {"VeltoraHelp", "Veltora LVL Design Information", 9},
        {nullptr, nullptr, 0},           {"VeltoraWeb", "Veltora Industries Limited Web Site", 7},
        {nullptr, nullptr, 0},           {"AppAssistance", "Spanwright Help", 4},
    };
    for (const Button& button : buttons) {
        if (!button.key) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        QAction* action = toolbar_->addAction(ToolbarPicture(button.image), QString::fromLatin1(button.tip));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.tip));
        action->setData(button.image);
        connect(action, &QAction::triggered, this, [this, key] { MDIToolbar_ButtonClick(key); });
    }
}

void MDI::MDIToolbar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("NewJob"))
        NewJobRecord();
    else if (key == QLatin1String("OpenJobRecord"))
        OpenJobRecord();
    else if (key == QLatin1String("MemberCalculator"))
        MemberCalculatorButton();
    else if (key == QLatin1String("ConstructionDetails"))
        ShowConstructionDetails(kDetailsSummary, Qt::WindowMaximized, nullptr);
    else if (key == QLatin1String("LVLCosts"))
        ShowLVLCosts();
    else if (key == QLatin1String("VeltoraHelp"))
        VeltoraHelp();
    else if (key == QLatin1String("VeltoraWeb"))
        VeltoraWebSite();
    else if (key == QLatin1String("AppAssistance"))
        SpanwrightHelp();
}

// ---------------------------------------------------------------------------------------------
// Child windows

QMdiSubWindow* MDI::AddChild(ChildWindow* window)
{
    // The window keeps the size it gave itself; its frame grows around it.
    const QSize wanted = window->size();
    // Taking the window into its frame forgets the control it chose to focus when it shows.
    const QPointer<QWidget> focus = window->focusWidget();
    auto* frame = new ChildFrame(window);
    area_->addSubWindow(frame);
    frame->resize(wanted + frame->size() - frame->contentsRect().size());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->hide();
    if (focus && window->isAncestorOf(focus)) focus->setFocus(Qt::OtherFocusReason);
    return frame;
}

QList<ChildWindow*> MDI::AllChildWindows() const
{
    QList<ChildWindow*> windows;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder))
        if (ChildWindow* window = WindowOfFrame(frame)) windows << window;
    return windows;
}

template <class Kind> void MDI::ShowSingleWindow()
{
    const auto open = ChildWindows<Kind>();
    if (!open.isEmpty()) {
        open.first()->RestoreAndFocus();
        return;
    }
    auto* window = new Kind;
    AddChild(window);
    KeepFormInsideMDI(window);
    window->ShowChild();
}

void MDI::ShowLVLCosts() { ShowSingleWindow<LVLCosts>(); }
void MDI::ShowMaterialTypes() { ShowSingleWindow<MT>(); }
void MDI::ShowOtherTimberMemberTypes() { ShowSingleWindow<OTMT>(); }

void MDI::ShowMemberCalculator(int16_t MemberTypeID)
{
    for (MC* calculator : ChildWindows<MC>()) {
        if (calculator->MC_MemberType() == MemberTypeID && calculator->JR_Frm_IsNothing()) {
            calculator->RestoreAndFocus();
            return;
        }
    }
    auto* calculator = new MC;
    AddChild(calculator);
    KeepFormInsideMDI(calculator);
    calculator->PrepareForm(MemberTypeID);
    calculator->ShowChild();
}

void MDI::NewJobRecord()
{
    auto* job = new JR;
    AddChild(job);
    KeepFormInsideMDI(job);
    job->setWindowTitle(QStringLiteral("New Job Record"));
    job->SetUpButtonsAndTotals();
    job->ShowChild();
}

void MDI::OpenJobRecord()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Job Record");
    request.filter = QString::fromLatin1(kJobFileFilter.data(), static_cast<qsizetype>(kJobFileFilter.size()));
    request.filterIndex = 1;
    request.hideReadOnly = true;
    const auto chosen = AskForJobFile(request);
    if (!chosen) return;
    const QString path = *chosen;

    // One file is never open in two windows: the window that holds it comes forward instead.
    if (JR* holder = JobWindowHolding(path)) {
        holder->RestoreAndFocus();
        return;
    }

    auto* job = new JR;
    AddChild(job);
    KeepFormInsideMDI(job);
    job->setWindowTitle(QString::fromLatin1(kModifyJobRecordCaption) + QFileInfo(path).fileName());
    // A file that could not be read completely was reported; nothing partly read is shown.
    if (job->OpenJobRecord(path))
        job->ShowChild();
    else
        job->Discard();
}

JR* MDI::JobWindowHolding(const QString& path, const JR* except)
{
    for (JR* job : ChildWindows<JR>()) {
        if (job == except) continue;
        const QString held = job->EditedJobRecordFileName();
        if (!held.isEmpty() && SameJobFile(path.toStdString(), held.toStdString())) return job;
    }
    return nullptr;
}

namespace {

// The user's folders as the desktop names them now: its documents folder (the XDG one, in the
// desktop's language, whether or not it is on the disk) and the home folder.
UserFolders DesktopUserFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
            QDir::homePath().toStdString()};
}

} // namespace

std::optional<QString> MDI::AskForJobFile(FileDialogRequest request, const QString& jobFile)
{
    request.folder =
        QString::fromStdString(jobFolders_.StartFolder(DesktopUserFolders(), jobFile.toStdString()).string());
    const auto chosen = request.save ? FileDialog::Save(this, request) : FileDialog::Open(this, request);
    if (chosen) jobFolders_.Used(chosen->toStdString());
    return chosen;
}

void MDI::MemberCalculatorButton()
{
    MTS dialog(this);
    dialog.RemoveOtherSection();
    RunModal(dialog);
    // The toolbar's selection offers member types only.
    if (const auto choice = dialog.Choice(); choice && *choice >= 1) ShowMemberCalculator(*choice);
}

void MDI::ShowAbout()
{
    About about(this);
    RunModal(about);
}

namespace {

// The child windows an arrangement moves: shown and not minimised, in the order they were created.
QList<QMdiSubWindow*> ArrangedWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::CreationOrder))
        if (!frame->isHidden() && !frame->isMinimized()) windows << frame;
    return windows;
}

// Scrolls the area back to where it started and answers the room Tile and Cascade arrange the
// windows in: so the arranged windows lie in the visible area from its top-left corner, and no
// scroll bar is left over that leads to empty space. The room is the area without scroll bars,
// which windows arranged inside it no longer need.
QSize ScrollBackToArrange(QMdiArea* area)
{
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    return area->maximumViewportSize();
}

// One window after another along the area's height (one above the other) or its width (side by
// side), each taking an equal share of that and the whole of the other extent.
void Tile(QMdiArea* area, Qt::Orientation along)
{
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    if (windows.isEmpty()) return;
    const QSize client = ScrollBackToArrange(area);
    const int count = static_cast<int>(windows.size());
    const bool stacked = along == Qt::Vertical;
    const int share = (stacked ? client.height() : client.width()) / count;
    int offset = 0;
    for (QMdiSubWindow* frame : windows) {
        if (frame->isMaximized()) frame->showNormal();
        if (stacked)
            frame->setGeometry(0, offset, client.width(), share);
        else
            frame->setGeometry(offset, 0, share, client.height());
        offset += share;
    }
}

// An arrangement gives the windows other sizes and places: the active window then shows the control
// the keys act on, in its view and in the area, as a window made active by a command does.
void ShowTheKeysOfTheActiveWindow(QMdiArea* area)
{
    if (QMdiSubWindow* active = area->activeSubWindow()) BringWindowIntoSight(active);
}

} // namespace

void MDI::TileHorizontally()
{
    Tile(area_, Qt::Vertical);
    ShowTheKeysOfTheActiveWindow(area_);
}

void MDI::TileVertically()
{
    Tile(area_, Qt::Horizontal);
    ShowTheKeysOfTheActiveWindow(area_);
}

void MDI::Cascade()
{
    // Each window takes the size it was designed at, as far as the room from its place holds it, so
    // that it lies in the visible part and its view scrolls the rest; each next one lies a title
    // bar's height lower and further right, from the top left, and the steps start again there
    // before a window would get too little room to be used (CascadeWindows). A size an earlier Tile
    // gave a window plays no part.
    QList<QMdiSubWindow*> windows = ArrangedWindows(area_);
    if (windows.isEmpty()) return;
    // The active window stays the one the keys act on: it comes last, in front of the others, which
    // keep the order they were made in. Without one (the active window minimised), the last made
    // comes in front, made active before the arrangement: made active by a command, a window comes
    // into sight, which would scroll the arranged windows from where they are put.
    if (QMdiSubWindow* active = area_->activeSubWindow(); windows.removeOne(active)) windows << active;
    area_->setActiveSubWindow(windows.last());
    const QSize client = ScrollBackToArrange(area_);
    const int step =
        std::max(1, windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) + 4);
    std::vector<FrameBox> designed;
    for (QMdiSubWindow* frame : windows) {
        if (frame->isMaximized()) frame->showNormal();
        // The window's designed size in its frame's title bar and edges.
        QSize size = frame->size();
        if (const ChildWindow* window = WindowOfFrame(frame))
            size = window->DesignedSize() + frame->size() - frame->contentsRect().size();
        designed.push_back({0, 0, static_cast<double>(size.width()), static_cast<double>(size.height())});
    }
    // The thickness of a scroll bar of the view through which a window shows its layout.
    const QScrollArea* view = LayoutViewOf(windows.first());
    const int scrollBar =
        view != nullptr ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar())
                        : 0;
    const std::vector<FrameBox> places = CascadeWindows(designed, client.width(), client.height(), step, scrollBar);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(ToRect(places[static_cast<std::size_t>(i)]));
        windows[i]->raise();
    }
    ShowTheKeysOfTheActiveWindow(area_);
}

void MDI::ArrangeIcons()
{
    // Minimised windows in a row along the bottom edge of the visible area, from the left; the area
    // does not scroll, and the other windows stay where they are.
    const QSize client = area_->viewport()->size();
    int left = 0;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (frame->isHidden() || !frame->isMinimized()) continue;
        const QSize size = frame->size();
        frame->move(left, client.height() - size.height());
        left += size.width();
    }
}

// ---------------------------------------------------------------------------------------------
// Help commands

void MDI::VeltoraWebSite()
{
    if (!ShellOpenWebAddress(QString::fromLatin1(kWebSiteAddress)))
        Messages::Error(this, QStringLiteral("Unable to launch Internet Browser to go to Veltora Industries Limited "
                                             "Web Site"));
}

void MDI::VeltoraHelp()
{
    // The desktop is asked each time: a viewer installed meanwhile is found.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool reader = !GetPDFReaderPath().isEmpty();
    QApplication::restoreOverrideCursor();
    if (!reader) {
        Messages::Error(this, kNoReaderMessage);
        return;
    }
    const QString document = ProgramFilePath(QStringLiteral("Spanwright.pdf"));
    if (!QFileInfo(document).isFile()) {
        Messages::Error(this, QStringLiteral("Unable to locate Veltora LVL Design Information file ") + document +
                                  QStringLiteral(".\r\n\r\nTo re-install this file, place the Spanwright CD in the "
                                                 "computers CD drive, run the setup.exe program on the CD (if the "
                                                 "installation program does not automatically start), Select the "
                                                 "Repair option, and press the Next button."));
        return;
    }
    if (!ShellExecuteOpen(document))
        Messages::Error(this, QStringLiteral("Unable to launch the Adobe Reader to view the Veltora LVL Design "
                                             "Information"));
}

void MDI::SpanwrightHelp()
{
    const auto open = ChildWindows<AH>();
    if (!open.isEmpty()) {
        open.first()->RestoreAndFocus();
        return;
    }
    auto* help = new AH;
    AddChild(help);
    if (help->Form_Load())
        help->ShowChild();
    else
        help->Discard();
}

// ---------------------------------------------------------------------------------------------
// Closing

void MDI::closeEvent(QCloseEvent* event)
{
    // Every child may refuse first; nothing closes unless all agree.
    const auto windows = AllChildWindows();
    for (ChildWindow* window : windows) {
        if (!window->QueryUnload()) {
            event->ignore();
            return;
        }
    }
    for (ChildWindow* window : windows) window->AgreeToClose();
    // Hidden windows are discarded too.
    area_->closeAllSubWindows();
    event->accept();
}

// ---------------------------------------------------------------------------------------------

void KeepFormInsideMDI(QWidget* window)
{
    MDI* mdi = MainWindow();
    if (!mdi || !window) return;
    QWidget* frame = window;
    if (auto* child = qobject_cast<ChildWindow*>(window); child && child->SubWindow()) frame = child->SubWindow();
    // A maximised window lies where the area puts it, over the whole visible part, whose size it
    // follows as the area's scroll bars come and go; the area works its scroll bars out from that
    // place. Moved off it, the window would need the scroll bars while they are hidden and no longer
    // once they show, and the area would lay itself out again and again, never done.
    if (frame->isMaximized()) return;
    const QSize client = mdi->Area()->viewport()->size();
    QRect now = frame->geometry();
    // A dialog stands on the screen: it is measured, with its frame, from the client area's corner.
    QPoint origin(0, 0);
    if (frame->isWindow()) {
        origin = mdi->Area()->viewport()->mapToGlobal(QPoint(0, 0));
        now = frame->frameGeometry().translated(-origin);
    }
    const FrameBox inside = KeepInside({static_cast<double>(now.x()), static_cast<double>(now.y()),
                                        static_cast<double>(now.width()), static_cast<double>(now.height())},
                                       client.width(), client.height());
    const QPoint moved = origin + QPoint(static_cast<int>(inside.Left), static_cast<int>(inside.Top));
    if (moved != origin + now.topLeft()) frame->move(moved);
}

} // namespace spanwright
