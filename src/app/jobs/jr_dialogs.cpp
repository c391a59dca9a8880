/*
 * Builds the job record's entry dialogs and takes what the user enters through one shared OK path.
 * Each constructor lays out its rows in twips with the base class's helpers, adds the buttons and
 * connects its lists, if it has any, so that a choice with a known price fills the price box. On
 * OK a dialog reads its boxes as texts, has a core check turn them into values, and gives the
 * check, the boxes and the commit to Accept. Accept writes corrected texts back, then reports a
 * refusal or closes. A dialog sets Accepted only after Accept returns true, and the ways of
 * cancelling meet in cmdCancel_Click.
 */
#include "app/jobs/jr_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/mdi.h"
#include "app/lists/price_typing.h"
#include "app/platform/dialog_font.h"
#include "app/platform/editable_list.h"
#include "app/platform/messages.h"
#include "app/platform/number_box.h"
#include "app/platform/start_shown_box.h"
#include "app/platform/typing_limits.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"
#include "core/jobs/job_records.h"
#include "core/jobs/job_rows.h"
#include "core/lists/other_timber_member_types.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// What the user may type into the dialogs' boxes, in characters.
constexpr int kOrderLengthTyping = 4;
constexpr int kQuantityTyping = 4;
constexpr int kPriceTyping = 7;
constexpr int kMemberPriceTyping = 6; // the quantity and price dialog's price of a calculator member
constexpr int kDimensionTyping = 8;

// The order lengths the dialogs take at their largest either way, as the program writes a member's
// order length back into its box (Modify): the box shows them whole.
QString LargestOrderLengthText() { return Q(BoxTextOfNumber(kLargestOrderLength)); }
QString MostNegativeOrderLengthText() { return Q(BoxTextOfNumber(kMostNegativeOrderLength)); }

// Puts a checked text back into its box where the check changed it: a number box left empty (or
// holding only blanks) becomes "0". The check leaves every other box as typed, and such a box is not
// written, so that it keeps the user's caret and what the user can undo.
void SetBoxText(QWidget* box, const QString& text)
{
    // A list among the checked boxes is a QComboBox, not a QLineEdit, so the cast gives null and
    // its text stays as it is.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && line->text() != text) WriteShowingStart(line, text);
}

// The hand-over of a dialog's accepted values to the job; a dialog nobody commits for takes them.
template <class Values>
std::function<JobEdit()> Handing(const std::function<JobEdit(const Values&)>& commit, const Values& values)
{
    // Both captures are references: the function must be called while the dialog and the caller's
    // check still exist. The cmdOk_Click methods keep to this, since Accept calls it before it
    // returns and does not store it.
    return [&commit, &values] { return commit ? commit(values) : JobEdit{}; };
}

