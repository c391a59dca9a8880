// Every dialog the program shows fits the screen it opens on: its frame lies inside the screen's
// available area, Tab reaches each of its controls and shows it as it takes the focus, and each of
// its buttons is pressed by the mouse where it shows and by the keys. The suite runs again on
// screens smaller than the dialogs, at 200 % and at 150 %, and on a large one at 100 %, where every
// dialog opens as designed (tests/CMakeLists.txt). The splash window shows its whole picture inside
// the screen too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/app_test_support.h"
#include "app/frame/about.h"
#include "app/frame/mdi.h"
#include "app/frame/startup.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/mts.h"
#include "app/painted_text.h"
#include "app/pictures.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/window_helpers.h"
#include "core/jobs/job_file.h"
#include "core/util/files.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using namespace testing_support;

std::string Size(const QRect& rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + " (" + std::to_string(rect.width()) + " x " +
           std::to_string(rect.height()) + ")";
}

// The view in which a dialog too large for the screen scrolls its controls; null where it has none.
QScrollArea* ViewOf(const QWidget& dialog) { return dialog.findChild<QScrollArea*>(QStringLiteral("DialogView")); }

// What of `widget` shows in its window, in the window's coordinates: its rectangle cut by every
// widget it lies in.
QRect ShownPart(const QWidget* widget)
{
    QRect shown = widget->rect();
    for (const QWidget* at = widget; !at->isWindow(); at = at->parentWidget())
        shown = shown.translated(at->pos()) & at->parentWidget()->rect();
    return shown;
}

// What keeps `control` of `dialog` from showing whole, or, larger than the room the dialog shows it
// in, as much of it as that room holds; empty when it shows.
std::string OutOfSight(const QWidget& dialog, const QWidget* control)
{
    const QScrollArea* view = ViewOf(dialog);
    const QRect room = view != nullptr && view->isAncestorOf(control) ? ShownPart(view->viewport()) : dialog.rect();
    const QRect shown = ShownPart(control);
    if (shown.width() == std::min(control->width(), room.width()) &&
        shown.height() == std::min(control->height(), room.height()))
        return {};
    return Described(control).toStdString() + " shows " + Size(shown) + " of its " + Size(control->rect()) + " in " +
           Size(room) + "\n";
}

// What keeps the frame of `dialog` from lying inside its screen's available area; empty when it
// does.
std::string OutsideTheScreen(const QWidget& dialog)
{
    const QRect area = dialog.screen()->availableGeometry();
    if (area.contains(dialog.frameGeometry())) return {};
    return "the frame lies at " + Size(dialog.frameGeometry()) + " in an area of " + Size(area);
}

// What of the room the screen has `dialog` leaves unused along an extent in which it scrolls its
// controls, for which it takes all the room there is; empty when it takes it.
std::string RoomLeftUnused(const QWidget& dialog)
{
    const QScrollArea* view = ViewOf(dialog);
    if (view == nullptr) return {};
    const QRect area = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    std::string unused;
    if (view->horizontalScrollBar()->maximum() > 0 && frame.width() != area.width())
        unused += "it scrolls across in a frame " + std::to_string(frame.width()) + " wide\n";
    if (view->verticalScrollBar()->maximum() > 0 && frame.height() != area.height())
        unused += "it scrolls down in a frame " + std::to_string(frame.height()) + " high\n";
    return unused.empty() ? unused : unused + "of an area of " + Size(area);
}

// A control as a test names it: by its object name, or, a button without one (in Qt's own dialogs),
// by its text; a box that stands for its list (an editable list's) by the list's name.
QString ControlName(const QWidget* control)
{
    if (const QWidget* list = control->parentWidget(); list != nullptr && list->focusProxy() == control) control = list;
    if (!control->objectName().isEmpty()) return control->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return Described(control);
}

std::vector<QString> Names(const std::vector<QWidget*>& controls)
{
    std::vector<QString> names;
    for (const QWidget* control : controls) names.push_back(ControlName(control));
    return names;
}

// The controls of `dialog` that Tab can reach now (a box that takes the focus for its list instead
// of the list).
std::vector<QWidget*> ControlsTabReaches(const QWidget& dialog)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : dialog.findChildren<QWidget*>())
        if (ReachedByTab(control) && control->focusProxy() == nullptr && control->window() == &dialog)
            controls.push_back(control);
    return controls;
}

