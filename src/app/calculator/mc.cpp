#include "app/calculator/mc.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include "app/calculator/calculator_printing.h"
#include "app/calculator/member_panel.h"
#include "app/details/details_owner.h"
#include "app/frame/decorations.h"
#include "app/frame/program_colours.h"
#include "app/frame/program_pictures.h"
#include "app/frame/window_identity.h"
#include "app/platform/desktop_conventions.h"
#include "app/platform/dialog_font.h"
#include "app/platform/drag_end.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/focus_arrival.h"
#include "app/platform/messages.h"
#include "app/platform/rule.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "app/platform/window_keys.h"
#include "core/calculator/member_type_keys.h"
#include "core/calculator/result_tables.h"
#include "core/printing/calculator_printouts.h"
#include "core/spandata/loaders.h"
#include "core/spantables/span_tables.h"
#include "core/util/numbers.h"

namespace spanwright {

namespace {

// The layout of the window, in twips (1440 to the inch), inside its client area of 10110 x 7155.
constexpr int kClientWidth = 10110;
constexpr int kClientHeight = 7155;
constexpr int kPanelLeft = 120, kPanelTop = 120, kPanelWidth = 4815, kPanelHeight = 4830;
constexpr int kPictureLeft = 5160;
constexpr int kResultsLineTop = 5040, kResultsLineWidth = 4560;
// The span table panel ends above the command row and holds Print Span Table under its grid, so
// that no command is covered while it shows; its grid is 120 twips shorter than the panel's design
// to make room.
constexpr int kSpanTableWidth = 4850, kSpanTableHeight = 6560;
constexpr int kSpanTableGridLeft = 120, kSpanTableGridTop = 1200, kSpanTableGridWidth = 4620;
constexpr int kSpanTableGridHeight = 4935;
constexpr int kPrintTableTop = 6165;

const QColor kResultsText(250, 183, 0);
const QColor kResultsBack(19, 0, 72);
const QColor kSpanTableHeading(125, 175, 60);

// A label shows the caption's "&&" as one "&".
QString LabelText(const QString& caption) { return Q(RemoveDoubleAmpersands(caption.toStdString())); }

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The span table's headings are bold and underlined, the found members' plain; both in the grid's
// face at `stretch` (0: the face's own width).
const char* const kEmphasisedHeadings = "emphasisedHeadings";

QFont HeadingFont(const QTableWidget* grid, int stretch)
{
    QFont font = grid->font();
    const bool emphasised = grid->property(kEmphasisedHeadings).toBool();
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    font.setStretch(stretch);
    return font;
}

QTableWidget* Grid(int columns, const QString& name, QWidget* parent, bool emphasisedHeadings)
{
    auto* grid = new FixedGrid(0, columns, TwipsToPixels(kRowHeightTwips), parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setMinimumSectionSize(1);
    FixColumnHeadings(grid->horizontalHeader());
    grid->setWordWrap(true);
    grid->setProperty(kEmphasisedHeadings, emphasisedHeadings);
    grid->horizontalHeader()->setFont(HeadingFont(grid, grid->font().stretch()));
    return grid;
}

// A heading line wider than the room its column gives it (a face whose bold runs wide) is set
// narrower until every heading of the grid fits; the header keeps its height.
void FitHeadings(QTableWidget* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    const int full = grid->font().stretch() > 0 ? grid->font().stretch() : static_cast<int>(QFont::Unstretched);
    const auto fits = [grid, header](const QFont& font) {
        const QFontMetricsF metrics(font);
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
            if (grid->isColumnHidden(column) || heading == nullptr) continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(column), header->height());
            option.section = column;
            option.text = heading->text();
            option.orientation = Qt::Horizontal;
            const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
            for (const QString& line : heading->text().split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > room) return false;
        }
        return true;
    };
    constexpr int kNarrowest = 50;
    int stretch = full;
    while (stretch > kNarrowest && !fits(HeadingFont(grid, stretch))) --stretch;
    header->setFont(HeadingFont(grid, stretch));
}

void SetHeadings(QTableWidget* grid, const std::string_view* headings, int count)
{
    for (int column = 0; column < count; ++column) {
        auto* item = new QTableWidgetItem(Shown(std::string(headings[column])));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setHorizontalHeaderItem(column, item);
    }
}

} // namespace

MC::MC(QWidget* parent) : DetailsOwner(parent) { Form_Load(); }

MC::~MC() = default;

