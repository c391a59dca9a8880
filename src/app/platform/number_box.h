#pragma once
// A box that takes a number shows the whole of the longest number put into it: the windows' boxes
// have the widths of their design, which were made for a font whose digits are narrower than those of
// the fonts a machine here gives, and a box too narrow for its longest number would scroll it and cut
// off its first digits.
#include <initializer_list>

#include <QString>

class QLineEdit;

namespace spanwright {

// Widens `box` to the right, by what it lacks, where its width cannot show `characters` of its
// font's widest digit (the longest number the user can type into it) or any of `written` (the
// longest texts the program writes into it, each digit measured as the font's widest) without
// scrolling. A box wide enough keeps its width; its left edge always stays. True when the box was
// widened.
bool ShowWholeNumbers(QLineEdit* box, int characters, std::initializer_list<QString> written = {});

} // namespace spanwright
