#pragma once
// A box that takes a number shows the whole of the longest number put into it. The windows' boxes
// have the widths of their design, which were made for a font whose digits are narrower than those
// of the fonts a machine here gives; a box too narrow for its longest number would scroll it and
// cut off its first digits.
#include <QString>

class QLineEdit;

namespace spanwright {

// Widens `box` to the right, by what it lacks, where its width cannot show `characters` of its
// font's widest digit (the longest number the user can type into it) or `longestWritten` (the
// longest text the program writes into it) without scrolling. A box wide enough keeps its width;
// its left edge always stays.
void ShowWholeNumbers(QLineEdit* box, int characters, const QString& longestWritten = QString());

} // namespace spanwright
