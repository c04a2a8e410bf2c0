/*
 * Turns calls into mouse and touch events sent straight to one widget, and paints a stage into an
 * image on demand. The driver remembers the button and the fingers that the last call left down,
 * so each call builds on those before it. The whole gestures end by lifting every finger, which
 * gives the next one a fresh start.
 */
#include "support/StageDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace kestrin {
namespace {

void sendMouse(QWidget& widget, QEvent::Type type, QPointF point, bool pressed)
{
    // A move names no button as its cause; the held one goes into the next argument, which a
    // release must already leave out.
    QMouseEvent event(type, point, widget.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

std::vector<QPoint> fingersAround(QPoint center, int distance)
{
    return {center - QPoint(distance / 2, 0), center + QPoint(distance / 2, 0)};
}

class PaintWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

} // namespace

void InputDriver::press(QPointF point)
{
    _pressed = true;
    sendMouse(_widget, QEvent::MouseButtonPress, point, _pressed);
}

void InputDriver::move(QPointF point)
{
    sendMouse(_widget, QEvent::MouseMove, point, _pressed);
}

void InputDriver::release(QPointF point)
{
    _pressed = false;
    sendMouse(_widget, QEvent::MouseButtonRelease, point, _pressed);
}

void InputDriver::click(QPointF point)
{
    press(point);
    release(point);
}

void InputDriver::doubleClick(QPointF point)
{
    click(point);
    click(point);
}

void InputDriver::touch(const std::vector<QPoint>& fingers)
{
    auto sequence = QTest::touchEvent(&_widget, touchScreen(), false);
    // A finger's index is its id. Going from two fingers to one, id 0 moves and id 1 is released
    // where it last was.
    for (size_t i = 0; i < std::max(fingers.size(), _fingers.size()); ++i) {
        if (i >= fingers.size()) {
            sequence.release(int(i), _fingers[i], &_widget);
        } else if (i >= _fingers.size()) {
            sequence.press(int(i), fingers[i], &_widget);
        } else {
            sequence.move(int(i), fingers[i], &_widget);
        }
    }
    _fingers = fingers;
    sequence.commit(false);
}

void InputDriver::cancelTouch()
{
    QTouchEvent event(QEvent::TouchCancel, touchScreen());
    QApplication::sendEvent(&_widget, &event);
    // Lifts the fingers still in _fingers, or the next touch would move them instead of pressing
    // new ones.
    touch({});
}

void InputDriver::touchTap(QPoint point)
{
    touch({point});
    touch({});
}

void InputDriver::pinch(QPoint center, int fromDistance, int toDistance)
{
    constexpr int STEPS = 4;
    for (int step = 0; step <= STEPS; ++step) {
        // From 40 to 100 the fingers stand 40, 54, 70, 84 and 100 apart, because halving an odd
        // distance drops a pixel.
        touch(fingersAround(center, fromDistance + (toDistance - fromDistance) * step / STEPS));
    }
    touch({});
}

void InputDriver::twoFingerTap(QPoint center)
{
    touch(fingersAround(center, 60));
    touch({});
}

// The base class takes its reference before the pointer moves into _stage. The stage itself stays
// where it is, so the reference holds.
StageDriver::StageDriver(std::unique_ptr<Stage> stage, QSize size)
    : InputDriver(*stage), _stage(std::move(stage))
{
    _stage->resize(size);
    _stage->show();
    QApplication::processEvents();
}

QImage StageDriver::frame(double pixelRatio) const
{
    QImage image(_stage->size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    _stage->paintFrame(painter);
    painter.end();
    return image;
}

QRgb StageDriver::colorAt(QPoint point) const
{
    return frame().pixel(point) & RGB_MASK;
}

bool StageDriver::repaints()
{
    PaintWatcher watcher;
    _stage->installEventFilter(&watcher);
    // An update requested before this call counts too.
    QApplication::processEvents();
    return watcher.painted;
}

} // namespace kestrin
