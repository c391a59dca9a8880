#pragma once
// The application help window `AH` ("Spanwright Help"): "AH.rtf" of the program folder in a text
// box below a bar with a Print button. It stands against the right edge of the main window's
// client area, 4900 twips wide, from top to bottom. At most one exists (SpanwrightHelp finds it).
#include "app/frame/child_window.h"

class QPushButton;
class QTextEdit;

namespace spanwright {

class AH : public ChildWindow {
    Q_OBJECT
public:
    explicit AH(QWidget* parent = nullptr);

    // Places the window and reads the document; false after "Unable to view the Spanwright
    // Application Help" was shown (the caller then discards the window).
    bool Form_Load();
    void cmdPrint_Click();

    QWidget* MenuBar;
    QPushButton* cmdPrint;
    QTextEdit* RTB;

    static constexpr const char* kDocumentName = "Spanwright Application Help";

    // The text fills the window below the bar, however large: the bar with its Print button, and a
    // few lines of the text.
    QSize LayoutMinimum() const override;
    // As it opens: a column at the area's right edge, as high as the area.
    QSize DesignedSize() const override;

protected:
    void Form_Resize() override;
};

} // namespace spanwright
