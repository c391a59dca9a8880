// The message boxes the user meets, shown as the program shows them: the button that has the focus
// as a question opens, on desktops that lay the buttons out in other orders.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/app_test_support.h"
#include "app/other_desktop.h"
#include "app/painted_text.h"
#include "app/platform/messages.h"
#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/util/text.h"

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

// The lines a box's label paints, top to bottom, each the texts of its runs without the marks that
// show as nothing.
std::vector<QString> PaintedLines(QLabel* label)
{
    std::map<int, QString> lines;
    for (const PaintedText& run : PaintedTexts(label, QRegion(label->rect())))
        lines[qRound(run.glyphs.top())] += run.text;
    std::vector<QString> texts;
    for (auto& [top, text] : lines)
        texts.push_back(QString::fromStdString(WithoutBreakMarks(text.toStdString())).trimmed());
    return texts;
}

// A message that names an amount shows it whole on one line, its minus sign with it, at every width
// its box may lay it out in, down to the amount's own (a box wraps a text wider than the screen lets
// it be); at some width the line breaks right before the amount, where it would otherwise break
// inside it. What the user copies of the message is the message as written.
TEST(MessageBoxes, AnAmountIsNeverBrokenInsideAtAnyWidth)
{
    const std::vector<std::string> messages = {
        *MemberCostRefusal(9999, -9999, 999999),
        *MemberCostRefusal(9999, 9999, 999999),
        *PriceRefusal("Cost", -1e9),
        *OrderLengthRefusal(-1e9),
        "This Construction Material cannot be added to this Job Record: " +
            *TotalsRefusal(CostSums{}, CostSums{0, -1e16}) + ".",
        "This Construction Material cannot be added to this Job Record: " +
            *TotalsRefusal(CostSums{}, CostSums{1e16, 0}) + ".",
    };
    const QRegularExpression amountPattern(QStringLiteral("-?\\$?[0-9][0-9,]*(\\.[0-9]+)?"));
    MainWindowFixture window;
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        const QString written = QString::fromStdString(message);
        const QString amount = amountPattern.match(written).captured();
        ASSERT_GT(amount.size(), 4);
        bool looked = false;
        window.messages.LookAtBoxes([&](QMessageBox& box) {
            looked = true;
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            ASSERT_EQ(WithoutBreakMarks(label->text().toStdString()), message);

            // The user selects the whole text with the mouse and copies it.
            const QPoint start(1, 1);
            const QPoint end(label->width() - 2, label->height() - 2);
            QTest::mousePress(label, Qt::LeftButton, {}, start);
            QTest::mouseMove(label, end);
            QTest::mouseRelease(label, Qt::LeftButton, {}, end);
            ASSERT_TRUE(label->hasSelectedText());
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), message);

            label->setSelection(0, 0);
            label->setWordWrap(true);
            const int widest = label->fontMetrics().horizontalAdvance(label->text()) + 2;
            const int narrowest = label->fontMetrics().horizontalAdvance(amount) + 2;
            bool brokenBefore = false;
            for (int width = narrowest; width <= widest; ++width) {
                label->setFixedSize(width, label->heightForWidth(width));
                const std::vector<QString> lines = PaintedLines(label);
                const auto holding = std::find_if(lines.begin(), lines.end(),
                                                  [&](const QString& line) { return line.contains(amount); });
                ASSERT_NE(holding, lines.end()) << "at " << width << " px the amount is broken:\n"
                                                << QStringList(lines.begin(), lines.end()).join("\n").toStdString();
                brokenBefore = brokenBefore || (holding != lines.begin() && holding->startsWith(amount));
            }
            EXPECT_TRUE(brokenBefore) << "no width broke the line before the amount";
        });
        Messages::Error(window.mdi.get(), written);
        EXPECT_TRUE(looked);
    }
}

} // namespace
} // namespace spanwright
