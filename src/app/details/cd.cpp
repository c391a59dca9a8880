/*
 * Shows construction details in a child window: a contents list on the left, the selected detail's
 * titles, drawing and note on the right, with printing of that detail. ShowConstructionDetails
 * brings an open viewer forward or builds one, which must get Form_Load and then SetUpTree before
 * it is shown. From then on a change of the list's row runs ShowConstructionDetail and, through
 * it, ShowImage; these leave the detail and the drawing's path in shown_ and picturePath_, from
 * which Print works. The calculator given at opening decides whether a viewer is reused, takes the
 * focus back on unload, and can close its viewers.
 */
#include "app/details/cd.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/frame/decorations.h"
#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/platform/desktop_conventions.h"
#include "app/platform/dialog_font.h"
#include "app/platform/drag_end.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/messages.h"
#include "app/platform/printout.h"
#include "app/platform/qt_print_surface.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "app/platform/window_keys.h"
#include "core/details/construction_details.h"
#include "core/printing/construction_detail_printout.h"
#include "core/util/files.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// Twips of the design layout.
constexpr int kMargin = 120; // the contents list's distance from the top, the margin of the layout
constexpr int kClientWidth = 10110;
// The buttons end at 6480 + 375 = 6855, one kMargin of 120 above this height, the gap Form_Resize
// keeps below Close.
constexpr int kClientHeight = 6975;

} // namespace

CD::CD(QWidget* parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("CD"));
    setWindowTitle(QStringLiteral("Construction Details"));
    setFont(DialogFont(font(), kWindowFontPixels));
    resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    TOC = new FixedGrid(1, 1, TwipsToPixels(255), this);
    TOC->setObjectName(QStringLiteral("TOC"));
    TOC->horizontalHeader()->hide();
    TOC->setShowGrid(false);
    SelectSingleRows(TOC);
    TOC->horizontalHeader()->setStretchLastSection(true); // the column as wide as the list
    Place(TOC, kMargin, kMargin, 4935, 6255);

    for (int i = 0; i < 2; ++i) {
        CD_Label[i] = new QLabel(this);
        CD_Label[i]->setObjectName(QStringLiteral("CD_Label%1").arg(i));
        Place(CD_Label[i], 5160, i == 0 ? 120 : 360, 4815, 255);
    }
    QFont bold = CD_Label[0]->font();
    bold.setBold(true);
    CD_Label[0]->setFont(bold);

    CD_Picture = new QLabel(this);
    CD_Picture->setObjectName(QStringLiteral("CD_Picture"));
    CD_Picture->setScaledContents(true); // the square drawings fill the square area
    CD_Picture->setFrameShape(QFrame::Box);
    Place(CD_Picture, 5160, 600, 4800, 4800);

    CD_Text = new QPlainTextEdit(this);
    CD_Text->setObjectName(QStringLiteral("CD_Text"));
    ReadByKeys(CD_Text);
    EndDragsWhenDroppedOrCancelled(CD_Text);
    CD_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(CD_Text, 5160, 5520, 4815, 855);

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    Place(cmdClose, 2160, 6480, 855, 375);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Place(cmdPrint, 7080, 6480, 735, 375);

    Decorations = MakeWindowDecorations(this);

    // The right side stays hidden until a detail is shown: ShowConstructionDetail shows the
    // labels, picture and text, ShowImage the picture and Print.
    for (QWidget* hidden :
         {static_cast<QWidget*>(CD_Label[0]), static_cast<QWidget*>(CD_Label[1]), static_cast<QWidget*>(CD_Picture),
          static_cast<QWidget*>(CD_Text), static_cast<QWidget*>(cmdPrint)})
        hidden->hide();

    // Fires for SetUpTree's own setCurrentCell as well as for the user's moves.
    connect(TOC, &QTableWidget::currentCellChanged, this, [this] { TOC_SelChange(); });
    connect(cmdClose, &QPushButton::clicked, this, &CD::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &CD::cmdPrint_Click);
    // Close is the cancel button: Escape presses it.
    ConnectWindowKeys(this, {}, [this] { cmdClose_Click(); });
}

// Needs the frame that AddChild gives the viewer; without one the restore reaction is not
// connected.
void CD::Form_Load()
{
    KeepFormInsideMDI(this);
    QMdiSubWindow* frame = SubWindow();
    if (frame == nullptr) return;
    // The area gives a restored window back the place it had; that place may lie partly outside the
    // area (a viewer first placed beside other windows, or the area since made smaller).
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        const Qt::WindowStates minimisedOrMaximised = Qt::WindowMinimized | Qt::WindowMaximized;
        // Only a return to the normal state counts: minimised to normal moves the window back
        // inside, maximised to minimised does not.
        if ((before & minimisedOrMaximised) && !(now & minimisedOrMaximised)) KeepFormInsideMDI(this);
    });
}

