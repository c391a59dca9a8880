// What the user can put into the program's text boxes, however it comes: typed into the focused
// control, pasted by key or through the box's own menu, dropped, undone and redone. Texts the program
// writes stay as written.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/jobs/job_window_fixture.h"
#include "app/lists/list_editors.h"
#include "app/platform/typing_limits.h"
#include "app/platform/window_helpers.h"
#include "core/jobs/job_records.h"
#include "core/jobs/jobs_test_support.h"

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

// Picks a command ("&Paste", "&Undo", "&Redo") from the menu a right click on the box opens.
void ChooseFromTheMenu(QWidget* box, const char* command)
{
    // A box with lines takes the mouse on its viewport.
    QWidget* clicked = box;
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) clicked = lines->viewport();
    const QPoint at = clicked->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
    QApplication::sendEvent(clicked, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a right click opens no menu";
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String(command))) chosen = action;
    ASSERT_NE(chosen, nullptr) << "the menu has no " << command;
    menu->close();
    chosen->trigger();
}

// Pastes the text with the box's own menu: its Paste command, as a right click offers it.
void PasteThroughTheMenu(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    ChooseFromTheMenu(box, "&Paste");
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
        // So is a control character other than a tab or a line break.
        PasteThroughTheMenu(b.box, QStringLiteral("2\a3"));
        EXPECT_EQ(TextOf(b.box), "1");
        // A tab becomes a blank; a one-line box takes a pasted text up to its first line break.
        PasteThroughTheMenu(b.box, QStringLiteral("2\t\n3"));
        EXPECT_EQ(TextOf(b.box), b.lines ? "12 \n3" : "12 ");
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

// What a drop answers the drag it came from: the source removes its text only on a move.
enum class Answer { Refused, Copy, Move };

const char* Named(Answer answer)
{
    switch (answer) {
    case Answer::Refused:
        return "refused";
    case Answer::Copy:
        return "copy";
    case Answer::Move:
        return "move";
    }
    return "?";
}

// Drags `text` from another box over `box` and drops it at the end of the box's text, as the user
// does with the mouse: the box does not get the focus. The drag proposes to move the text, as a drag
// from a box with lines does (Shift asks for it where no drag of the program's runs).
Answer DropAtTheEnd(QWidget* box, const QString& text)
{
    QWidget* target = box;
    QPoint at;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        at = QPoint(line->width() - 4, line->height() / 2);
    } else {
        auto* lines = qobject_cast<QPlainTextEdit*>(box);
        target = lines->viewport();
        QTextCursor end = lines->textCursor();
        end.movePosition(QTextCursor::End);
        at = lines->cursorRect(end).center();
    }
    const DropAnswer answer = DragAndDrop(target, at, text, Qt::ShiftModifier);
    EXPECT_EQ(answer.proposed, Qt::MoveAction);
    if (!answer.accepted || answer.action == Qt::IgnoreAction) return Answer::Refused;
    return answer.action == Qt::MoveAction ? Answer::Move : Answer::Copy;
}

// A text copied elsewhere and brought into a box that holds a text already, and what the box then holds.
struct CopiedText {
    const char* what;
    QWidget* box;
    QString held;
    QString copied;
    QString kept;
    Answer dropped; // what the box answers the drag when the text is dropped
};

