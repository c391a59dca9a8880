#pragma once
// The pictures of the frame, files in the program folder's "Images" folder. A picture that is
// missing gives an empty pixmap: the window shows nothing in its place.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace spanwright {

QString ProgramFilePath(const QString& relativePath);
QPixmap ProgramPicture(const QString& name); // "Images/<name>"

QIcon ProgramIcon();               // the product's icon: "Images/Spanwright16.png" and larger sizes
QPixmap CoverPicture();            // 404 x 356, the background's cover
QPixmap SplashPicture();           // the splash window's picture
QPixmap SmallLogoPicture();        // 31 x 21, the background's bottom-right corner
QPixmap ToolbarPicture(int image); // image 1 to 10 of the toolbar's image list, 16 x 16

} // namespace spanwright
