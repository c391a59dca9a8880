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

bool ShowWholeNumbers(QLineEdit* box, int characters, std::initializer_list<QString> written)
{
    const QFontMetricsF metrics(box->font());
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest)) widest = QLatin1Char(c);
    qreal longest = metrics.horizontalAdvance(QString(characters, widest));
    // A written text's digits may be any: each is measured as the widest.
    for (QString text : written) {
        for (QChar& c : text)
            if (c.isDigit()) c = widest;
        longest = std::max(longest, metrics.horizontalAdvance(text));
    }
    // A box scrolls its text as soon as the text, rounded to whole pixels, and the cursor after it
    // pass the room between its text margins.
    const int needed = static_cast<int>(std::lround(longest)) + kCursorRoom + 2 * kTextMargin;
    const int lacking = needed - ContentsWidth(box);
    if (lacking <= 0) return false;
    box->resize(box->width() + lacking, box->height());
    return true;
}

} // namespace spanwright