// Tabs from the control focused as `dialog` opens round to it again, as the user tabs through a
// dialog: the controls in the order Tab reaches them. Each that does not show as it takes the
// focus, and a focus that leaves the dialog, is added to `problems`.
std::vector<QWidget*> TabRound(const QWidget& dialog, std::string& problems)
{
    std::vector<QWidget*> walked;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 120; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() != &dialog) {
            problems += "Tab led out of the dialog to " + Described(focus).toStdString() + "\n";
            break;
        }
        if (i > 0 && focus == first) break;
        walked.push_back(focus);
        problems += OutOfSight(dialog, focus);
        Press(Qt::Key_Tab);
    }
    return walked;
}

std::vector<QString> Sorted(std::vector<QString> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

QPushButton* ButtonNamed(const QWidget& dialog, const QString& name)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (ReachedByTab(button) && ControlName(button) == name) return button;
    return nullptr;
}

class DialogsOnTheScreen : public ::testing::Test {
protected:
    using Look = std::function<void(QDialog&)>;

    struct DialogCase {
        const char* what;
        // Opens the dialog as the program does and looks at it, shown and active, with `look`.
        std::function<void(const Look& look)> open;
        // The program's own dialogs: the controls in the order Tab reaches them from the first.
        std::vector<QString> tabOrder;
        // The size it has as designed, or as Qt makes it (a twin made and not shown); empty for a
        // message box, which Qt sizes to its text as it shows.
        std::function<QSize()> designed;
    };

    void SetUp() override
    {
        // The main window as large as the screen lets it be.
        window.mdi->showMaximized();
        Settle();
        folder.Write("Garage Roof.sjr", "");
    }

    // Runs one of the program's own dialogs, made by `make`, as the program runs it, with `look`.
    template <class Dialog> void RunOwn(const std::function<void(Dialog&)>& make, const Look& look)
    {
        window.modals.PresetAnswer([look](QDialog& dialog) {
            ASSERT_TRUE(BecomesActive(dialog));
            look(dialog);
        });
        Dialog dialog(window.mdi.get());
        if (make) make(dialog);
        RunModal(dialog);
    }

    // What the job windows and the main window ask the file dialogs, in a folder that holds a job.
    FileDialogRequest JobFileRequest(bool save) const
    {
        FileDialogRequest request;
        request.title = save ? QStringLiteral("Save Job Record As") : QStringLiteral("Open Job Record");
        request.filter = QString::fromLatin1(kJobFileFilter.data(), static_cast<qsizetype>(kJobFileFilter.size()));
        request.folder = QString::fromStdString(folder.path().string());
        request.fileName = QStringLiteral("Garage Roof.sjr");
        request.hideReadOnly = !save;
        request.save = save;
        return request;
    }

    void RunFileDialog(bool save, const Look& look)
    {
        window.dialogs.AnswerInDialogs([look](QFileDialog& dialog) {
            ASSERT_TRUE(BecomesActive(dialog));
            look(dialog);
        });
        const FileDialogRequest request = JobFileRequest(save);
        if (save)
            FileDialog::Save(window.mdi.get(), request);
        else
            FileDialog::Open(window.mdi.get(), request);
        window.dialogs.AnswerInDialogs(nullptr);
    }

    // A question about a job file whose name is as long as a file system takes, in `folders`
    // folders whose names are as long too.
    void RunMessage(int folders, const Look& look)
    {
        window.messages.AnswerInBoxes([look](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            look(box);
        });
        std::filesystem::path path = folder.path();
        for (int i = 0; i < folders; ++i) path /= std::string(255, static_cast<char>('A' + i));
        const QString file = QString::fromStdString((path / (std::string(251, 'L') + ".sjr")).string());
        Messages::Question(window.mdi.get(), QStringLiteral("Save Job Record?"),
                           "The Job Record " + file + " has been changed.\r\n\r\nSave the changes?",
                           MessageButtons::YesNoCancel);
        window.messages.AnswerInBoxes(nullptr);
    }

    static QSize FileDialogTwin(QWidget* owner, const FileDialogRequest& request)
    {
        QFileDialog twin(owner);
        FileDialog::Prepare(twin, request);
        return twin.size();
    }

