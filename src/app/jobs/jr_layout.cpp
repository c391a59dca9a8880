// The job record window's layout: its size and font, where each of its controls lies, in the twips
// of its design, and how the detail boxes hand what the user types to the job. What the commands
// and the grids do is jr.cpp.
#include "app/jobs/jr_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "app/frame/decorations.h"
#include "app/frame/mdi.h"
#include "app/jobs/jr.h"
#include "app/platform/desktop_conventions.h"
#include "app/platform/dialog_font.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/rule.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/typing_limits.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "core/jobs/job_records.h"

namespace spanwright {

namespace {

// The design, in twips.
constexpr int kOuterWidth = 10860;
constexpr int kOuterHeight = 7365;
constexpr int kGridWidth = 9135;
constexpr int kAmountLeft = 8580;
constexpr int kAmountHeight = 195;

// What the user may type into the detail boxes, in characters.
constexpr int kJobTitleTyping = 20;
constexpr int kClientNameTyping = 30;
constexpr int kDesignerTyping = 30;
constexpr int kCompanyTyping = 50;
constexpr int kDescriptionTyping = 100;
constexpr int kCommentsTyping = 255;

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent, int left, int top, int width,
                    int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    Place(button, left, top, width, height);
    return button;
}

QLabel* Label(const QString& text, QWidget* parent, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    Place(label, left, top, width, height);
    return label;
}

// A list grid: one heading row and its columns.
template <std::size_t N>
QTableWidget* ListGrid(const QString& name, QWidget* parent, const JobGridColumn (&columns)[N], bool doubleHeading)
{
    auto* grid = new FixedGrid(0, static_cast<int>(N), TwipsToPixels(kRowHeightTwips), parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = grid->horizontalHeader();
    FixColumnHeadings(header);
    header->setFixedHeight(TwipsToPixels(kRowHeightTwips * (doubleHeading ? 2 : 1)));
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SelectSingleRows(grid);
    grid->setWordWrap(false);
    std::vector<int> amounts;
    for (int c = 0; c < static_cast<int>(N); ++c) {
        const JobGridColumn& column = columns[c];
        if (column.amount) amounts.push_back(c);
        grid->setColumnWidth(c, TwipsToPixels(column.width));
        auto* heading = new QTableWidgetItem(QString::fromUtf8(column.heading));
        // The material grid's headings stand left, as designed; the others over their columns.
        const Qt::Alignment horizontal = column.right && doubleHeading ? Qt::AlignRight : Qt::AlignLeft;
        heading->setTextAlignment(horizontal | (doubleHeading ? Qt::AlignBottom : Qt::AlignVCenter));
        grid->setHorizontalHeaderItem(c, heading);
    }
    ShowCellsWhole(grid, std::move(amounts));
    return grid;
}

// Places a control of a page by its twips on the page control: a page lies below the control's tab
// strip (`stripHeight` pixels) and within its frame.
void PlaceOnPage(QWidget* widget, int stripHeight, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left) - 2, std::max(0, TwipsToPixels(top) - stripHeight), TwipsToPixels(width),
                        TwipsToPixels(height));
}

// A command button of a page, 975 by 255 twips.
QPushButton* PageButton(const QString& caption, const QString& name, QWidget* page, int stripHeight, int left, int top)
{
    QPushButton* button = Button(caption, name, page, 0, 0, 975, 255);
    PlaceOnPage(button, stripHeight, left, top, 975, 255);
    return button;
}

// A label that ends where its amount begins.
void AlignBefore(QLabel* label, int right) { label->move(right - label->width(), label->y()); }

} // namespace

void JR::BuildWindow()
{
    setObjectName(QStringLiteral("JR"));
    setWindowTitle(QStringLiteral("Job Record"));
    setFont(DialogFont(font(), kWindowFontPixels));
    if (MDI* mdi = MainWindow(); mdi && windowIcon().isNull()) setWindowIcon(mdi->windowIcon());
    // The outer size of the design less a frame of 4 pixels and a caption of 22.
    resize(TwipsToPixels(kOuterWidth) - 8, TwipsToPixels(kOuterHeight) - 30);

    BuildDetailBoxes();
    BuildPages();
    BuildWindowCommands();
}

