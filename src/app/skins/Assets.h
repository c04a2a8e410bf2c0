#pragma once

#include <QImage>
#include <QString>

namespace kestrin::app {

/// The side of the toolbar's icons on this screen: 45, 60 or 90 pixels.
int iconSize();
/// The folder of the icons of that size, for example "assets/60/".
QString iconFolder();

/// The picture of a path such as "assets/60/car.png". Every size is rendered from the one compiled-in drawing
/// assets/icons/car.svg, so it is sharp at any pixel ratio. `side` replaces the size that the folder names.
/// Raises for a path that names no icon.
QImage loadAsset(const QString& path, int side = 0);

} // namespace kestrin::app
