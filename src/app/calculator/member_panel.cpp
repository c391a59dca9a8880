/*
 * Builds the input panel of one member type from its description and keeps the inputs in step with
 * each other as the user or the program changes them. The constructor lays out the controls and
 * files them by name in maps, which the access methods and the reactions then use. Changes arrive
 * through Qt signals at OnTextChanged, OnCheckBoxClick and OnOptionClick, which ask core functions
 * what follows and write the answer back into the controls. Such a write raises signals again, so
 * the tag "!" on a control marks the panel's own writes and stops the loop. Focus arrives through
 * eventFilter at OnFocus, which shows pictures and opens or closes the calculator frames. Signal
 * handlers and maps hold references into the description, so it must outlive the panel.
 */
#include "app/calculator/member_panel.h"

#include <algorithm>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/platform/focus_arrival.h"
#include "app/platform/typing_limits.h"
#include "app/platform/window_helpers.h"
#include "core/calculator/calculator_parameters.h"
#include "core/calculator/load_width.h"
#include "core/calculator/panel_reactions.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// Pixel sizes of the panel's layout (the window's font is 11 pixels high).
constexpr int kBoxWidth = 40;
constexpr int kBoxHeight = 20;
// A box is 20 high, so rows at this pitch leave 4 pixels between boxes.
constexpr int kRowPitch = 24;
constexpr int kOptionPitch = 19;
// Room kept free at the top of a group box for its title; the contents start below it.
constexpr int kFrameTitle = 16;
constexpr int kGap = 4;
// A longer label wraps within this width, and its row grows instead of the column.
constexpr int kMaxLabelColumn = 175;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
// Characters, not pixels: the longest text an input box holds.
constexpr int kBoxLength = 4;

// A dynamic Qt property. It is "!" while the panel itself writes to the control and empty
// otherwise.
const char* const kTagProperty = "Tag";

} // namespace

// An option whose key leaves the focus where its panel's reaction put it: Qt's arrow key chooses the
// next option of the group and then moves the focus to that option, over any move of the group's
// reaction (a bearer type goes on to the first joist span), which is therefore made after the key.
class MemberPanel::OptionButton : public QRadioButton {
public:
    OptionButton(const QString& text, QWidget* parent, MemberPanel& panel) : QRadioButton(text, parent), panel_(panel)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // While this flag is set, MoveFocusTo only notes the wanted control in focusAfterKey_. The
        // base class runs the group's reaction inside this call and moves the focus to the option
        // afterwards, so a direct move would be lost.
        panel_.keyOnOption_ = true;
        QRadioButton::keyPressEvent(event);
        panel_.keyOnOption_ = false;
        // The exchange empties the note as it reads it, so a later key that asks for no move does
        // not repeat this one.
        if (QWidget* next = std::exchange(panel_.focusAfterKey_, nullptr)) next->setFocus(Qt::OtherFocusReason);
    }

private:
    MemberPanel& panel_;
};

// Empty for a null control and for one whose tag was never set, so callers can test for "no mark"
// with isEmpty alone.
QString TagOf(const QObject* control) { return control ? control->property(kTagProperty).toString() : QString(); }

void SetTag(QObject* control, const QString& tag)
{
    if (control) control->setProperty(kTagProperty, tag);
}

MemberPanel::MemberPanel(const MemberTypeDescription& typeDescription, QSize size, QWidget* parent)
    : QWidget(parent), typeDescription_(typeDescription)
{
    setObjectName(QStringLiteral("MemberParameters%1").arg(typeDescription.memberType));
    // Must come before the building: MakeOptionGroup reads the panel's width() to decide whether
    // the options fit on one row.
    resize(size);
    const int calculatorsTop = BuildMainColumn(size.width());
    // The calculator frames share one place below the inputs; at most one is open.
    for (const auto& calculator : typeDescription.calculators)
        BuildCalculator(calculator, calculatorsTop, size.width());
}

// ---------------------------------------------------------------------------------------------
// Building

