#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QDrag>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>

#include "app/details/cd.h"
#include "app/details/details_owner.h"
#include "app/frame/about.h"
#include "app/frame/ah.h"
#include "app/jobs/job_window_fixture.h"

namespace spanwright {
namespace {

using testing_support::Settle;

// The drags a box's text makes. Its text control makes each QDrag with the box's viewport as its
// parent; when the viewport takes it, it is still a bare QObject, so what it is is asked once it is
// whole: as its deferred deletion comes, or when the count is asked.
class DragCount : public QObject {
public:
    // Watches every object's events (the viewport's, and the deferred deletions of its children).
    explicit DragCount(QAbstractScrollArea& box) : viewport_(box.viewport()) { qApp->installEventFilter(this); }
    ~DragCount() override { qApp->removeEventFilter(this); }

    int Drags()
    {
        Classify();
        return drags_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == viewport_ && event->type() == QEvent::ChildAdded)
            made_.append(static_cast<QChildEvent*>(event)->child());
        else if (event->type() == QEvent::DeferredDelete)
            Classify();
        return false;
    }

private:
    void Classify()
    {
        for (const QPointer<QObject>& child : std::as_const(made_)) {
            if (child.isNull()) ADD_FAILURE() << "a child of the viewport went before it was seen whole";
            if (qobject_cast<QDrag*>(child.data()) != nullptr) ++drags_;
        }
        made_.clear();
    }

    QPointer<QWidget> viewport_;
    QList<QPointer<QObject>> made_;
    int drags_ = 0;
};

// The user's mouse on a box: positions in its viewport, delivered through the window it is in, as the
// window system delivers them (the press makes the viewport the mouse's receiver until the release).
// A text box takes a press near a double click, within the double-click time, for a third click (it
// selects the line); every press here keeps clear of the double click, so that no verdict depends on
// how quickly the steps run.
class Mouse {
public:
    explicit Mouse(QAbstractScrollArea& box) : box_(box), window_(box.window()->windowHandle()) {}

    void DoubleClick(QPoint at)
    {
        doubleClicked_ = at;
        QTest::mouseDClick(window_, Qt::LeftButton, {}, InWindow(at));
    }
    void Press(QPoint at)
    {
        KeepClearOfTheDoubleClick(at);
        QTest::mousePress(window_, Qt::LeftButton, {}, InWindow(at));
    }
    void Release(QPoint at) { QTest::mouseRelease(window_, Qt::LeftButton, {}, InWindow(at)); }
    void Click(QPoint at)
    {
        KeepClearOfTheDoubleClick(at);
        QTest::mouseClick(window_, Qt::LeftButton, {}, InWindow(at));
    }
    // The offscreen platform's cursor follows only QCursor::setPos; the box's timer asks it where the
    // mouse is.
    void Move(QPoint at)
    {
        QCursor::setPos(box_.viewport()->mapToGlobal(at));
        QTest::mouseMove(window_, InWindow(at));
    }

private:
    QPoint InWindow(QPoint at) const { return box_.viewport()->mapTo(box_.window(), at); }
    void KeepClearOfTheDoubleClick(QPoint at) const
    {
        if (doubleClicked_) {
            EXPECT_GE((at - *doubleClicked_).manhattanLength(), QApplication::startDragDistance());
        }
    }

    QAbstractScrollArea& box_;
    QWindow* window_;
    std::optional<QPoint> doubleClicked_;
};

QTextCursor CursorOf(QAbstractScrollArea& box)
{
    if (auto* text = qobject_cast<QTextEdit*>(&box)) return text->textCursor();
    return static_cast<QPlainTextEdit&>(box).textCursor();
}

// Where the character at `position` starts, in the viewport: the middle of the caret's rectangle.
QPoint PointAt(QAbstractScrollArea& box, int position)
{
    QTextCursor cursor = CursorOf(box);
    cursor.setPosition(position);
    const QRect caret = qobject_cast<QTextEdit*>(&box) != nullptr
                            ? static_cast<QTextEdit&>(box).cursorRect(cursor)
                            : static_cast<QPlainTextEdit&>(box).cursorRect(cursor);
    return caret.center();
}

// The first character from `position` on whose point lies well clear of `from`.
QPoint PointClearOf(QAbstractScrollArea& box, QPoint from, int position)
{
    const int end = CursorOf(box).document()->characterCount() - 1;
    for (; position < end; ++position)
        if (const QPoint point = PointAt(box, position);
            (point - from).manhattanLength() >= 3 * QApplication::startDragDistance())
            return point;
    ADD_FAILURE() << "no character lies clear of the double click";
    return from;
}

// The ticks the box's timers would give: each timer the box holds, a few times over, delivered as
// the event dispatcher delivers them.
void TickTheBoxTimers(QAbstractScrollArea& box)
{
    for (int round = 0; round < 3; ++round)
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&box)) {
            QTimerEvent tick(timer.timerId);
            QCoreApplication::sendEvent(&box, &tick);
        }
}

int TimersOf(QAbstractScrollArea& box)
{
    return static_cast<int>(QAbstractEventDispatcher::instance()->registeredTimers(&box).size());
}

