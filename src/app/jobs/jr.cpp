/*
 * Runs one job record window, turning button clicks and typed details into edits of the `Job` it
 * owns and redrawing grids, buttons and totals from that job afterwards. A command takes the
 * grid's current row, counted from 1, lets a dialog or calculator put its values into the job, and
 * then rebuilds the grid concerned before SetUpButtonsAndTotals, which reads that grid's current
 * row. Saves pass through WriteJobFile, and fileName_ decides whether a save writes straight away
 * or asks for a file first. The flag writingBoxes_ keeps the program's own writing in the detail
 * boxes from coming back as user edits.
 */
#include "app/jobs/jr.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>

#include "app/frame/decorations.h"
#include "app/frame/mdi.h"
#include "app/frame/window_identity.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/jr_layout.h"
#include "app/jobs/mts.h"
#include "app/platform/file_dialog.h"
#include "app/platform/fixed_grid.h"
#include "app/platform/messages.h"
#include "app/platform/modal_dialogs.h"
#include "app/platform/printout.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "core/jobs/design_record.h"
#include "core/jobs/job_dialogs.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_rows.h"
#include "core/lists/list_editing.h"
#include "core/lists/other_timber_member_types.h"
#include "core/printing/job_printouts.h"
#include "core/printing/page_helpers.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

namespace spanwright {

namespace {

// A row of a list grid, each cell aligned as its column's body.
template <std::size_t N>
void SetRow(QTableWidget* grid, int row, const JobGridColumn (&columns)[N], const QStringList& cells)
{
    // Stops at the shorter of the columns and the cells, so a short list leaves the remaining
    // cells of the row as they were. The grid takes ownership of each item and deletes the one it
    // replaces, which is why a rebuild can simply write over old rows.
    for (int c = 0; c < static_cast<int>(N) && c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment((columns[c].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        grid->setItem(row, c, item);
    }
}

// The grid's current row (from 1), or 0 when it has none.
int CurrentRow(const QTableWidget* grid) { return grid->rowCount() == 0 ? 0 : std::max(0, grid->currentRow()) + 1; }

void SelectRow(QTableWidget* grid, int row)
{
    // Brings a row outside the grid to the nearest one there is: with 3 rows, 0 becomes 1 and 4
    // becomes 3. In an empty grid the upper limit 0 wins, and the next line leaves without
    // selecting anything.
    if (row < 1 || row > grid->rowCount()) row = std::min(std::max(row, 1), grid->rowCount());
    if (row < 1) return;
    grid->setCurrentCell(row - 1, 0);
    grid->selectRow(row - 1);
}

void Amount(QLabel* amount, double cents)
{
    // The label is resized to the new text at once, because AlignTotals runs after all the amounts
    // are written and lines the captions up with them.
    amount->setText(Q(MoneyTextOfCents(cents)));
    amount->adjustSize();
}

// Adds the descriptions of a job's rows to a dialog's description list, those it does not offer yet.
void AddDescriptions(EditableList* list, const std::vector<std::string>& descriptions)
{
    // The list is searched again before each addition, so a description used by several rows of
    // the job is offered once.
    for (const auto& description : descriptions)
        if (list->ItemNamed(Q(description)) < 0) AddSorted(list, Q(description));
}

} // namespace

JR::JR(QWidget* parent) : JobMemberReceiver(parent), identity_(NextWindowIdentity())
{
    // The order matters: the widget pointers have no initial values in the class, so they may be
    // used only after BuildWindow has created the widgets. Both later calls dereference them.
    BuildWindow();
    ConnectCommands();
    SetUpButtonsAndTotals();
}

void JR::ConnectCommands()
{
    connect(cmdSaveJob, &QPushButton::clicked, this, [this] { cmdSaveJob_Click(); });
    connect(cmdCopyJob, &QPushButton::clicked, this, [this] { cmdCopyJob_Click(); });
    connect(cmdRemoveJob, &QPushButton::clicked, this, [this] { cmdRemoveJob_Click(); });
    connect(cmdPrintJobSheet, &QPushButton::clicked, this, [this] { cmdPrintJobSheet_Click(); });
    connect(cmdPrintJobSummary, &QPushButton::clicked, this, [this] { cmdPrintJobSummary_Click(); });
    // Inside the MDI area the window sits in a subwindow frame, and the close goes to that frame
    // so that it does not stay behind empty. A window without a frame closes itself.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (QMdiSubWindow* frame = SubWindow())
            frame->close();
        else
            close();
    });
    connect(cmdLVLAdd, &QPushButton::clicked, this, [this] { cmdLVLAdd_Click(); });
    connect(cmdLVLModify, &QPushButton::clicked, this, [this] { cmdLVLModify_Click(); });
    connect(cmdLVLModifyQtyPrice, &QPushButton::clicked, this, [this] { cmdLVLModifyQtyPrice_Click(); });
    connect(cmdLVLRemove, &QPushButton::clicked, this, [this] { cmdLVLRemove_Click(); });
    connect(cmdOthAdd, &QPushButton::clicked, this, [this] { OtherMemberMaintenance(0); });
    // The row is read at the moment of the click. In an empty grid CurrentRow gives 0, which the
    // maintenance methods take as an addition; SetUpButtonsAndTotals disables the Modify buttons
    // while their lists are empty, so that a click on Modify does not turn into an Add.
    connect(cmdOthModify, &QPushButton::clicked, this,
            [this] { OtherMemberMaintenance(static_cast<int16_t>(CurrentRow(OtherMemberGrid))); });
    connect(cmdOthRemove, &QPushButton::clicked, this, [this] { cmdOthRemove_Click(); });
    connect(cmdMaterialAdd, &QPushButton::clicked, this, [this] { MaterialsMaintenance(0); });
    connect(cmdMaterialModify, &QPushButton::clicked, this,
            [this] { MaterialsMaintenance(static_cast<int16_t>(CurrentRow(MaterialsGrid))); });
    connect(cmdMaterialRemove, &QPushButton::clicked, this, [this] { cmdMaterialRemove_Click(); });
    // Qty / Price is offered for calculator members only.
    connect(LVLMemberGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The signal also arrives while the grid is being rebuilt, with -1 when no cell is
        // current, or with a row the job has already dropped. The test against the job's own count
        // keeps such rows away from the job. Grid rows count from 0 and job rows from 1, hence the
        // + 1.
        if (row < 0 || row >= static_cast<int>(job_.LVLMembers().size())) return;
        cmdLVLModifyQtyPrice->setEnabled(job_.OffersQuantityAndPrice(row + 1));
    });
}

