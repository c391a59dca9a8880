#include "app/platform/editable_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "app/platform/start_shown_box.h"

namespace spanwright {

namespace {

// The way a key steps an editable list, as Qt's list reads it: Down and Page Down one item down, Up
// and Page Up one up. Alt+Down opens the popup, and with Ctrl the arrows belong to the box.
int StepOfKey(const QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Down:
        return control || event->modifiers().testFlag(Qt::AltModifier) ? 0 : 1;
    case Qt::Key_PageDown:
        return 1;
    case Qt::Key_Up:
        return control ? 0 : -1;
    case Qt::Key_PageUp:
        return -1;
    default:
        return 0;
    }
}

} // namespace

EditableList::EditableList(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setLineEdit(new StartShownBox(this));
    // Without a completer Qt's list finds a typed text among its items exactly, so that a name typed
    // in other letters ("stud timber" for the type "Stud Timber") stays as typed when the user leaves
    // the box or presses Enter; and Enter adds no item, which would be picked and rewrite the price
    // the user typed over the looked-up one.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // What the user types and what the program writes. The program adds every item before it writes
    // the box, and takes none away or changes one: the box's text is all the list follows.
    connect(this, &QComboBox::editTextChanged, this, [this] { FollowTheBox(); });
}

int EditableList::ItemNamed(const QString& text) const
{
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int EditableList::ItemShown() const
{
    const QString text = currentText();
    if (const int exact = ItemNamed(text); exact >= 0 || !lookUp_) return exact;
    // The item of the entry the look-up takes; the list shows its items sorted, so its row is found
    // by its text.
    const std::optional<QString> lookedUp = lookUp_(text);
    return lookedUp ? ItemNamed(*lookedUp) : -1;
}

void EditableList::FollowTheBox()
{
    // Qt can make no item current without writing its text into the box, so while the box names an
    // item only by the look-up, or none, the list keeps its last one and the steps below start from
    // the item the box names instead.
    if (const int shown = ItemNamed(currentText()); shown >= 0 && shown != currentIndex()) setCurrentIndex(shown);
}

void EditableList::StepFromTheBox(int by)
{
    // The box then shows the item's text, and what looks up its text does so.
    if (const int to = ItemShown() + by; to >= 0 && to < count()) setCurrentIndex(to);
}

void EditableList::keyPressEvent(QKeyEvent* event)
{
    const int step = StepOfKey(event);
    if (step == 0 || ItemNamed(currentText()) >= 0) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    StepFromTheBox(step);
}

void EditableList::wheelEvent(QWheelEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool steps = style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this) &&
                       !view()->isVisible() && event->angleDelta().y() != 0;
    if (!steps || ItemNamed(currentText()) >= 0) {
        QComboBox::wheelEvent(event);
        return;
    }
    event->accept();
    // Turned towards the user, the wheel steps down the list.
    StepFromTheBox(event->angleDelta().y() < 0 ? 1 : -1);
}

void EditableList::showPopup()
{
    // An item longer than the box (a description as long as a list file holds) is listed whole: the
    // popup is at least as wide as its widest item, and its scroll bar beside it where it has one.
    int widest = view()->sizeHintForColumn(modelColumn()) + 2 * view()->frameWidth();
    if (count() > maxVisibleItems()) widest += view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(widest);
    QComboBox::showPopup();
    if (ItemNamed(currentText()) >= 0) return;
    if (const int lookedUp = ItemShown(); lookedUp >= 0) {
        // The item looked up highlighted and in sight, as Qt shows its current one: picked, its text
        // replaces the typed one.
        const QModelIndex item = model()->index(lookedUp, modelColumn(), rootModelIndex());
        view()->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
        view()->scrollTo(item);
        return;
    }
    // Nothing highlighted, and the list from its start: Down in the popup then goes to the first item.
    view()->selectionModel()->clear();
    view()->scrollToTop();
}

} // namespace spanwright