QLineEdit* MemberPanel::MakeTextBox(const ControlDescription& control, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    // Only the widget's object name carries the member type, such as "Span7" for type 7. The map
    // below keeps the plain "Span", which is the name the other methods look up.
    box->setObjectName(Q(control.name == "Span" ? "Span" + std::to_string(typeDescription_.memberType) : control.name));
    // The box holds four characters, also of what the program writes into it.
    box->setMaxLength(kBoxLength);
    // A typed "," would split a field of the calculator parameters text. The rule holds the typing
    // to the same four characters, so that it judges a longer paste whole before Qt cuts it.
    LimitTyping(box, TypingRules{static_cast<std::size_t>(kBoxLength), true, false});
    // Its text selected so that typing replaces it, the box stays so while the focus is away in
    // passing (the window minimised, a click on its title bar).
    KeepSelectionInPassing(box);
    box->resize(kBoxWidth, kBoxHeight);
    textBoxes_[control.name] = box;
    // textChanged also reports texts set by the program, so a restored or calculated value runs
    // the same reaction as typing. The tag is what tells the cases apart where it matters.
    connect(box, &QLineEdit::textChanged, this, [this, &control] { OnTextChanged(control); });
    Watch(box, &control);
    return box;
}

QLabel* MemberPanel::MakeLabel(const QString& text, const std::string& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(Q(name));
    // The first label made under a name stays the one that Label finds; a later one of the same
    // name is still shown but not filed.
    if (!labels_.count(name)) labels_[name] = label;
    return label;
}

MemberPanel::OptionGroupWidgets& MemberPanel::MakeOptionGroup(const ControlDescription& control, QWidget* parent,
                                                              bool stacked)
{
    OptionGroupWidgets& widgets = groups_[control.name];
    widgets.frame = new QGroupBox(Q(control.frameCaption), parent);
    widgets.frame->setObjectName(Q(control.frame));
    widgets.group = new QButtonGroup(widgets.frame);
    widgets.group->setExclusive(true);
    const int available = width() - 2 * kGap;
    int rowWidth = 2 * kGap;
    int widest = 0;
    for (std::size_t i = 0; i < control.options.size(); ++i) {
        auto* option = new OptionButton(Q(control.options[i].caption), widgets.frame, *this);
        option->setObjectName(Q(control.name + "_" + std::to_string(i)));
        option->adjustSize();
        widest = std::max(widest, option->width());
        // The first option adds only its width, later ones a gap as well. Options 50 and 60 wide
        // need 8 + 50 + 8 + 60 = 126 pixels, left margin included.
        rowWidth += option->width() + (i ? 2 * kGap : 0);
        // The button's id is its index in the description. idToggled hands this id to
        // OnOptionClick, so the two numberings must stay equal.
        widgets.group->addButton(option, static_cast<int>(i));
        widgets.options.push_back(option);
        Watch(option, &control);
    }
    // The frame is never narrower than its title with margins, even when its options are short.
    const int titleWidth = widgets.frame->fontMetrics().horizontalAdvance(widgets.frame->title()) + 4 * kGap;
    if (!stacked && rowWidth <= available) {
        int x = 2 * kGap;
        for (QRadioButton* option : widgets.options) {
            option->move(x, kFrameTitle + 1);
            x += option->width() + 2 * kGap;
        }
        widgets.frame->resize(std::max(rowWidth, titleWidth), kFrameTitle + kOptionPitch + kGap);
    } else {
        // One option below the other. Three options start at 17, 36 and 55 and leave y at 74, so
        // the frame becomes 78 high.
        int y = kFrameTitle + 1;
        for (QRadioButton* option : widgets.options) {
            option->move(2 * kGap, y);
            y += kOptionPitch;
        }
        widgets.frame->resize(std::max(widest + 4 * kGap, titleWidth), y + kGap);
    }
    // Done before the signal is connected, so the preset choice runs no reaction while other
    // groups and calculators may not be built yet. An index outside the options, such as -1,
    // leaves the group without a choice.
    if (control.initialOption >= 0 && control.initialOption < static_cast<int>(widgets.options.size()))
        widgets.options[static_cast<std::size_t>(control.initialOption)]->setChecked(true);
    // The reactions of a group run when one of its options is switched on, by the user or the program.
    connect(widgets.group, &QButtonGroup::idToggled, this, [this, &control](int id, bool on) {
        // Changing the choice toggles two buttons, the old one off and the new one on. Only the
        // second counts, so one change gives one reaction, and clearing a group gives none.
        if (on) OnOptionClick(control, id);
    });
    return widgets;
}