    static std::vector<QString> MemberTypeOrder(bool other)
    {
        std::vector<QString> order;
        for (int k = 1; k <= 17; ++k) order.push_back(QStringLiteral("cmdMemberType%1").arg(k));
        order.push_back(QStringLiteral("cmdCancel"));
        if (other) order.push_back(QStringLiteral("cmdMemberType0"));
        order.push_back(QStringLiteral("cmdMemberType19"));
        order.push_back(QStringLiteral("cmdMemberType18"));
        return order;
    }

    std::vector<DialogCase> Cases()
    {
        QWidget* owner = window.mdi.get();
        const auto fromAJob = [](MTS& dialog) {
            dialog.setWindowTitle(QStringLiteral("Add Veltora LVL Member To Job - Select Member Type"));
            dialog.ShowOtherSection(true);
        };
        const auto fromTheToolbar = [](MTS& dialog) { dialog.RemoveOtherSection(); };
        const auto withTheNote = [](JR_QtyCost& dialog) {
            dialog.NoteTitle->show();
            dialog.NoteDetail->show();
        };
        const std::vector<QString> otherMember = {"MemberType", "Dimension", "OrderLength", "Qty",
                                                  "Cost",       "cmdOk",     "cmdCancel"};
        return {
            {"the member type chooser of a job's Add",
             [this, fromAJob](const Look& look) { RunOwn<MTS>(fromAJob, look); }, MemberTypeOrder(true),
             [owner, fromAJob] {
                 MTS twin(owner);
                 fromAJob(twin);
                 return twin.size();
             }},
            {"the member type chooser of the toolbar",
             [this, fromTheToolbar](const Look& look) { RunOwn<MTS>(fromTheToolbar, look); }, MemberTypeOrder(false),
             [owner, fromTheToolbar] {
                 MTS twin(owner);
                 fromTheToolbar(twin);
                 return twin.size();
             }},
            {"the About box",
             [this](const Look& look) {
                 window.modals.PresetAnswer([look](QDialog& dialog) {
                     ASSERT_TRUE(BecomesActive(dialog));
                     look(dialog);
                 });
                 window.mdi->ShowAbout();
             },
             {"AboutText", "cmdOk"},
             [owner] { return About(owner).size(); }},
            {"the quantity and price dialog with its note",
             [this, withTheNote](const Look& look) { RunOwn<JR_QtyCost>(withTheNote, look); },
             {"OrderLength", "Qty", "Cost", "cmdOk", "cmdCancel"},
             [owner] { return JR_QtyCost(owner).size(); }},
            {"the other LVL member dialog", [this](const Look& look) { RunOwn<JR_OthLVLMembrs>({}, look); },
             otherMember, [owner] { return JR_OthLVLMembrs(owner).size(); }},
            {"the other timber member dialog (Add Member)",
             [this](const Look& look) { RunOwn<JR_OthMembrs>({}, look); }, otherMember,
             [owner] { return JR_OthMembrs(owner).size(); }},
            {"the materials dialog (Add Construction Material)",
             [this](const Look& look) { RunOwn<JR_Materials>({}, look); },
             {"Description", "Qty", "Cost", "cmdOk", "cmdCancel"},
             [owner] { return JR_Materials(owner).size(); }},
            {"Open Job Record",
             [this](const Look& look) { RunFileDialog(false, look); },
             {},
             [this, owner] { return FileDialogTwin(owner, JobFileRequest(false)); }},
            {"Save Job Record As",
             [this](const Look& look) { RunFileDialog(true, look); },
             {},
             [this, owner] { return FileDialogTwin(owner, JobFileRequest(true)); }},
            {"a message naming a long file", [this](const Look& look) { RunMessage(0, look); }, {}, {}},
            {"a message naming a long file in long folders", [this](const Look& look) { RunMessage(8, look); }, {}, {}},
        };
    }

    MainWindowFixture window;
    TempFolder folder;
};

TEST_F(DialogsOnTheScreen, EveryDialogLiesInsideTheScreenAndTabShowsEachOfItsControls)
{
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        bool looked = false;
        c.open([&](QDialog& dialog) {
            looked = true;
            EXPECT_EQ(OutsideTheScreen(dialog), "");
            EXPECT_EQ(RoomLeftUnused(dialog), "");
            std::string problems;
            const std::vector<QWidget*> walked = TabRound(dialog, problems);
            EXPECT_EQ(problems, "");
            if (!c.tabOrder.empty()) {
                EXPECT_EQ(Names(walked), c.tabOrder);
            }
            EXPECT_EQ(Sorted(Names(walked)), Sorted(Names(ControlsTabReaches(dialog))));
        });
        EXPECT_TRUE(looked);
    }
}

