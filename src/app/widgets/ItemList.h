#pragma once

#include <QImage>
#include <QListWidget>

#include <functional>

namespace kestrin::app {

struct ListRow {
    /// Both texts are plain and wrap as a label's do, and a row shows only the beginning of a long one. The
    /// detail is a smaller line under the text.
    QString text;
    QString detail;
    QImage icon;
};

/// A list that scrolls by finger. A row has an icon, scaled to fit its box, its texts and an arrow at its
/// end, on white, and is cached as a bitmap.
class ItemList : public QListWidget {
public:
    /// `iconSide` is the icons' box in pixels; 0 leaves no room for any. `onTap` is given the row's index.
    ItemList(const QString& name, int iconSide, std::function<void(int)> onTap);

    void addRow(const ListRow& row);
    /// For an icon that arrives later.
    void setRowIcon(int index, const QImage& icon);

    /// Makes the list as high as its rows, for a list inside a column that scrolls as a whole.
    void showAllRows();

    /// Whether the row is tinted: a press landed on it, is still down and has not left it.
    [[nodiscard]] bool isPressed(const QModelIndex& index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void fitHeight();
    /// Untints the pressed row, however its press ended.
    void endPress();

    bool _showsAllRows = false;
    QPersistentModelIndex _pressedRow;
};

} // namespace kestrin::app
