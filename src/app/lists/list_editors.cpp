/*
 * Gives three child windows a plain body: each constructor hands its caption and its size in twips
 * to one shared helper, which uses the caption as title and as a wrapped label. OTMT also hides
 * itself and reads its list again when it unloads.
 */
#include "app/lists/list_editors.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/frame/mdi.h"
#include "app/platform/units.h"
#include "core/lists/other_timber_member_types.h"

namespace spanwright {

namespace {
void SetUp(ChildWindow* window, const QString& caption, int widthTwips, int heightTwips)
{
    window->setWindowTitle(caption);
    // Given the window as parent, the layout installs itself there and is deleted with it.
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(caption, window);
    label->setWordWrap(true);
    layout->addWidget(label);
    window->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}
} // namespace

LVLCosts::LVLCosts(QWidget* parent) : ChildWindow(parent)
{
    SetUp(this, QStringLiteral("LVL Lineal Metre Prices"), 3615, 5685);
}

MT::MT(QWidget* parent) : ChildWindow(parent)
{
    SetUp(this, QStringLiteral("Other Construction Materials"), 3816, 5835);
}

OTMT::OTMT(QWidget* parent) : ChildWindow(parent)
{
    SetUp(this, QStringLiteral("Other Timber Member Types"), 6165, 6180);
}

void OTMT::Unload()
{
    hide();
    LoadOtherTimberMemberTypes();
}

} // namespace spanwright