TEST_F(DialogsOnTheScreen, EveryButtonOfEveryDialogIsPressedByTheMouseWhereItShowsAndByTheKeys)
{
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        std::vector<QString> buttons;
        c.open([&buttons](QDialog& dialog) {
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                if (ReachedByTab(button)) buttons.push_back(ControlName(button));
        });
        ASSERT_FALSE(buttons.empty());
        for (const QString& name : buttons)
            for (const bool byMouse : {true, false}) {
                SCOPED_TRACE(name.toStdString() + (byMouse ? " by the mouse" : " by Space"));
                int clicks = 0;
                c.open([&](QDialog& dialog) {
                    QPushButton* button = ButtonNamed(dialog, name);
                    ASSERT_NE(button, nullptr);
                    QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
                    TabTo(button);
                    EXPECT_EQ(OutOfSight(dialog, button), "");
                    if (!byMouse) {
                        Press(Qt::Key_Space);
                        return;
                    }
                    // The mouse finds the button where the screen shows it.
                    const QPoint centre = button->mapToGlobal(button->rect().center());
                    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(centre));
                    QWidget* under = QApplication::widgetAt(centre);
                    ASSERT_EQ(under, button) << "the mouse finds " << Described(under).toStdString();
                    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(centre));
                    Settle(0);
                });
                EXPECT_EQ(clicks, 1);
            }
    }
}

// On a screen large enough, every dialog opens as it was designed: at its size, its controls in the
// dialog itself, nothing scrolling.
TEST_F(DialogsOnTheScreen, OnALargeScreenEveryDialogOpensAsDesigned)
{
    const QSize screen = window.mdi->screen()->availableGeometry().size();
    if (screen.width() < 1280 || screen.height() < 960)
        GTEST_SKIP() << "a screen of " << screen.width() << " x " << screen.height() << " is not large";
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        c.open([&c](QDialog& dialog) {
            EXPECT_EQ(ViewOf(dialog), nullptr);
            if (c.designed) {
                EXPECT_EQ(dialog.size(), c.designed());
            }
        });
    }
}

// A dialog whose controls stand at fixed places, wider than the screen only by the margin beyond
// them, gives up as much of that margin as it must and opens narrower, nothing scrolling; one whose
// controls reach further scrolls them. (The quantity and price dialog is a pixel wider than the room
// at 200 % on a screen 800 pixels wide.)
TEST_F(DialogsOnTheScreen, ADialogWiderThanTheScreenByItsMarginOnlyOpensNarrowerWithoutScrolling)
{
    const QRect area = window.mdi->screen()->availableGeometry();
    for (const int reach : {area.width() - 40, area.width() + 40}) {
        SCOPED_TRACE(reach);
        QDialog dialog(window.mdi.get());
        dialog.setFixedSize(area.width() + 80, 100);
        auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
        ok->setGeometry(reach - 80, 10, 80, 30);
        bool looked = false;
        window.modals.PresetAnswer([&](QDialog& shown) {
            looked = true;
            ASSERT_TRUE(BecomesActive(shown));
            EXPECT_EQ(OutsideTheScreen(shown), "");
            EXPECT_EQ(ViewOf(shown) != nullptr, reach > area.width());
            EXPECT_EQ(OutOfSight(shown, ok), "");
        });
        RunModal(dialog);
        EXPECT_TRUE(looked);
    }
}

