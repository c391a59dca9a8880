#include "app/platform/conventions_style.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QMargins>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QStyleOptionMenuItem>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "app/platform/device_pixels.h"

namespace spanwright {

namespace {

// The desktop's style, with what it leaves out or draws unevenly drawn as conventions_style.h says.
class ConventionsStyle : public QProxyStyle {
public:
    explicit ConventionsStyle(QStyle* desktop) : QProxyStyle(desktop) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && KeyboardIsOn(option, widget)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item != nullptr) {
                // Drawn as the menu the user pressed: the desktop's own highlight of a menu.
                QStyleOptionMenuItem highlighted(*item);
                highlighted.state |= State_Sunken;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton) DrawButtonFocus(option, painter, widget);
        if (element == CE_TabBarTabLabel) DrawTabFocus(option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_MdiControls) {
            DrawWindowButtonsInMenuBar(option, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The frame of a grid, a text or a page of tabs.
        if (element == PE_Frame || element == PE_FrameTabWidget) {
            DrawFrameOnDevicePixels(element, option, painter, widget);
            return;
        }
        // The focus of an option button or a check box: the desktop's dotted frame around its text,
        // in the text's colour, as a focused button has it, where the style draws a ring in its
        // highlight colour that hardly shows on a dark desktop.
        if (element == PE_FrameFocusRect && (qobject_cast<const QRadioButton*>(widget) != nullptr ||
                                             qobject_cast<const QCheckBox*>(widget) != nullptr)) {
            DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
            return;
        }
        // The background of a cell of a grid.
        if (element == PE_PanelItemViewItem || element == PE_PanelItemViewRow) {
            DrawCellUnderGridLines(element, option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The mark of the menus a menu bar too narrow for them leaves out ("»"): in the bar's text colour.
    // The style's own is a picture in a fixed grey, which hardly shows on a dark menu bar, so that
    // the user would not see that there are more menus. The bar asks for it as it is made and when
    // its style changes, not at every paint.
    QIcon standardIcon(StandardPixmap symbol, const QStyleOption* option, const QWidget* widget) const override
    {
        QIcon icon = QProxyStyle::standardIcon(symbol, option, widget);
        if (symbol != SP_ToolBarHorizontalExtensionButton || qobject_cast<const QMenuBar*>(widget) == nullptr)
            return icon;
        const QColor text = widget->palette().color(QPalette::ButtonText);
        QList<QSize> sizes = icon.availableSizes();
        if (sizes.isEmpty()) sizes << QSize(16, 16);
        QIcon coloured;
        for (const QSize& size : sizes) coloured.addPixmap(InColour(icon.pixmap(size), text));
        return coloured;
    }

private:
    // The menu bar's item the keyboard is on: the current item of a menu bar that holds the focus,
    // which it does only while the keyboard is on it (the mouse over an item leaves the focus where
    // it was).
    static bool KeyboardIsOn(const QStyleOption* option, const QWidget* widget)
    {
        return option->state.testFlag(State_Selected) && !option->state.testFlag(State_Sunken) &&
               qobject_cast<const QMenuBar*>(widget) != nullptr && widget->hasFocus();
    }

    // A dotted frame inside a focused button's edge, as the desktop marks the button that Enter and
    // Space press: the default button's own frame no longer looks like the focus. Shown however the
    // focus came, as every window shows its focus from the start.
    void DrawButtonFocus(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button == nullptr || !button->state.testFlag(State_HasFocus)) return;
        DrawFocusFrame(*painter, subElementRect(SE_PushButtonFocusRect, button, widget),
                       button->palette.color(QPalette::ButtonText));
    }

    // A dotted frame around the text of the current tab of a tab bar that holds the focus, as a
    // focused option button has it: the style marks that tab only by a tint, which hardly shows. As
    // far from the text as the style draws an option button's frame, inside the tab's edge.
    void DrawTabFocus(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (tab == nullptr || !tab->state.testFlag(State_HasFocus)) return;
        const QRect text = proxy()->itemTextRect(
            tab->fontMetrics, proxy()->subElementRect(SE_TabBarTabText, tab, widget),
            Qt::AlignCenter | Qt::TextShowMnemonic, tab->state.testFlag(State_Enabled), tab->text);
        DrawFocusFrame(*painter, text.marginsAdded(OptionButtonFocusMargins(*tab)) & tab->rect.adjusted(1, 1, -1, -1),
                       tab->palette.color(QPalette::WindowText));
    }

    // How far the style draws a focused option button's frame from the button's text, on each side,
    // for an option button with the text and the font of `like`: its frame's rectangle less its text's,
    // on a button large enough that the frame is nowhere cut.
    QMargins OptionButtonFocusMargins(const QStyleOptionTab& like) const
    {
        QStyleOptionButton button;
        button.QStyleOption::operator=(like);
        button.state = State_Enabled | State_HasFocus;
        button.text = like.text;
        const QSize text = like.fontMetrics.size(Qt::TextShowMnemonic, like.text);
        button.rect = QRect(0, 0, 2 * text.width() + 100, 3 * text.height() + 100);
        const QRect contents = proxy()->subElementRect(SE_RadioButtonContents, &button, nullptr);
        const QRect shown = proxy()->itemTextRect(
            button.fontMetrics, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, true, button.text);
        const QRect frame = proxy()->subElementRect(SE_RadioButtonFocusRect, &button, nullptr);
        return {shown.left() - frame.left(), shown.top() - frame.top(), frame.right() - shown.right(),
                frame.bottom() - shown.bottom()};
    }

    // The minimise, restore and close buttons of a maximised child window, which stand in the main
    // window's menu bar: drawn as the style draws them, their symbols in the menu bar's text colour.
    // The style's own symbols are pictures in a fixed grey, which hardly shows on a dark menu bar.
    void DrawWindowButtonsInMenuBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
    {
        const QWidget* bar = widget != nullptr ? widget->parentWidget() : nullptr;
        const QColor text = (bar != nullptr ? bar->palette() : option->palette).color(QPalette::ButtonText);
        const int symbolSize = proxy()->pixelMetric(PM_TitleBarButtonIconSize, option, widget);
        const struct {
            SubControl button;
            StandardPixmap symbol;
        } buttons[] = {{SC_MdiMinButton, SP_TitleBarMinButton},
                       {SC_MdiNormalButton, SP_TitleBarNormalButton},
                       {SC_MdiCloseButton, SP_TitleBarCloseButton}};
        for (const auto& [button, symbol] : buttons) {
            if (!option->subControls.testFlag(button)) continue;
            QStyleOptionButton face;
            face.QStyleOption::operator=(*option);
            face.state &= ~State_MouseOver;
            const bool pressed = option->activeSubControls.testFlag(button) && option->state.testFlag(State_Sunken);
            face.state |= pressed ? State_Sunken : State_Raised;
            face.state &= pressed ? ~State_Raised : ~State_Sunken;
            face.rect = proxy()->subControlRect(CC_MdiControls, option, button, widget);
            proxy()->drawPrimitive(PE_PanelButtonCommand, &face, painter, widget);
            const QPoint shift = pressed ? QPoint(proxy()->pixelMetric(PM_ButtonShiftHorizontal, &face, widget),
                                                  proxy()->pixelMetric(PM_ButtonShiftVertical, &face, widget))
                                         : QPoint();
            proxy()->drawItemPixmap(painter, face.rect.translated(shift), Qt::AlignCenter,
                                    Symbol(symbol, symbolSize, text, &face, widget));
        }
    }

    // The symbol of a window button, `size` pixels square, in `colour`: made once for each look, and
    // drawn from then on as made. The buttons are painted at every activation of a maximised window;
    // the style's standard icon of a symbol is a new picture each time it is asked for, and a pixmap
    // taken of it goes into Qt's pixmap cache under a key of its own that no later paint finds, so
    // that the cache, and the keys Qt keeps of what it drops from it, would grow with every switch
    // between maximised windows (tools/mdiswitch shows it in a plain area). So each icon is asked
    // for once and kept, and a pixmap taken of it again is one the cache holds.
    QPixmap Symbol(StandardPixmap symbol, int size, const QColor& colour, const QStyleOption* option,
                   const QWidget* widget) const
    {
        const SymbolLook look{symbol, size, qApp->devicePixelRatio(), colour.rgba()};
        if (const auto made = symbols_.find(look); made != symbols_.end()) return made->second;
        auto icon = icons_.find(symbol);
        if (icon == icons_.end()) icon = icons_.emplace(symbol, proxy()->standardIcon(symbol, option, widget)).first;
        // The looks a desktop gives are few (three symbols in a colour or two, at a scaling or two); a
        // change of palette or scaling after many others starts the set afresh.
        if (symbols_.size() >= kMostSymbolLooks) symbols_.clear();
        return symbols_.emplace(look, InColour(icon->second.pixmap(QSize(size, size)), colour)).first->second;
    }

    // A symbol drawn in shades of grey, as the style's pictures are, in `colour`: each pixel as
    // opaque as it is dark, the darkest wholly.
    static QPixmap InColour(const QPixmap& symbol, const QColor& colour)
    {
        QImage image = symbol.toImage().convertToFormat(QImage::Format_ARGB32);
        const auto ink = [](QRgb pixel) { return qAlpha(pixel) * (255 - qGray(pixel)); };
        int darkest = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) darkest = std::max(darkest, ink(image.pixel(x, y)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor shade = colour;
                shade.setAlphaF(colour.alphaF() * ink(image.pixel(x, y)) / darkest);
                image.setPixelColor(x, y, shade);
            }
        return QPixmap::fromImage(image);
    }

    // The background of a cell of a grid that shows its lines, reaching under the lines before it, on
    // its left and above it. The grids draw their lines on whole device pixels (FixedGrid), and on a
    // screen scaled by a fraction (125 %) a line leaves a device pixel of its logical pixel free in
    // one place and none in the next: there the cell's background shows, the highlight of a selected
    // row too, not the grid's white under it. Where the line covers it all, nothing of it changes.
    void DrawCellUnderGridLines(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        const auto* grid = qobject_cast<const QTableView*>(widget);
        if (cell == nullptr || grid == nullptr || !grid->showGrid()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionViewItem reaching(*cell);
        reaching.rect.adjust(-1, -1, 0, 0);
        painter->save();
        // The item drawing keeps its painting inside the cell.
        painter->setClipRect(reaching.rect);
        QProxyStyle::drawPrimitive(element, &reaching, painter, widget);
        painter->restore();
    }

    // A frame drawn on the outermost device pixels of its control. On a screen scaled by a fraction
    // (125 %) a control's edge may fall between device pixels; the style's line, a logical pixel wide
    // along that edge, then lies half outside the control, or under its contents (a grid's headings,
    // a scroll bar), which paint over it: the frame loses a side. The control's outermost device
    // pixels are its own and its contents leave them free. At a whole scaling the style's lines lie
    // on whole pixels already and are left as they are.
    void DrawFrameOnDevicePixels(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
    {
        const QTransform toDevice = painter->deviceTransform();
        const qreal scale = toDevice.m11();
        if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale == std::floor(scale)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const PaintingDevicePixels inDevicePixels(*painter);
        // The option of its own kind, which the style reads, on the device's pixels.
        const auto drawMoved = [&](auto moved) {
            moved.rect = OnDevicePixels(toDevice, moved.rect);
            QProxyStyle::drawPrimitive(element, &moved, painter, widget);
        };
        if (const auto* pages = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option))
            drawMoved(*pages);
        else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
            drawMoved(*frame);
        else
            drawMoved(*option);
    }

    // A symbol of a window button as drawn: which, its size, the scaling and its colour.
    struct SymbolLook {
        StandardPixmap symbol;
        int size;
        qreal scaling;
        QRgb colour;
        auto operator<=>(const SymbolLook&) const = default;
    };
    static constexpr std::size_t kMostSymbolLooks = 48;
    // The symbols made, by look, and the style's icon of each symbol, asked for once.
    mutable std::map<SymbolLook, QPixmap> symbols_;
    mutable std::map<StandardPixmap, QIcon> icons_;
};

} // namespace

void DrawFocusFrame(QPainter& painter, const QRect& frame, const QColor& colour, const QRect& part)
{
    // In device pixels, whatever the scaling: one logical unit is one and a half device pixels on a
    // screen scaled to 150 %, and a line of it would be one pixel wide on two sides and two on the
    // others, or fall outside the part it is drawn in.
    const QTransform toDevice = painter.deviceTransform();
    const QRect device = OnDevicePixels(toDevice, frame);
    const int left = device.left(), right = device.right(), top = device.top(), bottom = device.bottom();
    if (right - left < 1 || bottom - top < 1) return;
    const QRect devicePart = OnDevicePixels(toDevice, part.isNull() ? frame : part);
    const int partLeft = devicePart.left(), partRight = devicePart.right();
    const int partTop = devicePart.top(), partBottom = devicePart.bottom();
    const PaintingDevicePixels inDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Every other pixel, counted from the top left corner, as the desktop dots its focus frame; the
    // same pixels however the frame is drawn in parts.
    const auto dot = [&](int x, int y) {
        if (x >= partLeft && x <= partRight && y >= partTop && y <= partBottom && (x - left + y - top) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = std::max(left, partLeft); x <= std::min(right, partRight); ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    for (int y = std::max(top + 1, partTop); y <= std::min(bottom - 1, partBottom); ++y) {
        dot(left, y);
        dot(right, y);
    }
}

QStyle* NewConventionsStyle(QStyle* desktop) { return new ConventionsStyle(desktop); }

} // namespace spanwright
