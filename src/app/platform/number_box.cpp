#include "app/platform/number_box.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace spanwright {

namespace {

// The blank a box keeps on either side of its text inside its contents (Qt's own line edit keeps 2
// pixels), and the pixel it keeps for the cursor after the text.
constexpr int kTextMargin = 2;
constexpr int kCursorRoom = 1;

// The width the box's style gives its contents (the box less its frame) and its text margins.
int ContentsWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - margins.left() -
           margins.right();
}

// A box whose whole text Qt selects as the focus arrives (by Tab, or as a dialog opens) keeps it
// selected with the caret, and with it the view, at the text's start rather than its end.
class StartShownOnArrival : public QObject {
public:
    StartShownOnArrival(QLineEdit* box, QObject* receiver) : QObject(box), box_(box)
    {
        receiver->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || delivering_) return false;
        // The box takes the focus first, as it would without this; then the selection is turned round.
        delivering_ = true;
        QCoreApplication::sendEvent(receiver, event);
        delivering_ = false;
        const int length = static_cast<int>(box_->text().size());
        if (length > 0 && box_->selectionStart() == 0 && box_->selectionLength() == length)
            box_->setSelection(length, -length);
        return true;
    }

private:
    QLineEdit* box_;
    bool delivering_ = false;
};

} // namespace

bool ShowWholeNumbers(QLineEdit* box, int characters, std::initializer_list<QString> written)
{
    const QFontMetricsF metrics(box->font());
    qreal digit = 0;
    for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    qreal longest = digit * characters;
    for (const QString& text : written) longest = std::max(longest, metrics.horizontalAdvance(text));
    // A box scrolls its text as soon as the text, rounded to whole pixels, and the cursor after it
    // pass the room between its text margins.
    const int needed = static_cast<int>(std::lround(longest)) + kCursorRoom + 2 * kTextMargin;
    const int lacking = needed - ContentsWidth(box);
    if (lacking <= 0) return false;
    box->resize(box->width() + lacking, box->height());
    return true;
}

QString PriceWithCents(int wholeDigits) { return QString(wholeDigits, QLatin1Char('9')) + QStringLiteral(".99"); }

void ShowFromStart(QLineEdit* box)
{
    // A text the program writes leaves the box unmodified; what the user types or drops modifies it.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified()) box->setCursorPosition(0);
    });
    // An editable list takes the focus for its line and hands the focus event to it.
    auto* list = qobject_cast<QComboBox*>(box->parentWidget());
    new StartShownOnArrival(box, list != nullptr && list->lineEdit() == box ? static_cast<QObject*>(list) : box);
}

} // namespace spanwright