TEST_F(Typing, ADropIsAPasteWhereItLandsAndMovesTheTextOnlyWhenTheBoxTookItWhole)
{
    JR& job = NewJobWindow();
    MC& calculator = Open(1);
    QLineEdit* span = Panel(calculator).TextBox("Span");
    job.window()->activateWindow();
    Settle(0);

    const QString comments250(250, QLatin1Char('c'));
    const QString text37 = QStringLiteral("Deliver to the rear lane, call first.");
    ASSERT_EQ(text37.size(), 37);
    const CopiedText cases[] = {
        {"two lines onto Client", job.ClientName, "", "Call before\nsecond line", "Call before", Answer::Copy},
        {"a word onto a Job Title at its 20 characters", job.JobTitle, "Alterations Beach Rd", "delivery",
         "Alterations Beach Rd", Answer::Refused},
        {"37 characters onto a title with 10 free", job.JobTitle, "Beach Road", text37, "Beach RoadDeliver to",
         Answer::Copy},
        {"a word the title takes whole", job.JobTitle, "Beach", " Road", "Beach Road", Answer::Move},
        {"a character no file stores onto Comments", job.Comments, "Call", " \u2265 5", "Call", Answer::Refused},
        {"a second line onto Comments", job.Comments, "Call", "\nsecond line", "Call\nsecond line", Answer::Move},
        {"a word onto Comments with 5 characters free", job.Comments, comments250, "delivery", comments250 + "deliv",
         Answer::Copy},
        {"a comma onto a calculator box", span, "2", ",4", "2", Answer::Refused},
        {"a longer number onto a calculator box", span, "2", ".456", "2.45", Answer::Copy},
    };
    for (const CopiedText& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.box, c.held);
        job.JobTitle->window()->activateWindow();
        QWidget* elsewhere = c.box == job.Designer ? job.Company : job.Designer;
        if (c.box->window() == job.window()) elsewhere->setFocus();
        Settle(0);
        ASSERT_FALSE(c.box->hasFocus());
        const QImage before = c.box->grab().toImage();

        EXPECT_STREQ(Named(DropAtTheEnd(c.box, c.copied)), Named(c.dropped));
        EXPECT_EQ(TextOf(c.box).toStdString(), c.kept.toStdString());
        if (c.dropped == Answer::Refused) {
            // Nothing was taken, and no caret is left drawn where the text would have landed.
            Settle(0);
            EXPECT_TRUE(c.box->grab().toImage() == before) << "the box paints otherwise than before the drag";
        }
    }
    EXPECT_EQ(job.TheJob().Details.Comments, Kept(comments250 + "deliv"));
}

// One step of the user's in a box, and what the box then holds.
struct Step {
    const char* what;
    std::function<void()> act;
    QString holds;
};