void MemberPanel::MoveFocusTo(QWidget* control)
{
    // During a key press on an option the move is put off until OptionButton::keyPressEvent has
    // finished; a mouse click or a change by the program moves the focus at once.
    if (keyOnOption_)
        focusAfterKey_ = control;
    else
        control->setFocus(Qt::OtherFocusReason);
}

void MemberPanel::Watch(QWidget* widget, const ControlDescription* control)
{
    // A null description is allowed and marks a control without an input of its own, as Find
    // Members is.
    watched_[widget] = control;
    widget->installEventFilter(this);
}

// Builds the inputs outside the calculator frames, top to bottom: a text box with its label at the
// left, the "Overhang?" box with its length on one row, option groups in frames (side by side when
// they fit), and Find Members at the right. Answers the top of the calculator frames.
int MemberPanel::BuildMainColumn(int width)
{
    const QFontMetrics metrics = fontMetrics();
    // The column is as wide as the longest label among the inputs stacked here. The overhang
    // length is left out because its label stands beside the check box.
    int labelColumn = 0;
    for (const auto& control : typeDescription_.controls)
        if (control.kind == ControlKind::TextBox && control.calculator.empty() &&
            control.name != typeDescription_.overhangLength)
            labelColumn = std::max(labelColumn, metrics.horizontalAdvance(Q(control.label)) + 2 * kGap);
    labelColumn = std::min(labelColumn, kMaxLabelColumn);

    int y = 0;
    QRect lastFrame;
    bool lastWasGroup = false;
    for (const auto& control : typeDescription_.controls) {
        // Inputs that belong to a calculator are made by BuildCalculator, inside its frame.
        if (!control.calculator.empty()) continue;
        switch (control.kind) {
        case ControlKind::TextBox: {
            if (control.name == typeDescription_.overhangLength) break; // on the row of its check box
            QLabel* label = MakeLabel(Q(control.label),
                                      control.labelName.empty() ? control.name + "_lbl" : control.labelName, this);
            label->setWordWrap(true);
            // The label may wrap, so its height sets the row. A label 30 high gives a row of 34
            // with the box 5 below its top; a one-line label 14 high gives the normal 24 with the
            // box at the top.
            const int labelHeight = label->heightForWidth(labelColumn - kGap);
            const int row = std::max(kRowPitch, labelHeight + kGap);
            label->setGeometry(0, y + (row - labelHeight) / 2 - 1, labelColumn - kGap, labelHeight);
            QLineEdit* box = MakeTextBox(control, this);
            box->move(labelColumn, y + (row - kBoxHeight) / 2 - 2);
            y += row;
            lastWasGroup = false;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(Q(control.label), this);
            check->setObjectName(Q(control.name));
            check->adjustSize();
            check->move(0, y + (kBoxHeight - check->height()) / 2);
            checkBoxes_[control.name] = check;
            connect(check, &QCheckBox::toggled, this, [this, &control] { OnCheckBoxClick(control); });
            Watch(check, &control);
            if (control.name == typeDescription_.overhangCheckBox) {
                // The length box is made together with its check box, wherever the description
                // lists it, and shares the row. It starts at the label column or further right if
                // the check box's caption needs the room.
                if (const ControlDescription* length = typeDescription_.FindControl(typeDescription_.overhangLength)) {
                    const int x = std::max(labelColumn, check->width() + 3 * kGap);
                    QLabel* label = MakeLabel(Q(length->label), length->name + "_lbl", this);
                    label->adjustSize();
                    label->move(x, y + (kBoxHeight - label->height()) / 2);
                    QLineEdit* box = MakeTextBox(*length, this);
                    box->move(x + label->width() + kGap, y);
                }
            }
            y += kRowPitch;
            lastWasGroup = false;
            break;
        }
        case ControlKind::OptionGroup: {
            OptionGroupWidgets& widgets = MakeOptionGroup(control, this, control.stacked);
            widgets.frame->move(0, y);
            lastFrame = widgets.frame->geometry();
            y += widgets.frame->height() + kGap;
            lastWasGroup = true;
            break;
        }
        }
    }

    findMembers_ = new QPushButton(QStringLiteral("Find Members"), this);
    findMembers_->setObjectName(QStringLiteral("FindMembers%1").arg(typeDescription_.memberType));
    Watch(findMembers_, nullptr);
    // Needs a gap of 12 and the button's 90 beside the frame: in a panel 300 wide the frame's
    // right edge may be at most 198. Only a group that ends the column qualifies, and y stays as
    // it is because the frame's height already covers the button.
    if (lastWasGroup && lastFrame.right() + 3 * kGap + kButtonWidth <= width) {
        // Beside the last frame, level with its bottom.
        findMembers_->setGeometry(width - kButtonWidth, lastFrame.bottom() + 1 - kButtonHeight, kButtonWidth,
                                  kButtonHeight);
    } else {
        findMembers_->setGeometry(width - kButtonWidth, y, kButtonWidth, kButtonHeight);
        y += kButtonHeight + kGap;
    }
    return y + kGap;
}

