#pragma once
// The About box `About` ("About Spanwright"): "About.rtf" of the program folder, read anew each
// time it opens, filling the dialog, with the Ok button at its fixed place over the text.
#include <QDialog>

#include "app/platform/screen_fit.h"

class QPushButton;
class QTextEdit;

namespace spanwright {

class About : public QDialog, public WrapsToWidth {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    QTextEdit* AboutText;
    QPushButton* cmdOk;

    // On a screen narrower than the box, the text takes the width the box shows and wraps there;
    // the box's height stays, so that the text and Ok scroll down as the fit gives it.
    void LayOutInWidth(int width) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text fills the client area: the box's own, or, where the box scrolls its controls on a
    // screen too small for it (screen_fit.h), the view's content that holds them.
    void Form_Resize();
};

} // namespace spanwright