// ---------------------------------------------------------------------------------------------
// State, buttons and totals

void JR::DetailChanged(QWidget* box, std::string JobDetails::*detail, std::string text)
{
    // A box the program writes shows what the job holds already.
    if (writingBoxes_) return;
    // The job takes the text first and the window follows its answer. Taken, the edit leaves the
    // box alone, since it shows the text already; refused, the box is set back before the message
    // appears, so the user reads the message beside the text that still counts.
    const JobEdit edit = job_.SetDetail(detail, std::move(text));
    if (edit) {
        // The job marked itself edited; Save follows its state.
        cmdSaveJob->setEnabled(job_.Edited());
        return;
    }
    // The job keeps the detail it held (its file could not take the longer record); so does the box.
    ShowDetailAsHeld(box, job_.Details.*detail);
    Messages::Error(this, Q(edit.message));
}

void JR::ShowDetailAsHeld(QWidget* box, const std::string& held)
{
    // Setting the text makes the box report a change, which would lead back into DetailChanged.
    // The rollback restores the flag's earlier value on leaving the method, whichever branch ran.
    const QScopedValueRollback<bool> writing(writingBoxes_, true);
    // The caret stays where the refused characters would have gone.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // The caret is read before setText, which moves it, and is limited to the held text: with
        // the caret at 12 and a held text of 10 characters it goes to 10. The length is taken
        // after conversion to QString, because the caret counts QString characters and not the
        // bytes of the std::string.
        const int caret = std::min<int>(line->cursorPosition(), static_cast<int>(Q(held).size()));
        line->setText(Q(held));
        line->setCursorPosition(caret);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        const int caret = text->textCursor().position();
        text->setPlainText(Shown(held));
        QTextCursor cursor = text->textCursor();
        // characterCount includes the document's closing paragraph separator, so the last valid
        // position is one less. An empty document counts 1 and gives position 0.
        cursor.setPosition(std::min(caret, static_cast<int>(text->document()->characterCount()) - 1));
        text->setTextCursor(cursor);
    }
}

void JR::SetUpButtonsAndTotals()
{
    // Save depends on unsaved edits, while Save As and Delete depend on the window having a file.
    // A new job therefore gets its file through Save, and the delete command is not offered before
    // there is a path to delete.
    cmdSaveJob->setEnabled(job_.Edited());
    cmdCopyJob->setEnabled(!fileName_.isEmpty());
    cmdRemoveJob->setEnabled(!fileName_.isEmpty());

    const bool lvl = !job_.LVLMembers().empty();
    cmdLVLModify->setEnabled(lvl);
    cmdLVLRemove->setEnabled(lvl);
    bool calculatorMember = false;
    if (lvl) {
        // The current row is looked up here as well as in the currentCellChanged handler, because
        // that signal stays silent when the row number is unchanged but another member now stands
        // there, as after removing row 2 of 3. A filled grid without a current cell counts as row
        // 1.
        const int row = CurrentRow(LVLMemberGrid);
        if (row >= 1 && row <= static_cast<int>(job_.LVLMembers().size()))
            calculatorMember = job_.OffersQuantityAndPrice(row);
    }
    cmdLVLModifyQtyPrice->setEnabled(calculatorMember);
    const bool others = !job_.OtherMembers().empty();
    cmdOthModify->setEnabled(others);
    cmdOthRemove->setEnabled(others);
    const bool materials = !job_.Materials().empty();
    cmdMaterialModify->setEnabled(materials);
    cmdMaterialRemove->setEnabled(materials);

    // The totals are computed afresh from the whole job and not adjusted by a difference, so any
    // change to a row or price has to be followed by a call of this method to show. The material
    // total fills two labels, which are written together so that they agree.
    const JobTotals totals = ComputeJobTotals(job_);
    Amount(LVLCost, totals.LVLMemberCents);
    Amount(OtherMemberCost, totals.OtherMemberCents);
    Amount(TotalMemberCost, totals.MemberCents());
    Amount(MaterialsCost, totals.MaterialCents);
    Amount(MaterialsCostSummary, totals.MaterialCents);
    Amount(TotalJobCost, totals.JobCents());

    AlignTotals();
}