void KeyInto(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void PasteByKey(const QString& text)
{
    QApplication::clipboard()->setText(text);
    KeyInto(Qt::Key_V, Qt::ControlModifier);
}

// What an input method commits into the focused control, as it does once the user has composed it.
void Commit(const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// A box the user works in: what the program wrote into it before the user came, then the user's
// steps, each with what the box then holds.
struct Steps {
    const char* what;
    QWidget* focus; // the control that has the focus while the user works
    QWidget* box;   // the box that holds the text
    QString written;
    std::vector<Step> steps;
};

void Follow(const Steps& c)
{
    SCOPED_TRACE(c.what);
    c.focus->window()->activateWindow();
    Settle(0);
    Write(c.box, c.written);
    c.focus->setFocus();
    ASSERT_TRUE(c.focus->hasFocus());
    for (const Step& step : c.steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(TextOf(c.box).toStdString(), step.holds.toStdString());
        // Qt marks a box whose check refused a step it applied anyway, and from then on takes back
        // no refused edit of its own.
        if (auto* line = qobject_cast<QLineEdit*>(c.box)) {
            EXPECT_TRUE(line->hasAcceptableInput());
        }
    }
}

TEST_F(Typing, TheRuleJudgesEveryTextWholeHoweverItComesAndAnUndoIsAlwaysTaken)
{
    // A job file another program wrote, whose title is longer than the 20 characters the user may type.
    const QString title = QStringLiteral("Alterations, 12 Beach Parade");
    ASSERT_EQ(title.size(), 28);
    std::string record = "01" + TextField(S(title)) + ",";
    for (int i = 0; i < 3; ++i) record += TextField("") + ",";
    JR* opened = OpenJobFile("Long Title.sjr", JobFileOf({record + "00000,00000,Other,1"}));
    ASSERT_NE(opened, nullptr);
    JR& job = *opened;
    MC& calculator = Open(1);
    QLineEdit* span = Panel(calculator).TextBox("Span");
    window.mdi->ShowMaterialTypes();
    MT& materials = *window.mdi->ChildWindows<MT>().first();
    materials.cmdAdd->click();
    JR_Materials dialog;
    dialog.show();

    const QString shorter = title.left(27);
    const QString pasted40(40, QLatin1Char('p'));
    const QString comments255(255, QLatin1Char('c'));
    const QString comments250(250, QLatin1Char('c'));
    const QString full = QStringLiteral("Alterations Beach Rd");
    ASSERT_EQ(full.size(), 20);
    // As the user selects a word: to its start a word at a time, then over it a character at a time.
    const auto selectBeach = [] {
        KeyInto(Qt::Key_Home);
        KeyInto(Qt::Key_Right, Qt::ControlModifier);
        for (int i = 0; i < 5; ++i) KeyInto(Qt::Key_Right, Qt::ShiftModifier);
    };
    const QString descriptionFull(static_cast<int>(kLongestDescription), QLatin1Char('a'));
    const QString descriptionCut = QStringLiteral("Nails") + descriptionFull.left(descriptionFull.size() - 5);
    const Steps cases[] = {
        {"over a word selected in the middle of a full title",
         job.JobTitle,
         job.JobTitle,
         full,
         {{"\"Beach\" selected by keys", selectBeach, full},
          {"\"S\" typed over it", [] { TypeKeys(QStringLiteral("S")); }, "Alterations S Rd"},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, full},
          {"\"Sandy\" pasted over it", [&] { selectBeach(), PasteByKey(QStringLiteral("Sandy")); },
           "Alterations Sandy Rd"},
          {"Ctrl+Z again", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, full},
          {"\"Sandy Bay\" pasted over it, cut to fit", [&] { selectBeach(), PasteByKey(QStringLiteral("Sandy Bay")); },
           "Alterations Sandy Rd"}}},
        {"a refused Undo in a title longer than its limit, then pastes",
         job.JobTitle,
         job.JobTitle,
         title,
         {{"End, Backspace", [] { KeyInto(Qt::Key_End), KeyInto(Qt::Key_Backspace); }, shorter},
          {"Shift+Left, Delete", [] { KeyInto(Qt::Key_Left, Qt::ShiftModifier), KeyInto(Qt::Key_Delete); },
           title.left(26)},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, shorter},
          {"End", [] { KeyInto(Qt::Key_End); }, shorter},
          {"\"XYZ\" pasted", [] { PasteByKey(QStringLiteral("XYZ")); }, shorter},
          {"\"Q\u2265\" pasted", [&] { PasteThroughTheMenu(job.JobTitle, QStringLiteral("Q\u2265")); }, shorter},
          {"\"X\u2265\" typed", [] { TypeKeys(QStringLiteral("X\u2265")); }, shorter},
          {"Ctrl+Z again", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, title},
          {"Redo through the menu", [&] { ChooseFromTheMenu(job.JobTitle, "&Redo"); }, shorter}}},
        {"an Undo that brings back a title longer than the limit",
         job.JobTitle,
         job.JobTitle,
         title,
         {{"End, Backspace", [] { KeyInto(Qt::Key_End), KeyInto(Qt::Key_Backspace); }, shorter},
          {"Ctrl+A, \"a\" typed", [] { KeyInto(Qt::Key_A, Qt::ControlModifier), TypeKeys(QStringLiteral("a")); }, "a"},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, shorter},
          {"Ctrl+Y", [] { KeyInto(Qt::Key_Y, Qt::ControlModifier); }, "a"},
          {"Undo through the menu", [&] { ChooseFromTheMenu(job.JobTitle, "&Undo"); }, shorter},
          {"Ctrl+Z again", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, title}}},
        {"invisible characters typed into Comments",
         job.Comments,
         job.Comments,
         QStringLiteral("Call"),
         {{"Ctrl+End", [] { KeyInto(Qt::Key_End, Qt::ControlModifier); }, "Call"},
          {"a zero-width joiner", [] { TypeKeys(QStringLiteral("\u200D")); }, "Call"},
          {"a private-use character", [] { TypeKeys(QStringLiteral("\uE000")); }, "Call"},
          {"a letter", [] { TypeKeys(QStringLiteral("s")); }, "Calls"}}},
        {"a soft hyphen typed into full Comments",
         job.Comments,
         job.Comments,
         comments255,
         {{"a soft hyphen", [] { TypeKeys(QStringLiteral("\u00AD")); }, comments255}}},
        {"a number with a character no file stores pasted into a calculator box",
         span,
         span,
         QString(),
         {{"\"12345\u2265\" by key", [] { PasteByKey(QStringLiteral("12345\u2265")); }, ""},
          {"\"1234,5\" through the menu", [&] { PasteThroughTheMenu(span, QStringLiteral("1234,5")); }, ""},
          {"\"12345\" by key", [] { PasteByKey(QStringLiteral("12345")); }, "1234"},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, ""}}},
        {"a paste cut to fit, then Ctrl+Z",
         job.Designer,
         job.Designer,
         QString(),
         {{"\"abc\" typed", [] { TypeKeys(QStringLiteral("abc")); }, "abc"},
          {"40 characters pasted", [] { PasteByKey(QString(40, QLatin1Char('p'))); },
           QStringLiteral("abc") + QString(27, QLatin1Char('p'))},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, "abc"},
          {"Ctrl+Z again", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, ""},
          {"Ctrl+Shift+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, "abc"},
          {"Undo through the menu", [&] { ChooseFromTheMenu(job.Designer, "&Undo"); }, ""}}},
        {"a paste longer than Qt's own limit of a job box",
         job.ClientName,
         job.ClientName,
         QString(),
         {{"100,000 letters and a character no file stores",
           [] { PasteByKey(QString(100000, QLatin1Char('a')) + QStringLiteral("\u2265")); }, ""}}},
        {"a paste longer than Qt's own limit of a list editor's box",
         materials.Description,
         materials.Description,
         QString(),
         {{"33,000 letters and a character no file stores",
           [] { PasteByKey(QString(33000, QLatin1Char('a')) + QStringLiteral("\u2265")); }, ""}}},
        {"an input method's commit cut to fit, then Ctrl+Z",
         job.Designer,
         job.Designer,
         QString(),
         {{"\"abc\" typed", [] { TypeKeys(QStringLiteral("abc")); }, "abc"},
          {"40 characters committed", [&] { Commit(pasted40); }, QStringLiteral("abc") + QString(27, QLatin1Char('p'))},
          // A commit is typing: Qt takes it back with the typing before it.
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, ""}}},
        {"an input method's commit into a calculator box, judged before the box's own limit cuts it",
         span,
         span,
         QString(),
         {{"\"1234\u2265\" committed", [] { Commit(QStringLiteral("1234\u2265")); }, ""},
          {"\"1234,\" committed", [] { Commit(QStringLiteral("1234,")); }, ""},
          {"\"12345\" committed", [] { Commit(QStringLiteral("12345")); }, "1234"}}},
        {"an input method's commit into a dialog's description list",
         dialog.Description,
         dialog.Description->lineEdit(),
         QString(),
         {{"\"Nails\" typed", [] { TypeKeys(QStringLiteral("Nails")); }, "Nails"},
          {"100,000 letters and a character no file stores committed, past Qt's own limit",
           [&] { Commit(QString(100000, QLatin1Char('a')) + QStringLiteral("\u2265")); }, "Nails"},
          {"98,000 letters committed", [&] { Commit(descriptionFull); }, descriptionCut},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, ""},
          {"\"Nails\" typed again", [] { TypeKeys(QStringLiteral("Nails")); }, "Nails"},
          {"98,000 letters pasted", [&] { PasteByKey(descriptionFull); }, descriptionCut},
          {"Ctrl+Z again", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, "Nails"}}},
        {"an input method's commit into full Comments",
         job.Comments,
         job.Comments,
         comments250,
         {{"Ctrl+End", [] { KeyInto(Qt::Key_End, Qt::ControlModifier); }, comments250},
          {"\"x\u2265\" committed", [] { Commit(QStringLiteral("x\u2265")); }, comments250},
          {"ten letters committed", [] { Commit(QString(10, QLatin1Char('p'))); },
           comments250 + QString(5, QLatin1Char('p'))},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, comments250}}},
        {"a dialog's description list",
         dialog.Description,
         dialog.Description->lineEdit(),
         QString(),
         {{"\"Nails\" typed", [] { TypeKeys(QStringLiteral("Nails")); }, "Nails"},
          {"\" \u2265 2\" pasted", [] { PasteByKey(QStringLiteral(" \u2265 2")); }, "Nails"},
          {"\", 50mm\" pasted", [&] { PasteThroughTheMenu(dialog.Description, QStringLiteral(", 50mm")); },
           "Nails, 50mm"},
          {"Ctrl+Z", [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); }, "Nails"}}},
    };
    for (const Steps& c : cases) Follow(c);
    // The job holds what its boxes show, and no message came up.
    EXPECT_EQ(job.TheJob().Details.JobTitle, S(title));
    EXPECT_TRUE(window.messages.Shown().empty()) << window.messages.Shown().front().text.toStdString();
    dialog.close();
}