void MC::Form_Load()
{
    // The window's identity: unique for the life of the program.
    identity_ = NextWindowIdentity();
    setObjectName(QStringLiteral("MC"));
    setWindowTitle(QStringLiteral("Member Calculator"));
    // The font the layout's twips were measured for; the member panel and every grid take it over.
    setFont(DialogFont(font(), kWindowFontPixels));
    // Its size; the main window keeps it inside its area when it adds it.
    resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    // Made in this order, which is the order in which they lie over each other.
    BuildPictureAndResultsLine();
    BuildResultsGrid();
    BuildConstructionNotes();
    BuildCommandButtons();
    BuildSpanTablePanel();
    BuildDecorations();
    BuildCloseButton();
    HideUntilNeeded();
    ConnectCommands();
    ConnectKeys();
}

void MC::BuildPictureAndResultsLine()
{
    ParameterImage = new QLabel(this);
    ParameterImage->setObjectName(QStringLiteral("ParameterImage"));
    ParameterImage->setAlignment(Qt::AlignCenter);
    Place(ParameterImage, kPictureLeft, kPanelTop, kPanelWidth, kPanelHeight);

    ResultsLine = new Rule(Rule::Look::Sunken, this);
    ResultsLine->setObjectName(QStringLiteral("ResultsLine"));
    ResultsLine->Lay(0, TwipsToPixels(kResultsLineTop) - 1, TwipsToPixels(kResultsLineWidth));
}

// The found members: their count, Show Lineal Cost and the grid, light on dark.
void MC::BuildResultsGrid()
{
    MemberListLabel = new QLabel(this);
    MemberListLabel->setObjectName(QStringLiteral("MemberListLabel"));
    Place(MemberListLabel, 120, 5115, 3255, 255);
    ShowCosts = new QCheckBox(QStringLiteral("Show Lineal Cost"), this);
    ShowCosts->setObjectName(QStringLiteral("ShowCosts"));
    Place(ShowCosts, 3465, 5115, 1650, 255);

    MemberListGrid = Grid(kMemberListColumns, QStringLiteral("MemberListGrid"), this, false);
    Place(MemberListGrid, 120, 5400, kMemberListGridTwips, 1190);
    ShowCellsWhole(MemberListGrid, {kCostColumn});
    MemberListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MemberListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette palette = MemberListGrid->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, kResultsBack);
        // The grid lines the style draws from the window colour, as on the desktop it was designed on.
        palette.setColor(group, QPalette::Window, QColor(kDesignedButtonFace));
        palette.setColor(group, QPalette::Text, kResultsText);
        palette.setColor(group, QPalette::Highlight, kResultsText);
        palette.setColor(group, QPalette::HighlightedText, kResultsBack);
    }
    MemberListGrid->setPalette(palette);
    // The headings in the dark blue of the rows, on the button face of the desktop the grid was
    // designed on: the desktop's own may be as dark. The lines between them are the grid's.
    const QColor face(kDesignedButtonFace);
    MemberListGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1, %2, %3); color: rgb(%4, %5, %6);"
                       " border: 0px; }")
            .arg(face.red())
            .arg(face.green())
            .arg(face.blue())
            .arg(kResultsBack.red())
            .arg(kResultsBack.green())
            .arg(kResultsBack.blue()));
}

// The construction notes of the selected member, or "None." for a member without any.
void MC::BuildConstructionNotes()
{
    ConstructionDetailsLabel = new QLabel(QStringLiteral("Construction Details:"), this);
    ConstructionDetailsLabel->setObjectName(QStringLiteral("ConstructionDetailsLabel"));
    Place(ConstructionDetailsLabel, kPictureLeft, 5115, kPanelWidth, 255);
    ConstructionDetails = new QTextEdit(this);
    ConstructionDetails->setObjectName(QStringLiteral("ConstructionDetails"));
    ReadByKeys(ConstructionDetails);
    EndDragsWhenDroppedOrCancelled(ConstructionDetails);
    Place(ConstructionDetails, kPictureLeft, 5400, kPanelWidth, 1190);
    ConstructionDetailsNone = new QLabel(QStringLiteral("None."), this);
    ConstructionDetailsNone->setObjectName(QStringLiteral("ConstructionDetailsNone"));
    ConstructionDetailsNone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(ConstructionDetailsNone, kPictureLeft, 5400, kPanelWidth, 255);
}

