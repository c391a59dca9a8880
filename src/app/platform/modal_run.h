#pragma once
// A box or a dialog shown modally runs inside the handler that shows it: the handler waits for the
// answer and goes on with it (a message, a question, a file dialog, one of the program's own
// dialogs). Every seam that shows one (messages.h, file_dialog.h, modal_dialogs.h) opens a
// ModalRunScope, a scope object, for as long as the box runs, so the program knows when a handler
// waits so: no child window closes meanwhile (child_window.h), since the handler that waits may be
// one of its own, and it would go on in a window that is gone.
#include <functional>

class QObject;

namespace spanwright {

// Open from its construction to its destruction: while a box or a dialog runs.
class ModalRunScope {
public:
    ModalRunScope();
    ~ModalRunScope();
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;

    // Whether a scope is open: a box or a dialog runs now, one inside another's handler too.
    static bool AnyOpen();
    // Runs `then` once no box or dialog runs any more and the handler that showed the last one has
    // returned: it is handed to the event loop, which goes on only once that handler returns, or runs
    // it in the loop of the next box the handler shows, where AnyOpen() answers true again. Asked
    // while no scope is open, it is handed to the event loop at once, as the last scope would hand
    // it on. Nothing runs when `context` is gone by then.
    static void AfterAll(QObject* context, std::function<void()> then);
};

} // namespace spanwright
