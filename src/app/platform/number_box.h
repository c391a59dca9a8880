#pragma once
// What a one-line box shows of the texts put into it. A box that takes a number shows the whole of
// the longest number put into it: the windows' boxes have the widths of their design, which were made
// for a font whose digits are narrower than those of the fonts a machine here gives, and a box too
// narrow for its longest number would scroll it and cut off its first digits. A box the program writes
// a text into shows that text from its start, also once the focus arrives.
#include <initializer_list>

#include <QString>

class QLineEdit;

namespace spanwright {

// Widens `box` to the right, by what it lacks, where its width cannot show `characters` of its
// font's widest digit (the longest number the user can type into it) or any of `written` (the
// longest texts the program writes into it) without scrolling. A box wide enough keeps its width; its
// left edge always stays. True when the box was widened.
bool ShowWholeNumbers(QLineEdit* box, int characters, std::initializer_list<QString> written = {});

// The longest price of `wholeDigits` whole digits with its cents, as the program writes it into a box.
QString PriceWithCents(int wholeDigits);

// `box` shows a text the program writes into it from its start, where Qt would leave the caret, and
// with it the view, at the text's end; and so when the focus arrives with its whole text selected.
void ShowFromStart(QLineEdit* box);

} // namespace spanwright