QString JR::TitleForMessages() const { return Q(job_.TitleForMessages()); }

// ---------------------------------------------------------------------------------------------
// The grids: views of the job's rows

TypeTextFits JR::TypeColumnFits() const
{
    // Whether the member grid's type column shows the type text whole, in the grid's font.
    return [this](const std::string& full) { return FitsCell(LVLMemberGrid, 1, Q(full)); };
}

// Sets the grid to the job's row count, which drops surplus rows, then writes every cell again.
// The selection comes last, because the wanted row may not exist until the grid has its new size.
// Callers that also refresh the buttons do so afterwards, as they depend on this selection.
void JR::ShowLVLMembers(int currentRow)
{
    const TypeTextFits fits = TypeColumnFits();
    const int rows = static_cast<int>(job_.LVLMembers().size());
    LVLMemberGrid->setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        const LVLMemberCells cells = LVLMemberRowCells(job_, r);
        // The cells must stand in the order of kLVLColumns, since SetRow takes each alignment by
        // position. The type text has to remain the second cell as well: TypeColumnFits measures
        // against grid column 1.
        SetRow(LVLMemberGrid, r - 1, kLVLColumns,
               {Q(cells.MemberID), Q(ShownMemberType(cells, fits)), Q(cells.Section), Q(cells.Span),
                Q(cells.MinimumBearingLength), Q(cells.OrderLength), Q(cells.Quantity), Q(cells.Price), Q(cells.Cost)});
    }
    SelectRow(LVLMemberGrid, currentRow);
}

// Follows the same steps as ShowLVLMembers, but needs no fitting test, as its texts go into the
// cells just as the core gives them.
void JR::ShowOtherMembers(int currentRow)
{
    const int rows = static_cast<int>(job_.OtherMembers().size());
    OtherMemberGrid->setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        const OtherMemberCells cells = OtherMemberRowCells(job_, r);
        SetRow(OtherMemberGrid, r - 1, kOtherColumns,
               {Q(cells.Description), Q(cells.Section), Q(cells.OrderLength), Q(cells.Quantity), Q(cells.Price),
                Q(cells.Cost)});
    }
    SelectRow(OtherMemberGrid, currentRow);
}

void JR::ShowMaterials(int currentRow)
{
    const int rows = static_cast<int>(job_.Materials().size());
    MaterialsGrid->setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        const MaterialCells cells = MaterialRowCells(job_, r);
        SetRow(MaterialsGrid, r - 1, kMaterialColumns,
               {Q(cells.Description), Q(cells.Quantity), Q(cells.Price), Q(cells.Cost)});
    }
    SelectRow(MaterialsGrid, currentRow);
}

void JR::BuildMemberDesignRecord()
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // core's function of the same name. The core receives the grid's own fitting test, so the
    // record chooses between the long and the short type text as the member grid does.
    const auto rows = spanwright::BuildMemberDesignRecord(job_, TypeColumnFits());
    MDRGrid->clearContents();
    MDRGrid->setRowCount(static_cast<int>(rows.size()));
    const int normal = TwipsToPixels(kRowHeightTwips);
    // A note wider than the value column wraps in its cell: the row counts the wrapped lines too, so
    // that every note shows whole.
    const auto wrappedLines = [this](const DesignRecordRow& row) {
        // Rows without a note give 0 and keep the normal height. For a note the larger count wins:
        // one with 2 lines of its own that takes 3 in the column counts as 3, and the row is made
        // high enough for 3.
        if (row.NoteLines == 0) return 0;
        return std::max(row.NoteLines, CellTextLines(MDRGrid, 1, Shown(row.Value)));
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const DesignRecordRow& row = rows[static_cast<std::size_t>(r)];
        auto* label = new QTableWidgetItem(Shown(row.Label));
        auto* value = new QTableWidgetItem(Shown(row.Value));
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Starts from the grid's font so that headings differ only in weight and underline. Member
        // headings are bold and underlined, section titles only bold, and the value cell keeps the
        // plain font.
        QFont font = MDRGrid->font();
        font.setBold(row.kind == DesignRecordRow::Kind::MemberHeading ||
                     row.kind == DesignRecordRow::Kind::SectionTitle);
        font.setUnderline(row.kind == DesignRecordRow::Kind::MemberHeading);
        label->setFont(font);
        MDRGrid->setItem(r, 0, label);
        MDRGrid->setItem(r, 1, value);
        const int lines = wrappedLines(row);
        // The height is set for ordinary rows too, because a row kept from the previous record may
        // still have the height of a long note.
        MDRGrid->setRowHeight(r, lines > 1 ? NotesRowHeight(normal, lines) : normal);
    }
}