// A dialog too large for the screen scrolls its controls, which keep the keys: a key they leave
// unused scrolls nothing, Escape closes the dialog as before, and Enter presses the focused button.
TEST_F(DialogsOnTheScreen, AScrolledDialogLeavesItsKeysToItsControls)
{
    std::optional<int16_t> chosen = 0;
    bool scrolled = false;
    const auto run = [&](const std::function<void(MTS&)>& keys) {
        window.modals.PresetAnswer<MTS>([&](MTS& dialog) {
            ASSERT_TRUE(BecomesActive(dialog));
            QScrollArea* view = ViewOf(dialog);
            scrolled = view != nullptr;
            if (view == nullptr) return;
            keys(dialog);
        });
        MTS dialog(window.mdi.get());
        dialog.ShowOtherSection(true);
        RunModal(dialog);
        chosen = dialog.Choice();
    };
    run([](MTS& dialog) {
        TabTo(dialog.cmdMemberType[19]);
        QScrollArea* view = ViewOf(dialog);
        const int across = view->horizontalScrollBar()->value();
        const int down = view->verticalScrollBar()->value();
        for (const int key : {Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End}) Press(key);
        EXPECT_EQ(view->horizontalScrollBar()->value(), across);
        EXPECT_EQ(view->verticalScrollBar()->value(), down);
        EXPECT_EQ(QApplication::focusWidget(), dialog.cmdMemberType[19]);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    if (!scrolled) GTEST_SKIP() << "the member type chooser fits this screen";
    EXPECT_EQ(chosen, std::nullopt);
    run([](MTS& dialog) {
        TabTo(dialog.cmdMemberType[18]);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(chosen, std::optional<int16_t>(18));
}

// The box a refusal gives back comes into sight, also where the user had scrolled it away: what the
// user types next goes where the user sees. (A dialog larger than any screen, whose Ok refuses what
// its far box holds as the program's dialogs refuse a box.)
TEST_F(DialogsOnTheScreen, TheBoxARefusalGivesBackComesIntoSight)
{
    QDialog dialog(window.mdi.get());
    dialog.resize(3000, 2000);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setGeometry(10, 10, 80, 30);
    ok->setDefault(true);
    auto* box = new QLineEdit(&dialog);
    box->setObjectName(QStringLiteral("Far"));
    box->setGeometry(2800, 1900, 100, 24);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog, box] {
        Messages::Error(&dialog, QStringLiteral("Far must be a number."));
        FocusRefusedBox(box);
    });
    AnswerMessagesByEnter(window.messages);
    bool looked = false;
    window.modals.PresetAnswer([&](QDialog& shown) {
        looked = true;
        ASSERT_TRUE(BecomesActive(shown));
        EXPECT_EQ(OutsideTheScreen(shown), "");
        QScrollArea* view = ViewOf(shown);
        ASSERT_NE(view, nullptr);
        TabTo(box);
        EXPECT_EQ(OutOfSight(shown, box), "");
        QTest::keyClicks(box, "x");
        // The user scrolls the box away by the scroll bars, and presses Enter for Ok.
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        ASSERT_NE(OutOfSight(shown, box), "");
        Press(Qt::Key_Return);
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        // The desktop gives the dialog the activation back after the message.
        shown.activateWindow();
        ASSERT_TRUE(BecomesActive(shown));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), "x");
        EXPECT_EQ(OutOfSight(shown, box), "");
    });
    RunModal(dialog);
    EXPECT_TRUE(looked);
}

// The About box's text fills the room the box gives it, scrolled or not, and opens at its start,
// where the keys start reading it; its caret stays in sight as the keys move it to the end and
// back.
TEST_F(DialogsOnTheScreen, TheAboutTextFillsItsRoomAndItsCaretStaysInSight)
{
    bool looked = false;
    window.modals.PresetAnswer<About>([&looked](About& about) {
        looked = true;
        ASSERT_TRUE(BecomesActive(about));
        QTextEdit* text = about.AboutText;
        EXPECT_EQ(text->geometry(), text->parentWidget()->rect());
        // As wide as designed, or, on a screen narrower than that, as the box shows it.
        const QScrollArea* shown = ViewOf(about);
        EXPECT_GE(text->width(),
                  std::min(TwipsToPixels(8310), (shown != nullptr ? shown->viewport() : &about)->width()));
        ASSERT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->textCursor().position(), 0);
        // Its start shows: the text's first line at the top of the box, or of the view it scrolls
        // in.
        EXPECT_EQ(ShownPart(text).topLeft(), text->mapTo(&about, QPoint(0, 0)));
        for (const auto key : {Qt::Key_End, Qt::Key_Home}) {
            Press(key, Qt::ControlModifier);
            const QRect caret(text->viewport()->mapTo(&about, text->cursorRect().topLeft()), text->cursorRect().size());
            const QScrollArea* view = ViewOf(about);
            const QRect room = view != nullptr ? ShownPart(view->viewport()) : about.rect();
            EXPECT_TRUE(room.contains(caret)) << Size(caret) << " in " << Size(room);
        }
        EXPECT_EQ(text->textCursor().position(), 0);
    });
    window.mdi->ShowAbout();
    EXPECT_TRUE(looked);
}

