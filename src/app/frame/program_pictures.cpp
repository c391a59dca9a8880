/*
 * Resolves picture files against the program folder, not the working directory; the named pictures
 * all load through ProgramPicture.
 */
#include "app/frame/program_pictures.h"

#include <QDir>

#include "core/util/files.h"

namespace spanwright {

QString ProgramFilePath(const QString& relativePath)
{
    return QDir(QString::fromStdString(ProgramFolder().string())).filePath(relativePath);
}

QPixmap ProgramPicture(const QString& name) { return QPixmap(ProgramFilePath(QStringLiteral("Images/") + name)); }

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* size : {"16", "32", "48"}) {
        const QPixmap picture = ProgramPicture(QStringLiteral("Spanwright%1.png").arg(QLatin1String(size)));
        // A size that fails to load is left out; the icon is null only when all three fail.
        if (!picture.isNull()) icon.addPixmap(picture);
    }
    return icon;
}

QPixmap CoverPicture() { return ProgramPicture(QStringLiteral("Cover.png")); }
QPixmap SplashPicture() { return ProgramPicture(QStringLiteral("Splash.png")); }
QPixmap SmallLogoPicture() { return ProgramPicture(QStringLiteral("LogoSmall.png")); }
QPixmap ToolbarPicture(int image)
{
    // The number is zero-padded to two digits: image 3 loads "Toolbar/03.png", image 10
    // "Toolbar/10.png".
    return ProgramPicture(QStringLiteral("Toolbar/%1.png").arg(image, 2, 10, QLatin1Char('0')));
}

} // namespace spanwright
