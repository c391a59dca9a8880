// A button whose command disables or hides it under the focus hands the focus on once the command
// is done: to the first control from the button on that takes it then, unless the command placed it
// itself. Tried on a small window of four buttons, pressed by Space, Enter and the mouse.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "app/app_test_support.h"
#include "app/platform/messages.h"

namespace spanwright {
namespace {

using testing_support::AnswerMessagesByEnter;
using testing_support::Press;
using testing_support::Settle;
using testing_support::TabTo;

// Four buttons in their Tab order, the first pressed; the others count their presses.
struct FourButtons {
    QWidget window;
    QPushButton* buttons[4] = {};
    int presses[4] = {};

    explicit FourButtons(const std::function<void(FourButtons&)>& command)
    {
        auto* row = new QHBoxLayout(&window);
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
            buttons[i]->setObjectName(QStringLiteral("button%1").arg(i + 1));
            row->addWidget(buttons[i]);
            QObject::connect(buttons[i], &QPushButton::clicked, &window, [this, i] { ++presses[i]; });
        }
        QObject::connect(buttons[0], &QPushButton::clicked, &window, [this, command] { command(*this); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// How the user presses the focused button.
enum class Way { Space, Enter, Mouse };

void PressTheFirst(FourButtons& four, Way way)
{
    TabTo(four.buttons[0]);
    switch (way) {
    case Way::Space:
        Press(Qt::Key_Space);
        break;
    case Way::Enter:
        Press(Qt::Key_Return);
        break;
    case Way::Mouse:
        QTest::mouseClick(four.buttons[0], Qt::LeftButton);
        Settle(0);
        break;
    }
}

TEST(FocusHandOver, AButtonGoneFromUnderTheFocusHandsItToTheFirstControlFromItThatTakesItOnceItsCommandIsDone)
{
    const struct {
        const char* what;
        // The states before the press: which of buttons 2 to 4 are disabled or hidden.
        std::function<void(FourButtons&)> before;
        std::function<void(FourButtons&)> command;
        // The button (from 1) that holds the focus after the press.
        int focused;
    } cases[] = {
        {"disabled, then the next enabled", [](FourButtons& four) { four.buttons[1]->setEnabled(false); },
         [](FourButtons& four) {
             four.buttons[0]->setEnabled(false);
             four.buttons[1]->setEnabled(true);
         },
         2},
        {"hidden, then the next shown", [](FourButtons& four) { four.buttons[1]->hide(); },
         [](FourButtons& four) {
             four.buttons[0]->hide();
             four.buttons[1]->show();
         },
         2},
        {"disabled, nothing else changing", [](FourButtons& four) { four.buttons[1]->setEnabled(false); },
         [](FourButtons& four) { four.buttons[0]->setEnabled(false); }, 3},
        {"disabled, and the next two go too: round the window's end",
         [](FourButtons& four) { four.buttons[3]->setEnabled(false); },
         [](FourButtons& four) {
             four.buttons[0]->setEnabled(false);
             four.buttons[1]->setEnabled(false);
             four.buttons[2]->hide();
             four.buttons[3]->setEnabled(true);
         },
         4},
        {"disabled, then enabled again", [](FourButtons&) {},
         [](FourButtons& four) {
             four.buttons[0]->setEnabled(false);
             four.buttons[0]->setEnabled(true);
         },
         1},
        {"disabled, the focus given to a control of the command's choice",
         [](FourButtons& four) { four.buttons[1]->setEnabled(false); },
         [](FourButtons& four) {
             four.buttons[0]->setEnabled(false);
             four.buttons[3]->setFocus();
             four.buttons[1]->setEnabled(true);
         },
         4},
        {"the focus given elsewhere first, then disabled",
         [](FourButtons& four) { four.buttons[1]->setEnabled(false); },
         [](FourButtons& four) {
             four.buttons[2]->setFocus();
             four.buttons[0]->setEnabled(false);
             four.buttons[1]->setEnabled(true);
         },
         3},
        {"staying", [](FourButtons&) {}, [](FourButtons&) {}, 1},
    };
    for (const Way way : {Way::Space, Way::Enter, Way::Mouse}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (way == Way::Space   ? ", Space"
                                                : way == Way::Enter ? ", Enter"
                                                                    : ", the mouse"));
            FourButtons four(c.command);
            c.before(four);
            PressTheFirst(four, way);
            EXPECT_FOCUS(four.buttons[c.focused - 1]);
            // The next key presses that button, and no other.
            const int before[4] = {four.presses[0], four.presses[1], four.presses[2], four.presses[3]};
            Press(Qt::Key_Space);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(four.presses[i] - before[i], i == c.focused - 1 ? 1 : 0) << "button " << i + 1;
        }
    }
}

// A command that shows a box before it sets the states: its window is not the active one while
// the box closes, and the focus that Qt moves then is the window's own note of its control, which
// the window gives the focus to once it is active again.
TEST(FocusHandOver, TheFocusIsHandedOnAlsoInAWindowThatIsNotActiveWhileTheCommandEnds)
{
    MessagesTestScope messages;
    AnswerMessagesByEnter(messages);
    FourButtons four([](FourButtons& self) {
        Messages::Show(&self.window, MessageIcon::Information, QStringLiteral("Saved"), QStringLiteral("Done"));
        self.buttons[0]->setEnabled(false);
        self.buttons[1]->setEnabled(true);
    });
    four.buttons[1]->setEnabled(false);
    PressTheFirst(four, Way::Space);
    ASSERT_EQ(messages.Shown().size(), 1u);
    four.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&four.window));
    Settle(0);
    EXPECT_FOCUS(four.buttons[1]);
}

} // namespace
} // namespace spanwright