class DragEndTest : public testing_support::JobWindow {
protected:
    void SetUp() override
    {
        JobWindow::SetUp();
        for (const char* document : {"AH.rtf", "About.rtf"})
            std::filesystem::copy_file(programFiles / document, folder / document);
    }

    // A new job window whose comments hold "Call before delivery", typed there as the user types.
    JR& JobWithComments()
    {
        JR& job = NewJobWindow();
        QTest::mouseClick(job.Comments->viewport(), Qt::LeftButton);
        QTest::keyClicks(job.Comments, QStringLiteral("Call before delivery"));
        return job;
    }

    // Each box with lines, shown with a text as the user meets it, handed to `use` while it is shown.
    struct Box {
        const char* name;
        std::function<void(DragEndTest&, const std::function<void(QAbstractScrollArea&)>&)> show;
    };

    static const std::vector<Box>& Boxes()
    {
        static const std::vector<Box> boxes = {
            {"the job's comments", [](DragEndTest& test, const auto& use) { use(*test.JobWithComments().Comments); }},
            {"the help text",
             [](DragEndTest& test, const auto& use) {
                 test.window.mdi->SpanwrightHelp();
                 use(*test.window.mdi->ChildWindows<AH>().first()->RTB);
             }},
            {"the About text",
             [](DragEndTest& test, const auto& use) {
                 test.window.modals.PresetAnswer<About>([&](About& about) { use(*about.AboutText); });
                 test.window.mdi->ShowAbout();
             }},
            {"the calculator's construction notes",
             [](DragEndTest& test, const auto& use) {
                 MC& calculator = test.Open(3);
                 Enter(calculator,
                       {{"Span", "4.2"}, {"RB1_RoofLoadWidth", "3"}, {"RB1_RoofWeight", "1"}, {"RB1_WindZone", "0"}});
                 PressFindMembers(calculator);
                 QTableWidget& grid = *calculator.MemberListGrid;
                 ASSERT_GT(grid.rowCount(), 1);
                 // The second member, of two laminates, has notes.
                 QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                                   grid.visualRect(grid.model()->index(1, 0)).center());
                 ASSERT_FALSE(calculator.ConstructionDetails->isHidden());
                 use(*calculator.ConstructionDetails);
             }},
            {"the construction details' text",
             [](DragEndTest& test, const auto& use) {
                 ShowConstructionDetails(0, Qt::WindowNoState, nullptr);
                 use(*test.window.mdi->ChildWindows<CD>().last()->CD_Text);
             }},
        };
        return boxes;
    }
};

// The first word of the box's text, selected by a double click on its end, as the user selects a
// word. The user grips it at its front: far enough from the double click that the press is no third
// click, which would select the whole line.
struct SelectedWord {
    QString text;
    QPoint front;
    QPoint doubleClicked;
};

SelectedWord SelectFirstWord(QAbstractScrollArea& box, Mouse& mouse)
{
    const QRegularExpression letter(QStringLiteral("\\w"));
    QTextCursor word = CursorOf(box);
    word.setPosition(0);
    while (!word.atEnd() && !word.block().text().contains(letter)) word.movePosition(QTextCursor::NextBlock);
    const int start = word.block().position() + static_cast<int>(word.block().text().indexOf(letter));
    word.setPosition(start);
    word.select(QTextCursor::WordUnderCursor);
    const QPoint end = PointAt(box, word.selectionEnd() - 1);
    const QPoint front = PointAt(box, start) + QPoint(2, 0);
    mouse.DoubleClick(end);
    EXPECT_EQ(CursorOf(box).selectedText().toStdString(), word.selectedText().toStdString());
    return {word.selectedText(), front, end};
}

// The fault: a drag whose first move lies outside the box (dragged to the left, out of it) left the
// box's auto-scroll timer running once the drag ended without a release reaching the box, and every
// tick started a new drag. A drag started inside the box (dragged to the right) ends as well. Either
// way the box makes one drag, keeps no timer, starts no drag and no selection for the moves that
// follow, keeps the dragged word selected (the offscreen platform drops nothing), and takes the mouse
// again at the next press.
TEST_F(DragEndTest, ADragEndsTheBoxsPartInTheMouse)
{
    for (const Box& box : Boxes())
        for (const bool outside : {true, false}) {
            SCOPED_TRACE(std::string(box.name) + (outside ? ", dragged out to the left" : ", dragged to the right"));
            box.show(*this, [&](QAbstractScrollArea& text) {
                Mouse mouse(text);
                DragCount count(text);
                const SelectedWord word = SelectFirstWord(text, mouse);
                ASSERT_FALSE(word.text.isEmpty());
                const QPoint on = word.front;

                mouse.Press(on);
                const QPoint away = outside ? QPoint(-30, on.y()) : on + QPoint(30, 0);
                ASSERT_EQ(text.viewport()->rect().contains(away), !outside);
                mouse.Move(away);
                EXPECT_EQ(count.Drags(), 1);
                EXPECT_EQ(TimersOf(text), 0);

                // The box's timer, had it kept one, and the hand that goes on moving before it lets go.
                TickTheBoxTimers(text);
                mouse.Move(away + QPoint(-10, 5));
                mouse.Move(away + QPoint(-20, 10));
                mouse.Release(away + QPoint(-20, 10));
                TickTheBoxTimers(text);
                EXPECT_EQ(count.Drags(), 1);
                EXPECT_EQ(TimersOf(text), 0);
                EXPECT_EQ(CursorOf(text).selectedText().toStdString(), word.text.toStdString());

                // The next click places the caret where it points, and a press dragged over the text
                // selects again.
                const QPoint second = PointClearOf(text, word.doubleClicked, CursorOf(text).selectionEnd() + 1);
                mouse.Click(second);
                EXPECT_FALSE(CursorOf(text).hasSelection());
                mouse.Press(on);
                mouse.Move(second);
                mouse.Release(second);
                EXPECT_EQ(count.Drags(), 1);
                EXPECT_TRUE(CursorOf(text).hasSelection());
            });
            Settle(0);
        }
}

