#include "app/frame/about.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>

#include "app/frame/program_pictures.h"
#include "app/platform/desktop_conventions.h"
#include "app/platform/drag_end.h"
#include "app/platform/rich_text.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

About::About(QWidget* parent)
    : QDialog(parent), AboutText(new QTextEdit(this)), cmdOk(new QPushButton(QStringLiteral("Ok"), this))
{
    setWindowTitle(QStringLiteral("About Spanwright"));
    setWindowFlags(kDialogFrame);
    setSizeGripEnabled(true);
    AboutText->setObjectName(QStringLiteral("AboutText"));
    ReadByKeys(AboutText);
    EndDragsWhenDroppedOrCancelled(AboutText);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    AboutText->move(0, 0);
    // A missing or unreadable document leaves the box empty, without a message.
    LoadRichTextFile(*AboutText->document(), ProgramFilePath(QStringLiteral("About.rtf")));
    // The keys read the text from its start, which shows as the box opens.
    AboutText->moveCursor(QTextCursor::Start);
    resize(TwipsToPixels(8310), TwipsToPixels(6795));
    cmdOk->setGeometry(TwipsToPixels(3000), TwipsToPixels(5880), TwipsToPixels(975), TwipsToPixels(375));
    cmdOk->raise();
    // Ok is no default: Enter in the text, which the keys read, closes nothing; Enter or Space on Ok,
    // and Escape, close the box.
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    AboutText->installEventFilter(this);
}

void About::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

bool About::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* client = AboutText->parentWidget();
    if (watched == AboutText && event->type() == QEvent::ParentChange && client != this) {
        client->installEventFilter(this);
        Form_Resize();
    } else if (watched == client && client != this && event->type() == QEvent::Resize) {
        Form_Resize();
    }
    return QDialog::eventFilter(watched, event);
}

void About::LayOutInWidth(int width) { AboutText->resize(width, AboutText->height()); }

void About::Form_Resize()
{
    const QWidget* client = AboutText->parentWidget();
    AboutText->setGeometry(0, 0, client->width(), client->height() - 2 * AboutText->y());
}

} // namespace spanwright