// A paste, and a drop, which is a paste where it lands, are each an undo step of their own.
TEST_F(Typing, APasteOrADropIsAnUndoStepOfItsOwnInEveryBox)
{
    JR& job = NewJobWindow();
    const QString xyz = QStringLiteral("XYZ");
    const auto typed = [](const char* text) { return [text] { TypeKeys(QString::fromLatin1(text)); }; };
    const auto undo = [] { KeyInto(Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [] { KeyInto(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    std::vector<Steps> cases;
    const struct {
        const char* what;
        QPlainTextEdit* box;
        int limit;
    } boxes[] = {{"Description", job.Description, 100}, {"Comments", job.Comments, 255}};
    for (const auto& b : boxes) {
        // Five characters free: "de" typed takes two, and three of ten pasted fit.
        const QString nearlyFull(b.limit - 5, QLatin1Char('c'));
        const QString ten(10, QLatin1Char('p'));
        cases.push_back(
            {b.what,
             b.box,
             b.box,
             QString(),
             {{"\"abc\" typed", typed("abc"), "abc"},
              {"\"XYZ\" pasted by key", [&] { PasteByKey(xyz); }, "abcXYZ"},
              {"Ctrl+Z", undo, "abc"},
              {"Ctrl+Shift+Z", redo, "abcXYZ"},
              {"\"de\" typed after the paste", typed("de"), "abcXYZde"},
              {"Ctrl+Z after the typing", undo, "abcXYZ"},
              {"Ctrl+Z again", undo, "abc"},
              {"\"XYZ\" pasted through the menu", [b] { PasteThroughTheMenu(b.box, QStringLiteral("XYZ")); }, "abcXYZ"},
              {"Undo through the menu", [b] { ChooseFromTheMenu(b.box, "&Undo"); }, "abc"}}});
        cases.push_back({b.what,
                         b.box,
                         b.box,
                         QString(),
                         {{"\"abc\" typed", typed("abc"), "abc"},
                          {"\"XYZ\" dropped at the end", [b, xyz] { DropAtTheEnd(b.box, xyz); }, "abcXYZ"},
                          {"Ctrl+Z", undo, "abc"},
                          {"Ctrl+Shift+Z", redo, "abcXYZ"},
                          {"\"de\" typed after the drop", typed("de"), "abcXYZde"},
                          {"Ctrl+Z after the typing", undo, "abcXYZ"},
                          {"Ctrl+Z again", undo, "abc"}}});
        cases.push_back({b.what,
                         b.box,
                         b.box,
                         nearlyFull,
                         {{"Ctrl+End", [] { KeyInto(Qt::Key_End, Qt::ControlModifier); }, nearlyFull},
                          {"\"de\" typed", typed("de"), nearlyFull + "de"},
                          {"ten characters pasted, three kept", [ten] { PasteByKey(ten); }, nearlyFull + "deppp"},
                          {"Ctrl+Z", undo, nearlyFull + "de"},
                          {"Ctrl+Z again", undo, nearlyFull}}});
    }
    for (const Steps& c : cases) Follow(c);
}

// Qt's offscreen platform, on which the window tests run, ends a drag the program starts the moment
// it starts, dropping nothing; the minimal platform runs it as a desktop does, taking the moves and
// the release that follow. A test of such a drag asks this first: on the offscreen platform it runs
// the test again in a process of its own on the minimal platform, and judges by that run (true:
// the test is done); there it answers false, and the test goes on.
bool RunAgainWhereDragsDrop()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPANWRIGHT_TEST_PLATFORM"), QStringLiteral("minimal:enable_fonts"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    EXPECT_TRUE(run.waitForFinished(-1)) << "the test could not run again";
    const std::string output = run.readAll().toStdString();
    EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "on the minimal platform:\n"
        << output;
    return true;
}

// The user's hand on a box with lines: it presses the mouse on the box's selection and moves it
// away, which starts a drag; once the drag runs, it moves on to `to` and lets go there. Positions are
// in the box's viewport, delivered through the window it is in, as the window system delivers them.
class DragWithinTheBox : public QObject {
public:
    DragWithinTheBox(QPlainTextEdit& box, QPoint from, QPoint to) : box_(box), to_(to)
    {
        box.viewport()->installEventFilter(this);
        QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(from));
        QTest::mouseMove(Window(), InWindow(from + QPoint(3 * QApplication::startDragDistance(), 0)));
        box.viewport()->removeEventFilter(this);
    }
    bool started = false; // the box started a drag

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The box makes its drag on its viewport and runs it at once: what the hand does next comes
        // while it runs, once the drag is made whole.
        if (event->type() == QEvent::ChildAdded && !waiting_) {
            waiting_ = true;
            QTimer::singleShot(0, this, [this] {
                waiting_ = false;
                if (started || box_.viewport()->findChild<QDrag*>() == nullptr) return;
                started = true;
                QTest::mouseMove(Window(), InWindow(to_));
                QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(to_));
            });
        }
        return false;
    }

private:
    QWindow* Window() const { return box_.window()->windowHandle(); }
    QPoint InWindow(QPoint at) const { return box_.viewport()->mapTo(box_.window(), at); }

    QPlainTextEdit& box_;
    QPoint to_;
    bool waiting_ = false;
};