// ---------------------------------------------------------------------------------------------
// Members handed over and the dialogs' drivers

namespace {

// A member's order length, quantity and price in a dialog's boxes, as the user would type them.
void ShowAmounts(const MemberRecordFields& member, QLineEdit* orderLength, QLineEdit* quantity, QLineEdit* price)
{
    WriteShowingStart(orderLength, Q(BoxTextOfNumber(member.OrderLength)));
    WriteShowingStart(quantity, QString::number(member.Quantity));
    WriteShowingStart(price, Q(BoxTextOfNumber(member.CostPerMetre)));
}

} // namespace

void JR::ShowEdit(const JobEdit& edit, void (JR::*show)(int), QTableWidget* grid)
{
    (this->*show)(edit.row);
    SetUpButtonsAndTotals();
    grid->setFocus();
}

bool JR::SetUpLVLMember(const MemberRecordFields& member, int16_t GridIdx, bool ShowQtyCost)
{
    // The job is changed before anything on screen. A refusal therefore returns with grid, design
    // record and totals untouched and still agreeing with the job.
    const JobEdit set = job_.SetUpLVLMember(member, GridIdx);
    if (!set) {
        Messages::Error(this, Q(set.message));
        return false;
    }
    ShowLVLMembers(set.row);
    BuildMemberDesignRecord();
    SetUpButtonsAndTotals();
    LVLMemberGrid->setFocus();
    // The quantity command works on the grid's current row, so it may run only after
    // ShowLVLMembers has selected the row just written. The member is in the job by now, and
    // cancelling that dialog does not take it out again: the method still returns true.
    if (ShowQtyCost) cmdLVLModifyQtyPrice_Click();
    return true;
}

void JR::cmdLVLModifyQtyPrice_Click()
{
    const int row = CurrentRow(LVLMemberGrid);
    if (row < 1) return;
    const auto fields = job_.LVLMember(row);
    if (!fields) return;
    JR_QtyCost dialog;
    dialog.setWindowTitle(Q(LVLMemberRowCells(job_, row).MemberID) + QStringLiteral(" Order Length, Quantity & Price"));
    ShowAmounts(*fields, dialog.OrderLength, dialog.Qty, dialog.Cost);
    if (ShowsNailLaminatedNote(*fields)) {
        dialog.NoteTitle->show();
        dialog.NoteDetail->show();
    }
    dialog.OrderLength->setFocus();
    dialog.OrderLength->selectAll();
    // The dialog hands its values over through Commit and keeps the answer in Committed, so the
    // job is edited while the dialog is still up and can refuse the values there. The row is
    // captured by value and stays the one the dialog was opened for. After RunModal only the
    // display is left to update.
    dialog.Commit = [this, row](const QuantityAndPrice& values) { return job_.SetQuantityAndPrice(row, values); };
    RunModal(dialog);
    if (dialog.Accepted) ShowEdit(dialog.Committed, &JR::ShowLVLMembers, LVLMemberGrid);
}

void JR::OtherLVLMemberMaintenance(int16_t GridIdx)
{
    JR_OthLVLMembrs dialog;
    AddDescriptions(dialog.MemberType, job_.OtherLVLMemberDescriptions());
    const std::optional<MemberRecordFields> stored =
        GridIdx != 0 ? job_.LVLMember(GridIdx) : std::optional<MemberRecordFields>();
    // A combo box makes its first added item current by itself. With signals blocked, filling the
    // list and clearing the choice to -1 do not look like the user picking a size.
    dialog.Dimension->blockSignals(true);
    // LVLPriceList is read from position 1 up to and including its size. Each item carries that
    // position as its data, so position 1 stands at combo index 0.
    for (std::size_t i = 1; i <= LVLPriceList.size(); ++i)
        dialog.Dimension->addItem(Q(LVLPriceSizeText(LVLPriceList[i])), static_cast<int>(i));
    dialog.Dimension->setCurrentIndex(-1);
    dialog.Dimension->blockSignals(false);
    // Position 0 means that no listed size matches, and the box stays without a choice. Otherwise
    // position 3 selects index 2. Signals are on again here, and the stored amounts are written
    // further down, so they replace anything a handler of this choice puts into those boxes.
    if (const std::size_t size = stored ? StoredSizePosition(*stored) : 0; size > 0)
        dialog.Dimension->setCurrentIndex(static_cast<int>(size) - 1);
    if (stored) {
        dialog.setWindowTitle(QStringLiteral("Modify Other LVL Member"));
        WriteShowingStart(dialog.MemberType, Q(stored->MemberDesc));
        ShowAmounts(*stored, dialog.OrderLength, dialog.Qty, dialog.Cost);
    } else {
        dialog.setWindowTitle(QStringLiteral("Add Other LVL Member"));
        WriteShowingStart(dialog.MemberType, Q(std::string(kNewOtherLVLMemberDescription)));
    }
    dialog.MemberType->setFocus();
    dialog.Commit = [this, GridIdx](const OtherMemberEntry& entry) { return job_.PutOtherLVLMember(GridIdx, entry); };
    RunModal(dialog);
    if (dialog.Accepted) ShowEdit(dialog.Committed, &JR::ShowLVLMembers, LVLMemberGrid);
}

