#pragma once
// Typing limits of text boxes: the user may type at most `limit` characters (0: no limit), and only
// characters that an 8-bit file can store; a longer paste is cut to what fits. Texts the program
// writes into a box are never shortened.
class QLineEdit;
class QPlainTextEdit;

namespace spanwright {

void LimitTyping(QLineEdit* box, int limit);
void LimitTyping(QPlainTextEdit* box, int limit);

} // namespace spanwright
