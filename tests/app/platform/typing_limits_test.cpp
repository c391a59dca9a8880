// What the user can put into the program's text boxes, however it comes: typed into the focused
// control, pasted by key or through the box's own menu. Texts the program writes stay as written.
#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/platform/typing_limits.h"

namespace spanwright {
namespace {

using namespace testing_support;

// Types the text into the focused control, one key event a character, as a keyboard does (QTest
// has no keys for characters outside ASCII).
void TypeKeys(const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

// Pastes the text with the box's own menu: its Paste command, as a right click offers it.
void PasteThroughTheMenu(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(box)) menu = line->createStandardContextMenu();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) menu = lines->createStandardContextMenu();
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste"))) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    delete menu;
}

QString TextOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return PlainTextOf(qobject_cast<QPlainTextEdit*>(box));
}

void Write(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

void Empty(QWidget* focus, QWidget* box)
{
    Write(box, QString());
    focus->setFocus();
}

class Typing : public JobWindow {};

TEST_F(Typing, EveryBoxTakesWhatItsRuleKeepsOfTypingAndPastingAndKeepsWhatTheProgramWrites)
{
    JR& job = NewJobWindow();
    MC& calculator = Open(1);
    window.mdi->ShowMaterialTypes();
    MT& materials = *window.mdi->ChildWindows<MT>().first();
    materials.cmdAdd->click();
    JR_OthMembrs dialog;
    dialog.show();

    struct Box {
        const char* what;
        QWidget* focus; // the control that has the focus while the user types
        QWidget* box;   // the box that holds the text
        int limit;      // what the user may type; 0: no limit worth testing
        bool lines;
        bool writesCut = false; // the calculator's boxes hold four characters, the program's too
    };
    const Box boxes[] = {
        {"the job title", job.JobTitle, job.JobTitle, 20, false},
        {"the client", job.ClientName, job.ClientName, 30, false},
        {"the designer", job.Designer, job.Designer, 30, false},
        {"the company", job.Company, job.Company, 50, false},
        {"the job description", job.Description, job.Description, 100, true},
        {"the comments", job.Comments, job.Comments, 255, true},
        {"a description list of a dialog, typed into the list", dialog.MemberType, dialog.MemberType->lineEdit(), 0,
         false},
        {"a quantity of a dialog", dialog.Qty, dialog.Qty, 4, false},
        {"a description of a list editor", materials.Description, materials.Description, 30, false},
        {"a calculator box", Panel(calculator).TextBox("Span"), Panel(calculator).TextBox("Span"), 4, false, true},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        b.focus->window()->activateWindow();
        Settle(0);
        Empty(b.focus, b.box);
        ASSERT_TRUE(b.focus->hasFocus());

        // A character no 8-bit file stores is refused, typed or pasted.
        TypeKeys(QStringLiteral("1\u0141"));
        EXPECT_EQ(TextOf(b.box), "1");
        PasteThroughTheMenu(b.box, QStringLiteral("2\u4e2d"));
        EXPECT_EQ(TextOf(b.box), "1");
        // So is a control character; a line break only where the box has lines.
        PasteThroughTheMenu(b.box, QStringLiteral("2\t3"));
        EXPECT_EQ(TextOf(b.box), "1");
        PasteThroughTheMenu(b.box, QStringLiteral("\n2"));
        EXPECT_EQ(TextOf(b.box), b.lines ? "1\n2" : "1");
        Empty(b.focus, b.box);

        if (b.limit > 0) {
            // Typed past the limit: refused; pasted past it: cut to what fits.
            TypeKeys(QString(b.limit + 2, QLatin1Char('7')));
            EXPECT_EQ(TextOf(b.box), QString(b.limit, QLatin1Char('7')));
            Empty(b.focus, b.box);
            TypeKeys(QStringLiteral("1"));
            PasteThroughTheMenu(b.box, QString(b.limit + 5, QLatin1Char('8')));
            EXPECT_EQ(TextOf(b.box), QStringLiteral("1") + QString(b.limit - 1, QLatin1Char('8')));
            // A longer text the program writes is kept whole, and cannot be lengthened.
            const QString written(b.limit + 3, QLatin1Char('9'));
            const QString kept = b.writesCut ? written.left(b.limit) : written;
            Write(b.box, written);
            EXPECT_EQ(TextOf(b.box), kept);
            TypeKeys(QStringLiteral("1"));
            EXPECT_EQ(TextOf(b.box), kept);
        }
    }
    // A comma would split the calculator's parameters text.
    QLineEdit* span = Panel(calculator).TextBox("Span");
    calculator.window()->activateWindow();
    Empty(span, span);
    TypeKeys(QStringLiteral("2,4"));
    EXPECT_EQ(span->text(), "24");
    PasteThroughTheMenu(span, QStringLiteral(",5"));
    EXPECT_EQ(span->text(), "24");
    dialog.close();
}

} // namespace
} // namespace spanwright