void JR::OtherMemberMaintenance(int16_t GridIdx)
{
    JR_OthMembrs dialog;
    // Two sources fill the list: the standard timber types and then the descriptions this job
    // already uses, so that a text typed once can be picked again. The box itself is blanked after
    // the filling and given the stored description only when a row is being modified.
    for (const auto& description : OtherTimberMemberTypeDescriptions(OtherTimberMemberTypes))
        AddSorted(dialog.MemberType, Q(description));
    AddDescriptions(dialog.MemberType, job_.OtherMemberDescriptions());
    WriteShowingStart(dialog.MemberType, QString());
    if (GridIdx != 0) {
        const auto stored = job_.OtherMember(GridIdx);
        dialog.setWindowTitle(QStringLiteral("Modify Member"));
        if (stored) {
            WriteShowingStart(dialog.MemberType, Q(stored->MemberDesc));
            WriteShowingStart(dialog.Dimension, Q(SectionText(1, stored->DepthDimension, stored->BreadthDimension)));
            ShowAmounts(*stored, dialog.OrderLength, dialog.Qty, dialog.Cost);
        }
    } else {
        // An addition starts with section and price blank; the order length and quantity stay as
        // the dialog opens them.
        dialog.setWindowTitle(QStringLiteral("Add Member"));
        dialog.Dimension->clear();
        dialog.Cost->clear();
    }
    dialog.MemberType->setFocus();
    dialog.Commit = [this, GridIdx](const OtherMemberEntry& entry) {
        return job_.PutOtherTimberMember(GridIdx, entry);
    };
    RunModal(dialog);
    if (dialog.Accepted) ShowEdit(dialog.Committed, &JR::ShowOtherMembers, OtherMemberGrid);
}

// Works like OtherMemberMaintenance, with the dialog's own material list as the first source.
// GridIdx goes unchanged into PutMaterial, so the same number that chose the caption also decides
// between adding and changing.
void JR::MaterialsMaintenance(int16_t GridIdx)
{
    JR_Materials dialog;
    for (const auto& material : dialog.Materials) AddSorted(dialog.Description, Q(material.Description));
    AddDescriptions(dialog.Description, job_.MaterialDescriptions());
    WriteShowingStart(dialog.Description, QString());
    if (GridIdx != 0) {
        const auto stored = job_.Material(GridIdx);
        dialog.setWindowTitle(QStringLiteral("Modify Construction Material"));
        if (stored) {
            WriteShowingStart(dialog.Description, Q(stored->MaterialDescription));
            WriteShowingStart(dialog.Qty, QString::number(stored->Quantity));
            WriteShowingStart(dialog.Cost, Q(BoxTextOfNumber(stored->Cost)));
        }
    } else {
        dialog.setWindowTitle(QStringLiteral("Add Construction Material"));
        dialog.Cost->clear();
    }
    dialog.Description->setFocus();
    dialog.Commit = [this, GridIdx](const MaterialEntry& entry) { return job_.PutMaterial(GridIdx, entry); };
    RunModal(dialog);
    if (dialog.Accepted) ShowEdit(dialog.Committed, &JR::ShowMaterials, MaterialsGrid);
}

// ---------------------------------------------------------------------------------------------
// The LVL member commands and the removals

void JR::cmdLVLAdd_Click()
{
    // The member type picker is built on the main window, so without one the command does nothing.
    MDI* mdi = MainWindow();
    if (mdi == nullptr) return;
    std::optional<int16_t> choice;
    {
        // The inner block destroys the picker before the next dialog or calculator opens. Only the
        // choice outlives it, and it is empty when the user picked nothing.
        MTS dialog(mdi);
        dialog.setWindowTitle(QStringLiteral("Add Veltora LVL Member To Job - Select Member Type"));
        dialog.setWindowIcon(windowIcon());
        dialog.ShowOtherSection(true);
        RunModal(dialog);
        choice = dialog.Choice();
    }
    if (!choice) return;
    // Type 0 stands for a member entered by hand and not designed in a calculator. The Modify
    // command makes the same split on the stored MemberType, so a member comes back to the kind of
    // window it was made in.
    if (*choice == 0) {
        OtherLVLMemberMaintenance(0);
        return;
    }
    // The calculator starts from default fields with only the type filled in. Row 0 travels along
    // with them and makes the result an addition when it is handed back.
    MemberRecordFields member;
    member.MemberType = *choice;
    OpenCalculator(QStringLiteral("Add Veltora LVL Member To Job"), member, 0);
}