// The command row under the results.
void MC::BuildCommandButtons()
{
    cmdShowTable = Button(QStringLiteral("Show Span Table"), QStringLiteral("cmdShowTable"), this);
    Place(cmdShowTable, 120, 6720, 1455, 375);
    cmdPrint = Button(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this);
    Place(cmdPrint, 1680, 6720, 1455, 375);
    cmdUpdateJob = Button(QStringLiteral("Add To Job"), QStringLiteral("cmdUpdateJob"), this);
    Place(cmdUpdateJob, 3600, 6720, 1455, 375);
    cmdConstructionDets =
        Button(QStringLiteral("Show Construction Details"), QStringLiteral("cmdConstructionDets"), this);
    Place(cmdConstructionDets, 6540, 6720, 2055, 375);
}

// The span table panel lies over the picture and the notes while it is shown: the parameters of
// the searched cell, its grid and Print Span Table.
void MC::BuildSpanTablePanel()
{
    SpanTable = new QWidget(this);
    SpanTable->setObjectName(QStringLiteral("SpanTable"));
    SpanTable->setAutoFillBackground(true);
    Place(SpanTable, kPictureLeft, kPanelTop, kSpanTableWidth, kSpanTableHeight);
    BuildSpanTableParameterLabels();
    BuildSpanTableGrid();
    cmdPrintTable = Button(QStringLiteral("Print Span Table"), QStringLiteral("cmdPrintTable"), SpanTable);
    Place(cmdPrintTable, kSpanTableGridLeft, kPrintTableTop, 1455, 375);
}

// A title and a bold value per parameter, each pair hidden until the member type uses it.
void MC::BuildSpanTableParameterLabels()
{
    for (int j = 0; j < 5; ++j) {
        SpanTableParameterTitle[j] = new QLabel(SpanTable);
        SpanTableParameterTitle[j]->setObjectName(QStringLiteral("SpanTableParameterTitle%1").arg(j + 1));
        Place(SpanTableParameterTitle[j], 120, kRowHeightTwips * j, 2700, kRowHeightTwips);
        SpanTableParameterValue[j] = new QLabel(SpanTable);
        SpanTableParameterValue[j]->setObjectName(QStringLiteral("SpanTableParameterValue%1").arg(j + 1));
        Place(SpanTableParameterValue[j], 2880, kRowHeightTwips * j, 1850, kRowHeightTwips);
        QFont bold = SpanTableParameterValue[j]->font();
        bold.setBold(true);
        SpanTableParameterValue[j]->setFont(bold);
        SpanTableParameterTitle[j]->hide();
        SpanTableParameterValue[j]->hide();
    }
}

// Black on white under green headings; nothing in it can be selected, but it takes the focus, by
// Tab and by a click, so that the keys scroll it. The white is the window colour of the desktop the
// grid was designed on, not the desktop's own, which may be as dark as the text and the rows between
// the families.
void MC::BuildSpanTableGrid()
{
    SpanTableGrid = Grid(kSpanTableColumns, QStringLiteral("SpanTableGrid"), SpanTable, true);
    Place(SpanTableGrid, kSpanTableGridLeft, kSpanTableGridTop, kSpanTableGridWidth, kSpanTableGridHeight);
    SpanTableGrid->setSelectionMode(QAbstractItemView::NoSelection);
    SpanTableGrid->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = SpanTableGrid->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(kDesignedWindow));
        // Its grid lines too, which the style draws from the window colour: the rows between the
        // families stand apart from them.
        palette.setColor(group, QPalette::Window, QColor(kDesignedButtonFace));
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(kDesignedWindow));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    SpanTableGrid->setPalette(palette);
    SpanTableGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1, %2, %3); color: black; border: 0px; }")
            .arg(kSpanTableHeading.red())
            .arg(kSpanTableHeading.green())
            .arg(kSpanTableHeading.blue()));
}

// The maker's logo and the bands, hidden until the window is maximised.
void MC::BuildDecorations() { Decorations = MakeWindowDecorations(this); }

void MC::BuildCloseButton()
{
    cmdCancel = Button(QStringLiteral("Close"), QStringLiteral("cmdCancel"), this);
    Place(cmdCancel, 4080, 120, 975, 375);
}