// Text the user moves with the mouse within a box with lines is one undo step, and the typing after
// it another: Ctrl+Z takes back the typing, the next Ctrl+Z the move.
TEST_F(Typing, TextMovedWithinABoxWithLinesIsAnUndoStepOfItsOwn)
{
    if (RunAgainWhereDragsDrop()) return;
    JR& job = NewJobWindow();
    QPlainTextEdit& comments = *job.Comments;
    job.window()->activateWindow();
    Settle(0);
    comments.setFocus();
    ASSERT_TRUE(comments.hasFocus());
    TypeKeys(QStringLiteral("abc def"));
    // "abc" selected by keys, then gripped with the mouse and dropped at the end of the text.
    KeyInto(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) KeyInto(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(comments.textCursor().selectedText(), "abc");
    const auto pointAt = [&](int position) {
        QTextCursor at = comments.textCursor();
        at.setPosition(position);
        return comments.cursorRect(at).center();
    };
    const DragWithinTheBox drag(comments, pointAt(1), pointAt(7) + QPoint(4, 0));
    ASSERT_TRUE(drag.started) << "the box started no drag";
    // The minimal platform gives the keyboard to the picture the drag carries; a desktop leaves it
    // with the program, whose window has it back when the drag ends.
    job.window()->activateWindow();
    Settle(0);
    ASSERT_EQ(QApplication::focusWidget(), &comments);
    EXPECT_EQ(PlainTextOf(&comments).toStdString(), " defabc");
    TypeKeys(QStringLiteral("x"));
    EXPECT_EQ(PlainTextOf(&comments).toStdString(), " defabcx");
    KeyInto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PlainTextOf(&comments).toStdString(), " defabc");
    KeyInto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PlainTextOf(&comments).toStdString(), "abc def");
}

