// Draws the pictures of the program's frame with QPainter and writes them as PNG files:
//   Spanwright16/32/48.png  the product's icon
//   Cover.png               404 x 356, the cover shown in the middle of the main window
//   Splash.png              the splash window's picture
//   LogoSmall.png           31 x 21, the maker's small logo, bottom right of the main window
//   Logo.png                189 x 79, the maker's logo printed on every page
//   Toolbar/01.png .. 10.png  the toolbar's image list, 16 x 16
// Usage: drawassets <output folder>   (the repository's assets/Images)
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// This palette is shared by the drawing functions below, so changing a value recolours several
// pictures at once. The splash gradient spells out its own greens, and its end colour repeats
// kGreen's 82, 165, 41, so it has to be changed by hand to stay matched.
const QColor kGreen(82, 165, 41);
const QColor kDarkGreen(38, 92, 24);
const QColor kGold(255, 165, 0);
const QColor kTimber(222, 184, 135);
const QColor kTimberDark(160, 116, 62);

// Gives each picture its canvas; without a fill colour it is fully transparent.
QImage Blank(int width, int height, QColor fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so this fill must come before painting. Otherwise places
    // no shape covers, such as the surroundings of a toolbar symbol, would hold random data.
    image.fill(fill);
    return image;
}

// Reports a failed write and returns false instead of ending the program, so main can go on to the
// next picture and still give a failing exit code.
bool Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QFont Font(double pixels, int weight = QFont::Normal, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizes are in pixels rather than points, so the lettering keeps its proportion to the fixed
    // picture sizes whatever the screen resolution. The cast drops any fraction: 10.9 would become
    // 10.
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

// A laminated beam seen from its end and side: veneer layers in timber tones.
void DrawBeam(QPainter& p, QRectF box, int layers)
{
    // Strip height follows from the box, so it need not be whole: a box 14 high with 5 layers
    // gives strips of 2.8. The layer count must be positive.
    const double layer = box.height() / layers;
    for (int i = 0; i < layers; ++i) {
        QRectF strip(box.left(), box.top() + i * layer, box.width(), layer);
        // Strips alternate, starting with the darker tone at the top. They are painted downwards,
        // so each strip's fill covers the lower half of the joint line drawn under the strip
        // before it.
        p.fillRect(strip, i % 2 ? kTimber : kTimber.darker(112));
        p.setPen(QPen(kTimberDark, 0.6));
        p.drawLine(strip.bottomLeft(), strip.bottomRight());
    }
    p.setPen(QPen(kTimberDark.darker(130), 1.2));
    // drawRect fills with the current brush, so without this a brush left by the caller would
    // paint over the layers. The changed pen and brush stay on the painter, and a caller must set
    // its own again afterwards.
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

// The maker's mark: three veneer layers, green and gold, slanting like the sheets of a press.
void DrawMark(QPainter& p, QRectF box)
{
    // Each band takes a third of the height but fills 82 percent of it, which leaves the gaps. In
    // the logo's box, 58 high, a third is about 19.3, the band about 15.9 and the gap about 3.5.
    const double h = box.height() / 3;
    const QColor colours[] = {kGreen, kGold, kDarkGreen};
    for (int i = 0; i < 3; ++i) {
        QPainterPath path;
        const double top = box.top() + i * h;
        // The top edge starts this far in from the left and the bottom edge ends this far short of
        // the right, so the slanted band stays inside the box. A box 52 wide gives 9.36.
        const double slant = box.width() * 0.18;
        path.moveTo(box.left() + slant, top);
        path.lineTo(box.right(), top);
        path.lineTo(box.right() - slant, top + h * 0.82);
        path.lineTo(box.left(), top + h * 0.82);
        path.closeSubpath();
        p.fillPath(path, colours[i]);
    }
}

// The result is saved as a picture of its own and also placed on the splash picture, so a change
// here shows in both.
QImage Logo()
{
    QImage image = Blank(189, 79, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMark(p, QRectF(6, 10, 52, 58));
    p.setPen(kDarkGreen);
    p.setFont(Font(30, QFont::Black));
    p.drawText(QRectF(64, 6, 125, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltora"));
    p.fillRect(QRectF(66, 45, 116, 3), kGold);
    p.setPen(QColor(60, 60, 60));
    p.setFont(Font(10, QFont::Bold));
    p.drawText(QRectF(66, 50, 123, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Laminated Veneer"));
    p.drawText(QRectF(66, 63, 123, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumber (LVL)"));
    return image;
}

QImage SmallLogo()
{
    QImage image = Blank(31, 21, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The bands scale with their box, so the mark needs no separate small drawing: 18 high gives
    // thirds of 6 with bands of 4.92.
    DrawMark(p, QRectF(2, 2, 27, 18));
    return image;
}

// A simple house frame: rafters on a ridge beam, a lintel over an opening, floor joists on bearers.
void DrawHouseFrame(QPainter& p, QRectF box)
{
    // The main heights are fractions of the box, while beam depths and offsets are fixed pixels.
    // The cover's box (70, 130, 264, 180) gives ridgeX 202, eave 205.6 and floorY 281.2. The
    // drawing goes beyond the box, with rafter ends 4 out at each side and the ridge beam 6 above,
    // so the caller must leave room around it.
    const double left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    const double eave = top + box.height() * 0.42;
    const double ridgeX = (left + right) / 2;
    const double floorY = bottom - box.height() * 0.16;
    QPen stud(kTimberDark, 3);
    p.setPen(stud);
    // wall frame
    for (int i = 0; i <= 8; ++i) {
        // Nine evenly spaced stud positions, 12 in from each side. On the cover they are 30 apart,
        // from 82 to 322, and leaving out numbers 3 and 4 opens a gap from 142 to 232.
        const double x = left + 12 + i * (box.width() - 24) / 8;
        if (i == 3 || i == 4) continue; // the opening
        p.drawLine(QPointF(x, eave), QPointF(x, floorY));
    }
    p.drawLine(QPointF(left + 8, eave), QPointF(right - 8, eave));
    p.drawLine(QPointF(left + 8, floorY), QPointF(right - 8, floorY));
    // rafters
    QPen rafter(kTimberDark.darker(110), 4);
    p.setPen(rafter);
    p.drawLine(QPointF(left - 4, eave + 8), QPointF(ridgeX, top));
    p.drawLine(QPointF(right + 4, eave + 8), QPointF(ridgeX, top));
    for (int i = 1; i <= 3; ++i) {
        // Steps a quarter, a half and three quarters of the way from eave to ridge, on both
        // slopes. On the cover the first left point is x 103, y 186.7, and a post runs from just
        // below it down to the eave.
        const double t = i / 4.0;
        const QPointF a(left + (ridgeX - left) * t, eave - (eave - top) * t);
        const QPointF b(right - (right - ridgeX) * t, eave - (eave - top) * t);
        p.setPen(QPen(kTimberDark, 2));
        p.drawLine(QPointF(a.x(), a.y() + 2), QPointF(a.x(), eave));
        p.drawLine(QPointF(b.x(), b.y() + 2), QPointF(b.x(), eave));
    }
    // the LVL members in colour: ridge beam, lintel, bearer
    const double opening = left + 12 + 2 * (box.width() - 24) / 8;
    // The factors 2 and 5 are the studs on either side of the gap, so they must change together
    // with the stud numbers skipped above. On the cover the lintel runs from 140 to 234, 2 past
    // each stud's centre line.
    const double openingEnd = left + 12 + 5 * (box.width() - 24) / 8;
    // The beams come after the frame so that they cover the ends and crossings of its lines.
    DrawBeam(p, QRectF(ridgeX - 10, top - 6, 20, 12), 4);
    DrawBeam(p, QRectF(opening - 2, eave + 2, openingEnd - opening + 4, 14), 5);
    DrawBeam(p, QRectF(left, floorY + 2, box.width(), 16), 6);
    // stumps
    p.setPen(QPen(QColor(120, 120, 120), 5));
    // The 18 is the bearer's offset of 2 plus its depth of 16, so the stumps start at its
    // underside. They need a box more than 112.5 high, since the floor lies 16 percent above the
    // bottom.
    for (double x : {left + 16, ridgeX, right - 16}) p.drawLine(QPointF(x, floorY + 18), QPointF(x, bottom));
}

QImage Cover()
{
    QImage image = Blank(404, 356);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 356);
    sky.setColorAt(0, QColor(250, 250, 244));
    sky.setColorAt(1, QColor(226, 238, 214));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(kGreen, 4));
    // The stroke is 4 wide and centred on the rectangle's edge, so an inset of 2 keeps the border
    // wholly inside the 404 x 356 picture. The default empty brush leaves the sky visible.
    p.drawRect(QRectF(2, 2, 400, 352));
    p.setPen(kDarkGreen);
    p.setFont(Font(44, QFont::Black));
    p.drawText(QRectF(0, 14, 404, 56), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Spanwright"));
    p.fillRect(QRectF(60, 74, 284, 4), kGold);
    p.setPen(QColor(70, 70, 70));
    p.setFont(Font(14, QFont::Bold));
    p.drawText(QRectF(0, 82, 404, 22), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Veltora LVL span design for houses"));
    DrawHouseFrame(p, QRectF(70, 130, 264, 180));
    p.setPen(QColor(90, 90, 90));
    p.setFont(Font(11, QFont::Normal, true));
    p.drawText(QRectF(0, 322, 404, 22), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Rafters \u2022 Roof beams \u2022 Lintels \u2022 Floor joists \u2022 Bearers"));
    return image;
}

QImage SplashPicture()
{
    QImage image = Blank(520, 340);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 520, 340);
    back.setColorAt(0, QColor(36, 88, 22));
    back.setColorAt(1, QColor(82, 165, 41));
    p.fillRect(image.rect(), back);
    p.fillRect(QRectF(0, 300, 520, 40), Qt::white);
    p.fillRect(QRectF(0, 296, 520, 4), kGold);
    // 246 x 217 keeps the cover's proportions in whole pixels. Placed at x 20, it ends at 266,
    // clear of the text that starts at 282.
    QImage cover = Cover().scaled(246, 217, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF(20, 40), cover);
    p.setPen(Qt::white);
    p.setFont(Font(32, QFont::Black));
    p.drawText(QRectF(282, 50, 230, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Spanwright"));
    p.setFont(Font(13, QFont::Bold));
    p.drawText(QRectF(284, 104, 230, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Software for the design of Veltora LVL in houses and similar structures"));
    p.setFont(Font(12));
    p.drawText(QRectF(284, 180, 230, 20), Qt::AlignLeft, QStringLiteral("Version 1.0"));
    p.drawText(QRectF(284, 230, 230, 40), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Loading the section catalogue, prices and span tables\u2026"));
    // The logo's opaque white background merges with the white strip painted earlier, so the strip
    // has to come first.
    QImage logo = Logo();
    p.drawImage(QRectF(520 - 10 - 94, 302, 94, 36), logo.scaled(94, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.setPen(QColor(60, 60, 60));
    p.setFont(Font(11));
    p.drawText(QRectF(16, 300, 380, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("\u00A9 Veltora Industries Limited"));
    return image;
}

QImage Icon(int size)
{
    QImage image = Blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates are given on a 16-unit grid, so one drawing serves each size: s is 1, 2 or 3 for
    // 16, 32 or 48 pixels. The outline is one unit wide and inset by half a unit, so it just
    // touches the picture's edge without being cut.
    const double s = size / 16.0;
    p.setBrush(kGreen);
    p.setPen(QPen(kDarkGreen, s));
    p.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, 15 * s, 15 * s), 2.5 * s, 2.5 * s);
    // a roof of two rafters over a beam
    p.setPen(QPen(Qt::white, 1.8 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5 * s, 8 * s), QPointF(8 * s, 3 * s), QPointF(13.5 * s, 8 * s)}));
    p.fillRect(QRectF(3 * s, 10 * s, 10 * s, 3 * s), kGold);
    p.setPen(QPen(kTimberDark, 0.5 * s));
    // Lines at 11 and 12 divide the beam, which runs from 10 to 13, into three equal layers.
    p.drawLine(QPointF(3 * s, 11 * s), QPointF(13 * s, 11 * s));
    p.drawLine(QPointF(3 * s, 12 * s), QPointF(13 * s, 12 * s));
    return image;
}

// ---- the toolbar's ten pictures, 16 x 16

QImage Tool(const std::function<void(QPainter&)>& draw)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The callback gets a painter that is already set up, and may use it only during this call
    // because the painter ends with the function.
    draw(p);
    return image;
}

void Page(QPainter& p)
{
    QPainterPath page;
    // Half-pixel coordinates let the 1-wide outline cover whole pixels: a vertical edge at 3.5
    // fills the column from 3 to 4 and stays sharp despite antialiasing.
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13.5, 5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(10, 1.5), QPointF(10, 5), QPointF(13.5, 5)}));
}

// The number is the picture's place in the toolbar's list and becomes its file name, so reordering
// the cases changes which file holds which symbol.
QImage ToolbarPicture(int n)
{
    switch (n) {
    case 1: // a calculator
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.setBrush(QColor(90, 90, 100));
            p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
            p.fillRect(QRectF(4, 2, 8, 3.5), QColor(190, 230, 170));
            // The keys form a 3 x 3 grid with columns at x 4, 7 and 10 and rows at y 7, 9.7 and
            // 12.4. The bottom right key is the gold one.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    p.fillRect(QRectF(4 + col * 3, 7 + row * 2.7, 2, 1.8), col == 2 && row == 2 ? kGold : Qt::white);
        });
    case 2: // a floppy disk
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(20, 30, 70), 1));
            p.setBrush(QColor(50, 70, 150));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.fillRect(QRectF(4, 2, 8, 5), QColor(230, 230, 230));
            // Uses the body's blue again, so it looks like a hole through the light plate.
            p.fillRect(QRectF(9.5, 2.5, 1.5, 3.5), QColor(50, 70, 150));
            p.fillRect(QRectF(3.5, 9, 9, 5), Qt::white);
        });
    case 3: // an open folder
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(140, 100, 10), 1));
            p.setBrush(QColor(240, 200, 80));
            p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                                     QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
            // The lighter front is drawn second and leans to the right, hiding the lower part of
            // the back so that the folder looks open.
            p.setBrush(QColor(255, 225, 120));
            p.drawPolygon(QPolygonF({QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5)}));
        });
    case 4: // an information sign
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(20, 60, 140), 1));
            p.setBrush(QColor(40, 100, 210));
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            // Without this the dot and stem would get the circle's blue outline, which would eat
            // into shapes little more than 2 pixels wide.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(6.8, 3, 2.4, 2.4));
            p.drawRect(QRectF(6.9, 6.5, 2.2, 6.5));
        });
    case 5: // a blank page
        return Tool([](QPainter& p) { Page(p); });
    case 6: // a dollar sign
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(20, 110, 30), 1));
            p.setBrush(QColor(210, 240, 200));
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            p.setPen(QColor(20, 110, 30));
            QFont font = Font(13, QFont::Black);
            p.setFont(font);
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("$"));
        });
    case 7: // a globe
        return Tool([](QPainter& p) {
            p.setPen(QPen(QColor(20, 70, 140), 1));
            p.setBrush(QColor(120, 180, 240));
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(4.5, 0.5, 7, 15));
            p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
            p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
            // At 3.5 above or below the centre, the circle of radius 7.5 reaches from about 1.4 to
            // 14.6, so lines from 2 to 14 stay inside it.
            p.drawLine(QPointF(2, 4.5), QPointF(14, 4.5));
            p.drawLine(QPointF(2, 11.5), QPointF(14, 11.5));
        });
    case 8: // lines of text
        return Tool([](QPainter& p) {
            Page(p);
            // Page leaves its own pen and brush on the painter, so the text lines need a pen of
            // their own.
            p.setPen(QPen(QColor(60, 60, 60), 1));
            // The last line stops at 9 instead of 12, like the end of a paragraph. The comparison
            // is exact because 12.5 has an exact binary value.
            for (double y : {6.5, 8.5, 10.5, 12.5}) p.drawLine(QPointF(5, y), QPointF(y == 12.5 ? 9 : 12, y));
        });
    case 9: // a page with a large question symbol
        return Tool([](QPainter& p) {
            Page(p);
            p.setPen(QColor(30, 80, 170));
            p.setFont(Font(12, QFont::Black));
            p.drawText(QRectF(3.5, 3, 10, 12), Qt::AlignCenter, QStringLiteral("?"));
        });
    case 10: // a hammer
        return Tool([](QPainter& p) {
            p.setPen(QPen(kTimberDark, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 14), QPointF(11, 5));
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.setBrush(QColor(110, 110, 120));
            p.save();
            // The head is drawn around the origin, moved to the handle's top end. The handle rises
            // 9 over a run of 7, an angle of about 52 degrees, so turning by -52 sets the head's
            // long side square to it. If the handle's ends move, this angle must follow.
            p.translate(11, 4.5);
            p.rotate(-52);
            p.drawRoundedRect(QRectF(-2, -5.5, 4, 11), 1, 1);
            p.restore();
        });
    // Any other number gives a transparent picture of the same size.
    default:
        return Blank(16, 16);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin when the application object is built, so this must come first;
    // it lets the program run without a display. The application object must in turn exist before
    // any font is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawassets <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders, so this makes the output folder itself, and it
    // succeeds if the folders already exist. It has to precede the saves, which create no folders.
    if (!out.mkpath(QStringLiteral("Toolbar"))) return 1;
    bool ok = true;
    // The &= always evaluates its right side, so one failed write does not stop the later
    // pictures, yet ok stays false from then on.
    for (int size : {16, 32, 48}) ok &= Save(Icon(size), out.filePath(QStringLiteral("Spanwright%1.png").arg(size)));
    ok &= Save(Cover(), out.filePath(QStringLiteral("Cover.png")));
    ok &= Save(SplashPicture(), out.filePath(QStringLiteral("Splash.png")));
    ok &= Save(SmallLogo(), out.filePath(QStringLiteral("LogoSmall.png")));
    ok &= Save(Logo(), out.filePath(QStringLiteral("Logo.png")));
    // The range must match the cases of ToolbarPicture. The number is padded to two digits, so 1
    // gives 01.png and 10 gives 10.png.
    for (int n = 1; n <= 10; ++n)
        ok &= Save(ToolbarPicture(n), out.filePath(QStringLiteral("Toolbar/%1.png").arg(n, 2, 10, QLatin1Char('0'))));
    return ok ? 0 : 1;
}
