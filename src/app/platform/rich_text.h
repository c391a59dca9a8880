#pragma once
// Rich-text documents of the program folder shown in Qt text boxes (Qt reads no RTF itself).
#include <QString>

class QTextDocument;
class QTextEdit;

namespace spanwright {

// Reads an RTF file into the document, replacing its content; false (the document unchanged) when
// the file cannot be read or is not rich text.
bool LoadRichTextFile(QTextDocument& document, const QString& fileName);
// Fills the document from RTF text; false when it is not rich text.
bool LoadRichText(QTextDocument& document, const QByteArray& rtf);

// Prints a help document: first offered to the desktop's print command; when the desktop cannot
// print it, the text box's selection (or its whole text) is printed on the program's printer. A
// printer that cannot print shows the "Printer Error" message naming the document.
void PrintRichTextDocument(QTextEdit* box, const QString& fileName, const QString& documentName);

} // namespace spanwright