// Hidden until preparation or the first results.
void MC::HideUntilNeeded()
{
    for (QWidget* hidden :
         {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(ResultsLine), static_cast<QWidget*>(MemberListLabel),
          static_cast<QWidget*>(ShowCosts), static_cast<QWidget*>(MemberListGrid),
          static_cast<QWidget*>(ConstructionDetailsLabel), static_cast<QWidget*>(ConstructionDetails),
          static_cast<QWidget*>(ConstructionDetailsNone), static_cast<QWidget*>(cmdShowTable),
          static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdUpdateJob),
          static_cast<QWidget*>(cmdConstructionDets), static_cast<QWidget*>(SpanTable)})
        hidden->hide();
}

void MC::ConnectCommands()
{
    connect(cmdCancel, &QPushButton::clicked, this, &MC::cmdCancel_Click);
    connect(cmdShowTable, &QPushButton::clicked, this, &MC::cmdShowTable_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &MC::cmdPrint_Click);
    connect(cmdPrintTable, &QPushButton::clicked, this, &MC::cmdPrintTable_Click);
    connect(cmdConstructionDets, &QPushButton::clicked, this, &MC::cmdConstructionDets_Click);
    connect(cmdUpdateJob, &QPushButton::clicked, this, &MC::cmdUpdateJob_Click);
    connect(ShowCosts, &QCheckBox::toggled, this, &MC::ShowHideCostColumn);
    connect(MemberListGrid, &QTableWidget::currentCellChanged, this, [this] { ShowConstructionNotes(); });
    // The controls whose focus only hides the span table.
    for (QWidget* widget :
         {static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdConstructionDets),
          static_cast<QWidget*>(cmdUpdateJob), static_cast<QWidget*>(ShowCosts), static_cast<QWidget*>(MemberListGrid)})
        widget->installEventFilter(this);
}

// Escape closes the window as Close does; Enter presses Find Members, unless the focus is on a button,
// which takes its Enter itself (the desktop conventions).
void MC::ConnectKeys()
{
    ConnectWindowKeys(
        this, [this] { return panel_ != nullptr ? panel_->FindMembers() : nullptr; }, [this] { cmdCancel_Click(); });
}

bool MC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && FocusArrivesFromAnotherControl(static_cast<QWidget*>(watched)))
        ShowParameterImage(QString());
    return ChildWindow::eventFilter(watched, event);
}

std::int64_t MC::JR_Frm_TMST() const { return JR_Frm ? JR_Frm->JRFrmTMST() : 0; }

MemberPanel* MC::MemberParameters(int memberType) const
{
    return panel_ != nullptr && memberType == memberType_ ? panel_ : nullptr;
}

const std::array<std::string, 5>& MC::ResultParameterNames() const
{
    static const std::array<std::string, 5> kNone;
    return memberType_ >= 1 ? MemberTypeDescriptionOf(memberType_).resultParameterNames : kNone;
}

QString MC::SpanTableParameterValueCaption(int index) const
{
    return index >= 1 && index <= 5 ? Q(results_.spanTableParameterValues[static_cast<std::size_t>(index - 1)])
                                    : QString();
}