// The six detail boxes above the pages, each with its label. Each box edits its own detail only, so
// the others keep their texts exactly as read.
void JR::BuildDetailBoxes()
{
    // The one-line boxes: a label of 735 twips at the left margin, the box at 840, one row each.
    const struct {
        QLineEdit** box;
        const char* name;
        const char* label;
        int top;
        int width;
        int limit;
        std::string JobDetails::*detail;
    } lines[] = {{&JobTitle, "JobTitle", "Job Title", 120, 2000, kJobTitleTyping, &JobDetails::JobTitle},
                 {&ClientName, "ClientName", "Client", 480, 3000, kClientNameTyping, &JobDetails::ClientName},
                 {&Designer, "Designer", "Designer", 840, 3000, kDesignerTyping, &JobDetails::Designer},
                 {&Company, "Company", "Company", 1200, 4000, kCompanyTyping, &JobDetails::Company}};
    for (const auto& line : lines) {
        Label(QString::fromLatin1(line.label), this, 120, line.top, 735, 255);
        QLineEdit* box = *line.box = new StartShownBox(this);
        Place(box, 840, line.top, line.width, 285);
        box->setObjectName(QString::fromLatin1(line.name));
        // Qt would cut a text the program writes at 32,767 characters; a job file's may be longer.
        box->setMaxLength(static_cast<int>(kLongestRecordLength));
        LimitTyping(box, line.limit);
        connect(box, &QLineEdit::textChanged, this,
                [this, box, detail = line.detail](const QString& text) { DetailChanged(box, detail, S(text)); });
    }
    // The boxes with lines, right of them: a label at 5160, the box at 6360, 4245 twips wide.
    const struct {
        QPlainTextEdit** box;
        const char* name;
        const char* label;
        int top;
        int labelWidth;
        int height;
        int limit;
        std::string JobDetails::*detail;
    } texts[] = {
        {&Description, "Description", "Job Description", 120, 1215, 525, kDescriptionTyping, &JobDetails::Description},
        {&Comments, "Comments", "Comments", 720, 735, 1125, kCommentsTyping, &JobDetails::Comments}};
    for (const auto& text : texts) {
        Label(QString::fromLatin1(text.label), this, 5160, text.top, text.labelWidth, 255);
        QPlainTextEdit* box = *text.box = new TypedTextEdit(text.limit, this);
        Place(box, 6360, text.top, 4245, text.height);
        box->setObjectName(QString::fromLatin1(text.name));
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, box, detail = text.detail] { DetailChanged(box, detail, Kept(PlainTextOf(box))); });
    }
}

// The page control and its three pages.
void JR::BuildPages()
{
    JRTab = new QTabWidget(this);
    JRTab->setObjectName(QStringLiteral("JRTab"));
    Place(JRTab, 120, 1680, 10485, 4695);
    auto* members = new QWidget;
    auto* design = new QWidget;
    auto* materials = new QWidget;
    JRTab->addTab(members, QStringLiteral("Members"));
    JRTab->addTab(design, QStringLiteral("Veltora LVL Member Design Record"));
    JRTab->addTab(materials, QStringLiteral("Other Construction Materials"));
    const int stripHeight = JRTab->tabBar()->sizeHint().height() + 2;
    BuildMembersPage(members, stripHeight);
    BuildMemberTotals(members, stripHeight);
    BuildDesignRecordPage(design, stripHeight);
    BuildMaterialsPage(materials, stripHeight);
    TurnPagesFromAnywhereIn(this, JRTab);
}

