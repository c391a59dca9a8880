#pragma once
// The input panel of one member type (`MemberParameters(k)` of the calculator window), built from the
// member type's description: its span box, text boxes, option groups and check boxes with their
// captions, the Find Members button, and its load-width and roof-area calculator frames. The panel
// carries the inputs' own reactions:
//   - focus: the picture of the focused input (through the window's ShowParameterImage), opening the
//     calculator frame of a width or area box and closing the frames when any other input outside
//     them takes the focus;
//   - the "Overhang?" box and its length box, which keep each other in step under the tag "!";
//   - every change of a calculator's span box works its width or area out and writes it under the
//     tag "!"; a change of the width or area box without the tag (the user's own) clears the
//     calculator;
//   - the bearer type options show the joist span boxes they need, work the width out and move the
//     focus to the first joist span, chosen by a click, Space or an arrow key;
//   - the floor joist's floor weight 70 and joist spacings 400 and 600 exclude each other.
// Every text box takes at most four characters, the program's own writes included, and refuses a
// ",", which would split a field of the calculator parameters text.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace spanwright {

class MemberPanel : public QWidget {
    Q_OBJECT
public:
    // Builds the panel, `size` large, in the parent's font.
    MemberPanel(const MemberTypeDescription& typeDescription, QSize size, QWidget* parent);

    const MemberTypeDescription& TypeDescription() const { return typeDescription_; }

    // The controls by their names ("Span" is the span box); null for a name the panel has not.
    QLineEdit* TextBox(std::string_view name) const;
    QCheckBox* CheckBox(std::string_view name) const;
    QRadioButton* Option(std::string_view group, int index) const;
    // An option group's frame or a calculator frame.
    QGroupBox* Frame(std::string_view name) const;
    // A label by its control name (B1_FLW_J1_lbl, B1_FLW_JoistSpan_lbl) or, for a text box without
    // one, the text box's name followed by "_lbl".
    QLabel* Label(std::string_view name) const;
    QPushButton* FindMembers() const { return findMembers_; }

    std::optional<int> SelectedOption(std::string_view group) const;
    // Switches an option on as a click does (its group's reactions run); a negative index switches
    // every option of the group off.
    void SelectOption(std::string_view group, int index);
    // Writes a box's text or ticks a check box as the program does (its reactions run); nothing for a
    // name the panel has not.
    void SetText(std::string_view box, std::string_view text);
    void SetChecked(std::string_view box, bool ticked);

    // The panel as the finder reads it.
    PanelSnapshot Snapshot() const;

    // Writes the inputs of a stored calculator parameters text back, making the core's restore
    // writes one at a time as a user's change would (the reactions of each input run before the
    // next is written). A stored width or area that differs from what its calculator's restored
    // spans give therefore clears those spans (and a bearer's bearer type), as a user's edit does.
    void Restore(std::string_view parameters);

    // Gives the focus to a control after an input error (its focus reaction runs).
    void FocusControl(std::string_view name);

    // Closes (disables and hides) every open calculator frame of the panel.
    void CloseCalculatorFrames();

    // The controls Tab reaches now, in their order: the inputs down the panel, then Find Members;
    // after a width or area box the controls of its calculator frame while the frame is open (its
    // option group, then the span boxes it shows). An option group is one stop, its chosen option or
    // else the first Tab may reach. Only what can take the focus now is in it: a closed frame's
    // controls never are.
    QList<QWidget*> TabStops() const;
    // Opens the calculator frame of a width or area box as the box's focus opens it (the box's
    // picture, the type's other frames closed), when `box` is such a box and its frame is closed:
    // Shift+Tab from the input after the box goes back into the frame. Answers whether it opened one.
    bool OpenCalculatorFrameOf(const QWidget* box);

    // The window's reactions that the panel calls: a picture for a key (empty: only hide the span
    // table and select the focused text), and the focus of the span box and of Find Members.
    std::function<void(const QString& key)> showParameterImage;
    std::function<void()> spanGotFocus;
    std::function<void()> findMembersGotFocus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OptionGroupWidgets {
        QGroupBox* frame = nullptr;
        QButtonGroup* group = nullptr;
        std::vector<QRadioButton*> options;
    };
    struct CalculatorWidgets {
        const CalculatorDescription* description = nullptr;
        QGroupBox* frame = nullptr;
        // Bearer calculators: what a bearer type shows and a width edit hides again.
        QLabel* joistSpanLabel = nullptr;
        QLabel* span1Label = nullptr;
        QLabel* span2Label = nullptr;
    };

    int BuildMainColumn(int width);
    void BuildCalculator(const CalculatorDescription& calculator, int top, int width);
    QLineEdit* MakeTextBox(const ControlDescription& control, QWidget* parent);
    QLabel* MakeLabel(const QString& text, const std::string& name, QWidget* parent);
    OptionGroupWidgets& MakeOptionGroup(const ControlDescription& control, QWidget* parent, bool stacked);
    void Watch(QWidget* widget, const ControlDescription* control);
    // Gives a reaction's control the focus; a key on an option moves the focus itself after its
    // reaction, so this move is made after the key (OptionButton).
    void MoveFocusTo(QWidget* control);

    void OnFocus(const ControlDescription& control);
    QString PictureKeyOf(const ControlDescription& control) const;
    void OpenCalculatorFrame(const std::string& name);
    void CloseCalculatorFrame(CalculatorWidgets& calculator);

    void OnTextChanged(const ControlDescription& control);
    void OnCheckBoxClick(const ControlDescription& control);
    void OnOptionClick(const ControlDescription& control, int index);
    void WorkOut(CalculatorWidgets& calculator);
    void ClearCalculatorAfterEdit(CalculatorWidgets& calculator);
    CalculatorWidgets* CalculatorOf(const std::string& name);
    CalculatorWidgets* CalculatorWriting(const std::string& target);

    const MemberTypeDescription& typeDescription_;
    std::map<std::string, QLineEdit*, std::less<>> textBoxes_;
    std::map<std::string, QCheckBox*, std::less<>> checkBoxes_;
    std::map<std::string, OptionGroupWidgets, std::less<>> groups_;
    std::map<std::string, QLabel*, std::less<>> labels_;
    std::vector<CalculatorWidgets> calculators_;
    std::map<const QObject*, const ControlDescription*> watched_;
    QPushButton* findMembers_ = nullptr;
    // An option of the panel, whose key leaves the focus where a reaction of the key put it.
    class OptionButton;
    // While a key on an option runs: the control a reaction of the key gives the focus to.
    bool keyOnOption_ = false;
    QWidget* focusAfterKey_ = nullptr;
};

// The tag of a text box or check box: "!" while the program writes it, so that its change or click
// reaction can tell the write from the user's.
QString TagOf(const QObject* control);
void SetTag(QObject* control, const QString& tag);

} // namespace spanwright
