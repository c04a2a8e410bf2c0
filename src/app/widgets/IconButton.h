#pragma once

#include <QAbstractButton>
#include <QImage>

namespace kestrin::app {

/// A button that shows an icon. While it is pressed, the icon is two pixels smaller.
class IconButton : public QAbstractButton {
public:
    enum class Look {
        Bare,
        /// On the title bar: a disc lights up behind the pressed icon.
        OnTitleBar,
        /// A card with the label under the icon.
        Tile,
        /// A wide button with the label after the icon.
        Row,
    };

    /// Where the look shows no label, it still names the button for a screen reader.
    IconButton(const QString& name, const QString& label, const QString& source, int side,
               Look look = Look::Bare);

    /// The icon's asset path.
    const QString& source() const { return _source; }
    void setSource(const QString& source);
    int shownSide() const { return isDown() ? _side - 2 : _side; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBackground(QPainter& painter) const;
    QPointF iconCenter() const;

    QString _source;
    QImage _image;
    int _side;
    Look _look;
};

} // namespace kestrin::app