void JR::cmdLVLModify_Click()
{
    const int row = CurrentRow(LVLMemberGrid);
    if (row < 1) return;
    const auto member = job_.LVLMember(row);
    if (!member) return;
    if (member->MemberType == 0)
        OtherLVLMemberMaintenance(static_cast<int16_t>(row));
    else
        OpenCalculator(QStringLiteral("Modify Veltora LVL Member For Job"), *member, static_cast<int16_t>(row));
}

void JR::OpenCalculator(const QString& caption, const MemberRecordFields& member, int16_t GridIdx)
{
    // The member grid is where the window's focus comes back to when the calculator closes: the
    // member handed over is on show there.
    LVLMemberGrid->setFocus();
    // Nothing in the job changes here; the result arrives later through SetUpLVLMember with the
    // same GridIdx. That number is a position and not a lasting key: it names the right member
    // only while no row above it is removed.
    OpenJobCalculator(this, caption, member, GridIdx);
}

namespace {

// The current row (from 1) of a grid once the user has agreed to remove it, the question naming it
// as the row shows it. 0 when the grid is empty or the answer is not Yes.
int RowToRemove(QWidget* parent, const QTableWidget* grid, const std::function<std::string(int row)>& nameOfRow,
                const QString& title, const QString& question)
{
    // The empty case has to be settled first, because nameOfRow reads the row's cells from the
    // job. Any answer but Yes gives 0, so callers need a single test before they remove anything.
    const int row = CurrentRow(grid);
    if (row < 1) return 0;
    return Messages::Question(parent, title, question.arg(Q(nameOfRow(row)))) == MessageAnswer::Yes ? row : 0;
}

} // namespace

void JR::cmdLVLRemove_Click()
{
    const int row = RowToRemove(
        this, LVLMemberGrid, [this](int r) { return LVLMemberRowCells(job_, r).MemberID; },
        QStringLiteral("Remove Veltora LVL Member?"),
        QStringLiteral("Are you sure you want to remove Veltora LVL Member %1?"));
    if (row < 1) return;
    job_.RemoveLVLMember(row);
    // The old row number is passed on purpose. After removing row 2 of 3 the former row 3 has
    // moved up and becomes current as row 2; after removing row 3 of 3 SelectRow falls back to row
    // 2; after removing the only row nothing is selected.
    ShowLVLMembers(row);
    SetUpButtonsAndTotals();
    BuildMemberDesignRecord();
    LVLMemberGrid->setFocus();
}

void JR::cmdOthRemove_Click()
{
    const int row = RowToRemove(
        this, OtherMemberGrid, [this](int r) { return OtherMemberRowCells(job_, r).Description; },
        QStringLiteral("Remove Other Member?"), QStringLiteral("Are you sure you want to remove Other Member %1?"));
    if (row < 1) return;
    job_.RemoveOtherMember(row);
    ShowOtherMembers(row);
    SetUpButtonsAndTotals();
    OtherMemberGrid->setFocus();
}

void JR::cmdMaterialRemove_Click()
{
    const int row = RowToRemove(
        this, MaterialsGrid, [this](int r) { return MaterialRowCells(job_, r).Description; },
        QStringLiteral("Remove Construction Material"),
        QStringLiteral("Are you sure you want to remove Construction Material %1?"));
    if (row < 1) return;
    job_.RemoveMaterial(row);
    ShowMaterials(row);
    SetUpButtonsAndTotals();
    MaterialsGrid->setFocus();
}

// ---------------------------------------------------------------------------------------------
// The job file and the file commands