void MemberPanel::BuildCalculator(const CalculatorDescription& calculator, int top, int width)
{
    CalculatorWidgets widgets;
    widgets.description = &calculator;
    widgets.frame = new QGroupBox(Q(calculator.caption), this);
    widgets.frame->setObjectName(Q(calculator.name));
    const QFontMetrics metrics = fontMetrics();

    if (calculator.routine == CalculatorRoutine::ByBearerType) {
        // A calculator by bearer type relies on its description: the group and both span boxes
        // must exist as controls, and there must be one row label. The results of FindControl are
        // used directly.
        const ControlDescription* groupControl = typeDescription_.FindControl(calculator.bearerTypeGroup);
        OptionGroupWidgets& group = MakeOptionGroup(*groupControl, widgets.frame, true);
        group.frame->move(2 * kGap, kFrameTitle + 2);
        const int x = group.frame->geometry().right() + 3 * kGap;
        const int rowTop = kFrameTitle + 10;
        widgets.joistSpanLabel = MakeLabel(Q(calculator.rowLabels.at(0)), calculator.rowLabelName, widgets.frame);
        widgets.joistSpanLabel->adjustSize();
        widgets.joistSpanLabel->move(x, rowTop + 3);
        const ControlDescription* j1 = typeDescription_.FindControl(calculator.spanBoxes.at(0));
        const ControlDescription* j2 = typeDescription_.FindControl(calculator.spanBoxes.at(1));
        widgets.span1Label = MakeLabel(Q(j1->label), j1->labelName, widgets.frame);
        widgets.span2Label = MakeLabel(Q(j2->label), j2->labelName, widgets.frame);
        widgets.span1Label->adjustSize();
        widgets.span2Label->adjustSize();
        const int spanLabelX = x + widgets.joistSpanLabel->width() + 2 * kGap;
        const int boxX = spanLabelX + std::max(widgets.span1Label->width(), widgets.span2Label->width()) + kGap;
        widgets.span1Label->move(spanLabelX, rowTop + 3);
        widgets.span2Label->move(spanLabelX, rowTop + kRowPitch + 3);
        QLineEdit* box1 = MakeTextBox(*j1, widgets.frame);
        QLineEdit* box2 = MakeTextBox(*j2, widgets.frame);
        box1->move(boxX, rowTop);
        box2->move(boxX, rowTop + kRowPitch);
        // The joist spans show once a bearer type is chosen.
        for (QWidget* hidden :
             {static_cast<QWidget*>(widgets.joistSpanLabel), static_cast<QWidget*>(widgets.span1Label),
              static_cast<QWidget*>(box1), static_cast<QWidget*>(widgets.span2Label), static_cast<QWidget*>(box2)})
            hidden->hide();
        widgets.frame->setGeometry(0, top, width, group.frame->geometry().bottom() + 2 * kGap);
    } else {
        // Rows of two span boxes under the headings "Span 1" and "Span 2", each row after its label.
        int rowLabelWidth = 0;
        for (const auto& text : calculator.rowLabels)
            rowLabelWidth = std::max(rowLabelWidth, metrics.horizontalAdvance(Q(text)));
        const int x1 = 3 * kGap + rowLabelWidth + 2 * kGap;
        const int x2 = x1 + kBoxWidth + 4 * kGap;
        const int headingTop = kFrameTitle + 2;
        const int firstRow = headingTop + 15;
        QLabel* headings[2] = {};
        // Boxes are listed row by row, two to a row: index 3 is the second box of the second row.
        for (std::size_t i = 0; i < calculator.spanBoxes.size(); ++i) {
            const std::size_t column = i % 2;
            const std::size_t row = i / 2;
            const ControlDescription* control = typeDescription_.FindControl(calculator.spanBoxes[i]);
            if (row == 0) {
                headings[column] = MakeLabel(Q(control->label), control->name + "_lbl", widgets.frame);
                headings[column]->adjustSize();
                headings[column]->move((column ? x2 : x1) + (kBoxWidth - headings[column]->width()) / 2, headingTop);
            } else {
                // Boxes below the first row have no heading of their own. Their label name leads
                // to the heading of their column, so Label still finds the text that stands over
                // them.
                labels_[control->name + "_lbl"] = headings[column];
            }
            QLineEdit* box = MakeTextBox(*control, widgets.frame);
            box->move(column ? x2 : x1, firstRow + static_cast<int>(row) * kRowPitch);
            if (column == 0) {
                QLabel* rowLabel = MakeLabel(Q(calculator.rowLabels.at(row)),
                                             calculator.name + "_Row" + std::to_string(row + 1), widgets.frame);
                rowLabel->adjustSize();
                rowLabel->move(3 * kGap, firstRow + static_cast<int>(row) * kRowPitch + 3);
            }
        }
        // Rounds up, so an odd last box still gets a row. Two rows end at 33 + 48 and, with the
        // gap, make the frame 85 high.
        const int rows = static_cast<int>((calculator.spanBoxes.size() + 1) / 2);
        widgets.frame->setGeometry(0, top, width, firstRow + rows * kRowPitch + kGap);
    }
    // Closed when the window opens.
    widgets.frame->setEnabled(false);
    widgets.frame->hide();
    calculators_.push_back(widgets);
}

