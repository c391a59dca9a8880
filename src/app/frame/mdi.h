#pragma once
// The main window `MDI`: the multiple-document frame of the program, with its menu bar, toolbar,
// background and child-window management. Every working window is a ChildWindow inside its area;
// every dialog is owned by it. It keeps no list of its children: commands find them by kind.
#include <cstdint>
#include <optional>

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QTimer>

#include "app/frame/child_window.h"
#include "app/platform/file_dialog.h"
#include "core/frame/frame_layout.h"
#include "core/jobs/job_folders.h"

class QMdiSubWindow;
class QToolBar;
class QMenu;

namespace spanwright {

class JR;
class MDI;

// The main window of the program; null while there is none.
MDI* MainWindow();

// The main window's client area. It paints the background behind every child window: the cover
// picture in the middle, the maker's small logo bottom right, a green band up the right edge and a
// gold band along the bottom. After each resize the background disappears until the 10 ms timer
// `MDIResizeTimer` ticks and lays it out again for the size of that moment. A child window that
// lies outside the visible area (left there when the main window was made smaller) is reached by
// scroll bars, shown as they are needed; the windows scroll, the background stays with the visible
// area. It takes no key from its windows, but Ctrl+Tab and Ctrl+Shift+Tab for the next and the
// previous window, and those only from the main window's own widgets: a box or a dialog keeps them.
class MDIBackground : public QMdiArea {
    Q_OBJECT
public:
    explicit MDIBackground(QWidget* parent = nullptr);

    const BackgroundLayout& Layout() const { return layout_; }
    bool BackgroundVisible() const { return visible_; }
    QTimer& MDIResizeTimer() { return timer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void MDIResizeTimer_Timer();
    void ForgetScrollWithEveryWindowInSight();

    QPixmap cover_;
    QPixmap logo_;
    BackgroundLayout layout_;
    bool visible_ = false;
    QTimer timer_;
    bool scrolling_ = false;
    bool windowsStay_ = false;
};

class MDI : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI(QWidget* parent = nullptr);
    ~MDI() override;

    // Asks for a job file; brings forward the job record window that holds it already (restored
    // when minimised, and focused), else reads it into a new one.
    void OpenJobRecord();
    void VeltoraWebSite();
    void VeltoraHelp();
    void SpanwrightHelp();
    void ShowLVLCosts();
    void ShowMaterialTypes();
    void ShowOtherTimberMemberTypes();
    // Focuses the free-standing calculator of the member type (1 to 19) or creates one.
    void ShowMemberCalculator(int16_t MemberTypeID);
    // The open or save dialog (request.save) for a job file, started where the user works with job
    // files: in the folder of jobFile, the job's own file, when it has one. The chosen file's folder
    // is where the next one starts.
    std::optional<QString> AskForJobFile(FileDialogRequest request, const QString& jobFile = QString());
    // The job record window, other than `except`, whose job file `path` names, however either path is
    // spelled (SameJobFile); null when none holds it. One file is never open in two windows: Open
    // brings that window forward, and a save into its file is refused.
    JR* JobWindowHolding(const QString& path, const JR* except = nullptr);

    // The other commands of the menu and toolbar.
    void NewJobRecord();
    void MemberCalculatorButton();
    void ShowAbout();
    void TileHorizontally();
    void TileVertically();
    void Cascade();
    void ArrangeIcons();
    // The handlers of the menu items, named after the items; the items that open a member type's
    // calculator call ShowMemberCalculator directly (member_type_keys.h).
    void mnu_File_NewJob_Click();
    void mnu_File_OpenJob_Click();
    void mnu_File_Costs_Click();
    void mnu_File_MaterialTypes_Click();
    void mnu_File_OtherMemberTypes_Click();
    void mnu_File_Exit_Click();
    void mnu_CD_Summary_Click();
    void mnu_CD_R_Click();
    void mnu_CD_RB1_Click();
    void mnu_CD_RB2_Click();
    void mnu_CD_RB3_Click();
    void mnu_CD_RB4_Click();
    void mnu_CD_RB5_Click();
    void mnu_CD_CB_Click();
    void mnu_CD_L_Click();
    void mnu_CD_FJ_Click();
    void mnu_CD_B_Click();
    void mnu_CD_PB_Click();
    void mnu_Window_TileHorizontally_Click();
    void mnu_Window_TileVertically_Click();
    void mnu_Window_Cascade_Click();
    void mnu_Window_ArrangeIcons_Click();
    void mnu_Help_Index_Click();
    void mnu_Help_Appl_Click();
    void mnu_Help_Web_Click();
    void mnu_Help_About_Click();

    // Runs the effect of the toolbar button with this key (exact comparison); other keys do nothing.
    void MDIToolbar_ButtonClick(const QString& key);

    MDIBackground* Area() const { return area_; }
    QToolBar* MDIToolbar() const { return toolbar_; }
    QMenu* WindowMenu() const { return windowMenu_; }

    // Puts a new child window into the area, hidden until its creator shows it.
    QMdiSubWindow* AddChild(ChildWindow* window);
    // The open child windows of a kind, shown or hidden, in the order they were created.
    template <class Kind> QList<Kind*> ChildWindows() const
    {
        QList<Kind*> found;
        for (ChildWindow* window : AllChildWindows())
            if (auto* match = qobject_cast<Kind*>(window)) found << match;
        return found;
    }
    QList<ChildWindow*> AllChildWindows() const;

    // The site the web command opens.
    static constexpr const char* kWebSiteAddress = "www.veltora-lvl.example";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void FillWindowMenu();
    template <class Kind> void ShowSingleWindow();

    MDIBackground* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    JobFolders jobFolders_;
};

// Moves a child window that has just loaded inside the main window's client area, the part of it
// the user sees when it is scrolled, its title bar and first box always in that part (KeepInside):
// up until its bottom meets the area's bottom but no higher than the area's top, then to the left
// edge when it reaches past the right edge; a window larger than the visible part passes its bottom
// or right edge, reached by the scroll bars. A window the area shows maximised (in the place of a
// maximised one) stays where the area puts it. A dialog, which stands on the screen, is kept so
// inside the part of the screen the area covers.
void KeepFormInsideMDI(QWidget* window);

} // namespace spanwright