// What keeps the lines of a text that wraps (a note, the About box's text) from showing inside the
// width `dialog` shows, as Qt paints them, each whole: a line past the visible part's left or right
// edge, or past its own text's sides (a note's bottom too), a text not painted whole, a view or a
// text box that scrolls across. A text box is painted from its start to its end, half a page at a
// time, as the user scrolls it down: each line shows whole on one of them, and counts once.
std::string LinesOutsideTheWidthShown(QDialog& dialog, QWidget* text)
{
    const QScrollArea* view = ViewOf(dialog);
    const QRect room = view != nullptr ? ShownPart(view->viewport()) : dialog.rect();
    std::string problems;
    if (view != nullptr && view->horizontalScrollBar()->maximum() > 0)
        problems += "the dialog scrolls across by " + std::to_string(view->horizontalScrollBar()->maximum()) + "\n";
    // The runs painted, by their place in the text (down, across) and their place in the dialog.
    std::map<std::pair<int, int>, std::pair<QString, QRectF>> lines;
    QString whole;
    const auto paint = [&](QWidget* surface, int down) {
        const QRectF inside(surface->rect());
        for (const PaintedText& run : PaintedTexts(surface, QRegion(surface->rect()))) {
            if (run.glyphs.left() < inside.left() || run.glyphs.right() > inside.right() ||
                (down < 0 && run.glyphs.bottom() > inside.bottom()))
                problems += "\"" + S(run.text) + "\" is cut by its text at " + Size(run.glyphs.toRect()) + "\n";
            // A line the text box shows only in part shows whole on another half page.
            if (down >= 0 && (run.glyphs.top() < inside.top() || run.glyphs.bottom() > inside.bottom())) continue;
            const QRectF placed = run.glyphs.translated(surface->mapTo(&dialog, QPoint(0, 0)));
            lines[{static_cast<int>(std::lround(run.glyphs.top())) + std::max(down, 0),
                   static_cast<int>(run.glyphs.left())}] = {run.text, placed};
        }
    };
    if (auto* box = qobject_cast<QTextEdit*>(text)) {
        whole = box->document()->toPlainText();
        if (box->horizontalScrollBar()->maximum() > 0)
            problems += "the text scrolls across by " + std::to_string(box->horizontalScrollBar()->maximum()) + "\n";
        QScrollBar* down = box->verticalScrollBar();
        const int kept = down->value();
        for (int at = 0;; at = std::min(down->maximum(), at + std::max(1, down->pageStep() / 2))) {
            down->setValue(at);
            paint(box->viewport(), at);
            if (at == down->maximum()) break;
        }
        down->setValue(kept);
    } else if (auto* label = qobject_cast<QLabel*>(text)) {
        whole = label->text();
        paint(label, -1);
    }
    QString painted;
    for (const auto& [at, line] : lines) {
        painted += line.first;
        if (line.second.left() < room.left() || line.second.right() > room.x() + room.width())
            problems += "\"" + S(line.first) + "\" lies at " + Size(line.second.toRect()) + ", the dialog shows " +
                        Size(room) + "\n";
    }
    if (painted_detail::WithoutBlanks(painted) != painted_detail::WithoutBlanks(whole))
        problems += "painted \"" + S(painted) + "\"\n";
    return problems;
}