// ---------------------------------------------------------------------------------------------
// Access

QLineEdit* MemberPanel::TextBox(std::string_view name) const
{
    const auto it = textBoxes_.find(name);
    return it == textBoxes_.end() ? nullptr : it->second;
}

QCheckBox* MemberPanel::CheckBox(std::string_view name) const
{
    const auto it = checkBoxes_.find(name);
    return it == checkBoxes_.end() ? nullptr : it->second;
}

QRadioButton* MemberPanel::Option(std::string_view group, int index) const
{
    const auto it = groups_.find(group);
    if (it == groups_.end() || index < 0 || index >= static_cast<int>(it->second.options.size())) return nullptr;
    return it->second.options[static_cast<std::size_t>(index)];
}

QGroupBox* MemberPanel::Frame(std::string_view name) const
{
    // Calculator frames are searched by their own name first, then option groups by the object
    // name of their frame, not by the group's name.
    for (const auto& calculator : calculators_)
        if (calculator.description->name == name) return calculator.frame;
    for (const auto& [group, widgets] : groups_)
        if (widgets.frame->objectName().toStdString() == name) return widgets.frame;
    return nullptr;
}

QLabel* MemberPanel::Label(std::string_view name) const
{
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

std::optional<int> MemberPanel::SelectedOption(std::string_view group) const
{
    // An unknown group and a group without a choice both answer nullopt.
    const auto it = groups_.find(group);
    if (it == groups_.end()) return std::nullopt;
    // The first selected option in the group's order.
    for (std::size_t i = 0; i < it->second.options.size(); ++i)
        if (it->second.options[i]->isChecked()) return static_cast<int>(i);
    return std::nullopt;
}

void MemberPanel::SelectOption(std::string_view group, int index)
{
    const auto it = groups_.find(group);
    if (it == groups_.end()) return;
    OptionGroupWidgets& widgets = it->second;
    // A valid index chooses that option and Qt switches the old one off. Any other index, usually
    // -1, means "no choice" and goes on to the clearing below.
    if (index >= 0 && index < static_cast<int>(widgets.options.size())) {
        widgets.options[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group cannot switch its selected option off; it may for a moment.
    widgets.group->setExclusive(false);
    for (QRadioButton* option : widgets.options) option->setChecked(false);
    widgets.group->setExclusive(true);
}

PanelSnapshot MemberPanel::Snapshot() const
{
    PanelSnapshot panel;
    for (const auto& [name, box] : textBoxes_) panel.SetText(name, box->text().toStdString());
    for (const auto& [name, check] : checkBoxes_) panel.SetChecked(name, check->isChecked());
    // A group without a choice is recorded as -1, the value SelectOption takes to clear a group.
    for (const auto& [name, widgets] : groups_) panel.SelectOption(name, SelectedOption(name).value_or(-1));
    return panel;
}

void MemberPanel::Restore(std::string_view parameters)
{
    WriteRestoreSteps(*this, typeDescription_.memberType, parameters);
}

void MemberPanel::SetText(std::string_view box, std::string_view text)
{
    // Goes through setText, so the change reactions run as for typing, except when the text is
    // already there, since Qt then reports no change. Longer texts are cut to four characters;
    // unknown names are ignored.
    if (QLineEdit* edit = TextBox(box)) edit->setText(Q(std::string(text)));
}

void MemberPanel::SetChecked(std::string_view box, bool ticked)
{
    if (QCheckBox* check = CheckBox(box)) check->setChecked(ticked);
}

void MemberPanel::FocusControl(std::string_view name)
{
    // Looks among text boxes, then check boxes. Option groups cannot be reached by name here, and
    // an unknown name changes nothing.
    QWidget* widget = TextBox(name);
    if (widget == nullptr) widget = CheckBox(name);
    if (widget != nullptr) widget->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Focus

bool MemberPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only a move from another control counts, so the focus coming back in passing does not repeat
    // the picture and frame reactions.
    if (event->type() == QEvent::FocusIn && FocusArrivesFromAnotherControl(static_cast<QWidget*>(watched))) {
        const auto it = watched_.find(watched);
        if (it != watched_.end()) {
            if (watched == findMembers_) {
                if (findMembersGotFocus) findMembersGotFocus();
            } else if (it->second != nullptr) {
                OnFocus(*it->second);
            }
        }
    }
    // The event is passed on, as the control still needs it to take the focus.
    return QWidget::eventFilter(watched, event);
}

QString MemberPanel::PictureKeyOf(const ControlDescription& control) const
{
    const auto bearerType =
        control.pictureBearerTypeGroup.empty() ? std::nullopt : SelectedOption(control.pictureBearerTypeGroup);
    return Q(spanwright::PictureKeyOf(control, bearerType));
}

void MemberPanel::OnFocus(const ControlDescription& control)
{
    // The span box leaves its reaction to the callback: no picture is shown and no frame is closed
    // from here.
    if (control.name == "Span") {
        if (spanGotFocus) spanGotFocus();
        return;
    }
    const QString key = PictureKeyOf(control);
    // An empty key is still reported for an input that hides the span table, because the receiver
    // then hides the table without changing the picture.
    if (showParameterImage && (!key.isEmpty() || control.focusHidesSpanTable)) showParameterImage(key);
    if (!control.calculator.empty()) return; // inside its frame: the frame stays open
    if (!control.opensCalculator.empty()) {
        OpenCalculatorFrame(control.opensCalculator);
        return;
    }
    CloseCalculatorFrames();
}

void MemberPanel::OpenCalculatorFrame(const std::string& name)
{
    // A width or area box's frame opens and the type's other frames close.
    for (auto& calculator : calculators_)
        if (calculator.description->name != name) CloseCalculatorFrame(calculator);
    // isHidden asks for the frame's own state. isVisible would also be false while the window is
    // not on the screen yet, and so could not tell an open frame from a closed one.
    if (CalculatorWidgets* calculator = CalculatorOf(name); calculator && calculator->frame->isHidden()) {
        calculator->frame->setEnabled(true);
        calculator->frame->show();
        calculator->frame->raise();
    }
}

void MemberPanel::CloseCalculatorFrame(CalculatorWidgets& calculator)
{
    if (calculator.frame->isHidden()) return;
    // Hiding alone is not enough: Qt ignores setFocus on a disabled widget, and the boxes in a
    // disabled frame are disabled too. This keeps OnOptionClick from sending the focus into a
    // closed frame.
    calculator.frame->setEnabled(false);
    calculator.frame->hide();
}

void MemberPanel::CloseCalculatorFrames()
{
    for (auto& calculator : calculators_) CloseCalculatorFrame(calculator);
}

QList<QWidget*> MemberPanel::TabStops() const
{
    QList<QWidget*> stops;
    for (const auto& name : TabOrder(typeDescription_)) {
        QWidget* stop = TextBox(name);
        if (stop == nullptr) stop = CheckBox(name);
        if (const auto group = groups_.find(name); group != groups_.end()) {
            // Its chosen option, else the first Tab may reach: once the focus has been in a group,
            // Qt leaves Tab only the option it was on.
            stop = group->second.group->checkedButton();
            // A reachable choice passes through unchanged. With no choice, A disabled and B
            // usable, stop goes from null to A to B and stays at B. If none can be reached, the
            // last option is left and the test below drops it.
            for (QRadioButton* option : group->second.options)
                if (!ReachedByTab(stop)) stop = option;
        }
        if (ReachedByTab(stop)) stops << stop;
    }
    if (ReachedByTab(findMembers_)) stops << findMembers_;
    return stops;
}

bool MemberPanel::OpenCalculatorFrameOf(const QWidget* box)
{
    const auto it = watched_.find(box);
    if (it == watched_.end() || it->second == nullptr || it->second->opensCalculator.empty()) return false;
    const CalculatorWidgets* calculator = CalculatorOf(it->second->opensCalculator);
    // False tells the caller that there was nothing to open, either because the box has no
    // calculator or because its frame is open already.
    if (calculator == nullptr || !calculator->frame->isHidden()) return false;
    // Runs the box's normal focus reaction, so its picture returns along with the frame and other
    // frames close.
    OnFocus(*it->second);
    return true;
}

MemberPanel::CalculatorWidgets* MemberPanel::CalculatorOf(const std::string& name)
{
    for (auto& calculator : calculators_)
        if (calculator.description->name == name) return &calculator;
    return nullptr;
}

MemberPanel::CalculatorWidgets* MemberPanel::CalculatorWriting(const std::string& target)
{
    for (auto& calculator : calculators_)
        if (calculator.description->target == target) return &calculator;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Change and click reactions

void MemberPanel::OnTextChanged(const ControlDescription& control)
{
    // The length box keeps "Overhang?" in step; the tag tells the box's own click reaction.
    if (!typeDescription_.overhangLength.empty() && control.name == typeDescription_.overhangLength) {
        QCheckBox* overhang = CheckBox(typeDescription_.overhangCheckBox);
        // The tag makes OnCheckBoxClick return at once. Without it, ticking or unticking here
        // would run the reaction to a user's click, which may clear the length or move the focus.
        SetTag(overhang, QStringLiteral("!"));
        if (!TrimBlanks(TextBox(control.name)->text().toStdString()).empty())
            overhang->setChecked(true);
        else if (overhang->isChecked())
            overhang->setChecked(false);
        SetTag(overhang, QString());
    }
    if (!control.calculator.empty()) {
        // One of the calculator's own spans changed, so its result is worked out again.
        if (CalculatorWidgets* calculator = CalculatorOf(control.calculator)) WorkOut(*calculator);
    }
    if (CalculatorWidgets* calculator = CalculatorWriting(control.name)) {
        // Only an edit from outside the calculator clears its spans. When WorkOut writes the
        // result, the tag is "!"; without this test, typing a span would write the width and
        // thereby clear the span being typed.
        if (TagOf(TextBox(control.name)).isEmpty()) ClearCalculatorAfterEdit(*calculator);
    }
}

void MemberPanel::OnCheckBoxClick(const ControlDescription& control)
{
    if (control.name != typeDescription_.overhangCheckBox) return;
    QCheckBox* overhang = CheckBox(control.name);
    // The change came from OnTextChanged, which has already settled both controls.
    if (!TagOf(overhang).isEmpty()) return;
    // Unticking the box with 2.5 in the length clears the length. Ticking it with an empty length
    // moves the focus there for the user to type.
    QLineEdit* length = TextBox(typeDescription_.overhangLength);
    if (!TrimBlanks(length->text().toStdString()).empty())
        length->clear(); // its change reaction unticks the box
    else if (overhang->isChecked())
        length->setFocus(Qt::OtherFocusReason);
}

void MemberPanel::WorkOut(CalculatorWidgets& calculator)
{
    const CalculatorDescription& description = *calculator.description;
    std::vector<std::string> texts;
    for (const auto& name : description.spanBoxes) texts.push_back(TextBox(name)->text().toStdString());
    // The views point into texts, so they are made only once that list is complete. Growing it
    // later would move the strings and leave the views dangling.
    std::vector<std::string_view> spans(texts.begin(), texts.end());
    std::optional<int> bearerType;
    if (description.routine == CalculatorRoutine::ByBearerType)
        bearerType = SelectedOption(description.bearerTypeGroup);
    // Only a pointer is passed, without a count, so the description must list as many span boxes
    // as its routine reads.
    const auto result = RunCalculator(description.routine, spans.data(), bearerType);
    // Without a result the target keeps the text it has.
    if (!result) return;
    QLineEdit* target = TextBox(description.target);
    // Marks the write as the calculator's own for OnTextChanged. The mark must be off again right
    // after, or the user's next edit of the box would not clear the spans.
    SetTag(target, QStringLiteral("!"));
    target->setText(Q(*result));
    SetTag(target, QString());
}

void MemberPanel::ClearCalculatorAfterEdit(CalculatorWidgets& calculator)
{
    // The snapshot is taken after the edit, so it holds the new width text together with the spans
    // still standing.
    const auto clearing = ClearingAfterWidthEdit(*calculator.description, Snapshot());
    if (!clearing) return;
    if (clearing->clearsBearerType) {
        for (QWidget* widget :
             {static_cast<QWidget*>(calculator.joistSpanLabel), static_cast<QWidget*>(calculator.span1Label),
              static_cast<QWidget*>(calculator.span2Label)})
            widget->hide();
        for (const auto& name : clearing->spanBoxes) TextBox(name)->hide();
        // Brings the calculator back to its opening state: no bearer type and the joist spans
        // hidden until OnOptionClick shows them again.
        SelectOption(calculator.description->bearerTypeGroup, -1);
    }
    // Each box that really changes runs WorkOut again through OnTextChanged. Where the bearer type
    // is cleared too, that has happened above, so those runs get no bearer type.
    for (const auto& name : clearing->spanBoxes) TextBox(name)->clear();
}

void MemberPanel::OnOptionClick(const ControlDescription& control, int index)
{
    for (auto& calculator : calculators_) {
        const CalculatorDescription& description = *calculator.description;
        if (description.routine != CalculatorRoutine::ByBearerType || description.bearerTypeGroup != control.name)
            continue;
        QLineEdit* j1 = TextBox(description.spanBoxes.at(0));
        QLineEdit* j2 = TextBox(description.spanBoxes.at(1));
        // The label stands for the whole first span row, which is shown and hidden together. The
        // test looks at the label's own state, so it also works while the frame is closed.
        if (calculator.joistSpanLabel->isHidden()) {
            calculator.joistSpanLabel->show();
            calculator.span1Label->show();
            j1->show();
        }
        // Only visibility changes here; a second span that gets hidden keeps its text.
        const bool secondSpan = BearerTypeNeedsSecondJoistSpan(index);
        calculator.span2Label->setVisible(secondSpan);
        j2->setVisible(secondSpan);
        WorkOut(calculator);
        MoveFocusTo(j1); // does nothing while the frame is closed
    }

    // Options that exclude each other.
    const OptionChangeReaction reaction = ReactToOptionChange(typeDescription_, control.name, Snapshot());
    // The snapshot behind this reaction already holds the new choice. Clearing a group only
    // switches options off, which runs no reaction, so two groups that exclude each other cannot
    // clear one another in turn.
    for (const auto& group : reaction.groupsToClear) SelectOption(group, -1);
    for (const auto& change : reaction.availability)
        if (QRadioButton* option = Option(change.group, change.option)) option->setEnabled(change.enabled);
}

} // namespace spanwright
