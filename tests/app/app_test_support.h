#pragma once
// Helpers of the window tests: a main window with every seam answered, and what they look up in
// its windows.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/frame/mdi.h"
#include "app/pictures.h"
#include "app/platform/file_dialog.h"
#include "app/platform/messages.h"
#include "app/platform/modal_dialogs.h"
#include "app/platform/shell.h"
#include "core/details/construction_details.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"

namespace spanwright::testing_support {

// Lets queued events (deferred deletes, the background timer) run.
inline void Settle(int milliseconds = 30)
{
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(milliseconds);
    while (wait.isActive()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The mouse moved onto a place and pressed and released there, as the user clicks: a frame acts on
// the button under the mouse, which it learns from the mouse's moves. With a `drag`, the mouse moves
// that far while pressed and is released there.
inline void ClickAt(QWidget* widget, QPoint place, QPoint drag = {})
{
    // From wherever the mouse was, onto the place: a frame learns nothing from a mouse that stays.
    QTest::mouseMove(widget, QPoint(widget->width() / 2, widget->height() / 2));
    QTest::mouseMove(widget, place);
    QTest::mousePress(widget, Qt::LeftButton, {}, place);
    if (!drag.isNull()) QTest::mouseMove(widget, place + drag);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, place + drag);
    Settle(0);
}

// Where a part of a child window's title bar lies (a button, the icon, the caption), as its style
// places it.
inline QRect TitleBarPart(const QMdiSubWindow* frame, QStyle::SubControl part)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = static_cast<int>(frame->windowState());
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(0, 0, frame->width(), height);
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, part, frame);
}

// The middle of a button of a child window's title bar, as its style places it.
inline QPoint TitleBarButton(const QMdiSubWindow* frame, QStyle::SubControl button)
{
    return TitleBarPart(frame, button).center();
}

// A place of a child window's title bar between its caption and its buttons.
inline QPoint TitleBarGrip(const QMdiSubWindow* frame)
{
    return {frame->width() / 3, TitleBarButton(frame, QStyle::SC_TitleBarMaxButton).y()};
}

// What keeps a child window's title bar from showing in the visible part of the main window's area
// (as much of it as the area is wide); empty when it shows.
inline std::string TitleBarOutOfSight(const QMdiSubWindow* frame)
{
    const QRect visible = frame->mdiArea()->viewport()->rect();
    const int titleHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    const QRect title(frame->pos(), QSize(std::min(frame->width(), visible.width()), titleHeight));
    if (visible.contains(title)) return {};
    return "the title bar lies at " + std::to_string(frame->x()) + ", " + std::to_string(frame->y()) + " (" +
           std::to_string(frame->width()) + " x " + std::to_string(frame->height()) + ") of a visible area of " +
           std::to_string(visible.width()) + " x " + std::to_string(visible.height());
}

// What keeps a control of a child window from lying whole in the visible part of the main window's
// area; empty when it does.
inline std::string BoxOutOfSight(const QWidget* control)
{
    const QMdiSubWindow* frame = nullptr;
    for (const QWidget* widget = control; widget != nullptr && frame == nullptr; widget = widget->parentWidget())
        frame = qobject_cast<const QMdiSubWindow*>(widget);
    if (frame == nullptr || frame->mdiArea() == nullptr) return "no window of the area holds it";
    const QWidget* viewport = frame->mdiArea()->viewport();
    const QRect box(control->mapTo(viewport, QPoint(0, 0)), control->size());
    if (viewport->rect().contains(box)) return {};
    return control->objectName().toStdString() + " lies at " + std::to_string(box.x()) + ", " +
           std::to_string(box.y()) + " (" + std::to_string(box.width()) + " x " + std::to_string(box.height()) +
           ") of a visible area of " + std::to_string(viewport->width()) + " x " + std::to_string(viewport->height());
}

// A widget named for a message: its class and its object name, or "nothing".
inline QString Described(const QWidget* widget)
{
    return widget == nullptr
               ? QStringLiteral("nothing")
               : QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

// The widget that holds the focus, the one the keys go to, is `expected`; the message names both.
#define EXPECT_FOCUS(expected)                                                                                         \
    EXPECT_EQ(QApplication::focusWidget(), expected)                                                                   \
        << "focused: " << ::spanwright::testing_support::Described(QApplication::focusWidget()).toStdString()          \
        << ", wanted: " << ::spanwright::testing_support::Described(expected).toStdString()

// A key as the user presses it: to the menu that is open, else to the widget that holds the focus.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::activePopupWidget();
    if (focus == nullptr) focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget holds the focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    Settle(0);
}

// Ctrl pressed at the main window, Tab (with Shift, Backtab) pressed and released, Ctrl released: the
// area moves on to another window when Ctrl goes up. What that sets going is left to the caller to run.
inline void PressCtrlTab(MDI& mdi, bool back)
{
    QWindow* keys = mdi.windowHandle();
    const Qt::KeyboardModifiers held = back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyPress(keys, Qt::Key_Control);
    if (back) QTest::keyPress(keys, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyClick(keys, back ? Qt::Key_Backtab : Qt::Key_Tab, held);
    if (back) QTest::keyRelease(keys, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(keys, Qt::Key_Control);
}

// Tab until `target` holds the focus, as the user tabs to a control; fails after a round of 80.
inline void TabTo(const QWidget* target)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << Described(target).toStdString();
}

// Whether `window` became the active window, the one the keys go to, as a window the program opened
// becomes it; waits for it as long as that takes. (A dialog counts as active for Qt's own wait as
// soon as the window it belongs to is.)
inline bool BecomesActive(const QWidget& window)
{
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 60000);
}

