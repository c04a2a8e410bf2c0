/*
 * Chooses an icon size by the screen's density class and renders icons from compiled-in drawings.
 * iconFolder() writes the size into the path, and loadAsset() reads it back from there.
 */
#include "app/skins/Assets.h"

#include "runtime/Error.h"
#include "runtime/platform/Platform.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace kestrin::app {

int iconSize()
{
    switch (platform().density) {
    case 320:
        return 90;
    case 240:
        return 60;
    default:
        return 45;
    }
}

QString iconFolder()
{
    return QString("assets/%1/").arg(iconSize());
}

QImage loadAsset(const QString& path, int side)
{
    QSvgRenderer drawing(":/assets/icons/" + QFileInfo(path).baseName() + ".svg");
    // Section 1 of "assets/60/car.png" is "60"; a folder that is no number gives 0 and raises
    // below.
    side = side > 0 ? side : path.section('/', 1, 1).toInt();
    if (!drawing.isValid() || side <= 0) {
        throw Error("There is no icon " + path);
    }
    const double ratio = qGuiApp->devicePixelRatio();
    // Side 60 at ratio 2 takes 120 by 120 real pixels.
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace kestrin::app
