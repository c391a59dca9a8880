#pragma once
// The About box `About` ("About Spanwright"): "About.rtf" of the program folder, read anew each
// time it opens, filling the dialog, with the Ok button at its fixed place over the text.
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace spanwright {

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    QTextEdit* AboutText;
    QPushButton* cmdOk;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text fills the client area: the box's own, or, where the box scrolls its controls on a
    // screen too small for it (screen_fit.h), the view's content that holds them.
    void Form_Resize();
};

} // namespace spanwright