// What a copied text brings into a box, pasted (by key), dropped at the end of its text, or committed
// there by an input method (which may bring what the user pasted into it).
TEST_F(Typing, ACopiedLineGoesIntoAOneLineBoxWithoutItsLineBreakAndATabBecomesABlank)
{
    JR& job = NewJobWindow();
    const CopiedText cases[] = {
        {"a tab between two words", job.ClientName, "", "a\tb", "a b", Answer::Copy},
        {"two short lines", job.ClientName, "", "x\ny", "x", Answer::Copy},
        {"a line with its line break", job.ClientName, "", "Smith Builders\n", "Smith Builders", Answer::Copy},
        {"a line copied with CR LF", job.ClientName, "", "Smith Builders\r\n", "Smith Builders", Answer::Copy},
        {"a line after what the box holds", job.ClientName, "J.", " Smith\r\n", "J. Smith", Answer::Copy},
        {"a paragraph copied from a document", job.ClientName, "", "Smith Builders\u2029", "Smith Builders",
         Answer::Copy},
        {"two lines", job.ClientName, "", "line one\nline two", "line one", Answer::Copy},
        {"two cells of a spreadsheet row", job.ClientName, "", "90x45\t3.6\n", "90x45 3.6", Answer::Copy},
        {"a line break first", job.ClientName, "Smith", "\nsecond line", "Smith", Answer::Refused},
        {"a line that does not fit", job.JobTitle, "Beach Road", "Deliver to the rear lane\n", "Beach RoadDeliver to",
         Answer::Copy},
        {"a line the box takes as it is", job.ClientName, "J.", " Smith", "J. Smith", Answer::Move},
        {"a tab into Comments", job.Comments, "", "a\tb", "a b", Answer::Copy},
        {"two short lines into Comments", job.Comments, "", "x\ny", "x\ny", Answer::Move},
        {"two cells into Comments", job.Comments, "Call", "\n90x45\t3.6", "Call\n90x45 3.6", Answer::Copy},
        {"two lines copied with CR LF into Comments", job.Comments, "", "line one\r\nline two", "line one\nline two",
         Answer::Copy},
    };
    for (const CopiedText& c : cases) {
        SCOPED_TRACE(c.what);
        {
            SCOPED_TRACE("pasted by key");
            job.window()->activateWindow();
            Write(c.box, c.held);
            c.box->setFocus();
            KeyInto(Qt::Key_End, Qt::ControlModifier);
            PasteByKey(c.copied);
            EXPECT_EQ(TextOf(c.box).toStdString(), c.kept.toStdString());
        }
        {
            SCOPED_TRACE("dropped");
            Write(c.box, c.held);
            (c.box == job.Designer ? job.Company : job.Designer)->setFocus();
            Settle(0);
            EXPECT_STREQ(Named(DropAtTheEnd(c.box, c.copied)), Named(c.dropped));
            EXPECT_EQ(TextOf(c.box).toStdString(), c.kept.toStdString());
        }
        {
            SCOPED_TRACE("committed by an input method");
            Write(c.box, c.held);
            c.box->setFocus();
            KeyInto(Qt::Key_End, Qt::ControlModifier);
            Commit(c.copied);
            EXPECT_EQ(TextOf(c.box).toStdString(), c.kept.toStdString());
        }
    }
    // The job holds what the box shows.
    EXPECT_EQ(job.TheJob().Details.Comments, "line one\r\nline two");
}

} // namespace
} // namespace spanwright