QLabel* Note(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // A label taller than its text would otherwise centre the text vertically, and the note would
    // not start level with its top edge.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Walks the list to the first item the text belongs before and inserts it there; when there is
// none, `at` has reached count() and the text goes to the end. With A and C in the list, B stops
// at position 1. The result is in order only if the list already was, and a text that is already
// there is added a second time.
void AddSorted(QComboBox* combo, const QString& text)
{
    int at = 0;
    while (at < combo->count() && !ListsBefore(S(text), S(combo->itemText(at)))) ++at;
    combo->insertItem(at, text);
}

// ---------------------------------------------------------------------------------------------

JobDialog::JobDialog(QWidget* parent, int clientWidth, int clientHeight)
    : QDialog(parent ? parent : static_cast<QWidget*>(MainWindow()))
{
    // The derived constructors make the bold font of their note titles from font(), so the
    // dialog's own font has to be in place before they run. Labels and boxes created later as
    // children inherit it too.
    setFont(DialogFont(font(), kWindowFontPixels));
    setWindowFlags(kDialogFrame);
    // The width is final here, but the height is not: FitNote and LayOutInWidth may set a new
    // fixed height.
    setFixedSize(TwipsToPixels(clientWidth), TwipsToPixels(clientHeight));
    if (MDI* mdi = MainWindow(); mdi && windowIcon().isNull()) setWindowIcon(mdi->windowIcon());
}

// The label starts 30 twips lower than the box and is 30 less tall, so both end on the same line:
// at top 960 the label runs from 990 to 1245 and the box from 960 to 1245. Both are children of
// the dialog, which deletes them; callers only keep the pointer.
QLineEdit* JobDialog::Box(const QString& name, const QString& label, int top, int labelLeft, int labelWidth,
                          int boxLeft, int boxWidth, int typingLimit)
{
    auto* caption = new QLabel(label, this);
    Place(caption, labelLeft, top + 30, labelWidth, 255);
    auto* box = new StartShownBox(this);
    box->setObjectName(name);
    Place(box, boxLeft, top, boxWidth, 285);
    LimitTyping(box, typingLimit);
    return box;
}

QLineEdit* JobDialog::NumberBox(const QString& name, const QString& label, int top, int labelLeft, int labelWidth,
                                int boxLeft, int boxWidth, int typingLimit, std::initializer_list<QString> written)
{
    QLineEdit* box = Box(name, label, top, labelLeft, labelWidth, boxLeft, boxWidth, typingLimit);
    ShowWholeNumbers(box, typingLimit, written);
    return box;
}

// The columns 120, 1815 and 1920 are also the ones OtherMemberAmountBoxes passes for its rows.
// Change them in both places, or the lists and the number boxes no longer line up.
void JobDialog::PlaceListRow(QWidget* control, const QString& name, const QString& label, int top, int boxWidth)
{
    auto* caption = new QLabel(label, this);
    Place(caption, 120, top + 30, 1815, 255);
    control->setObjectName(name);
    Place(control, 1920, top, boxWidth, 315);
}

QComboBox* JobDialog::ChoiceList(const QString& name, const QString& label, int top, int boxWidth)
{
    // A QComboBox is not editable unless told to be, which is what limits this list to its own
    // items.
    auto* list = new QComboBox(this);
    PlaceListRow(list, name, label, top, boxWidth);
    return list;
}

EditableList* JobDialog::DescriptionList(const QString& name, const QString& label, int top, int boxWidth)
{
    auto* list = new EditableList(this);
    PlaceListRow(list, name, label, top, boxWidth);
    // The record keeps at most kLongestDescription characters; a longer text the program writes (a
    // job file's) is shown whole, which Qt's own limit of 32,767 would cut.
    list->lineEdit()->setMaxLength(static_cast<int>(kLongestRecordLength));
    // QComboBox::lineEdit() is null for a list that is not editable, so this method relies on
    // EditableList being editable as soon as it is constructed.
    LimitTyping(list->lineEdit(), static_cast<int>(kLongestDescription));
    return list;
}

// Creates the boxes and hands them back through the reference parameters. Qt's Tab key follows the
// order of creation, so the constructors call this after making the type and dimension controls
// and before AddButtons.
void JobDialog::OtherMemberAmountBoxes(QLineEdit*& orderLength, QLineEdit*& quantity, QLineEdit*& price)
{
    orderLength = NumberBox(QStringLiteral("OrderLength"), QStringLiteral("Order Length (m)"), 960, 120, 1815, 1920,
                            495, kOrderLengthTyping, {LargestOrderLengthText(), MostNegativeOrderLengthText()});
    quantity =
        NumberBox(QStringLiteral("Qty"), QStringLiteral("Quantity"), 1320, 120, 1815, 1920, 500, kQuantityTyping);
    // The price of an LVL size or of an other timber member type, as the lists hold it (LargestPriceText).
    price = NumberBox(QStringLiteral("Cost"), QStringLiteral("Price (per Lineal Metre)"), 1680, 120, 1815, 1920, 700,
                      kPriceTyping, {LargestPriceText()});
}

// Call this once the title and the note have been placed, since it measures the note at its
// present width. If the note starts at pixel 28 and needs 120, and the margin comes to 8, the
// dialog becomes at least 156 pixels high.
void JobDialog::FitNote(QLabel* title, QLabel* note)
{
    // The note wraps in its width; the dialog grows when the font needs more lines than designed.
    const int needed = note->heightForWidth(note->width());
    if (needed > note->height()) {
        note->resize(note->width(), needed);
        setFixedHeight(std::max(height(), note->y() + needed + TwipsToPixels(120)));
    }
    // The places are recorded after any growth, so that LayOutInWidth goes back to the fitted note
    // and not to one that cuts its last lines.
    noteTitle_ = title;
    note_ = note;
    titlePlace_ = title->geometry();
    notePlace_ = note->geometry();
    designedHeight_ = height();
}

void JobDialog::LayOutInWidth(int width)
{
    if (note_ == nullptr) return;
    // The controls stand in the dialog, or in the view in which a dialog too large for the screen
    // scrolls them: what holds them grows down to hold the note.
    QWidget* holder = note_->parentWidget();
    // The dialog takes exactly the height given, so it can also shrink back to its designed one.
    // For another holder only the minimum height is raised, and it is not lowered again.
    const auto holdDown = [this, holder](int height) {
        if (holder == this)
            setFixedHeight(height);
        else
            holder->setMinimumHeight(std::max(holder->minimumHeight(), height));
    };
    // Each call starts again from the recorded places. Repeated calls therefore do not push the
    // note further down, and a width that is large enough brings it back beside the boxes.
    noteTitle_->setGeometry(titlePlace_);
    note_->setGeometry(notePlace_);
    holdDown(designedHeight_);
    // QRect::right() is the last column inside the note, so `<` is the exact test: a note at 208
    // that is 185 wide has its right at 392, which fits a width of 393 but not one of 392. A note
    // hidden by its dialog keeps its place and costs no height.
    if (note_->isHidden() || notePlace_.right() < width) return;
    // Below the lowest of the other controls, as far as the designed title stands from the top.
    const int margin = TwipsToPixels(120);
    int bottom = 0;
    // isHidden() tells whether a control was hidden on purpose. isVisible() would be false for all
    // of them before the dialog is shown, and the bottom would come out as 0. Child windows are
    // left out because their geometry is not measured within the holder.
    for (const QWidget* control : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != noteTitle_ && control != note_ && !control->isHidden() && !control->isWindow())
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    noteTitle_->move(margin, bottom + titlePlace_.top());
    // Keeps the width positive when the margins alone take up the space: a width of 10 with
    // margins of 8 would give -6, and becomes 1.
    const int noteWidth = std::max(1, width - 2 * margin);
    // The note keeps its designed distance from its title, and its height is measured anew because
    // narrower text needs more lines.
    note_->setGeometry(margin, noteTitle_->y() + notePlace_.top() - titlePlace_.top(), noteWidth,
                       note_->heightForWidth(noteWidth));
    holdDown(note_->geometry().bottom() + 1 + margin);
}

void JobDialog::AddButtons(int top, int okLeft, int cancelLeft)
{
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    Place(cmdOk, okLeft, top, 975, 375);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Place(cmdCancel, cancelLeft, top, 975, 375);
    // The lambdas call virtual methods, so the derived dialog's version runs although the
    // connection is made in the base class.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The boxes must stand in the same order as the check's texts, because one index serves both and
// refusedBox is used directly as a position in `boxes`. The commit runs only for a check that
// passed.
bool JobDialog::Accept(const DialogCheck& check, const std::vector<QWidget*>& boxes,
                       const std::function<JobEdit()>& commit)
{
    // This comes before the refusal is handled, so even a refused dialog shows the texts the check
    // worked with, such as "0" for an empty number. A null entry is skipped, and the shorter of
    // the two sequences ends the loop.
    for (std::size_t i = 0; i < boxes.size() && i < check.texts.size(); ++i)
        if (boxes[i] != nullptr) SetBoxText(boxes[i], Q(check.texts[i]));
    if (!check) {
        Messages::Error(this, Q(check.message));
        if (QWidget* box = boxes[static_cast<std::size_t>(check.refusedBox)]) FocusRefusedBox(box);
        return false;
    }
    // Stored before it is tested, so after a refusal by the job Committed holds that refusal until
    // the next OK that passes the check.
    Committed = commit ? commit() : JobEdit{};
    if (!Committed) {
        // The job could not take the entry; the user keeps it to change it, or cancels.
        Messages::Error(this, Q(Committed.message));
        if (!boxes.empty() && boxes.front() != nullptr) FocusRefusedBox(boxes.front());
        return false;
    }
    // QDialog sends its accepted() and finished() signals from within this call, before the
    // derived dialog has set Accepted. Code that needs Accepted should read it after exec()
    // returns, not in a handler of those signals.
    accept();
    return true;
}

// The call names QDialog on purpose: a plain reject() would come to the override below, which
// calls cmdCancel_Click again without end.
void JobDialog::cmdCancel_Click() { QDialog::reject(); }

// QDialog calls reject() for Escape and for the close box, so both take the same path as the
// Cancel button, including what a derived dialog clears there.
void JobDialog::reject() { cmdCancel_Click(); }

// ---------------------------------------------------------------------------------------------

JR_QtyCost::JR_QtyCost(QWidget* parent) : JobDialog(parent, 5985, 1800)
{
    setObjectName(QStringLiteral("JR_QtyCost"));
    OrderLength = NumberBox(QStringLiteral("OrderLength"), QStringLiteral("Order Length (m)"), 120, 120, 1635, 1800,
                            500, kOrderLengthTyping, {LargestOrderLengthText(), MostNegativeOrderLengthText()});
    Qty = NumberBox(QStringLiteral("Qty"), QStringLiteral("Quantity"), 480, 120, 1635, 1800, 500, kQuantityTyping);
    // The member's price, from the LVL price list.
    Cost = NumberBox(QStringLiteral("Cost"), QStringLiteral("Price (per Lineal Metre)"), 840, 120, 1635, 1800, 600,
                     kMemberPriceTyping, {LargestPriceText()});
    AddButtons(1320, 1800, 3000);
    NoteTitle = new QLabel(QStringLiteral("Note:"), this);
    NoteTitle->setObjectName(QStringLiteral("NoteTitle"));
    NoteTitle->setFont(DialogFont(font(), kWindowFontPixels, true, true));
    Place(NoteTitle, 2520, 480, 555, 255);
    NoteDetail = Note(this, QStringLiteral("NoteDetail"),
                      QStringLiteral("When ordering quantities, ensure that two Veltora LVL members for each nail "
                                     "laminated beam are specified in the Quantity field."));
    Place(NoteDetail, 3120, 480, 2775, 855);
    FitNote(NoteTitle, NoteDetail);
    // The note is hidden only after FitNote has measured it, so the dialog is already tall enough
    // if the public labels are shown later.
    NoteTitle->hide();
    NoteDetail->hide();
    // Focus set before the dialog is shown is remembered by Qt and takes effect when it appears.
    OrderLength->setFocus();
}

void JR_QtyCost::cmdOk_Click()
{
    const auto check = CheckQuantityAndPrice(S(OrderLength->text()), S(Qty->text()), S(Cost->text()));
    // `check` is a local that outlives the call, as the references in Handing need. The boxes are
    // listed in the order in which their texts went to the check.
    if (Accept(check, {OrderLength, Qty, Cost}, Handing(Commit, check.values))) Accepted = check.values;
}

// Clears the outcome and the boxes before the base class closes the dialog, so that whoever
// regains control after the close already finds them empty.
void JR_QtyCost::cmdCancel_Click()
{
    Accepted.reset();
    OrderLength->clear();
    Qty->clear();
    Cost->clear();
    JobDialog::cmdCancel_Click();
}

// ---------------------------------------------------------------------------------------------

JR_OthLVLMembrs::JR_OthLVLMembrs(QWidget* parent) : JobDialog(parent, 4320, 2685)
{
    setObjectName(QStringLiteral("JR_OthLVLMembrs"));
    MemberType = DescriptionList(QStringLiteral("MemberType"), QStringLiteral("Member Type"), 120, 2300);
    Dimension = ChoiceList(QStringLiteral("Dimension"), QStringLiteral("Member Dimension (mm)"), 480, 975);
    OtherMemberAmountBoxes(OrderLength, Qty, Cost);
    AddButtons(2160, 1320, 2400);
    // This signal also comes when the program changes the selection, not just the user. To show a
    // price other than the list's, choose the size first and write the price afterwards.
    connect(Dimension, &QComboBox::currentIndexChanged, this, [this] { Dimension_Click(); });
    MemberType->setFocus();
}

void JR_OthLVLMembrs::Dimension_Click()
{
    // The index is -1 when the list is emptied or nothing is chosen; the price in the box then
    // stays.
    if (Dimension->currentIndex() < 0) return;
    if (const auto price = OtherLVLMemberPricePrefill(Dimension->currentData().toUInt()))
        WriteShowingStart(Cost, Q(*price));
}

void JR_OthLVLMembrs::cmdOk_Click()
{
    // The chosen size is named by its position in the price list, the item's data.
    const std::size_t size = Dimension->currentIndex() >= 0 ? Dimension->currentData().toUInt() : 0;
    const auto check = CheckOtherLVLMember(S(MemberType->currentText()), size, S(OrderLength->text()), S(Qty->text()),
                                           S(Cost->text()));
    if (Accept(check, {MemberType, Dimension, OrderLength, Qty, Cost}, Handing(Commit, check.values)))
        Accepted = check.values;
}

// ---------------------------------------------------------------------------------------------

JR_OthMembrs::JR_OthMembrs(QWidget* parent) : JobDialog(parent, 7680, 2685)
{
    setObjectName(QStringLiteral("JR_OthMembrs"));
    setWindowTitle(QStringLiteral("Other Member Maintenance"));
    MemberType = DescriptionList(QStringLiteral("MemberType"), QStringLiteral("Member Type"), 120, 2775);
    Dimension = Box(QStringLiteral("Dimension"), QStringLiteral("Member Dimension (mm)"), 480, 120, 1815, 1920, 855,
                    kDimensionTyping);
    auto* dxb = new QLabel(QStringLiteral("(DxB)"), this);
    // Stands 60 twips right of the dimension box: 1920 + 855 + 60 = 2835.
    Place(dxb, 2835, 510, 615, 255);
    OtherMemberAmountBoxes(OrderLength, Qty, Cost);
    AddButtons(2160, 1920, 3000);
    auto* noteTitle = new QLabel(QStringLiteral("Note:"), this);
    noteTitle->setFont(DialogFont(font(), kWindowFontPixels, true, true));
    Place(noteTitle, 4920, 120, 555, 255);
    Notelbl = Note(this, QStringLiteral("Notelbl"),
                   QStringLiteral("Select the Member Type from the list available, or type the required Member Type "
                                  "description.\n\nStandard non-Veltora LVL Timber Member Types can be added, "
                                  "modified, or deleted using the Other Timber Member Types item of the File menu."));
    Place(Notelbl, 4920, 420, 2640, 2160);
    FitNote(noteTitle, Notelbl);
    // editTextChanged follows each change of the text, including one made by the program, so a
    // record's own dimension and price must be written after its member type or the prefill
    // replaces them. The second connection is for picking the item already shown: the text does
    // not change then, but activated still comes and brings the listed values back.
    connect(MemberType, &QComboBox::editTextChanged, this, [this] { FindMemberTypeDetails(); });
    connect(MemberType, &QComboBox::activated, this, [this] { FindMemberTypeDetails(); });
    // The list steps from the type whose dimension and price a name in other letters brought.
    MemberType->SetLookUp([](const QString& typed) -> std::optional<QString> {
        // The types are looked up at each call and not copied into the lambda, so the list and
        // FindMemberTypeDetails work from the same current data.
        const auto type = OtherTimberMemberTypeLookedUp(OtherTimberMemberTypes, S(typed));
        return type ? std::optional<QString>(Q(*type)) : std::nullopt;
    });
    MemberType->setFocus();
}

void JR_OthMembrs::FindMemberTypeDetails()
{
    const auto prefill = OtherTimberMemberPrefill(OtherTimberMemberTypes, S(MemberType->currentText()));
    // A text without a match leaves both boxes alone, so values from an earlier match, or typed by
    // the user, stay while the name is being edited.
    if (!prefill) return;
    // A type may come without a dimension; the box then keeps its text while the price is still
    // replaced.
    if (prefill->Dimension) WriteShowingStart(Dimension, Q(*prefill->Dimension));
    WriteShowingStart(Cost, Q(prefill->Price));
}

void JR_OthMembrs::cmdOk_Click()
{
    const auto check = CheckOtherTimberMember(S(MemberType->currentText()), S(Dimension->text()),
                                              S(OrderLength->text()), S(Qty->text()), S(Cost->text()));
    if (Accept(check, {MemberType, Dimension, OrderLength, Qty, Cost}, Handing(Commit, check.values)))
        Accepted = check.values;
}

// ---------------------------------------------------------------------------------------------

JR_Materials::JR_Materials(QWidget* parent) : JobDialog(parent, 7680, 1965)
{
    setObjectName(QStringLiteral("JR_Materials"));
    setWindowTitle(QStringLiteral("Materials Maintenance"));
    Description = DescriptionList(QStringLiteral("Description"), QStringLiteral("Construction Material"), 120, 2775);
    Qty = NumberBox(QStringLiteral("Qty"), QStringLiteral("Quantity"), 480, 120, 1815, 1920, 500, kQuantityTyping);
    // The price of a construction material, as its list holds it (LargestPriceText).
    Cost = NumberBox(QStringLiteral("Cost"), QStringLiteral("Price"), 840, 120, 1815, 1920, 700, kPriceTyping,
                     {LargestPriceText()});
    AddButtons(1440, 1920, 3000);
    auto* noteTitle = new QLabel(QStringLiteral("Note:"), this);
    noteTitle->setObjectName(QStringLiteral("NoteTitle"));
    noteTitle->setFont(DialogFont(font(), kWindowFontPixels, true, true));
    Place(noteTitle, 4920, 120, 555, 255);
    Notelbl = Note(this, QStringLiteral("Notelbl"),
                   QStringLiteral("Select the Construction Material from the list available, or type the required "
                                  "Construction Material description.\n\nStandard Construction Materials can be "
                                  "added, modified, or deleted using the Other Construction Materials item of the "
                                  "File menu."));
    Place(Notelbl, 4920, 420, 2640, 1500);
    FitNote(noteTitle, Notelbl);
    // Read before the signals are connected, so the handlers find the materials loaded. This copy
    // serves the dialog until it closes; later changes to the stored list do not reach it.
    Materials = ReadConstructionMaterialTypes();
    connect(Description, &QComboBox::editTextChanged, this, [this] { FindMaterialPrice(); });
    connect(Description, &QComboBox::activated, this, [this] { FindMaterialPrice(); });
    // The list steps from the material whose price a name in other letters brought.
    Description->SetLookUp([this](const QString& typed) -> std::optional<QString> {
        const auto material = MaterialLookedUp(Materials, S(typed));
        return material ? std::optional<QString>(Q(*material)) : std::nullopt;
    });
    Description->setFocus();
}

void JR_Materials::showEvent(QShowEvent* event)
{
    // QDialog centres a dialog that has not been moved over its parent in its own showEvent. That
    // has to happen first, or it would undo the correction made in the next step.
    JobDialog::showEvent(event);
    if (MainWindow() != nullptr) KeepFormInsideMDI(this);
}

void JR_Materials::FindMaterialPrice()
{
    // Only a match writes the price, and it replaces one the user typed earlier; the quantity is
    // left alone.
    if (const auto prefill = MaterialPrefill(Materials, S(Description->currentText())))
        WriteShowingStart(Cost, Q(prefill->Price));
}

void JR_Materials::cmdOk_Click()
{
    const auto check = CheckMaterial(S(Description->currentText()), S(Qty->text()), S(Cost->text()));
    // When the check or the job refuses, Accept returns false and Accepted keeps its earlier
    // state, so it does not hold values the job did not take.
    if (Accept(check, {Description, Qty, Cost}, Handing(Commit, check.values))) Accepted = check.values;
}

} // namespace spanwright
