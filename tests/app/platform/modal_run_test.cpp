// What waits for the boxes and dialogs that run: a call asked to wait runs once, after the last box
// has closed and the handler that showed it has returned, never at a later box that has nothing to do
// with it, and not at all when what it belongs to is gone.
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include <QObject>

#include "app/app_test_support.h"
#include "app/platform/modal_run.h"

namespace spanwright {
namespace {

using testing_support::Settle;

TEST(ModalRun, ACallAskedToWaitRunsOnceAfterTheLastBoxWhereverItWasAsked)
{
    QObject context;
    int runs = 0;
    const auto ask = [&] { ModalRunScope::AfterAll(&context, [&runs] { ++runs; }); };
    const struct {
        const char* what;
        std::function<void()> handler; // asks, with boxes running around
    } cases[] = {
        {"asked under a box",
         [&] {
             const ModalRunScope box;
             ask();
         }},
        {"asked under a box shown in another box's handler",
         [&] {
             const ModalRunScope outer;
             {
                 const ModalRunScope inner;
                 ask();
             }
             EXPECT_EQ(runs, 0) << "ran as the inner box closed, under the outer";
         }},
        {"asked after the box has closed, in the handler that showed it",
         [&] {
             {
                 const ModalRunScope box;
             }
             ask();
         }},
        {"asked with no box running", [&] { ask(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        c.handler();
        EXPECT_EQ(runs, 0) << "ran within the handler";
        // The handler has returned: the event loop goes on.
        Settle(0);
        EXPECT_EQ(runs, 1) << "not run once the handler returned";
        // A later box, shown by another handler, runs nothing of it again.
        {
            const ModalRunScope later;
        }
        Settle(0);
        EXPECT_EQ(runs, 1);
    }
}

TEST(ModalRun, NothingRunsForWhatIsGoneMeanwhile)
{
    for (const bool underABox : {true, false}) {
        SCOPED_TRACE(underABox ? "asked under a box" : "asked with no box running");
        bool ran = false;
        auto context = std::make_unique<QObject>();
        {
            std::optional<ModalRunScope> box;
            if (underABox) box.emplace();
            ModalRunScope::AfterAll(context.get(), [&ran] { ran = true; });
            context.reset();
        }
        Settle(0);
        EXPECT_FALSE(ran);
    }
}

} // namespace
} // namespace spanwright
