#include "app/platform/dialog_font.h"

#include <cmath>

#include <QFontMetricsF>
#include <QStringList>

namespace spanwright {

namespace {

// The letters whose average advance measures a dialog font's width.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
// The design font: 6 pixels a letter at 11 pixels high.
constexpr double kDesignLetterWidth = 6.0;
constexpr double kDesignPixels = 11.0;

} // namespace

QFont DialogFont(const QFont& base, int pixels, bool bold, bool underline)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica"), base.family()});
    font.setPixelSize(pixels);
    font.setStretch(QFont::Unstretched);
    font.setBold(false);
    font.setItalic(false);
    // Measured in the regular weight: the design's bold is its regular face made heavier, so a bold
    // text keeps the stretch of the regular one.
    const double letterWidth = QFontMetricsF(font).horizontalAdvance(kLetters) / kLetters.size();
    const double designWidth = kDesignLetterWidth * pixels / kDesignPixels;
    if (letterWidth > designWidth) font.setStretch(static_cast<int>(std::floor(100 * designWidth / letterWidth)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace spanwright
