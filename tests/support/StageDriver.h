#pragma once

#include "runtime/display/Stage.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace kestrin {

/// Works a widget with the mouse and with fingers, through real Qt input events. No time passes.
class InputDriver {
public:
    explicit InputDriver(QWidget& widget) : _widget(widget) {}

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void click(QPointF point);
    void doubleClick(QPointF point);

    /// Puts the fingers at these points: more than before come down, fewer lift the last ones, none lifts
    /// all.
    void touch(const std::vector<QPoint>& fingers);
    void cancelTouch();
    void touchTap(QPoint point);
    /// A whole gesture of two fingers, side by side around the centre, from one distance to another.
    void pinch(QPoint center, int fromDistance, int toDistance);
    void twoFingerTap(QPoint center);

private:
    QWidget& _widget;
    std::vector<QPoint> _fingers;
    bool _pressed = false;
};

/// A stage of its own in a shown window, with the input to work it.
class StageDriver : public InputDriver {
public:
    explicit StageDriver(QSize size = {400, 300}) : StageDriver(std::make_unique<Stage>(), size) {}

    Stage& stage() const { return *_stage; }
    DisplayContainer& root() const { return _stage->root(); }

    QImage frame(double pixelRatio = 1) const;
    /// The 24-bit colour that the stage shows at a point.
    QRgb colorAt(QPoint point) const;
    /// Lets Qt deliver its events, and tells whether that repainted the stage.
    bool repaints();

private:
    StageDriver(std::unique_ptr<Stage> stage, QSize size);

    std::unique_ptr<Stage> _stage;
};

} // namespace kestrin
