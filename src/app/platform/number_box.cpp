#include "app/platform/number_box.h"

#include <algorithm>
#include <cmath>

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

} // namespace

void ShowWholeNumbers(QLineEdit* box, int characters, const QString& longestWritten)
{
    const QFontMetricsF metrics(box->font());
    qreal digit = 0;
    for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    const qreal longest = std::max(digit * characters, metrics.horizontalAdvance(longestWritten));
    // A box scrolls its text as soon as the text, rounded to whole pixels, and the cursor after it
    // pass the room between its text margins.
    const int needed = static_cast<int>(std::lround(longest)) + kCursorRoom + 2 * kTextMargin;
    const int lacking = needed - ContentsWidth(box);
    if (lacking > 0) box->resize(box->width() + lacking, box->height());
}

} // namespace spanwright
