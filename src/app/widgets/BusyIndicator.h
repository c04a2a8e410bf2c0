#pragma once

#include "runtime/Trackable.h"
#include "runtime/time/Timer.h"

#include <QWidget>

namespace kestrin::app {

/// A spinner that keeps to the middle of the widget that hosts it, and turns only while it is shown.
class BusyIndicator : public QWidget, public Trackable {
public:
    BusyIndicator();

    /// Null takes it out of its host.
    void showIn(QWidget* host);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void center();

    Timer _timer;
};

} // namespace kestrin::app