// The job window's scene: "Call" dragged out of the comments into the designer's box and let go
// there; the user clicks into the client's box and types, and the text lands.
TEST_F(DragEndTest, AfterADragOutOfTheCommentsTheNextBoxTakesTheClickAndTheKeys)
{
    JR& job = JobWithComments();
    QAbstractScrollArea& comments = *job.Comments;
    Mouse mouse(comments);
    DragCount count(comments);
    const SelectedWord word = SelectFirstWord(comments, mouse);
    ASSERT_EQ(word.text, "Call");

    const auto inComments = [&](QWidget* widget) {
        return comments.viewport()->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    };
    const QPoint designer = inComments(job.Designer);
    mouse.Press(word.front);
    mouse.Move(designer);
    TickTheBoxTimers(comments);
    mouse.Release(designer);
    TickTheBoxTimers(comments);
    EXPECT_EQ(count.Drags(), 1);

    mouse.Click(inComments(job.ClientName));
    ASSERT_EQ(QApplication::focusWidget(), job.ClientName);
    QTest::keyClicks(job.ClientName, QStringLiteral("Smith"));
    EXPECT_EQ(job.ClientName->text(), "Smith");
    EXPECT_EQ(job.Comments->toPlainText(), "Call before delivery");
}

// A move out of the box by less than the distance that starts a drag starts only the box's timer; a
// tick of it, with the mouse gone further, starts the drag. That drag ends the box's part as well.
TEST_F(DragEndTest, ADragThatTheBoxsTimerStartsEndsToo)
{
    QAbstractScrollArea& comments = *JobWithComments().Comments;
    Mouse mouse(comments);
    DragCount count(comments);
    const SelectedWord word = SelectFirstWord(comments, mouse);
    ASSERT_EQ(word.text, "Call");

    const QPoint edge = word.front;
    const QPoint justOut(-1, edge.y());
    ASSERT_LE((edge - justOut).manhattanLength(), QApplication::startDragDistance());
    mouse.Press(edge);
    mouse.Move(justOut);
    EXPECT_EQ(count.Drags(), 0);
    ASSERT_EQ(TimersOf(comments), 1);

    QCursor::setPos(comments.viewport()->mapToGlobal(QPoint(-40, edge.y())));
    TickTheBoxTimers(comments);
    EXPECT_EQ(count.Drags(), 1);
    EXPECT_EQ(TimersOf(comments), 0);
    EXPECT_EQ(CursorOf(comments).selectedText().toStdString(), "Call");
}

// Qt hands the moves and the release that follow a drag to no widget until the next press, but a
// widget that holds the mouse grabbed is handed them all. What reaches the box so after its drag, a
// move with the button held or the button's release, starts no drag and changes no selection; the
// next press works as ever.
TEST_F(DragEndTest, MovesWithTheButtonHeldAfterTheDragStartNothing)
{
    QAbstractScrollArea& comments = *JobWithComments().Comments;
    Mouse mouse(comments);
    DragCount count(comments);
    const SelectedWord word = SelectFirstWord(comments, mouse);
    ASSERT_EQ(word.text, "Call");

    mouse.Press(word.front);
    mouse.Move(word.front + QPoint(30, 0));
    ASSERT_EQ(count.Drags(), 1);
    comments.viewport()->grabMouse();
    const QPoint later = PointAt(comments, 15);
    mouse.Move(later);
    mouse.Move(later + QPoint(0, 3));
    mouse.Release(later + QPoint(0, 3));
    comments.viewport()->releaseMouse();
    EXPECT_EQ(count.Drags(), 1);
    EXPECT_EQ(CursorOf(comments).selectedText().toStdString(), "Call");

    mouse.Press(PointAt(comments, 12));
    mouse.Move(PointAt(comments, 18));
    mouse.Release(PointAt(comments, 18));
    EXPECT_EQ(count.Drags(), 1);
    EXPECT_EQ(CursorOf(comments).selectedText().toStdString(), "delive");
}

} // namespace
} // namespace spanwright
