#pragma once
// Helpers of the window tests: a main window with every seam answered, and answers to modal dialogs.
#include <functional>
#include <memory>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include "app/frame/mdi.h"
#include "app/platform/file_dialog.h"
#include "app/platform/messages.h"
#include "app/platform/shell.h"
#include "core/details/construction_details.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"

namespace spanwright::testing_support {

// Runs `answer` on the next modal window that opens (a dialog shown with exec), from inside its
// event loop. Gives up after about two seconds so that a test never hangs.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int tries = 200)
{
    QTimer::singleShot(10, [answer = std::move(answer), tries]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
        } else if (tries > 0) {
            AnswerNextModal(std::move(answer), tries - 1);
        }
    });
}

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

// A main window shown at a fixed size, with message boxes, file dialogs and the shell answered.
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
    }

    MessagesTestScope messages;
    FileDialogTestScope dialogs;
    ShellTestScope shell;
    std::unique_ptr<MDI> mdi;
};

} // namespace spanwright::testing_support