// Meant to run once per viewer, as it appends to the window title it finds. Index 0 is the
// summary; any other must be a valid index of ConstructionDetailGroups, since it is used
// unchecked.
void CD::SetUpTree(int16_t ConstructionDetails_Idx, DetailsOwner* FromMCFrm)
{
    group_ = ConstructionDetails_Idx; // before the first row is selected: the selection reads it
    const auto rows = ConstructionDetailsContents(ConstructionDetails_Idx);
    if (ConstructionDetails_Idx == 0) {
        setWindowTitle(windowTitle() + QStringLiteral(" - Summary"));
    } else {
        setWindowTitle(windowTitle() + QStringLiteral(" - ") +
                       Q(ConstructionDetailGroups[static_cast<std::size_t>(ConstructionDetails_Idx)].Title));
        TOC->setFrameShape(QFrame::NoFrame);
    }
    TOC->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const ContentsRow& contents = rows[static_cast<std::size_t>(row)];
        auto* item = new QTableWidgetItem(Q(contents.text));
        if (contents.Heading()) {
            QFont font = TOC->font();
            font.setBold(true);
            font.setUnderline(true);
            item->setFont(font);
        }
        TOC->setItem(row, 0, item);
    }
    // Selecting the row already shows the detail through the signal. The call that follows repeats
    // this without reading a loaded drawing again, because its key is unchanged.
    if (const auto first = FirstDetailRow(rows)) TOC->setCurrentCell(static_cast<int>(*first), 0);
    ShowConstructionDetail();
    hasCalculator_ = FromMCFrm != nullptr;
    calculator_ = FromMCFrm;
    // 0 is only a filler for a viewer without a calculator; hasCalculator_ tells the two cases
    // apart.
    calculatorIdentity_ = FromMCFrm != nullptr ? FromMCFrm->MC_Frm_TMST() : 0;
}

void CD::TOC_SelChange() { ShowConstructionDetail(); }

void CD::ShowConstructionDetail()
{
    // The rows are built again from group_, so a table row and its contents entry share one index
    // only while the table keeps the order SetUpTree gave it.
    const auto rows = ConstructionDetailsContents(group_);
    const int current = TOC->currentRow();
    if (current < 0 || current >= static_cast<int>(rows.size())) return;
    const auto detail = DetailOfRowData(rows[static_cast<std::size_t>(current)].rowData);
    // The detail shown before stays on the right and in shown_, so Print still prints it.
    if (!detail) return; // a group title row
    shown_ = *detail;
    const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail->item)];
    CD_Label[0]->setText(Q(ConstructionDetailGroups[static_cast<std::size_t>(detail->group)].Title));
    CD_Label[1]->setText(Q(item.Title));
    ShowImage(Q(item.ImageKey));
    CD_Text->setPlainText(Shown(item.Note));
    // isHidden rather than isVisible: SetUpTree runs before the window is shown, when no child is
    // visible yet, and the hidden flag alone tells whether hide() is still in force.
    if (CD_Label[0]->isHidden()) {
        for (QWidget* widget : {static_cast<QWidget*>(CD_Label[0]), static_cast<QWidget*>(CD_Label[1]),
                                static_cast<QWidget*>(CD_Picture), static_cast<QWidget*>(CD_Text)})
            widget->show();
    }
}

void CD::ShowImage(const QString& ImageKey)
{
    if (ImageKey.isEmpty()) return;
    // A drawing already loaded is not read again. After a failed read the path is empty, so
    // choosing the same key tries the file once more.
    if (ImageKey != pictureTag_ || picturePath_.isEmpty()) {
        const QString path = ProgramFilePath(QStringLiteral("Images/cd/%1.gif").arg(ImageKey));
        const QPixmap picture(path);
        if (picture.isNull()) {
            // Never another detail's drawing: the area is left empty, and Print prints an empty frame.
            CD_Picture->clear();
            picturePath_.clear();
            pictureTag_.clear();
        } else {
            CD_Picture->setPixmap(picture);
            picturePath_ = path;
            pictureTag_ = ImageKey;
        }
    }
    const int margin = TwipsToPixels(kMargin);
    const QRect area = CD_Picture->geometry();
    // Top plus height, since QRect::bottom() lies one pixel higher. In the design's twips the note
    // starts at 600 + 4800 + 120 = 5520 and gets 6480 - 5520 - 120 = 840 of height; a Print button
    // too high up gives 0, not a negative height.
    const int top = area.top() + area.height() + margin;
    CD_Text->setGeometry(area.left(), top, area.width(), std::max(0, cmdPrint->y() - top - margin));
    if (CD_Picture->isHidden() || cmdPrint->isHidden()) {
        CD_Picture->show();
        cmdPrint->show();
    }
}