// "Members": the LVL member grid and the other timber member grid, each with its commands.
void JR::BuildMembersPage(QWidget* members, int stripHeight)
{
    auto* lvlTitle = new QLabel(QStringLiteral("Veltora LVL Members"), members);
    PlaceOnPage(lvlTitle, stripHeight, 120, 360, 3135, 255);
    LVLMemberGrid = ListGrid(QStringLiteral("LVLMemberGrid"), members, kLVLColumns, true);
    PlaceOnPage(LVLMemberGrid, stripHeight, 120, 600, kGridWidth, 1455);
    cmdLVLAdd = PageButton(QStringLiteral("Add"), QStringLiteral("cmdLVLAdd"), members, stripHeight, 9360, 720);
    cmdLVLModify =
        PageButton(QStringLiteral("Modify"), QStringLiteral("cmdLVLModify"), members, stripHeight, 9360, 1080);
    cmdLVLModifyQtyPrice = PageButton(QStringLiteral("Qty / Price"), QStringLiteral("cmdLVLModifyQtyPrice"), members,
                                      stripHeight, 9360, 1440);
    cmdLVLRemove =
        PageButton(QStringLiteral("Remove"), QStringLiteral("cmdLVLRemove"), members, stripHeight, 9360, 1800);
    LVLCost_lbl = new QLabel(QStringLiteral("Total Veltora LVL Member Cost: "), members);
    PlaceOnPage(LVLCost_lbl, stripHeight, 5925, 2055, 2610, 195);
    LVLCost = new QLabel(members);
    LVLCost->setObjectName(QStringLiteral("LVLCost"));
    PlaceOnPage(LVLCost, stripHeight, kAmountLeft, 2055, 600, kAmountHeight);

    auto* otherTitle = new QLabel(QStringLiteral("Other Timber Members"), members);
    PlaceOnPage(otherTitle, stripHeight, 120, 2160, 3135, 255);
    OtherMemberGrid = ListGrid(QStringLiteral("OtherMemberGrid"), members, kOtherColumns, true);
    PlaceOnPage(OtherMemberGrid, stripHeight, 120, 2400, kGridWidth, 1455);
    cmdOthAdd = PageButton(QStringLiteral("Add"), QStringLiteral("cmdOthAdd"), members, stripHeight, 9360, 2880);
    cmdOthModify =
        PageButton(QStringLiteral("Modify"), QStringLiteral("cmdOthModify"), members, stripHeight, 9360, 3240);
    cmdOthRemove =
        PageButton(QStringLiteral("Remove"), QStringLiteral("cmdOthRemove"), members, stripHeight, 9360, 3600);
}