// From now on each message is shown in the box the user sees and answered there by Enter, as the user
// answers it; the messages shown before are forgotten.
inline void AnswerMessagesByEnter(MessagesTestScope& messages)
{
    messages.Clear();
    messages.AnswerInBoxes([](QMessageBox& box) {
        ASSERT_TRUE(BecomesActive(box));
        Press(Qt::Key_Return);
    });
}

// Chooses the window of this title in the Window menu.
inline void ChooseInWindowMenu(MDI& mdi, const QString& title)
{
    QMenu* menu = mdi.WindowMenu();
    emit menu->aboutToShow();
    for (QAction* action : menu->actions())
        if (action->text().endsWith(QLatin1Char(' ') + title)) {
            action->trigger();
            Settle(0);
            return;
        }
    ADD_FAILURE() << "the Window menu lists no " << title.toStdString();
}

// Chooses a window from the Window menu by the keys, as the user does: F10 to the menu bar, Right to
// the Window menu, Down to open it and down to the window's item, Enter. The menu numbers the shown
// windows from 1 in the order they were created.
inline void ChooseWindowByKeys(MDI& mdi, const QMdiSubWindow* frame)
{
    int number = 0;
    for (const QMdiSubWindow* shown : mdi.Area()->subWindowList(QMdiArea::CreationOrder)) {
        if (shown->isHidden()) continue;
        ++number;
        if (shown == frame) break;
    }
    const QString item = QStringLiteral("&%1 ").arg(number);
    Press(Qt::Key_F10);
    for (int i = 0; i < 10 && mdi.menuBar()->activeAction() != mdi.WindowMenu()->menuAction(); ++i)
        Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QMenu* menu = mdi.WindowMenu();
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the Window menu did not open";
    const auto chosen = [&] {
        return menu->activeAction() != nullptr && menu->activeAction()->text().startsWith(item);
    };
    for (int i = 0; i < 40 && !chosen(); ++i) Press(Qt::Key_Down);
    ASSERT_TRUE(chosen()) << "the Window menu lists no " << item.toStdString();
    Press(Qt::Key_Return);
}

// The middle of a button (SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton) that a maximised
// child window puts at the right of the menu bar, `buttons`, as its style places it.
inline QPoint MaximisedWindowButton(const QWidget* buttons, QStyle::SubControl button)
{
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    return buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons).center();
}

// What a widget answered a text dragged over it and dropped: whether it took the drag and the drop,
// the action the drag proposed and the action the drop answered.
struct DropAnswer {
    bool entered = false;
    bool accepted = false;
    Qt::DropAction proposed = Qt::IgnoreAction;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags `text` from another program over `target` to the point `at` and drops it there, as the user
// does with the mouse: the target does not get the focus. `modifiers` are held as the user holds
// them (Shift asks for a move).
inline DropAnswer DragAndDrop(QWidget* target, QPoint at, const QString& text,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    DropAnswer answer;
    QDragEnterEvent enter(at, actions, &data, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &enter);
    answer.entered = enter.isAccepted();
    QDragMoveEvent move(at, actions, &data, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::NoButton, modifiers);
    answer.proposed = drop.proposedAction();
    QApplication::sendEvent(target, &drop);
    answer.accepted = drop.isAccepted();
    answer.action = drop.dropAction();
    return answer;
}

// A main window shown at a fixed size, with message boxes, file dialogs, the program's own modal
// dialogs and the shell answered.
class MainWindowFixture {
public:
    MainWindowFixture()
    {
        // As start-up does: the catalogue and the definitions exist before any window.
        if (LVLSections.empty()) SetUpLVLSections();
        if (SpanTableDefs.size() != kSpanTableCount) DefineSpanTables();
        SetUpConstructionDetails();
        mdi = std::make_unique<MDI>();
        mdi->resize(1200, 800);
        mdi->show();
        Settle();
    }
    ~MainWindowFixture()
    {
        if (mdi) {
            for (ChildWindow* window : mdi->AllChildWindows()) window->AgreeToClose();
            mdi->Area()->closeAllSubWindows();
            mdi.reset();
        }
        Settle(0);
        // Every preset answer met a dialog of its kind: an answer no dialog met checked nothing. A test
        // that shows that a dialog does not open says so itself.
        EXPECT_TRUE(modals.Mismatched().empty()) << modals.Mismatched().front().toStdString();
        for (const QString& dialog : modals.Unused())
            ADD_FAILURE() << "an answer preset for " << dialog.toStdString() << " met no dialog";
    }

    MessagesTestScope messages;
    FileDialogTestScope dialogs;
    ModalDialogsTestScope modals;
    ShellTestScope shell;
    std::unique_ptr<MDI> mdi;
};

// The column of a list editor's grid headed "Price", wherever the editor puts it; -1 when none is.
inline int PriceColumn(const QTableWidget* grid)
{
    for (int column = 0; column < grid->columnCount(); ++column)
        if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
            heading != nullptr && heading->text() == QStringLiteral("Price"))
            return column;
    return -1;
}

} // namespace spanwright::testing_support
