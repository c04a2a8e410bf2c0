#pragma once

#include "runtime/display/DisplayContainer.h"
#include "runtime/time/Timer.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

/// A short text on a coloured box that appears after a delay, 25 pixels below the tooltip's origin.
/// It takes no pointer events.
class Tooltip : public DisplayContainer {
public:
    /// A colour of 0 stands for pale yellow, and an alpha of 0 for opaque.
    explicit Tooltip(QRgb backgroundColor = 0, double backgroundAlpha = 0, double delay = 900);

    /// Moves to the position of the event's current target plus the offset, takes the text and starts the
    /// delay unless that runs already. Does nothing when the current target is no display container.
    void show(const Event& event, const QString& text, double dx = 0, double dy = 0);
    /// The same at a point of the tooltip's parent.
    void showAt(QPointF point, const QString& text);
    void hide();

    QString label() const;
    void setLabel(const QString& text);

    double timeDelay() const { return _timer.delay(); }
    /// Stops a delay that is running.
    void setTimeDelay(double delay);

private:
    void drawBox(const QRectF& box);

    QRgb _backgroundColor;
    double _backgroundAlpha;
    std::shared_ptr<VectorShape> _box;
    std::shared_ptr<TextField> _label;
    Timer _timer;
};

} // namespace kestrin::maplib
