#pragma once
// Message boxes of the program, behind one seam so that tests can answer them.
//
// Every window shows its messages through Messages::Show (or the short forms below) instead of
// QMessageBox. In a test, a MessagesTestScope is made first: then no box appears; each message is
// recorded (icon, title, text, buttons) and answered from the answers preset with PresetAnswer, in
// order; a message with no preset answer is answered as Escape would (Cancel, else No, else Ok).
// A test can also look at the real box, or answer in it as the user does.
//
//     MessagesTestScope messages;
//     messages.PresetAnswer(MessageAnswer::Cancel);
//     window.close();                              // asks "Save Job Record?"
//     EXPECT_EQ(messages.Shown().at(0).title, "Save Job Record?");
//
// Texts use CR LF between paragraphs as the program's texts do; the box shows them as line breaks.
// A long run without a blank (a file name) is shown whole, broken over lines where the box is
// narrower than it; an amount ("-$5.00") is never broken, not even at its minus sign; a text copied
// from the box is the text as written.
#include <deque>
#include <functional>
#include <vector>

#include <QString>

class QMessageBox;
class QWidget;

namespace spanwright {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct ShownMessage {
    MessageIcon icon = MessageIcon::None;
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

class Messages {
public:
    // Shows a modal message box owned by `parent` (the main window when null) and answers the button
    // pressed; closing the box answers Cancel, No or Ok as Escape would.
    static MessageAnswer Show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                              MessageButtons buttons = MessageButtons::Ok);

    // The exclamation box titled "Error" with an OK button, used for input and launch errors.
    static void Error(QWidget* parent, const QString& text);
    // A question with Yes and No (removals, replacing a file) or Yes, No and Cancel (saving changes).
    static MessageAnswer Question(QWidget* parent, const QString& title, const QString& text,
                                  MessageButtons buttons = MessageButtons::YesNo);

private:
    friend class MessagesTestScope;
};

// While it exists, message boxes are recorded and answered from presets instead of shown.
class MessagesTestScope {
public:
    MessagesTestScope();
    ~MessagesTestScope();
    MessagesTestScope(const MessagesTestScope&) = delete;
    MessagesTestScope& operator=(const MessagesTestScope&) = delete;

    void PresetAnswer(MessageAnswer answer);
    const std::vector<ShownMessage>& Shown() const;
    // Runs at each message as it is shown, to look at the windows as the user sees them then.
    void WhenShown(std::function<void(const ShownMessage&)> look);
    // Shows each message also in the box the user would see, not modally and laid out as Qt lays
    // it out, and runs `look` at it before the box closes and the message is answered.
    void LookAtBoxes(std::function<void(QMessageBox&)> look);
    // Shows each message in the box the user would see, modally as the program shows it, and runs
    // `answer` in it to answer it as the user does (keys, clicks); the message is answered as the box
    // answers. A box `answer` leaves open is closed as Escape closes it.
    void AnswerInBoxes(std::function<void(QMessageBox&)> answer);
    void Clear();
};

} // namespace spanwright
