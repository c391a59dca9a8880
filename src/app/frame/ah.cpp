#include "app/frame/ah.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "app/frame/mdi.h"
#include "app/frame/program_pictures.h"
#include "app/platform/desktop_conventions.h"
#include "app/platform/dialog_font.h"
#include "app/platform/drag_end.h"
#include "app/platform/messages.h"
#include "app/platform/rich_text.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

namespace {

// The height of the bar with the Print button, across the top of the window, above the text box.
constexpr int kBarHeightTwips = 495;
// The width the window opens at.
constexpr int kWidthTwips = 4900;

} // namespace

AH::AH(QWidget* parent)
    : ChildWindow(parent), MenuBar(new QWidget(this)), cmdPrint(new QPushButton(QStringLiteral("Print"), MenuBar)),
      RTB(new QTextEdit(this))
{
    setWindowTitle(QStringLiteral("Spanwright Help"));
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // The bar's twips were measured for the windows' font: in a larger one the caption fills the
    // button, under its focus frame. The document keeps the fonts it is written in.
    MenuBar->setFont(DialogFont(font(), kWindowFontPixels));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    RTB->setObjectName(QStringLiteral("RTB"));
    ReadByKeys(RTB);
    EndDragsWhenDroppedOrCancelled(RTB);
    MenuBar->setGeometry(0, 0, width(), TwipsToPixels(kBarHeightTwips));
    cmdPrint->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(855), TwipsToPixels(255));
    connect(cmdPrint, &QPushButton::clicked, this, &AH::cmdPrint_Click);
}

bool AH::Form_Load()
{
    if (QMdiSubWindow* frame = SubWindow()) {
        const QSize client = frame->mdiArea()->viewport()->size();
        const int width = TwipsToPixels(kWidthTwips);
        frame->setGeometry(client.width() - width, 0, width, client.height());
    }
    if (!LoadRichTextFile(*RTB->document(), ProgramFilePath(QStringLiteral("AH.rtf")))) {
        Messages::Show(MainWindow(), MessageIcon::Exclamation, QStringLiteral("Error"),
                       QStringLiteral("Unable to view the Spanwright Application Help"));
        return false;
    }
    RTB->moveCursor(QTextCursor::Start);
    return true;
}

QSize AH::LayoutMinimum() const
{
    constexpr int kTextLines = 3;
    return {cmdPrint->geometry().right() + 1 + TwipsToPixels(120),
            TwipsToPixels(kBarHeightTwips) + kTextLines * RTB->fontMetrics().lineSpacing() + 2 * RTB->frameWidth()};
}

QSize AH::DesignedSize() const { return {TwipsToPixels(kWidthTwips), QWIDGETSIZE_MAX}; }

void AH::Form_Resize()
{
    const int bar = TwipsToPixels(kBarHeightTwips);
    MenuBar->setGeometry(0, 0, width(), bar);
    // The text box fills the rest of the window: a few lines at the least, as the window is never
    // lower than its layout minimum.
    RTB->setGeometry(0, bar, width(), height() - bar);
}

void AH::cmdPrint_Click()
{
    PrintRichTextDocument(RTB, ProgramFilePath(QStringLiteral("AH.rtf")), QString::fromLatin1(kDocumentName));
}

} // namespace spanwright