std::optional<QString> JR::ChooseJobFile(const QString& DialogTitle, const QString& FileName)
{
    FileDialogRequest request;
    request.title = DialogTitle;
    request.fileName = FileName;
    // The length is passed with the pointer, so the conversion does not depend on a terminating
    // null.
    request.filter = QString::fromLatin1(kJobFileFilter.data(), static_cast<qsizetype>(kJobFileFilter.size()));
    request.save = true;
    MDI* mdi = MainWindow();
    // The loop is left in two ways: with nothing when the dialog is cancelled, or with a path that
    // passed both checks below. Each objection goes round again and leaves the file on disk
    // untouched.
    for (;;) {
        // Save As starts in the folder of the job's own file, a first Save where the user last worked.
        const auto chosen = mdi ? mdi->AskForJobFile(request, fileName_) : FileDialog::Save(nullptr, request);
        if (!chosen) return std::nullopt;
        // The extension is settled before the checks, so they look at the very file that would be
        // written. A name typed without it may turn into one that exists already.
        const QString path = Q(JobFileNameWithExtension(S(*chosen)));
        // Asked again, the dialog proposes the name just chosen.
        request.fileName = path;
        // Another window's file is never taken: both windows would write it, and Delete in one would
        // delete the other's. That is said before any question of replacing it, which would be moot.
        if (const JR* holder = mdi ? mdi->JobWindowHolding(path, this) : nullptr) {
            // The search leaves this window out, so choosing the window's own file in Save As is
            // allowed and comes to the ordinary question about replacing it.
            Messages::Show(this, MessageIcon::Exclamation, QStringLiteral("Save Job Record"),
                           QStringLiteral("File \"%1\" is open as Job Record %2 in the window \"%3\".  Choose "
                                          "another file.")
                               .arg(path, holder->TitleForMessages(), holder->windowTitle()));
            continue;
        }
        if (QFileInfo::exists(path) &&
            Messages::Question(this, QStringLiteral("Save Job Record"),
                               QStringLiteral("File \"%1\" already exists.  Do you want to replace it?").arg(path)) !=
                MessageAnswer::Yes)
            continue;
        return path;
    }
}

bool JR::SaveJobRecord(const QString& DialogTitle, const QString& FileName)
{
    // The title and the proposed name matter only while the window has no file; with one, it is
    // written without a dialog.
    return fileName_.isEmpty() ? SaveIntoChosenFile(DialogTitle, FileName) : WriteJobFile(fileName_);
}

bool JR::SaveIntoChosenFile(const QString& DialogTitle, const QString& FileName)
{
    const auto path = ChooseJobFile(DialogTitle, FileName);
    // A cancelled dialog ends here silently, as the user knows of it, while a failed write has
    // already been reported by WriteJobFile.
    if (!path || !WriteJobFile(*path)) return false;
    // The window holds a chosen file only once it is written: until then it keeps the file it had,
    // or none, and the next Save asks again.
    fileName_ = *path;
    setWindowTitle(QString::fromLatin1(kModifyJobRecordCaption) + QFileInfo(*path).fileName());
    return true;
}

bool JR::WriteJobFile(const QString& path)
{
    // Override cursors form a stack, so each one set must be restored once. It is restored before
    // the failure message, which would otherwise stand under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WriteResult written = spanwright::SaveJobRecord(job_, std::filesystem::path(S(path)));
    QApplication::restoreOverrideCursor();
    if (written) return true;
    Messages::Show(
        this, MessageIcon::Exclamation, QStringLiteral("Save Job Record"),
        QStringLiteral("The Job Record %1 could not be saved.\r\n\r\n%2").arg(TitleForMessages(), Q(written.error)));
    return false;
}

bool JR::Save()
{
    // The job's own objection is settled before any file is chosen or written, and the focus then
    // goes to the title box.
    if (const auto refusal = job_.SaveRefusal()) {
        Messages::Error(this, Q(*refusal));
        JobTitle->setFocus();
        return false;
    }
    if (!SaveJobRecord(QStringLiteral("Save Job Record"), Q(ProposedJobFileName(job_.Title())))) return false;
    // Reached only after a successful write. Clearing the edited state earlier would let the
    // window close without a question after a failed save.
    job_.MarkSaved();
    SetUpButtonsAndTotals();
    return true;
}

void JR::cmdCopyJob_Click()
{
    // Passes no proposed name and goes past the window's present file. Once written, the new file
    // is the one later saves use; the old file stays as it was last saved, without the edits made
    // since.
    if (!SaveIntoChosenFile(QStringLiteral("Save Job Record As"), QString())) return;
    job_.MarkSaved();
    SetUpButtonsAndTotals();
}

void JR::cmdRemoveJob_Click()
{
    const QString title = TitleForMessages();
    if (Messages::Question(this, QStringLiteral("Delete Job Record?"),
                           QStringLiteral("Are you sure you want to delete Job Record %1?").arg(title)) !=
        MessageAnswer::Yes)
        return;
    // A failed deletion leaves window, file name and edited state as they were, so the user can go
    // on working or try again.
    if (!DeleteFile(std::filesystem::path(S(fileName_)))) {
        Messages::Show(this, MessageIcon::Exclamation, QStringLiteral("Delete Job Record"),
                       QStringLiteral("Unable to Delete Job Record"));
        return;
    }
    // With its file gone the job counts as saved, so that closing the window does not ask whether
    // to save changes to a deleted job.
    job_.MarkSaved();
    // The whole window goes, its frame too, before the message says so.
    if (QMdiSubWindow* frame = SubWindow())
        frame->hide();
    else
        hide();
    Messages::Show(this, MessageIcon::Information, QStringLiteral("Delete Job Record"),
                   QStringLiteral("Job Record %1 has been deleted").arg(title));
    // Comes last because the message above still uses this window as its parent.
    Discard();
}