// The totals under the member grids: other timber members, all members, materials and the job.
void JR::BuildMemberTotals(QWidget* members, int stripHeight)
{
    const auto summary = [&](QLabel*& label, QLabel*& amount, const char* text, const char* name, int top) {
        label = new QLabel(QString::fromLatin1(text), members);
        label->setObjectName(QString::fromLatin1(name) + QStringLiteral("_lbl"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceOnPage(label, stripHeight, 4000, top, 4000, kAmountHeight);
        label->adjustSize();
        amount = new QLabel(members);
        amount->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(amount, stripHeight, kAmountLeft, top, 600, kAmountHeight);
    };
    summary(OtherMemberCost_lbl, OtherMemberCost, "Total Other Timber Member Cost: ", "OtherMemberCost", 3855);
    summary(TotalMemberCost_lbl, TotalMemberCost, "Total Veltora LVL and Other Timber Member Cost: ", "TotalMemberCost",
            4050);
    summary(MaterialsCostSummary_lbl, MaterialsCostSummary,
            "Total Other Construction Materials Cost: ", "MaterialsCostSummary", 4245);
    summary(TotalJobCost_lbl, TotalJobCost, "Total Job Cost: ", "TotalJobCost", 4440);
    LVLCost_lbl->setObjectName(QStringLiteral("LVLCost_lbl"));
    LVLCost_lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LVLCost_lbl->adjustSize();
    // Laid when the totals are aligned.
    TotalJobCostLine = new Rule(Rule::Look::Plain, members);
    TotalJobCostLine->setObjectName(QStringLiteral("TotalJobCostLine"));
}

// "Veltora LVL Member Design Record": one grid of labels and values.
void JR::BuildDesignRecordPage(QWidget* design, int stripHeight)
{
    MDRGrid = new FixedGrid(0, 2, TwipsToPixels(kRowHeightTwips), design);
    MDRGrid->setObjectName(QStringLiteral("MDRGrid"));
    MDRGrid->horizontalHeader()->hide();
    MDRGrid->verticalHeader()->setMinimumSectionSize(1);
    MDRGrid->setWordWrap(true);
    PlaceOnPage(MDRGrid, stripHeight, 120, 360, 10215, 4215);
    const int labels = static_cast<int>(std::lround(10215 * 0.27));
    MDRGrid->setColumnWidth(0, TwipsToPixels(labels));
    MDRGrid->setColumnWidth(1, TwipsToPixels(10215 - labels) - 20);
}

// "Other Construction Materials": the materials grid, its commands and its total.
void JR::BuildMaterialsPage(QWidget* materials, int stripHeight)
{
    MaterialsGrid = ListGrid(QStringLiteral("MaterialsGrid"), materials, kMaterialColumns, false);
    PlaceOnPage(MaterialsGrid, stripHeight, 120, 480, kGridWidth, 3855);
    cmdMaterialAdd =
        PageButton(QStringLiteral("Add"), QStringLiteral("cmdMaterialAdd"), materials, stripHeight, 9360, 3360);
    cmdMaterialModify =
        PageButton(QStringLiteral("Modify"), QStringLiteral("cmdMaterialModify"), materials, stripHeight, 9360, 3720);
    cmdMaterialRemove =
        PageButton(QStringLiteral("Remove"), QStringLiteral("cmdMaterialRemove"), materials, stripHeight, 9360, 4080);
    MaterialsCost_lbl = new QLabel(QStringLiteral("Total Other Construction Materials Cost: "), materials);
    MaterialsCost_lbl->setObjectName(QStringLiteral("MaterialsCost_lbl"));
    MaterialsCost_lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceOnPage(MaterialsCost_lbl, stripHeight, 4000, 4335, 4000, kAmountHeight);
    MaterialsCost_lbl->adjustSize();
    MaterialsCost = new QLabel(materials);
    MaterialsCost->setObjectName(QStringLiteral("MaterialsCost"));
    PlaceOnPage(MaterialsCost, stripHeight, kAmountLeft, 4335, 600, kAmountHeight);
}

// The job's commands under the pages, and the window's decorations.
void JR::BuildWindowCommands()
{
    cmdSaveJob = Button(QStringLiteral("Save"), QStringLiteral("cmdSaveJob"), this, 120, 6480, 1335, 375);
    cmdCopyJob = Button(QStringLiteral("Save As"), QStringLiteral("cmdCopyJob"), this, 1560, 6480, 1335, 375);
    cmdRemoveJob = Button(QStringLiteral("Delete"), QStringLiteral("cmdRemoveJob"), this, 3000, 6480, 1335, 375);
    cmdPrintJobSheet =
        Button(QStringLiteral("Print Job Sheet"), QStringLiteral("cmdPrintJobSheet"), this, 5400, 6480, 1335, 375);
    cmdPrintJobSummary =
        Button(QStringLiteral("Print Summary"), QStringLiteral("cmdPrintJobSummary"), this, 6840, 6480, 1335, 375);
    cmdClose = Button(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, 9240, 6480, 1335, 375);

    Decorations = MakeWindowDecorations(this);
}

// The labels of the totals end where their amounts, as wide as their texts, begin; the line over the
// job's total starts under the leftmost of them.
void JR::AlignTotals()
{
    AlignBefore(LVLCost_lbl, LVLCost->x());
    AlignBefore(MaterialsCost_lbl, MaterialsCost->x());
    const int left =
        std::min({OtherMemberCost->x(), TotalMemberCost->x(), MaterialsCostSummary->x(), TotalJobCost->x()});
    for (QLabel* label : {OtherMemberCost_lbl, TotalMemberCost_lbl, MaterialsCostSummary_lbl, TotalJobCost_lbl})
        AlignBefore(label, left);
    const int lineLeft = std::min(
        {OtherMemberCost_lbl->x(), TotalMemberCost_lbl->x(), MaterialsCostSummary_lbl->x(), TotalJobCost_lbl->x()});
    const int lineRight = TwipsToPixels(9015) - 15;
    TotalJobCostLine->Lay(lineLeft, TotalJobCost->y(), std::max(0, lineRight - lineLeft));
}

} // namespace spanwright
