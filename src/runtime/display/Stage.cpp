/*
 * Joins a Qt widget to a display tree. Events reach the input router first and fall back to
 * QWidget when it leaves them unhandled, while a paint event has the renderer draw the tree from
 * the root over the background. Work started by Qt's events, and the teardown, runs inside
 * runGuarded.
 */
#include "runtime/display/Stage.h"

#include "runtime/Log.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Renderer.h"
#include "runtime/input/InputRouter.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPainter>

namespace kestrin {
namespace {

class Root : public DisplayContainer {
public:
    explicit Root(Stage& stage) : _stage(&stage) {}

private:
    Stage* ownStage() const override { return _stage.get(); }

    // Weak because the root is held by a shared pointer that may outlast the stage; ownStage()
    // then returns null.
    WeakRef<Stage> _stage;
};

} // namespace

Stage::Stage(QWidget* parent)
    : QWidget(parent), _root(std::make_shared<Root>(*this)), _input(std::make_unique<InputRouter>(*this))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt does not erase the widget before a paint event, so each frame must fill the whole rect
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

Stage::~Stage()
{
    // This runs before any member is destroyed, so the router and root still exist while input is
    // cancelled and the children leave.
    runGuarded([this] {
        _input->cancel();
        _root->removeAllChildren();
    });
}

void Stage::setBackground(const QColor& color)
{
    _background = color;
    update();
}

QPointF Stage::pointerPosition() const
{
    return _input->pointer().position();
}

void Stage::cancelClick()
{
    _input->pointer().cancelClick();
}

void Stage::setPointerVisible(bool visible)
{
    const Qt::CursorShape shape = visible ? Qt::ArrowCursor : Qt::BlankCursor;
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
}

DisplayObject* Stage::objectAt(QPointF point, const DisplayObject* ignored) const
{
    return drawnObjectAt(*_root, point, ignored);
}

void Stage::paintFrame(QPainter& painter) const
{
    Renderer::render(painter, *_root, rect(), _background);
}

bool Stage::event(QEvent* event)
{
    bool handled = false;
    runGuarded([&] {
        handled = _input->route(*event);
        // Sent whether or not the router handled the event, and before QWidget gets it.
        if (event->type() == QEvent::Resize) {
            dispatchEvent(Event(RESIZE));
        }
    });
    if (!handled) {
        return QWidget::event(event);
    }
    event->accept();
    return true;
}

void Stage::contextMenuEvent(QContextMenuEvent* event)
{
    runGuarded([&] { openContextMenu(*this, event->pos()); });
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    runGuarded([&] { paintFrame(painter); });
}

} // namespace kestrin