CalculatorPrintout MC::Printout() const
{
    return MakeCalculatorPrintout(memberType_, results_, ShowCosts->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Preparation

void MC::PrepareForm(int16_t SelectedMemberType)
{
    if (SelectedMemberType < 1 || SelectedMemberType > kSpanTableCount || panel_ != nullptr) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    memberType_ = SelectedMemberType;
    const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(memberType_);

    // The span-table grid, for every member type alike.
    spanTableGridTop_ = kSpanTableGridTop;
    SpanTableGridLayOut();
    spanTableGridBottom_ = spanTableGridTop_ + kSpanTableGridHeight;

    // The member type's own part.
    const int titles = static_cast<int>(std::min<std::size_t>(typeDescription.spanTableParameterTitles.size(), 5));
    for (int j = 0; j < titles; ++j) {
        SpanTableParameterTitle[j]->setText(Q(typeDescription.spanTableParameterTitles[static_cast<std::size_t>(j)]));
        SpanTableParameterTitle[j]->show();
        SpanTableParameterValue[j]->show();
    }
    // The grid begins in the first title row that stays hidden.
    if (titles < 5) spanTableGridTop_ = kRowHeightTwips * titles;
    if (const SpanTableLoader loader = LoaderOfTable(memberType_)) loader();

    panel_ = new MemberPanel(typeDescription, QSize(TwipsToPixels(kPanelWidth), TwipsToPixels(kPanelHeight)), this);
    panel_->move(TwipsToPixels(kPanelLeft), TwipsToPixels(kPanelTop));
    panel_->showParameterImage = [this](const QString& key) { ShowParameterImage(key); };
    panel_->spanGotFocus = [this] { Span_GotFocus(memberType_); };
    panel_->findMembersGotFocus = [this] { FindMembers_GotFocus(memberType_); };
    connect(panel_->FindMembers(), &QPushButton::clicked, this, [this] { FindMembers_Click(memberType_); });
    panel_->setEnabled(true);
    panel_->show();
    panel_->raise();

    setWindowTitle(windowTitle() + QStringLiteral(" - ") + Q(MemberTypeText(memberType_)));
    // The grid's bottom edge stays; it takes over the rows of the hidden titles.
    SpanTableGridLayOut();

    if (SpanTableDefs[static_cast<std::size_t>(memberType_)].ConstructionDetailGroupIdx == 0)
        cmdConstructionDets->setEnabled(false);
    cmdCancel->show();
    cmdCancel->raise();
    QApplication::restoreOverrideCursor();
}

// The span-table grid as wide as its panel less equal margins; columns 1 and 2 are set again with
// every fill.
void MC::SpanTableGridLayOut()
{
    static_assert(kSpanTableGridTwips == kSpanTableWidth - 2 * kSpanTableGridLeft);
    SpanTableGrid->setGeometry(TwipsToPixels(kSpanTableGridLeft), TwipsToPixels(spanTableGridTop_),
                               TwipsToPixels(kSpanTableGridTwips),
                               TwipsToPixels(spanTableGridBottom_ - spanTableGridTop_));
    const bool hasOverhang = memberType_ >= 1 && SpanTableDefs[static_cast<std::size_t>(memberType_)].HasOverhang;
    const auto widths = SpanTableColumnWidths(kSpanTableGridTwips, hasOverhang);
    SetColumnWidths(SpanTableGrid, widths.data(), kSpanTableColumns);
}

void MC::PrepareFormForJobRecord(JobMemberReceiver* JRF, const MemberRecordFields& member, int16_t GridIdx)
{
    JR_Frm = JRF;
    jobMember_ = member;
    gridIdx_ = GridIdx;
    PrepareForm(member.MemberType);
    if (GridIdx == 0 || panel_ == nullptr) return;
    modify_ = true;
    panel_->Restore(member.CalculatorParameters);
    // The restore works the inputs as the user would, and an input's reaction can move the focus on
    // (a ticked overhang to its length); the window opens in its first input all the same, unless
    // the search puts it in a box at fault.
    FirstControl()->setFocus(Qt::OtherFocusReason);
    RunFinder(memberType_);
}

// ---------------------------------------------------------------------------------------------
// Pictures and focus

void MC::ShowParameterImage(const QString& ImageKey)
{
    if (spanTableShown_) ShowSpanTable(false);
    // Typing replaces the whole text of the box that took the focus.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && isAncestorOf(box)) box->selectAll();
    if (ImageKey.isEmpty()) return;
    if (ImageKey != imageTag_) {
        // A picture that cannot be loaded clears the area: no other input's picture stays on show.
        const QPixmap picture(ProgramFilePath(QStringLiteral("Images/mc/") + ImageKey + QStringLiteral(".gif")));
        if (picture.isNull())
            ParameterImage->clear();
        else
            ParameterImage->setPixmap(
                picture.size().boundedTo(ParameterImage->size()) == picture.size()
                    ? picture
                    : picture.scaled(ParameterImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ParameterImage->show();
    imageTag_ = ImageKey;
}

void MC::Span_GotFocus(int Index)
{
    if (panel_ != nullptr && Index == memberType_) panel_->CloseCalculatorFrames();
    const ControlDescription* span =
        Index >= 1 && Index <= kMemberTypeCount ? MemberTypeDescriptionOf(Index).FindControl("Span") : nullptr;
    ShowParameterImage(span ? Q(span->pictureKey) : QString());
}

void MC::FindMembers_GotFocus(int Index)
{
    ShowParameterImage(QString());
    if (panel_ != nullptr && Index == memberType_) panel_->CloseCalculatorFrames();
}

// ---------------------------------------------------------------------------------------------
// Search

void MC::FindMembers_Click(int Index)
{
    if (Index < 1 || Index > kMemberTypeCount || Index != memberType_) return;
    RunFinder(Index);
}

QList<QWidget*> MC::TabChain() const
{
    const auto canTakeFocus = [this](QWidget* widget) { return ReachedByTab(widget) && !CoveredBySpanTable(widget); };
    QList<QWidget*> chain = panel_ != nullptr ? panel_->TabStops() : QList<QWidget*>();
    for (QWidget* widget :
         {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(ShowCosts), static_cast<QWidget*>(MemberListGrid),
          static_cast<QWidget*>(ConstructionDetails), static_cast<QWidget*>(cmdShowTable),
          static_cast<QWidget*>(SpanTableGrid), static_cast<QWidget*>(cmdPrintTable), static_cast<QWidget*>(cmdPrint),
          static_cast<QWidget*>(cmdUpdateJob), static_cast<QWidget*>(cmdConstructionDets)})
        if (canTakeFocus(widget)) chain << widget;
    return chain;
}

bool MC::CoveredBySpanTable(const QWidget* widget) const
{
    return spanTableShown_ && widget->parentWidget() == this && widget != SpanTable &&
           SpanTable->geometry().intersects(widget->geometry());
}

QWidget* MC::FirstControl() const { return panel_ != nullptr ? panel_->TextBox("Span") : ChildWindow::FirstControl(); }

bool MC::focusNextPrevChild(bool next)
{
    QList<QWidget*> chain = TabChain();
    if (chain.isEmpty()) return ChildWindow::focusNextPrevChild(next);
    // A focused option stands for its group's stop.
    QWidget* focused = QApplication::focusWidget();
    qsizetype at = chain.indexOf(focused);
    if (at < 0)
        if (auto* option = qobject_cast<QRadioButton*>(focused); option && option->group())
            for (qsizetype i = 0; i < chain.size(); ++i)
                if (auto* stop = qobject_cast<QRadioButton*>(chain[i]); stop && stop->group() == option->group())
                    at = i;
    // Back from the input after a width or area box, whose focus closed the box's frame: into the
    // frame's last control, the frame open again as the box's focus opens it.
    if (!next && at >= 0 && panel_ != nullptr) {
        QWidget* stop = chain[at];
        if (panel_->OpenCalculatorFrameOf(chain[(at + chain.size() - 1) % chain.size()])) {
            chain = TabChain();
            at = chain.indexOf(stop);
        }
    }
    const qsizetype count = chain.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MC::RunFinder(int memberType)
{
    if (panel_ == nullptr) return;
    std::optional<JobMemberSection> jobSection;
    if (modify_)
        jobSection = JobMemberSection{jobMember_.LaminateCount, jobMember_.DepthDimension, jobMember_.BreadthDimension};
    const SearchResult result = KeyOfMemberType(memberType).FindMembers(panel_->Snapshot(), jobSection);

    const bool firstResults = results_.MembersFoundCount() == 0;
    if (!results_.Take(result)) {
        Messages::Show(this, MessageIcon::Exclamation, Q(result.messageTitle), Q(result.message));
        // A window not shown yet remembers the box for its first showing.
        if (!result.focusControl.empty()) panel_->FocusControl(result.focusControl);
        return;
    }
    if (firstResults) ShowResultsPart();
    ShowFoundMembers();
    for (std::size_t i = 0; i < 5; ++i)
        SpanTableParameterValue[i]->setText(LabelText(Q(results_.spanTableParameterValues[i])));
    SetUpSpanTable();
}

// ---------------------------------------------------------------------------------------------
// Results grid and notes

void MC::SetColumnWidths(QTableWidget* grid, const int* twips, int count)
{
    for (int column = 0; column < count; ++column) {
        const int pixels = TwipsToPixels(twips[column]);
        grid->setColumnHidden(column, pixels == 0);
        if (pixels > 0) grid->setColumnWidth(column, pixels);
    }
    FitHeadings(grid);
}

// The found members of the last search, one row each; the notes of the selected one.
void MC::ShowFoundMembers()
{
    const int n = results_.MembersFoundCount();
    MemberListLabel->setText(QStringLiteral("Veltora LVL Members Found (%1):").arg(n));

    // The rows, written afresh.
    QSignalBlocker quiet(MemberListGrid);
    MemberListGrid->clearContents();
    SetHeadings(MemberListGrid, kMemberListHeadings.data(), kMemberListColumns);
    const auto rows = MemberListRows(results_.search.FoundMembers);
    MemberListGrid->setRowCount(n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < kMemberListColumns; ++column) {
            auto* item = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
            item->setTextAlignment((IsMemberListTextColumn(column) ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            MemberListGrid->setItem(row, column, item);
        }
    }
    ShowHideCostColumn();

    // The member being modified is selected by the first results; every later search selects row 1.
    int current = 0;
    if (modify_) {
        modify_ = false;
        const int jobMember = results_.search.JobMemberFoundIdx;
        if (jobMember >= 1 && jobMember <= n) current = jobMember - 1;
    }
    MemberListGrid->setCurrentCell(current, 0);
    MemberListGrid->selectRow(current);
    quiet.unblock();
    ShowConstructionNotes();
}

// The results part of the window, which appears with the first results and stays.
void MC::ShowResultsPart()
{
    const int rowHeight = MemberListGrid->verticalHeader()->defaultSectionSize();
    MemberListGrid->horizontalHeader()->setFixedHeight(static_cast<int>(std::lround(1.8 * rowHeight)));
    for (QWidget* widget :
         {static_cast<QWidget*>(MemberListLabel), static_cast<QWidget*>(ShowCosts),
          static_cast<QWidget*>(MemberListGrid), static_cast<QWidget*>(cmdShowTable), static_cast<QWidget*>(cmdPrint)})
        widget->show();
    if (!JR_Frm.isNull()) {
        cmdUpdateJob->setText(gridIdx_ == 0 ? QStringLiteral("Add To Job") : QStringLiteral("Update Job"));
        cmdUpdateJob->show();
    }
    for (QWidget* widget : {static_cast<QWidget*>(ResultsLine), static_cast<QWidget*>(ConstructionDetailsLabel),
                            static_cast<QWidget*>(cmdConstructionDets)})
        widget->show();
}

// The overhang column as wide as the last search asked for, the cost column while Show Lineal Cost
// is ticked.
std::array<int, kMemberListColumns> MC::MemberListColumnTwips() const
{
    return MemberListColumnWidths(kMemberListGridTwips, results_.search.ShowOverhang, ShowCosts->isChecked());
}

void MC::ShowHideCostColumn()
{
    const auto widths = MemberListColumnTwips();
    SetColumnWidths(MemberListGrid, widths.data(), kMemberListColumns);
}

void MC::ShowConstructionNotes()
{
    // The found member of the grid's current row (row 0 shows found member 1).
    const int row = MemberListGrid->currentRow();
    const FoundMember* member = row >= 0 && row < results_.MembersFoundCount()
                                    ? &results_.search.FoundMembers[static_cast<std::size_t>(row + 1)]
                                    : nullptr;
    ConstructionDetailsLabel->setText(QStringLiteral("Construction Notes for Member ") +
                                      (member ? Q(member->Description) : QString()) + QStringLiteral(":"));
    const QString notes = member ? Q(member->Notes) : QString();
    QTextDocument* document = ConstructionDetails->document();
    document->clear();
    if (notes.isEmpty()) {
        ConstructionDetails->hide();
        ConstructionDetailsNone->show();
        return;
    }
    // One bullet per note, hanging 200 twips.
    document->setIndentWidth(TwipsToPixels(200));
    QTextCursor cursor(document);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    const QStringList lines = notes.split(QStringLiteral("\r\n"));
    cursor.createList(bullets);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.insertText(lines[i]);
    }
    ConstructionDetails->moveCursor(QTextCursor::Start);
    ConstructionDetailsNone->hide();
    ConstructionDetails->show();
}

// ---------------------------------------------------------------------------------------------
// Span table grid

// The cell of the last search, its found members yellow and bold.
void MC::SetUpSpanTable()
{
    const auto rows = SpanTableRows(memberType_, results_.search.positions, results_.search.FoundMembers);

    SpanTableGrid->clearContents();
    const int rowHeight = SpanTableGrid->verticalHeader()->defaultSectionSize();
    SpanTableGrid->horizontalHeader()->setFixedHeight(static_cast<int>(std::lround(1.8 * rowHeight)));
    const bool hasOverhang = SpanTableDefs[static_cast<std::size_t>(memberType_)].HasOverhang;
    SetHeadings(SpanTableGrid, SpanTableHeadings(hasOverhang).data(), kSpanTableColumns);
    SpanTableGridLayOut();

    SpanTableGrid->setRowCount(static_cast<int>(rows.size()));
    const int separatorHeight = TwipsToPixels(RoundHalfEven(0.1 * kRowHeightTwips, 0));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const SpanTableRow& data = rows[static_cast<std::size_t>(row)];
        SpanTableGrid->setRowHeight(row, data.separator ? std::max(1, separatorHeight) : rowHeight);
        for (int column = 0; column < kSpanTableColumns; ++column) {
            auto* item = new QTableWidgetItem(Q(data.cells[static_cast<std::size_t>(column)]));
            item->setTextAlignment((column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (data.separator) {
                item->setBackground(ColourFromNumber(kSeparatorRowBackColour));
                // A line between the families, not a row the keys or the mouse stand on.
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            }
            if (data.found) {
                item->setBackground(ColourFromNumber(kFoundRowBackColour));
                QFont bold = SpanTableGrid->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            SpanTableGrid->setItem(row, column, item);
        }
    }
    // Nothing is selected; the first section is the current row, where the keys start and the
    // focus frame shows, and the table is shown from its top.
    SpanTableGrid->clearSelection();
    SpanTableGrid->setCurrentCell(0, 0);
}

// ---------------------------------------------------------------------------------------------
// Commands

void MC::cmdCancel_Click() { Discard(); }

void MC::cmdShowTable_Click() { ShowSpanTable(!spanTableShown_); }

// The span-table panel shown over the picture or hidden, and its button offering the other.
void MC::ShowSpanTable(bool shown)
{
    spanTableShown_ = shown;
    if (shown) {
        SpanTable->show();
        SpanTable->raise();
    } else {
        SpanTable->hide();
    }
    cmdShowTable->setText(shown ? QStringLiteral("Hide Span Table") : QStringLiteral("Show Span Table"));
    LayResultsLine();
}

void MC::cmdConstructionDets_Click()
{
    if (memberType_ < 1) return;
    Qt::WindowState state = Qt::WindowNoState;
    if (const QMdiSubWindow* frame = SubWindow()) {
        if (frame->isMaximized())
            state = Qt::WindowMaximized;
        else if (frame->isMinimized())
            state = Qt::WindowMinimized;
    }
    ShowConstructionDetails(SpanTableDefs[static_cast<std::size_t>(memberType_)].ConstructionDetailGroupIdx, state,
                            this);
}

void MC::cmdPrint_Click()
{
    if (memberType_ >= 1) PrintCalculatorResults(this, Printout());
}

void MC::cmdPrintTable_Click()
{
    if (memberType_ >= 1) PrintCalculatorSpanTable(this, Printout());
}

void MC::cmdUpdateJob_Click()
{
    const int found = results_.MembersFoundCount();
    if (JR_Frm.isNull() || found == 0) return;
    // The found member of the current row (row 0 shows found member 1).
    const int row = std::clamp(MemberListGrid->currentRow(), 0, found - 1);
    // The span of the search that found it, and its parameters text: an edit of the span box since,
    // or a second press, changes neither.
    const LVLMemberHandOver handOver = MakeLVLMemberHandOver(
        memberType_, jobMember_, gridIdx_, results_.search.FoundMembers[static_cast<std::size_t>(row + 1)],
        results_.search.Span, results_.search.CalculatorParameters);
    // The job window comes forward with the member, and its activation closes this calculator; a
    // member the job refused leaves the calculator open with its inputs and results.
    const QPointer<JobMemberReceiver> job = JR_Frm;
    if (job->SetUpLVLMember(handOver.member, handOver.GridIdx, handOver.ShowQtyCost) && job) job->ShowChild();
}

// ---------------------------------------------------------------------------------------------
// Window events

void MC::Form_Resize()
{
    ArrangeWindowDecorations(Decorations);
    LayResultsLine();
    // The main window's background is painted behind every child window; nothing to send back.
}

// The results rule runs across the window's whole layout, to the green band of a maximised window;
// while the span table shows over the picture, it ends where the table begins, so that none of it
// shows beyond.
void MC::LayResultsLine()
{
    int length = Maximised(Decorations) ? std::max(0, Decorations.GreenBand->x()) : width();
    if (spanTableShown_) length = std::min(length, SpanTable->x());
    ResultsLine->resize(length, ResultsLine->height());
}

void MC::Unload()
{
    hide();
    // Its construction-details viewers close with it.
    CloseConstructionDetailsOf(*this);
    // The job record window it belongs to takes the focus again.
    if (JobMemberReceiver* job = JR_Frm.data()) job->ActivateAndFocus();
}

} // namespace spanwright
