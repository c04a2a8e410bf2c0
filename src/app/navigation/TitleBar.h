#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace kestrin::app {

/// The bar at the top of a screen: the back button "btnBack", the title, and the screen's action buttons.
class TitleBar : public QWidget {
public:
    TitleBar(const QString& title, std::function<void()> onBack);

    /// `icon` is a file name in the asset folder.
    QAbstractButton* addButton(const QString& name, const QString& label, const QString& icon,
                               std::function<void()> action);

    /// The title as the bar shows it: when it is wider than its room, cut where two characters as a reader
    /// sees them meet and ended with an ellipsis, outside what the cut leaves open.
    QString shownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect titleArea() const;
    QFont titleFont() const;

    QString _title;
};

} // namespace kestrin::app
