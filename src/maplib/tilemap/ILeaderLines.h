#pragma once

#include "runtime/display/DisplayContainer.h"

#include <functional>
#include <memory>

namespace kestrin::maplib {

class Poi;
class TileMap;

/// A plug-in that draws a line from a POI's position to its displaced icon. It lies just above the overlays.
class ILeaderLines : public DisplayContainer {
public:
    /// Makes the dot at the end of one line.
    using DotClass = std::function<std::shared_ptr<DisplayObject>()>;

    virtual void drawLine(Poi& poi) = 0;
    virtual void removeLine(Poi& poi) = 0;
    virtual void drawAllLines() = 0;
    virtual void removeAllLines() = 0;

    /// For the POIs without a colour of their own.
    virtual QRgb lineColor() const = 0;
    virtual void setLineColor(QRgb color) = 0;

    virtual QString dotImageURL() const = 0;
    virtual void setDotImageURL(const QString& url) = 0;
    virtual DotClass dotIcon() const = 0;
    virtual void setDotIcon(DotClass dot) = 0;
    virtual int dotMode() const = 0;
    virtual void setDotMode(int mode) = 0;

    virtual void setMap(TileMap* map) = 0;
};

} // namespace kestrin::maplib
