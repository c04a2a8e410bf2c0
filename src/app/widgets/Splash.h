#pragma once

#include <QImage>
#include <QWidget>

namespace kestrin::app {

/// The splash picture, stretched over the whole widget, with the school's emblem and the app's name on it.
class Splash : public QWidget {
public:
    explicit Splash(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage _emblem;
};

} // namespace kestrin::app