// Close is placed first because the list, the note and Print all take their measure from its new
// position. With a margin of 8 pixels, Close 25 high and 465 usable, Close goes to 432, the list
// becomes 416 high and a note starting at 368 becomes 56 high.
void CD::Form_Resize()
{
    const QMdiSubWindow* frame = SubWindow();
    if (frame != nullptr && frame->isMinimized()) return; // the background is painted behind every window
    const int usable = ArrangeWindowDecorations(Decorations);
    const int margin = TwipsToPixels(kMargin);
    cmdClose->move(cmdClose->x(), usable - cmdClose->height() - margin);
    // One margin above the list and one between it and Close.
    const int listHeight = cmdClose->y() - 2 * margin;
    if (listHeight > 0) TOC->resize(TOC->width(), listHeight);
    // In a window too short for the note, the note keeps its height and Print its place.
    if (cmdClose->y() - margin > CD_Text->y()) {
        CD_Text->resize(CD_Text->width(), cmdClose->y() - margin - CD_Text->y());
        cmdPrint->move(cmdPrint->x(), cmdClose->y());
    }
}

void CD::cmdClose_Click() { Discard(); }

// With no calculator to return to, the viewer only hides.
void CD::Unload()
{
    hide();
    // The calculator that opened the viewer takes the focus again.
    if (DetailsOwner* calculator = calculator_.data()) calculator->ActivateAndFocus();
}

void CD::cmdPrint_Click()
{
    if (!shown_) return; // Print is hidden until a detail is shown
    // Detail and path are copied, so the printout keeps to them even if the selection changes
    // meanwhile. The lambda refers to these locals and must therefore run before this method
    // returns.
    const ConstructionDetailRef detail = *shown_;
    const std::filesystem::path drawing =
        picturePath_.isEmpty() ? std::filesystem::path() : std::filesystem::path(picturePath_.toStdString());
    RunWindowPrintout(this, kConstructionDetailsDocument, MessageIcon::Exclamation,
                      [&](PrintSurface& surface) { return PrintConstructionDetailDocument(surface, detail, drawing); });
}

void ShowConstructionDetails(int16_t Group, Qt::WindowState WindowState, DetailsOwner* Calculator)
{
    MDI* mdi = MainWindow();
    if (mdi == nullptr) return;
    const QList<CD*> viewers = mdi->ChildWindows<CD>();
    // Kept in the order of viewers, because the index ViewerServingRequest answers is used on that
    // list. A viewer without a calculator is entered as nullopt, not as identity 0.
    std::vector<DetailsViewerIdentity> open;
    for (const CD* viewer : viewers)
        open.push_back({viewer->Group(), viewer->MC_Frm_IsNothing()
                                             ? std::nullopt
                                             : std::optional<std::int64_t>(viewer->MC_Frm_TMST())});
    const auto calculator =
        Calculator != nullptr ? std::optional<std::int64_t>(Calculator->MC_Frm_TMST()) : std::nullopt;
    if (const auto served = ViewerServingRequest(open, Group, calculator)) {
        // A reused viewer is only restored and focused; WindowState applies to new ones.
        viewers[static_cast<qsizetype>(*served)]->RestoreAndFocus();
        return;
    }
    auto* viewer = new CD;
    QMdiSubWindow* frame = mdi->AddChild(viewer);
    viewer->Form_Load();
    frame->setWindowState(WindowState);
    // Filled before ShowChild, so the window first appears with its list and detail in place.
    viewer->SetUpTree(Group, Calculator);
    viewer->ShowChild();
}

// Discards the viewers opened from this owner, matched by identity; those opened without a
// calculator stay open.
void CloseConstructionDetailsOf(const DetailsOwner& owner)
{
    if (MDI* mdi = MainWindow())
        for (CD* viewer : mdi->ChildWindows<CD>())
            if (!viewer->MC_Frm_IsNothing() && viewer->MC_Frm_TMST() == owner.MC_Frm_TMST()) viewer->Discard();
}

} // namespace spanwright