bool JR::QueryUnload()
{
    if (!job_.Edited()) return true;
    const auto answer =
        Messages::Question(this, QStringLiteral("Save Job Record?"),
                           QStringLiteral("Do you want to save the changes for Job Record %1?").arg(TitleForMessages()),
                           MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) {
        // The edited state decides, and Save clears it only after a successful write. If the save
        // is refused, cancelled or fails, the job is still edited and the window stays open.
        // Answering No closes it and drops the changes.
        Save();
        return !job_.Edited();
    }
    return true;
}

bool JR::OpenJobRecord(const QString& FileName)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenedJob opened = spanwright::OpenJobRecord(S(FileName));
    QApplication::restoreOverrideCursor();
    // A failure is found before job_ or fileName_ is touched. The wait cursor is gone by then, and
    // the window is hidden so that an empty job does not stand behind the message.
    if (!opened.job) {
        hide();
        Messages::Show(
            this, MessageIcon::Exclamation,
            QString::fromLatin1(kFileOpenErrorTitle.data(), static_cast<qsizetype>(kFileOpenErrorTitle.size())),
            Q(opened.message));
        return false;
    }
    // The job is replaced first, since boxes, grids and totals are all filled from it. Writing the
    // boxes under the flag keeps these texts from being handed back to the job as edits.
    job_ = *opened.job;
    {
        const QScopedValueRollback<bool> writing(writingBoxes_, true);
        WriteShowingStart(JobTitle, Q(job_.Details.JobTitle));
        WriteShowingStart(ClientName, Q(job_.Details.ClientName));
        WriteShowingStart(Designer, Q(job_.Details.Designer));
        WriteShowingStart(Company, Q(job_.Details.Company));
        Description->setPlainText(Shown(job_.Details.Description));
        Comments->setPlainText(Shown(job_.Details.Comments));
    }
    ShowLVLMembers(1);
    ShowOtherMembers(1);
    ShowMaterials(1);
    // File name and saved state are set before SetUpButtonsAndTotals, which reads both: a job just
    // opened then offers Save As and Delete but not Save. The grids come before it too, for their
    // current row.
    fileName_ = FileName;
    job_.MarkSaved();
    SetUpButtonsAndTotals();
    BuildMemberDesignRecord();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Printing: the job printouts print between the page header and footer.

void JR::cmdPrintJobSheet_Click()
{
    // Cancel prints nothing, while No prints the sheet without costs. The sheet is made from the
    // job in memory and not from its file, so edits not yet saved are printed as well.
    const auto answer =
        Messages::Question(this, QStringLiteral("Print Job Sheet"),
                           QStringLiteral("Do you want to show Costs on the Job Sheet"), MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return;
    // The member type prints as the grid shows it.
    const bool costs = answer == MessageAnswer::Yes;
    RunWindowPrintout(this, kJobSheetDocument, MessageIcon::Exclamation, [&](PrintSurface& surface) {
        return PrintJobSheetDocument(surface, job_, costs, TypeColumnFits());
    });
}

void JR::cmdPrintJobSummary_Click()
{
    const auto answer = Messages::Question(this, QStringLiteral("Print Job Summary"),
                                           QStringLiteral("Do you want to include Construction Details on the Job "
                                                          "Summary"),
                                           MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return;
    // The member type prints as the grid shows it.
    const bool details = answer == MessageAnswer::Yes;
    // Prints from the job in memory too; here Yes and No decide on the construction details.
    RunWindowPrintout(this, kJobSummaryDocument, MessageIcon::Exclamation, [&](PrintSurface& surface) {
        return PrintJobSummaryDocument(surface, job_, details, TypeColumnFits());
    });
}

// ---------------------------------------------------------------------------------------------
// Window events

void JR::RemoveMCFormsForJob() { CloseJobCalculators(*this); }

// The connection is made here because the constructor runs before the window has a frame in an MDI
// area. Show events come repeatedly, and the flag keeps it to one connection. If there is no frame
// yet, the flag stays false and the next show tries again.
void JR::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // Activating the window closes the calculators it opened.
    if (!activationConnected_)
        if (QMdiSubWindow* frame = SubWindow(); frame && frame->mdiArea()) {
            activationConnected_ = true;
            // The area reports every activation, with null when no subwindow is active. Comparing
            // with this window's own frame lets a calculator become active without being closed.
            // The connection ends with this window, as it is the context object.
            connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
                if (active != nullptr && active == SubWindow()) RemoveMCFormsForJob();
            });
        }
}

void JR::Form_Resize() { ArrangeWindowDecorations(Decorations); }

void JR::Unload()
{
    // The calculators hand their members back to this window, so they are closed before it goes.
    RemoveMCFormsForJob();
    hide();
}

} // namespace spanwright
