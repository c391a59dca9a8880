// The message boxes the user meets, shown as the program shows them: the button that has the focus
// as a question opens, on desktops that lay the buttons out in other orders.
#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/app_test_support.h"
#include "app/other_desktop.h"
#include "app/platform/messages.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The buttons of a box from left to right, as the user reads them.
QString ButtonsAsLaidOut(QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
    });
    QStringList texts;
    for (const QAbstractButton* button : buttons) texts << button->text().remove(QLatin1Char('&'));
    return texts.join(QStringLiteral(" / "));
}

// The dots in the colour of its caption that `button`, which holds the focus, shows until Tab takes
// the focus on, as the program marks a focused button; Shift+Tab gives the focus back after.
int FocusDots(QAbstractButton* button)
{
    const QImage focused = Painted(button);
    Press(Qt::Key_Tab);
    const QImage unfocused = Painted(button);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), button) << "Shift+Tab did not come back";
    const QRgb caption = button->palette().color(QPalette::ButtonText).rgb() & RGB_MASK;
    int dots = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if ((focused.pixel(x, y) & RGB_MASK) == caption &&
                PlainlyDifferent(focused.pixel(x, y), unfocused.pixel(x, y)))
                ++dots;
    return dots;
}

// Whatever order the desktop lays the buttons out in, the first as the program names them (Yes, or
// Ok) has the focus, shows it as the program's style marks it, and Enter answers it.
TEST(MessageBoxes, TheFirstButtonHasTheFocusAndEnterAnswersItInEveryButtonOrder)
{
    const struct {
        QDialogButtonBox::ButtonLayout layout;
        const char* name;
        const char* yesNoCancel; // as laid out
    } desktops[] = {
        {QDialogButtonBox::WinLayout, "Windows", "Yes / No / Cancel"},
        {QDialogButtonBox::GnomeLayout, "GNOME", "Cancel / No / Yes"},
        {QDialogButtonBox::MacLayout, "macOS", "Cancel / No / Yes"},
        {QDialogButtonBox::KdeLayout, "KDE", "Yes / No / Cancel"},
    };
    const struct {
        MessageButtons buttons;
        MessageAnswer first;
        QMessageBox::StandardButton button;
    } sets[] = {
        {MessageButtons::Ok, MessageAnswer::Ok, QMessageBox::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Ok, QMessageBox::Ok},
        {MessageButtons::YesNo, MessageAnswer::Yes, QMessageBox::Yes},
        {MessageButtons::YesNoCancel, MessageAnswer::Yes, QMessageBox::Yes},
    };
    MainWindowFixture window;
    for (const auto& desktop : desktops) {
        SCOPED_TRACE(desktop.name);
        DesktopButtonLayout layout(desktop.layout);
        for (const auto& set : sets) {
            SCOPED_TRACE(static_cast<int>(set.buttons));
            QString focused = QStringLiteral("no box shown");
            QString laidOut;
            window.messages.AnswerInBoxes([&](QMessageBox& box) {
                ASSERT_TRUE(BecomesActive(box));
                laidOut = ButtonsAsLaidOut(box);
                const auto* button = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
                focused = button != nullptr ? button->text().remove(QLatin1Char('&'))
                                            : Described(QApplication::focusWidget());
                EXPECT_EQ(QApplication::focusWidget(), box.button(set.button)) << focused.toStdString();
                if (set.buttons != MessageButtons::Ok) {
                    SCOPED_TRACE("the focused button's mark");
                    EXPECT_GT(FocusDots(box.button(set.button)), 10) << "does not show which button has the focus";
                }
                Press(Qt::Key_Return);
            });
            EXPECT_EQ(Messages::Question(window.mdi.get(), "Print Job Sheet",
                                         "Do you want to show Costs on the Job Sheet", set.buttons),
                      set.first)
                << laidOut.toStdString() << ", focused: " << focused.toStdString();
            if (set.buttons == MessageButtons::YesNoCancel) {
                EXPECT_EQ(laidOut, desktop.yesNoCancel);
            }
        }
    }
    // Escape still answers as before: the box's own closing.
    window.messages.AnswerInBoxes([](QMessageBox& box) {
        ASSERT_TRUE(BecomesActive(box));
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(Messages::Question(window.mdi.get(), "t", "x", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
}

} // namespace
} // namespace spanwright
