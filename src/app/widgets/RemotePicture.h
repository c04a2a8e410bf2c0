#pragma once

#include "runtime/net/ImageLoader.h"

#include <QWidget>

namespace kestrin::app {

/// A fetched picture that is as wide as its column and keeps its proportions. It stays hidden until a picture
/// has arrived.
class RemotePicture : public QWidget, public Trackable {
public:
    explicit RemotePicture(const QString& name);

    /// A picture larger than the largest size stays away, as one that fails to load.
    void load(const QString& url, QSize largest);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageLoader _loader{this};
    QImage _image;
};

} // namespace kestrin::app
