#pragma once

#include "runtime/display/DisplayContainer.h"
#include "runtime/events/EventDispatcher.h"

#include <QWidget>

#include <memory>

namespace kestrin {

class InputRouter;

/// The widget that shows a display tree and feeds it with input. It repaints only when the tree changes.
/// Every pointer and gesture event ends up here, so listening on the stage is listening anywhere on it.
class Stage : public QWidget, public EventDispatcher {
public:
    static constexpr EventType<Event> RESIZE{"resize"};

    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    /// The top of the tree. Its children leave the stage, and live on, when the stage is destroyed.
    DisplayContainer& root() const { return *_root; }
    void setBackground(const QColor& color);

    /// Where the pointer or finger was last seen.
    QPointF pointerPosition() const;
    /// The press that is under way, or being released, ends without a click.
    void cancelClick();
    /// Hides the system's pointer over the stage, for a tree that draws its own.
    void setPointerVisible(bool visible);
    /// The topmost drawn object at a point, whether it takes pointer events or not, outside `ignored`.
    DisplayObject* objectAt(QPointF point, const DisplayObject* ignored = nullptr) const;

    /// Paints one frame as the widget does.
    void paintFrame(QPainter& painter) const;

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<DisplayContainer> _root;
    std::unique_ptr<InputRouter> _input;
    QColor _background = Qt::white;
};

} // namespace kestrin
