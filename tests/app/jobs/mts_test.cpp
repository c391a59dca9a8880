// The member type selection dialog: its design, its focus order and its answers.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/app_test_support.h"
#include "app/jobs/mts.h"
#include "app/layout_checks.h"
#include "app/platform/units.h"

namespace spanwright {
namespace {

using namespace testing_support;

// The dialog is built here but not shown, so the checks read stored geometry, texts and explicit
// hidden flags. The fixture is declared before the dialog because the dialog takes its main window
// as parent: locals are destroyed in reverse order, so the dialog goes first.
TEST(MemberTypeSelection, ButtonsLabelsAndHeadingsStandAsDesigned)
{
    MainWindowFixture window;
    MTS dialog(window.mdi.get());
    EXPECT_EQ(dialog.windowTitle(), "Member Calculator - Select Member Type");
    EXPECT_EQ(dialog.size(), QSize(TwipsToPixels(11055), TwipsToPixels(7335)));
    // One expected button with its label. `type` is the index into both `cmdMemberType` and
    // `lblMemberType`, so a button and its label must stay at the same index.
    struct Case {
        int type;
        int left, top; // twips
        const char* label;
    };
    // A sample of the member types, not all of them; type 0 is the button of the "Other" section.
    const Case cases[] = {
        {1, 120, 360, "single and continuous"},
        {5, 120, 3720, "strutting beams\nsupporting underpurlins only"},
        {7, 120, 5160, "combined hanging strutting beams supporting underpurlins and ceiling joists"},
        {8, 3840, 360, "ceiling runners\nsupporting ceiling joists"},
        {11, 3840, 3120, "all types"},
        {13, 3840, 5160, "lower or two storey"},
        {14, 7560, 360, "all types"},
        {17, 7560, 3120, "double storey\nlight or heavy roof"},
        {19, 7560, 4560, "pole bearers - single storey light or heavy roof"},
        {0, 7560, 5880, "other Veltora LVL members"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QPushButton* button = dialog.cmdMemberType[static_cast<std::size_t>(c.type)];
        EXPECT_EQ(button->geometry(),
                  QRect(TwipsToPixels(c.left), TwipsToPixels(c.top), TwipsToPixels(610), TwipsToPixels(600)));
        EXPECT_TRUE(button->text().isEmpty());
        // The same plain green picture on every button, its own green, not the bands' (82, 165, 41).
        const QImage picture = button->icon().pixmap(32, 32).toImage();
        // QIcon may give a smaller pixmap than the one asked for, so the size is checked before
        // the far corner, (31, 31), is read.
        EXPECT_EQ(picture.size(), QSize(32, 32));
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(82, 166, 41));
        EXPECT_EQ(picture.pixelColor(31, 31), QColor(82, 166, 41));
        EXPECT_FALSE(button->isDefault());
        const QLabel* label = dialog.lblMemberType[static_cast<std::size_t>(c.type)];
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        // The label begins 720 twips right of its button's left edge, 110 past the button's width
        // of 610: for type 8 that is 3840 + 720 = 4560.
        EXPECT_EQ(label->x(), TwipsToPixels(c.left + 720));
        EXPECT_TRUE(label->font().bold());
    }
    QStringList headings;
    for (const QLabel* heading : dialog.Headings) {
        headings << heading->text();
        EXPECT_TRUE(heading->font().underline());
    }
    EXPECT_EQ(headings, (QStringList{"Rafters", "Roof Beams", "Ceiling Beams", "Verandah Beams", "Floor Joists",
                                     "Lintels", "Bearers"}));
    // The "Other" section stays hidden unless the caller shows it.
    EXPECT_TRUE(dialog.OtherTitle->isHidden());
    // `isHidden` tells a control hidden on its own account; `isVisible` would be false for every
    // control while the dialog itself is not shown.
    EXPECT_TRUE(dialog.OtherText->isHidden());
    EXPECT_TRUE(dialog.cmdMemberType[0]->isHidden());
    EXPECT_EQ(dialog.cmdCancel->geometry(),
              QRect(TwipsToPixels(9720), TwipsToPixels(6840), TwipsToPixels(1215), TwipsToPixels(375)));
    EXPECT_EQ(dialog.OtherTitle->y(), TwipsToPixels(5520));
}

TEST(MemberTypeSelection, EveryLabelHeadingAndCaptionShowsWhole)
{
    MainWindowFixture window;
    MTS dialog(window.mdi.get());
    // The "Other" section starts hidden, so it is shown first to have its texts checked too.
    dialog.ShowOtherSection(true);
    const auto problems = CutOffTexts(&dialog);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST(MemberTypeSelection, FocusRunsThroughTheMemberTypesThenCancelThenTheLastColumnsEnd)
{
    MainWindowFixture window;
    MTS dialog(window.mdi.get());
    // Tab passes over hidden controls, so without this button 0 could not take its place in the
    // order.
    dialog.ShowOtherSection(true);
    std::vector<QWidget*> order{dialog.cmdMemberType[1]};
    for (int k = 2; k <= 17; ++k) order.push_back(dialog.cmdMemberType[static_cast<std::size_t>(k)]);
    order.push_back(dialog.cmdCancel);
    order.push_back(dialog.cmdMemberType[0]);
    order.push_back(dialog.cmdMemberType[19]);
    order.push_back(dialog.cmdMemberType[18]);
    std::vector<QWidget*> visited;
    // The preset has to stand before `RunModal`, which runs it while the dialog is open. The focus
    // is recorded once before any key, so button 1 must hold it on opening; 20 Tabs then visit the
    // other 20 controls.
    window.modals.PresetAnswer<MTS>([&](MTS&) {
        visited.push_back(QApplication::focusWidget());
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        // Ends the modal run, so that the recorded order can be compared.
        dialog.cmdCancel->click();
    });
    RunModal(dialog);
    EXPECT_EQ(visited, order);
}

TEST(MemberTypeSelection, EachButtonAnswersItsNumberAndCancelEscapeAndTheCloseBoxAnswerNothing)
{
    MainWindowFixture window;
    for (int k : {0, 1, 8, 17, 19}) {
        MTS dialog(window.mdi.get());
        dialog.ShowOtherSection(true);
        window.modals.PresetAnswer<MTS>([k](MTS& d) { d.cmdMemberType[static_cast<std::size_t>(k)]->click(); });
        EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
        // Type 0 is a real answer: an optional holding 0 differs from the empty one a cancelled
        // dialog gives.
        EXPECT_EQ(dialog.Choice(), std::optional<int16_t>(k));
    }
    const std::function<void(MTS&)> ways[] = {
        [](MTS& d) { d.cmdCancel->click(); },
        [](MTS& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](MTS& d) { d.close(); },
    };
    for (const auto& way : ways) {
        MTS dialog(window.mdi.get());
        window.modals.PresetAnswer<MTS>([&way](MTS& d) {
            // With the focus on a member type, leaving the dialog must still not answer that
            // button's number, 3.
            d.cmdMemberType[3]->setFocus();
            way(d);
            // Closed by the answer itself, not by the seam.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
        EXPECT_EQ(dialog.Choice(), std::nullopt);
    }
}

} // namespace
} // namespace spanwright
