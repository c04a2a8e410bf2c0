/*
 * Keeps a stack of factories and turns the top one into the only live screen. Each change to the
 * stack ends in showTopEntry(), which retires the active view and then builds the next.
 */
#include "app/navigation/ViewNavigator.h"

#include "app/navigation/View.h"
#include "runtime/Log.h"
#include "runtime/platform/Platform.h"

#include <QVBoxLayout>

namespace kestrin::app {

ViewNavigator::ViewNavigator(KestrinMobileApp& app) : _app(app)
{
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins({});
}

void ViewNavigator::pushView(ViewFactory factory)
{
    _stack.push_back(std::move(factory));
    showTopEntry();
}

void ViewNavigator::popView()
{
    if (_stack.size() > 1) {
        _stack.pop_back();
        showTopEntry();
    }
}

void ViewNavigator::popToFirstView()
{
    if (_stack.size() > 1) {
        _stack.resize(1);
        showTopEntry();
    }
}

void ViewNavigator::showTopEntry()
{
    // _active is already null while the old view runs its handler.
    if (View* leaving = std::exchange(_active, nullptr)) {
        runGuarded([leaving] { leaving->onViewDeactivate(); });
        setFocus();
        leaving->hide();
        layout()->removeWidget(leaving);
        // Once it is gone, a screen's many small blocks leave holes all through the heap.
        connect(leaving, &QObject::destroyed, this, &returnFreedMemory, Qt::QueuedConnection);
        // Deferred, so that a view can close itself from within its own handler.
        leaving->deleteLater();
    }
    _active = _stack.back()(_app).release();
    // The layout gives the released view this widget as its parent, which then owns it.
    layout()->addWidget(_active);
    _active->show();
    layout()->activate();
    _active->onViewActivate();
}

} // namespace kestrin::app