TEST_F(DialogsOnTheScreen, TheTextsThatWrapShowEveryLineInsideTheWidthTheDialogShows)
{
    // On a screen narrower than the dialog (800 x 600 at 200 %), the About box's text and the notes
    // of the job dialogs wrap in the width the dialog shows, so that they read without scrolling
    // across; where the dialog fits (1920 x 1080 at 100 %), they stand as designed.
    QWidget* owner = window.mdi.get();
    const struct {
        const char* what;
        std::function<void(const Look& look)> open;
        std::function<QWidget*(QDialog&)> text;
        std::function<QRect()> designed;
    } cases[] = {
        {"the About box",
         [this](const Look& look) {
             window.modals.PresetAnswer([look](QDialog& dialog) {
                 ASSERT_TRUE(BecomesActive(dialog));
                 look(dialog);
             });
             window.mdi->ShowAbout();
         },
         [](QDialog& dialog) { return static_cast<QWidget*>(dynamic_cast<About&>(dialog).AboutText); },
         // The text fills the box.
         [owner] { return QRect(QPoint(0, 0), About(owner).size()); }},
        {"Add Member",
         [this](const Look& look) {
             RunOwn<JR_OthMembrs>([](JR_OthMembrs& dialog) { dialog.setWindowTitle(QStringLiteral("Add Member")); },
                                  look);
         },
         [](QDialog& dialog) { return static_cast<QWidget*>(dynamic_cast<JR_OthMembrs&>(dialog).Notelbl); },
         [owner] { return JR_OthMembrs(owner).Notelbl->geometry(); }},
        {"Add Construction Material",
         [this](const Look& look) {
             RunOwn<JR_Materials>(
                 [](JR_Materials& dialog) { dialog.setWindowTitle(QStringLiteral("Add Construction Material")); },
                 look);
         },
         [](QDialog& dialog) { return static_cast<QWidget*>(dynamic_cast<JR_Materials&>(dialog).Notelbl); },
         [owner] { return JR_Materials(owner).Notelbl->geometry(); }},
        {"the quantity and price dialog with its note",
         [this](const Look& look) {
             RunOwn<JR_QtyCost>(
                 [](JR_QtyCost& dialog) {
                     dialog.NoteTitle->show();
                     dialog.NoteDetail->show();
                 },
                 look);
         },
         [](QDialog& dialog) { return static_cast<QWidget*>(dynamic_cast<JR_QtyCost&>(dialog).NoteDetail); },
         [owner] { return JR_QtyCost(owner).NoteDetail->geometry(); }},
    };
    const QSize screen = window.mdi->screen()->availableGeometry().size();
    const bool large = screen.width() >= 1280 && screen.height() >= 960;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool looked = false;
        c.open([&](QDialog& dialog) {
            looked = true;
            QWidget* text = c.text(dialog);
            EXPECT_EQ(LinesOutsideTheWidthShown(dialog, text), "");
            if (large) {
                EXPECT_EQ(text->geometry(), c.designed());
            }
        });
        EXPECT_TRUE(looked);
    }
}

TEST_F(DialogsOnTheScreen, TheSplashShowsItsWholePictureInsideTheScreen)
{
    // At 200 % on an 800 x 600 screen the 520 x 340 splash was larger than the screen and was cut at
    // all four sides. As Qt paints it while the program starts: the splash lies inside the screen's
    // available area and shows the whole picture, drawn smaller where the area cannot hold it, in the
    // picture's proportions; where the area holds it, at its own size.
    const QImage picture(QString::fromStdString((ProgramFolder() / "Images" / "Splash.png").string()));
    ASSERT_FALSE(picture.isNull());
    std::vector<std::string> problems;
    int looked = 0;
    StartUpClock clock;
    std::int64_t second = 1'000'000;
    clock.now = [&] {
        Splash* splash = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<Splash*>(top); open != nullptr && open->isVisible()) splash = open;
        if (splash != nullptr && looked++ == 0) {
            if (const std::string outside = OutsideTheScreen(*splash); !outside.empty()) problems.push_back(outside);
            const QRect area = splash->screen()->availableGeometry();
            const QSize size = splash->size();
            if (area.width() >= picture.width() && area.height() >= picture.height()) {
                if (size != picture.size())
                    problems.push_back("the area holds the picture, the splash is " + Size(splash->rect()));
            } else if (size.width() != area.width() && size.height() != area.height()) {
                problems.push_back("the splash is " + Size(splash->rect()) + ", as wide or as high as " + Size(area) +
                                   " at most");
            }
            // The picture's proportions, to the pixel the smaller side is rounded to.
            if (std::abs(size.height() - size.width() * picture.height() / double(picture.width())) >= 1)
                problems.push_back("the splash is " + Size(splash->rect()) + ", not in the picture's proportions");
            // What shows is the whole picture: each device pixel as the picture drawn to the splash's
            // size shows it, within what smoothing changes.
            const QImage painted = Painted(splash);
            const QImage whole = picture.scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
            double distance = 0;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    distance += ChannelDistance(painted.pixel(x, y), whole.pixel(x, y));
            distance /= std::max(1, painted.width() * painted.height());
            if (distance > 6)
                problems.push_back("the painted splash differs from the whole picture by " + std::to_string(distance) +
                                   " a pixel");
        }
        return second++;
    };
    clock.pause = [](std::chrono::milliseconds) {};
    std::unique_ptr<MDI> started = Main(clock);
    ASSERT_TRUE(started);
    started.reset();
    EXPECT_GE(looked, 1) << "the splash was not open while the program started";
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

} // namespace
} // namespace spanwright
