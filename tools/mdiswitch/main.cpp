// What switching between two maximised windows of a plain QMdiArea leaves in memory, with nothing of
// the program in it: a QMainWindow of 800 x 450 whose area holds two QMdiSubWindows, both maximised,
// switched N times as Ctrl+Tab switches them (QMdiArea::activateNextSubWindow) or, with --by-menu,
// by a Window menu opened by the mouse on the menu bar and the other window's item clicked. Each
// switch is painted before the next. It prints, after 10 switches and after N, the live widgets, the
// bytes the heap holds in use (mallinfo2) and the links of the Window menu's window to the
// application's focus object.
//
// Two things of Qt 6.4 grow:
// - The style draws the maximised window's buttons in the menu bar from its standard icons, which it
//   makes afresh at each paint, and takes a pixmap of each through QIcon::pixmap. That puts an entry
//   into the pixmap cache under a key made from the new picture's cache key, which no later paint
//   asks for: some 3.6 KB a switch. The cache's limit (10 MB of cost, each small entry costing 1 KB)
//   holds the pixmaps in the end, but Qt keeps the text key of every entry it drops, also after
//   QPixmapCache::clear(), and that part grows without end. With --held-icons the style answers the
//   three icons it made once, as the program's style does, and the heap stays where it was.
// - A menu that opens takes the focus for its window, and Qt links that window to the application's
//   focus object. As the menu closes, its window gives up its surface and Qt forgets it as the focus
//   window without undoing the link: one more at every opening. With --unlink the link goes with the
//   surface, as the program's gone_focus_windows.h does.
//
// Usage: mdiswitch [--switches N] [--style NAME] [--by-menu] [--held-icons] [--unlink];
// QT_QPA_PLATFORM=offscreen runs it without a display (where the platform keeps a small record of
// every window a menu opens in, which the heap shows with --by-menu).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlatformSurfaceEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace {

// The style over another, answering each standard icon of the window buttons with the one it made
// first.
class HeldIcons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_TitleBarMinButton && icon != SP_TitleBarNormalButton && icon != SP_TitleBarCloseButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        auto held = held_.find(icon);
        if (held == held_.end()) held = held_.emplace(icon, QProxyStyle::standardIcon(icon, option, widget)).first;
        return held->second;
    }

private:
    mutable std::map<StandardPixmap, QIcon> held_;
};

// Undoes the link of a focus window whose surface goes.
class Unlink : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
            watched == QGuiApplication::focusWindow())
            QObject::disconnect(watched, SIGNAL(focusObjectChanged(QObject*)), qApp,
                                SLOT(_q_updateFocusObject(QObject*)));
        return false;
    }
};

struct Links : QObject {
    static int ToTheFocus(const QObject* window)
    {
        return window == nullptr ? 0 : (window->*(&Links::receivers))(SIGNAL(focusObjectChanged(QObject*)));
    }
};

// Lets what a switch set going run, its paint included.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    int switches = 1000;
    QString style;
    bool byMenu = false, held = false, unlink = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--switches") == 0 && i + 1 < argc)
            switches = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--style") == 0 && i + 1 < argc)
            style = QString::fromLatin1(argv[++i]);
        else if (std::strcmp(argv[i], "--by-menu") == 0)
            byMenu = true;
        else if (std::strcmp(argv[i], "--held-icons") == 0)
            held = true;
        else if (std::strcmp(argv[i], "--unlink") == 0)
            unlink = true;
    }
    QApplication app(argc, argv);
    QStyle* base = style.isEmpty() ? nullptr : QStyleFactory::create(style);
    std::printf("style %s%s, platform %s, switched by %s%s\n",
                qPrintable((base != nullptr ? base : QApplication::style())->name()), held ? " with held icons" : "",
                qPrintable(QGuiApplication::platformName()), byMenu ? "the Window menu" : "Ctrl+Tab's step",
                unlink ? ", links undone" : "");
    if (held)
        QApplication::setStyle(new HeldIcons(base));
    else if (base != nullptr)
        QApplication::setStyle(base);
    if (unlink) app.installEventFilter(new Unlink);

    QMainWindow main;
    QMenu* menu = main.menuBar()->addMenu(QStringLiteral("Window"));
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 450);
    main.show();
    for (const char* caption : {"First", "Second"}) {
        QMdiSubWindow* window = area->addSubWindow(new QTextEdit(QString::fromLatin1(caption)));
        window->setWindowTitle(QString::fromLatin1(caption));
        window->showMaximized();
        menu->addAction(QString::fromLatin1(caption), area, [area, window] { area->setActiveSubWindow(window); });
    }
    Settle();
    for (int i = 1; i <= switches; ++i) {
        if (byMenu) {
            QTest::mouseClick(main.menuBar(), Qt::LeftButton, {},
                              main.menuBar()->actionGeometry(menu->menuAction()).center());
            Settle();
            QAction* other = menu->actions().at(area->activeSubWindow() == area->subWindowList().first() ? 1 : 0);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(other).center());
        } else {
            area->activateNextSubWindow();
        }
        Settle();
        if (i == 10 || i == switches)
            std::printf("%6d switches: %lld widgets, heap in use %zu bytes, links of the menu's window %d\n", i,
                        static_cast<long long>(QApplication::allWidgets().size()), mallinfo2().uordblks,
                        Links::ToTheFocus(menu->windowHandle()));
    }
    return 0;
}
