#include "app/platform/modal_run.h"

#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace spanwright {

namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> then;
};

struct Runs {
    int running = 0;
    std::vector<Waiting> waiting;
};

Runs& TheRuns()
{
    static Runs runs;
    return runs;
}

void HandToTheEventLoop(Waiting waiting)
{
    if (waiting.context != nullptr) QTimer::singleShot(0, waiting.context, std::move(waiting.then));
}

} // namespace

ModalRunScope::ModalRunScope() { ++TheRuns().running; }

ModalRunScope::~ModalRunScope()
{
    Runs& runs = TheRuns();
    if (--runs.running > 0) return;
    // The handler that showed the last box goes on now; what waited runs once it has returned.
    for (Waiting& waiting : std::exchange(runs.waiting, {})) HandToTheEventLoop(std::move(waiting));
}

bool ModalRunScope::AnyOpen() { return TheRuns().running > 0; }

void ModalRunScope::AfterAll(QObject* context, std::function<void()> then)
{
    Runs& runs = TheRuns();
    // With no box running, it waits for none: kept, it would run only after some later box that has
    // nothing to do with it.
    if (runs.running == 0) {
        HandToTheEventLoop({context, std::move(then)});
        return;
    }
    runs.waiting.push_back({context, std::move(then)});
}

} // namespace spanwright
